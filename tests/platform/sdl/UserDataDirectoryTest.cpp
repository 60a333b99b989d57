/*
 * Checks how the app picks and prepares the folder for its saved data. DataHome is tested as a
 * pure choice between two environment values, while Prepare runs against real folders under a
 * temporary home that the fixture removes before and after each test. Each Prepare test first lays
 * out the old place, the new place or neither, then checks the returned path and what the files on
 * disk hold. Those tests follow one rule: a record moves to the new place unless something there
 * stands in its way.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/UserDataDirectory.h"

namespace plat::sdl {
namespace {

namespace fs = std::filesystem;

// Makes the missing parent folders first, since ofstream would not. The temporary stream closes at
// the end of its statement, so the text is on disk before Prepare looks.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A missing file reads as an empty string, so comparing with non-empty text also proves that the
// file exists.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class UserDataDirectoryTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at once out of each other's folders. The home
    // itself is not created here, so a test that writes nothing starts without one.
    UserDataDirectoryTest() : home(fs::temp_directory_path() / ("cantrelo-xdg-" + std::to_string(getpid()))) {
        fs::remove_all(home);
    }
    ~UserDataDirectoryTest() override { fs::remove_all(home); }
    [[nodiscard]] fs::path Old() const { return home / UserDataDirectory::kOldOrg / UserDataDirectory::kApp; }
    [[nodiscard]] fs::path New() const { return home / UserDataDirectory::kApp; }
    fs::path home;
};

TEST(UserDataHome, FollowsTheXdgRule) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path want;
    };
    const Case cases[] = {
        {"/data/x", "/home/u", "/data/x"},
        {nullptr, "/home/u", "/home/u/.local/share"},
        {"", "/home/u", "/home/u/.local/share"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {"rel/dir", "/home/u", "/home/u/.local/share"},
        {nullptr, nullptr, ""},
    };
    // A null xdg is replaced in the message because streaming a null char pointer is undefined.
    for (const Case& c : cases) {
        EXPECT_EQ(UserDataDirectory::DataHome(c.xdg, c.home), c.want) << (c.xdg ? c.xdg : "(null)");
    }
}

TEST_F(UserDataDirectoryTest, AFreshStartMakesTheDirectoryUnderTheDataHome) {
    EXPECT_EQ(UserDataDirectory::Prepare(home), New());
    EXPECT_TRUE(fs::is_directory(New()));
    EXPECT_FALSE(fs::exists(home / UserDataDirectory::kOldOrg));
}

TEST_F(UserDataDirectoryTest, ARecordAtTheOldPlaceMovesOverWithItsNeighbours) {
    Write(Old() / "cantrelo.bin", "record");
    Write(Old() / "idioma.xml", "tool");
    EXPECT_EQ(UserDataDirectory::Prepare(home), New());
    EXPECT_EQ(Read(New() / "cantrelo.bin"), "record");
    EXPECT_EQ(Read(New() / "idioma.xml"), "tool");
    // The emptied old folders go.
    EXPECT_FALSE(fs::exists(home / UserDataDirectory::kOldOrg));
    // A second start finds the record in its new place and moves nothing.
    EXPECT_EQ(UserDataDirectory::Prepare(home), New());
    EXPECT_EQ(Read(New() / "cantrelo.bin"), "record");
}

TEST_F(UserDataDirectoryTest, ARecordAlreadyInTheNewPlaceIsNeverReplacedByAnOldOne) {
    Write(New() / "cantrelo.bin", "new");
    Write(Old() / "cantrelo.bin", "old");
    EXPECT_EQ(UserDataDirectory::Prepare(home), New());
    EXPECT_EQ(Read(New() / "cantrelo.bin"), "new");
    EXPECT_EQ(Read(Old() / "cantrelo.bin"), "old");
}

TEST_F(UserDataDirectoryTest, AnOldFileOfTheSameNameDoesNotOverwriteANewOne) {
    // The new folder exists but holds no record, so the move still runs and meets the clash on
    // window.ini alone.
    Write(New() / "window.ini", "new");
    Write(Old() / "cantrelo.bin", "record");
    Write(Old() / "window.ini", "old");
    EXPECT_EQ(UserDataDirectory::Prepare(home), New());
    EXPECT_EQ(Read(New() / "cantrelo.bin"), "record");
    EXPECT_EQ(Read(New() / "window.ini"), "new");
    // What could not move stays where it was, and so does its folder.
    EXPECT_EQ(Read(Old() / "window.ini"), "old");
}

TEST_F(UserDataDirectoryTest, ARecordThatCannotMoveIsUsedWhereItIs) {
    Write(Old() / "cantrelo.bin", "record");
    // A file where the new folder belongs: nothing can be made or moved there.
    Write(New(), "");
    EXPECT_EQ(UserDataDirectory::Prepare(home), Old());
    EXPECT_EQ(Read(Old() / "cantrelo.bin"), "record");
}

TEST_F(UserDataDirectoryTest, NoFolderAndNoOldRecordIsAnError) {
    // With a plain file blocking the new folder and no old record to fall back on, Prepare has no
    // path to return.
    Write(New(), "");
    EXPECT_ANY_THROW(UserDataDirectory::Prepare(home));
}

}  // namespace
}  // namespace plat::sdl
