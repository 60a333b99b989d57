#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The user's own folders as the desktop names them (xdg-user-dirs).
class UserDirs {
public:
    struct Environment {
        std::optional<std::string> home;        // HOME
        std::optional<std::string> configHome;  // XDG_CONFIG_HOME
    };

    // The pictures folder: XDG_PICTURES_DIR of user-dirs.dirs when it is set and
    // exists, else ~/Pictures when it exists; none otherwise.
    static std::optional<std::filesystem::path> Pictures(const Environment& env);
    // The same for the process's own environment.
    static std::optional<std::filesystem::path> Pictures();
    // XDG_PICTURES_DIR of a user-dirs.dirs text, with $HOME expanded. None when the
    // line is missing, malformed, or names the home folder itself (that means "unset").
    static std::optional<std::filesystem::path> ParsePicturesDir(std::string_view text,
                                                                 const std::filesystem::path& home);
};

}  // namespace plat
