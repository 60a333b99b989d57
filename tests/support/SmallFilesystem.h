#pragma once

// A tmpfs of a given size for tests of a full disk. Mounting needs the right to
// mount (root, or a namespace that allows it); where that is missing, Mounted()
// is false and the test skips with the reason.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "support/TestApp.h"

namespace testing_support {

class SmallFilesystem {
public:
    explicit SmallFilesystem(std::size_t kib) : dir_(FreshDirectory("smallfs")) {
        const std::string options = "size=" + std::to_string(kib) + "k,mode=0755";
        if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) == 0) {
            mounted_ = true;
        } else {
            reason_ = std::string("cannot mount a small tmpfs here: ") + std::strerror(errno);
        }
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;
    ~SmallFilesystem() {
        if (mounted_) {
            ::umount2(dir_.c_str(), MNT_DETACH);
        }
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    [[nodiscard]] bool Mounted() const { return mounted_; }
    [[nodiscard]] const std::string& Reason() const { return reason_; }
    [[nodiscard]] const std::filesystem::path& Dir() const { return dir_; }

    // Takes all the free space with a file of that name.
    void Fill(const std::string& name = "filler") const { FillDirectory(dir_, name); }
    static void FillDirectory(const std::filesystem::path& dir, const std::string& name = "filler") {
        std::ofstream out(dir / name, std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
        out.clear();
        out.flush();
        // Byte by byte into the last partial block.
        while (out.put('x') && out.flush()) {
        }
    }
    void Free(const std::string& name = "filler") const { std::filesystem::remove(dir_ / name); }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
    std::string reason_;
};

}  // namespace testing_support
