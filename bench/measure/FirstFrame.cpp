// Starts a program and watches its X11 windows from outside: the time from the
// start to the first time a few sampled pixels of one of its windows differ (its
// first drawn frame; see Drawn), then, after a settle time, the program's peak resident
// memory. Prints one line: "first_frame_ms=<ms> peak_kb=<kB>".
//
//   FirstFrame [--settle SECONDS] [--timeout SECONDS] -- PROGRAM [ARGS...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Windows this small are tooltips, input-method helpers or the toolkit's leader window.
constexpr int kMinSide = 64;

long PidOf(Display* d, Window w, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_CARDINAL && format == 32 && items == 1) {
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        }
        XFree(data);
    }
    return pid;
}

// Top-level windows and their children (a window manager may reparent), owned by pid.
void Collect(Display* d, Window w, Atom pidAtom, long pid, int depth, std::vector<Window>& out) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n) == 0) {
        return;
    }
    for (unsigned int i = 0; i < n; ++i) {
        if (PidOf(d, children[i], pidAtom) == pid) {
            out.push_back(children[i]);
        } else if (depth < 1) {
            Collect(d, children[i], pidAtom, pid, depth + 1, out);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
}

int IgnoreErrors(Display* /*d*/, XErrorEvent* /*e*/) {
    return 0;
}

// Rows of the window read for each look: a few thin strips instead of the whole
// window, so that watching costs the X server (and the program) next to nothing.
constexpr int kRows = 5;
constexpr int kStep = 4;

// Something is drawn once a few sampled pixels of the visible window differ:
// kRows one-pixel rows across it, every kStep-th pixel of each.
bool Drawn(Display* d, Window w) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, w, &a) == 0 || a.map_state != IsViewable || a.width < kMinSide || a.height < kMinSide) {
        return false;
    }
    bool haveFirst = false;
    unsigned long first = 0;
    for (int r = 1; r <= kRows; ++r) {
        const int y = a.height * r / (kRows + 1);
        XImage* row = XGetImage(d, w, 0, y, static_cast<unsigned>(a.width), 1, AllPlanes, ZPixmap);
        if (row == nullptr) {
            return false;
        }
        bool varied = false;
        for (int x = 0; x < a.width && !varied; x += kStep) {
            const unsigned long p = XGetPixel(row, x, 0);
            if (!haveFirst) {
                first = p;
                haveFirst = true;
            }
            varied = p != first;
        }
        XDestroyImage(row);
        if (varied) {
            return true;
        }
    }
    return false;
}

long PeakKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    double settle = 1.5;
    double timeout = 20;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if ((arg == "--settle" || arg == "--timeout") && i + 1 < argc) {
            (arg == "--settle" ? settle : timeout) = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: FirstFrame [--settle S] [--timeout S] -- PROGRAM [ARGS...]\n");
            return 2;
        }
    }
    if (i >= argc) {
        std::fprintf(stderr, "FirstFrame: no program\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        std::fprintf(stderr, "FirstFrame: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's own output would mix with the figures.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[i], argv + i);
        std::perror("FirstFrame: exec");
        _exit(127);
    }
    double firstMs = -1;
    while (Clock::now() - start < std::chrono::duration<double>(timeout)) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "FirstFrame: the program ended before drawing\n");
            return 1;
        }
        std::vector<Window> windows;
        Collect(d, DefaultRootWindow(d), pidAtom, pid, 0, windows);
        bool drawn = false;
        for (const Window w : windows) {
            drawn = drawn || Drawn(d, w);
        }
        if (drawn) {
            firstMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (firstMs < 0) {
        Stop(pid);
        std::fprintf(stderr, "FirstFrame: no drawn window within %.0f s\n", timeout);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const long peak = PeakKb(pid);
    Stop(pid);
    XCloseDisplay(d);
    std::printf("first_frame_ms=%.1f peak_kb=%ld\n", firstMs, peak);
    return 0;
}
