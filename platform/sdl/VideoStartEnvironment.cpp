/*
 * Overrides two environment variables for as long as the object lives, each only where it has no
 * useful value, and puts them back on destruction. The object has to span the video start, and as
 * the environment belongs to the whole process, no other thread should use it during the changes.
 */
#include "platform/sdl/VideoStartEnvironment.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace plat::sdl {
namespace {

std::optional<std::string> Get(const char* name) {
    const char* value = SDL_getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    // Copied, since a later setenv may invalidate the pointer.
    return std::string(value);
}

bool Empty(const std::optional<std::string>& value) {
    return !value || value->empty();
}

}  // namespace

VideoStartEnvironment::VideoStartEnvironment() {
    if (Empty(Get("XCOMPOSEFILE"))) {
        // Saved before the change; an unset variable stays distinct from an empty one, so the
        // destructor can restore either.
        compose_ = Override{"XCOMPOSEFILE", Get("XCOMPOSEFILE")};
        setenv("XCOMPOSEFILE", "/dev/null", 1);
    }
    AvoidBusAutolaunch();
}

VideoStartEnvironment::~VideoStartEnvironment() {
    for (const auto* o : {&compose_, &bus_}) {
        if (!*o) {
            continue;
        }
        if ((*o)->before) {
            setenv((*o)->name.c_str(), (*o)->before->c_str(), 1);
        } else {
            unsetenv((*o)->name.c_str());
        }
    }
}

bool VideoStartEnvironment::NoSessionBus() {
    if (!Empty(Get("DBUS_SESSION_BUS_ADDRESS"))) {
        return false;
    }
    const auto runtime = Get("XDG_RUNTIME_DIR");
    std::error_code ec;
    // The check for empty comes first, as it guards the dereference.
    return Empty(runtime) || !std::filesystem::exists(std::filesystem::path(*runtime) / "bus", ec);
}

void VideoStartEnvironment::AvoidBusAutolaunch() {
    if (!NoSessionBus()) {
        return;
    }
    bus_ = Override{"DBUS_SESSION_BUS_ADDRESS", Get("DBUS_SESSION_BUS_ADDRESS")};
    setenv("DBUS_SESSION_BUS_ADDRESS", kNoBusAddress, 1);
}

}  // namespace plat::sdl
