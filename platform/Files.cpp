#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Errors.h"

namespace plat {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    const int code = errno;
    throw FileError(what + " " + path.string() + ": " + std::strerror(code), code);
}

// Where path's file and its temporaries live.
std::filesystem::path DirectoryOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The prefix of every temporary file of path: "cantrelo.bin.tmp-" and six random characters.
std::string TemporaryPrefix(const std::filesystem::path& path) {
    return path.filename().string() + ".tmp-";
}

// Removes the temporary file on every way out until it has been renamed.
struct Temporary {
    std::filesystem::path path;
    bool renamed = false;
    ~Temporary() {
        if (!renamed) {
            const int saved = errno;
            ::unlink(path.c_str());
            errno = saved;
        }
    }
};

// Closes the descriptor on every path out.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

void WriteAll(int fd, const std::uint8_t* data, std::size_t size, const std::filesystem::path& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("cannot write", path);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Files::Occupied(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

void Files::WriteReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // A unique name, made with O_EXCL: a second writer of the same path (another
    // instance) can never truncate or rename this one's bytes.
    std::string pattern = (path.parent_path() / TemporaryPrefix(path)).string() + "XXXXXX";
    const Fd out{::mkostemp(pattern.data(), O_CLOEXEC)};
    if (out.fd < 0) {
        Fail("cannot create", pattern);
    }
    Temporary temp{pattern};
    if (::fchmod(out.fd, 0644) != 0) {
        Fail("cannot set the mode of", temp.path);
    }
    WriteAll(out.fd, bytes.data(), bytes.size(), temp.path);
    if (::fsync(out.fd) != 0) {
        Fail("cannot flush", temp.path);
    }
    if (::rename(temp.path.c_str(), path.c_str()) != 0) {
        Fail("cannot replace", path);
    }
    temp.renamed = true;
    // The new name itself must reach the disk too, or a power cut could bring the old file back.
    const std::filesystem::path dir = DirectoryOf(path);
    const Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd >= 0) {
        ::fsync(d.fd);
    }
}

void Files::RemoveStrayTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path dir = DirectoryOf(path);
    const std::string prefix = TemporaryPrefix(path);
    // The fixed name earlier versions wrote through.
    const std::string old = path.filename().string() + ".tmp";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        // Only files: a directory of that name is not something a save made.
        if ((name.rfind(prefix, 0) == 0 || name == old) && entry.is_regular_file(typeError)) {
            std::filesystem::remove(entry.path(), typeError);
        }
    }
}

void Files::WriteReplacing(const std::filesystem::path& path, const std::string& text) {
    WriteReplacing(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::uint8_t> Files::ReadShared(const std::filesystem::path& path) {
    // Non-blocking, so a FIFO or a device put in the file's place cannot hold the
    // open; only a regular file is then read, in blocking mode again.
    const Fd in{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (in.fd < 0) {
        Fail("cannot open", path);
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) {
        Fail("cannot stat", path);
    }
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        Fail("not a regular file:", path);
    }
    const int flags = ::fcntl(in.fd, F_GETFL);
    if (flags < 0 || ::fcntl(in.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        Fail("cannot read", path);
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    while (true) {
        const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("cannot read", path);
        }
        if (n == 0) {
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

}  // namespace plat
