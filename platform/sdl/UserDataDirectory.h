#pragma once

#include <filesystem>
#include <string>

namespace plat::sdl {

// Where the app keeps its files when no directory is given: "cantrelo" under the
// XDG data home ($XDG_DATA_HOME, or ~/.local/share). Earlier versions kept them
// where SDL's preference path put them, "Quillory/cantrelo" under the same data
// home; those files are moved over once, so nobody loses the training record.
class UserDataDirectory {
public:
    static constexpr const char* kApp = "cantrelo";
    static constexpr const char* kOldOrg = "Quillory";
    static constexpr const char* kRecord = "cantrelo.bin";

    // The XDG data home for these variables (either may be null or empty); empty when neither is set.
    static std::filesystem::path DataHome(const char* xdgDataHome, const char* home);
    // The directory to use under dataHome, after moving the old files; created.
    // When the old record cannot be moved, the old directory is used as it is.
    static std::filesystem::path Prepare(const std::filesystem::path& dataHome);
    // Prepare for the process's environment.
    static std::filesystem::path FromEnvironment();

private:
    // Moves every file of from that to does not have yet; false when the record stayed behind.
    static bool MoveFiles(const std::filesystem::path& from, const std::filesystem::path& to);
    static bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace plat::sdl
