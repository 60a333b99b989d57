// Finding the user's pictures folder the way the desktop names it.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/UserDirs.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// The home path is an argument, so $HOME in a value becomes /home/ana whatever the real
// environment holds. An entry counts only when its value is quoted and is either absolute or
// starts with $HOME as a whole word: $HOMEWORK/x and a bare Pictures give nullopt. Where the key
// appears twice, the last line wins, so a then b gives home/b.
TEST(UserDirsParse, ReadsThePicturesLineOfUserDirs) {
    const fs::path home = "/home/ana";
    const std::pair<std::string, std::optional<fs::path>> casos[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", home / "Pictures"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Imágenes\"\n", home / "Imágenes"},
        {"  XDG_PICTURES_DIR = \"/data/fotos\"  \r\n", fs::path("/data/fotos")},
        {"XDG_PICTURES_DIR=\"$HOME/My\\ Pics\"", home / "My Pics"},
        {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", home / "b"},
        // "Unset": the home folder itself.
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
        {"#XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", std::nullopt},
        {"XDG_PICTURES_DIRS=\"$HOME/Pictures\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(plat::UserDirs::ParsePicturesDir(texto, home), esperado);
    }
}

// Real folders are needed here because Pictures answers by what exists on disk, not only by what
// the configuration says.
struct Hogar : ::testing::Test {
    void SetUp() override { home = testing_support::FreshDirectory("userdirs"); }
    void TearDown() override { fs::remove_all(home); }
    // The folder is made first because an ofstream does not create missing directories. The stream
    // is a temporary, so the file is closed and flushed when the statement ends, before a test
    // looks it up.
    void Escribir(const fs::path& config, const std::string& linea) const {
        fs::create_directories(config);
        std::ofstream(config / "user-dirs.dirs") << linea << "\n";
    }
    // With no configuration folder given, the lookup falls back to .config under the home folder.
    [[nodiscard]] plat::UserDirs::Environment Entorno() const { return {home.string(), std::nullopt}; }
    fs::path home;
};

TEST_F(Hogar, ThePicturesFolderOfUserDirsWhenItExists) {
    fs::create_directories(home / "Bilder");
    fs::create_directories(home / "Pictures");
    Escribir(home / ".config", "XDG_PICTURES_DIR=\"$HOME/Bilder\"");
    EXPECT_EQ(plat::UserDirs::Pictures(Entorno()), home / "Bilder");
}

TEST_F(Hogar, ElsePicturesInTheHomeFolderWhenItExists) {
    // Bilder is named but never created, so the entry alone must not be returned.
    Escribir(home / ".config", "XDG_PICTURES_DIR=\"$HOME/Bilder\"");
    EXPECT_EQ(plat::UserDirs::Pictures(Entorno()), std::nullopt) << "neither folder exists";
    fs::create_directories(home / "Pictures");
    EXPECT_EQ(plat::UserDirs::Pictures(Entorno()), home / "Pictures");
}

TEST_F(Hogar, TheConfigFolderCanBeMoved) {
    fs::create_directories(home / "Fotos");
    Escribir(home / "cfg", "XDG_PICTURES_DIR=\"$HOME/Fotos\"");
    // The entry lies in cfg and no Pictures folder exists, so without the second field there is
    // nothing to find.
    EXPECT_EQ(plat::UserDirs::Pictures(Entorno()), std::nullopt);
    EXPECT_EQ(plat::UserDirs::Pictures({home.string(), (home / "cfg").string()}), home / "Fotos");
}

TEST(UserDirsNoHome, NoHomeNoPicturesFolder) {
    EXPECT_EQ(plat::UserDirs::Pictures(plat::UserDirs::Environment{}), std::nullopt);
}

}  // namespace
