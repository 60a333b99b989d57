/*
 * Asks the window manager, over an X connection of its own, how wide a window's frame would be.
 * Ask checks that the request is supported, creates an unmapped probe window and sends the
 * request; Await then watches for the property change, and Read turns the property into borders. A
 * missing display, an unsupported request, a timeout or a malformed property gives nullopt.
 */
#include "platform/sdl/FrameExtents.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>

namespace plat::sdl {
namespace {

// XGetWindowProperty's 32-bit items arrive as longs.
template <typename T>
struct Property {
    // Set only when the property has the asked type and 32-bit format, and then freed by the
    // destructor. Otherwise it stays null with count 0, so items to items + count is still a
    // valid, empty range.
    T* items = nullptr;
    unsigned long count = 0;
    Property(Display* d, Window w, Atom name, Atom type) {
        Atom got = None;
        int format = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, w, name, 0, 4096, False, type, &got, &format, &count, &after, &data) == Success &&
            got == type && format == 32) {
            items = reinterpret_cast<T*>(data);
        } else {
            count = 0;
            if (data != nullptr) {
                XFree(data);
            }
        }
    }
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
    ~Property() {
        if (items != nullptr) {
            XFree(items);
        }
    }
};

bool Offered(Display* d, Atom request) {
    const Property<Atom> supported(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM);
    return std::find(supported.items, supported.items + supported.count, request) != supported.items + supported.count;
}

// The values are reordered to top, left, bottom, right: a property of {1, 2, 30, 4} gives {30, 1,
// 4, 2}.
std::optional<WindowBorders> Read(Display* d, Window w, Atom extents) {
    const Property<long> p(d, w, extents, XA_CARDINAL);
    if (p.count != 4) {
        return std::nullopt;
    }
    // left, right, top, bottom
    return WindowBorders{static_cast<int>(p.items[2]), static_cast<int>(p.items[0]), static_cast<int>(p.items[3]),
                         static_cast<int>(p.items[1])};
}

std::optional<WindowBorders> Await(Display* d, Window w, Atom extents, int timeoutMs) {
    // One fixed deadline, so unrelated events do not prolong the wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // Queued events are drained before polling: Xlib may already have read the reply off the
        // socket, and poll would then sleep although it is there.
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == PropertyNotify && e.xproperty.window == w && e.xproperty.atom == extents) {
                return Read(d, w, extents);
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

}  // namespace

std::optional<WindowBorders> FrameExtents::Ask(int timeoutMs) {
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        return std::nullopt;
    }
    std::optional<WindowBorders> frame;
    const Atom request = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (Offered(d, request)) {
        const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
        XSetWindowAttributes attributes{};
        // Selected at creation, before the request is sent, so the property change cannot come too
        // early to be reported.
        attributes.event_mask = PropertyChangeMask;
        const Window probe = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                                           CopyFromParent, CWEventMask, &attributes);
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = probe;
        e.xclient.message_type = request;
        e.xclient.format = 32;
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XFlush(d);
        frame = Await(d, probe, extents, timeoutMs);
        XDestroyWindow(d, probe);
    }
    XCloseDisplay(d);
    return frame;
}

}  // namespace plat::sdl
