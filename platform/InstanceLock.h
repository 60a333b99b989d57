#pragma once

#include <filesystem>

namespace plat {

// One running instance per data directory: an exclusive lock on a file there, held
// for the life of the object. The system drops the lock when the process ends in any
// way, so a killed run never leaves a directory locked.
class InstanceLock {
public:
    enum class State {
        Held,         // this process holds it
        HeldByOther,  // another process holds it
        Unavailable   // the lock file cannot be made (read-only directory...): no lock, nothing to guard
    };

    explicit InstanceLock(const std::filesystem::path& lockFile);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    [[nodiscard]] State Status() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace plat
