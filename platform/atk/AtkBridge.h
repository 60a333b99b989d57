#pragma once

#include <memory>
#include <string>

namespace plat {
class App;
}

namespace plat::atk {

// The accessibility tree on AT-SPI, the bus screen readers (Orca) read: ATK
// objects kept in step with the screen tree, published by the ATK bridge.
// Everything runs on the frame loop's thread: GLib's main context is iterated
// in Pump, never waited on.
class AtkBridge {
public:
    AtkBridge(App& app, std::string name);
    AtkBridge(const AtkBridge&) = delete;
    AtkBridge& operator=(const AtkBridge&) = delete;
    ~AtkBridge();

    // Only with a session bus: without one, starting the bridge would launch a
    // bus of its own, and nothing could read it.
    [[nodiscard]] static bool SessionBusAvailable();

    // Between frames: starts the bridge the first time (after the first frame is
    // on screen; it talks to the bus), brings the objects up to the tree, sends
    // the changes as events and runs what GLib has due. True when a screen
    // reader pressed or moved something, so a frame should follow.
    bool Pump();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat::atk
