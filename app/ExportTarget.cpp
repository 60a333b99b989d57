/*
 * Writes one text to the place a path leads to, choosing the method by what is found there.
 * Write() looks for the standard output name first, then asks stat() and hands over to a
 * replacement by rename or to writing in place. Both of those send their bytes through WriteAll()
 * and hold their file in a Descriptor. Failures surface as ExportTarget::Error, and no state is
 * kept between calls.
 */
#include "ExportTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace {

// An error of 0 leaves out the system's reason; ENOSPC would add ": No space left on device" after
// the path and what.
[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& what, int error = 0) {
    std::string message = path.string() + ": " + what;
    if (error != 0) {
        message += std::string(": ") + std::strerror(error);
    }
    throw ExportTarget::Error(message);
}

void WriteAll(int fd, const std::filesystem::path& path, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // write() may take fewer bytes than asked: if 4096 of 10000 go out, the next turn starts
        // at 4096 with 5904 left. Empty text never enters the loop.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                // Interrupted before a byte was taken, so done still stands and the same part is
                // tried again.
                continue;
            }
            Fail(path, "cannot write", errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

// Closes on every way out; Close() reports the error a close can bring (NFS, quotas).
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int Get() const { return fd_; }
    int Close() {
        const int rc = ::close(fd_);
        // Cleared even when close() failed, so the destructor cannot close a number that may by
        // then belong to another file.
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

}  // namespace

void ExportTarget::Write(const std::filesystem::path& path, const std::string& text) {
    // Compared as a path, so "./-" still names a file called "-".
    if (path == kStandardOutput) {
        WriteStandardOutput(text);
        return;
    }
    struct stat followed {};
    if (::stat(path.c_str(), &followed) != 0) {
        if (errno != ENOENT) {
            Fail(path, "cannot reach", errno);
        }
        // Nothing there, or a link to nothing: the new file goes where the links end.
        ReplaceFile(EndOfLinks(path), text, false);
        return;
    }
    if (S_ISREG(followed.st_mode)) {
        std::error_code ec;
        // rename() replaces a link itself, not its target, so the links are resolved before the
        // replacement.
        const std::filesystem::path real = std::filesystem::canonical(path, ec);
        if (ec) {
            Fail(path, "cannot reach", ec.value());
        }
        ReplaceFile(real, text, true);
    } else if (S_ISCHR(followed.st_mode) || S_ISFIFO(followed.st_mode)) {
        WriteInPlace(path, text);
    } else if (S_ISDIR(followed.st_mode)) {
        Fail(path, "is a folder; name a file to write the history to");
    } else {
        Fail(path, "is not a file (a socket or a disk); name a file to write the history to");
    }
}

void ExportTarget::WriteStandardOutput(const std::string& text) {
    std::cout << text;
    std::cout.flush();
    if (!std::cout) {
        throw Error("standard output: cannot write");
    }
}

void ExportTarget::ReplaceFile(const std::filesystem::path& path, const std::string& text, bool existed) {
    struct stat old {};
    if (existed && ::stat(path.c_str(), &old) != 0) {
        Fail(path, "cannot reach", errno);
    }
    // In the same folder, so the rename stays within one file system. mkstemp() fills in the X's
    // here, and the rename and the cleanup use the resulting name.
    std::string temporary = path.string() + ".XXXXXX";
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.Get() < 0) {
        Fail(path, "cannot create a file beside it", errno);
    }
    try {
        WriteAll(fd.Get(), path, text);
        mode_t mode = 0;
        if (existed) {
            // Drops the file type and keeps the permission bits: 0100644 becomes 0644.
            mode = old.st_mode & 07777;
            // Root replacing someone's file gives it back to them; anyone else owns what they write.
            if (::fchown(fd.Get(), old.st_uid, old.st_gid) != 0 && errno != EPERM) {
                Fail(path, "cannot keep the owner", errno);
            }
        } else {
            // The mask can only be read by setting it, so it is put straight back. With 022, a new
            // file gets 0666 & ~022 = 0644.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = static_cast<mode_t>(0666 & ~mask);
        }
        // After fchown(), which can clear the set-user and set-group bits.
        if (::fchmod(fd.Get(), mode) != 0) {
            Fail(path, "cannot keep the permissions", errno);
        }
        // Synced and closed before the rename, so a late write error still leaves the old file in
        // place.
        if (::fsync(fd.Get()) != 0) {
            Fail(path, "cannot write", errno);
        }
        if (fd.Close() != 0) {
            Fail(path, "cannot write", errno);
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            Fail(path, "cannot replace", errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void ExportTarget::WriteInPlace(const std::filesystem::path& path, const std::string& text) {
    // Non-blocking only to open: a pipe nobody reads is told, not waited on for ever.
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        Fail(path, errno == ENXIO ? "nothing reads from this pipe" : "cannot open", errno == ENXIO ? 0 : errno);
    }
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    // Blocking again, or a full pipe would fail with EAGAIN, which WriteAll() reports as an error.
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        Fail(path, "cannot open", errno);
    }
    WriteAll(fd.Get(), path, text);
    if (fd.Close() != 0) {
        Fail(path, "cannot write", errno);
    }
}

std::filesystem::path ExportTarget::EndOfLinks(std::filesystem::path path) {
    constexpr int kMostLinks = 40;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::error_code ec;
        // A path that does not exist is no link either, so it ends the walk and is returned.
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
            return path;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (ec) {
            Fail(path, "cannot follow the link", ec.value());
        }
        // A relative target counts from the link's own folder: /a/link to ../b/out.csv gives
        // /a/../b/out.csv.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    Fail(path, "too many links", ELOOP);
}
