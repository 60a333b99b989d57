/*
 * Chooses the directory for the app's files and brings files over from the older place.
 * FromEnvironment finds the data home and hands it to Prepare, which creates the new directory and
 * moves the files, or falls back to the old directory. Callers must use the returned path and not
 * build it themselves, and must expect FileError when there is no usable directory.
 */
#include "platform/sdl/UserDataDirectory.h"

#include <cstdlib>
#include <system_error>

#include "platform/Errors.h"
#include "platform/Log.h"

namespace plat::sdl {

namespace fs = std::filesystem;

fs::path UserDataDirectory::DataHome(const char* xdgDataHome, const char* home) {
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
    if (xdgDataHome != nullptr && *xdgDataHome != '\0' && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome);
    }
    if (home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share";
    }
    return {};
}

fs::path UserDataDirectory::FromEnvironment() {
    const fs::path dataHome = DataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (dataHome.empty()) {
        throw FileError("no data directory: neither XDG_DATA_HOME nor HOME is set");
    }
    return Prepare(dataHome);
}

fs::path UserDataDirectory::Prepare(const fs::path& dataHome) {
    fs::path dir = dataHome / kApp;
    fs::path old = dataHome / kOldOrg / kApp;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        // Better the old place than no record at all.
        if (fs::exists(old / kRecord)) {
            Log::Error("cannot create " + dir.string() + " (" + ec.message() + "): the record stays in " +
                       old.string());
            return old;
        }
        throw FileError("cannot create data directory " + dir.string() + ": " + ec.message());
    }
    // A record already in the new place wins, and the old files are then left untouched.
    if (fs::exists(dir / kRecord, ec) || !fs::is_directory(old, ec)) {
        return dir;
    }
    if (!MoveFiles(old, dir)) {
        Log::Error("the training record stays in " + old.string() + ": it could not be moved to " + dir.string());
        return old;
    }
    // Empty folders left behind go; anything else in them stays.
    fs::remove(old, ec);
    fs::remove(old.parent_path(), ec);
    return dir;
}

bool UserDataDirectory::MoveFiles(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // True from the start when there is no record to move, so its absence does not count as a
    // failure.
    bool recordMoved = !fs::exists(from / kRecord, ec);
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        const fs::path target = to / entry.path().filename();
        // Existing targets are skipped because a rename would silently replace them.
        if (!entry.is_regular_file(ec) || fs::exists(target, ec)) {
            continue;
        }
        const bool moved = MoveFile(entry.path(), target);
        // Only the record decides the result; other files that fail to move just stay behind.
        if (entry.path().filename() == kRecord) {
            recordMoved = moved;
        }
    }
    return recordMoved;
}

// to must not exist yet: the rename would replace it, and a failed copy removes it.
bool UserDataDirectory::MoveFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) {
        return true;
    }
    // Another file system: copy, and drop the original only once the copy is whole.
    fs::copy_file(from, to, fs::copy_options::none, ec);
    if (ec) {
        // A partial copy must go, or the next start would take it for the record.
        fs::remove(to, ec);
        return false;
    }
    // The copy is whole, so an original that cannot be removed does not make the move fail.
    fs::remove(from, ec);
    return true;
}

}  // namespace plat::sdl
