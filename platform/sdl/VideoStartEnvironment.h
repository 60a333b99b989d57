#pragma once

#include <optional>
#include <string>

namespace plat::sdl {

// The environment SDL's video start and its first window read, set for that
// start only and put back afterwards (so programs the app opens later inherit the user's own):
// - an empty Compose table for libX11's input method when the user has chosen
//   none (XCOMPOSEFILE unset): the app has no text entry, and parsing the
//   system's table costs about 11 ms of every start; a user's XCOMPOSEFILE is kept;
// - no D-Bus autolaunch when there is no session bus (see AvoidBusAutolaunch).
class VideoStartEnvironment {
public:
    VideoStartEnvironment();
    VideoStartEnvironment(const VideoStartEnvironment&) = delete;
    VideoStartEnvironment& operator=(const VideoStartEnvironment&) = delete;
    ~VideoStartEnvironment();

    // True when neither DBUS_SESSION_BUS_ADDRESS nor $XDG_RUNTIME_DIR/bus names a session bus.
    [[nodiscard]] static bool NoSessionBus();
    // The address given to libdbus instead of autolaunch: it fails at once.
    static constexpr const char* kNoBusAddress = "unix:path=/nonexistent/cantrelo-no-session-bus";

private:
    // A variable set here for the start, and what it held before (nothing: unset).
    struct Override {
        std::string name;
        std::optional<std::string> before;
    };
    // The only place the app touches D-Bus: with no session bus, libdbus would fork
    // dbus-launch (about 3 ms, and a bus left running); it gets an address that
    // fails instead. With a session bus nothing changes, so the accessibility
    // bridge and SDL's own D-Bus use (screen saver, input methods) find it as before.
    void AvoidBusAutolaunch();

    std::optional<Override> compose_;
    std::optional<Override> bus_;
};

}  // namespace plat::sdl
