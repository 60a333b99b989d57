/*
 * Finds the user's pictures folder from the environment, the user-dirs.dirs text and the disk.
 * Pictures loads that text, ParsePicturesDir turns it into a path without touching the disk, and
 * Pictures accepts the result only if it is a directory, else it tries the Pictures folder under
 * home. An unreadable file or a malformed line is passed over rather than reported.
 */
#include "platform/UserDirs.h"

#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace plat {
namespace {

// An empty variable counts as unset, so an empty XDG_CONFIG_HOME leads to .config under home.
std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read on the main thread only
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

// The error_code overload answers false for a missing or unreachable path instead of throwing.
bool IsDirectory(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The file writes a value as "$HOME/rest" or "/absolute/path", in double quotes,
// with backslash escapes.
std::optional<std::string> Unquote(std::string_view value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        // The second test keeps the closing quote from being taken as escaped: in "a\" the
        // backslash is the last character inside the quotes and is copied as it is.
        if (value[i] == '\\' && i + 2 < value.size()) {
            ++i;
        }
        out += value[i];
    }
    return out;
}

}  // namespace

std::optional<std::filesystem::path> UserDirs::ParsePicturesDir(std::string_view text,
                                                                const std::filesystem::path& home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR";
    std::optional<std::filesystem::path> found;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trim(text.substr(start, end - start));
        // After the last line this is text.size() + 1, which ends the loop.
        start = end + 1;
        if (line.empty() || line.front() == '#' || line.substr(0, kKey.size()) != kKey) {
            continue;
        }
        const std::string_view rest = Trim(line.substr(kKey.size()));
        if (rest.empty() || rest.front() != '=') {
            continue;
        }
        const auto value = Unquote(Trim(rest.substr(1)));
        if (!value) {
            continue;
        }
        std::filesystem::path dir;
        // $HOME/Pics leaves Pics: the slash is cut too, since joining an absolute path would
        // replace home. $HOMEX/Pics is refused because its sixth character is not a slash.
        if (value->rfind("$HOME", 0) == 0 && (value->size() == 5 || (*value)[5] == '/')) {
            dir = home / std::filesystem::path(value->substr(value->size() > 5 ? 6 : 5));
        } else if (!value->empty() && value->front() == '/') {
            dir = *value;
        } else {
            continue;
        }
        // The last assignment wins, as when the shell reads the file.
        found = dir.lexically_normal();
    }
    // A bare $HOME joins an empty rest and ends in a slash, so home is compared in both forms. The
    // test follows the loop, so a last line naming home also cancels an earlier folder.
    if (found && (*found == home.lexically_normal() || *found == (home / "").lexically_normal())) {
        return std::nullopt;
    }
    return found;
}

std::optional<std::filesystem::path> UserDirs::Pictures(const Environment& env) {
    if (!env.home) {
        return std::nullopt;
    }
    const std::filesystem::path home(*env.home);
    const std::filesystem::path config = env.configHome ? std::filesystem::path(*env.configHome) : home / ".config";
    // Through Files: only a regular file is read, so a FIFO there cannot hold the app.
    std::string text;
    try {
        const std::filesystem::path dirs = config / "user-dirs.dirs";
        if (Files::Exists(dirs)) {
            const std::vector<std::uint8_t> bytes = Files::ReadShared(dirs);
            text.assign(bytes.begin(), bytes.end());
        }
    } catch (const FileError&) {
        // A failed read counts as no setting, so the fallback below still gets its turn.
        text.clear();
    }
    if (auto dir = ParsePicturesDir(text, home); dir && IsDirectory(*dir)) {
        return dir;
    }
    if (IsDirectory(home / "Pictures")) {
        return home / "Pictures";
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> UserDirs::Pictures() {
    return Pictures(Environment{Env("HOME"), Env("XDG_CONFIG_HOME")});
}

}  // namespace plat
