#!/usr/bin/env python3
"""Start-up, memory and idle cost of the window app, measured from outside.

Runs the FirstFrame watcher on cantrelo, on the SDL floor program (the least SDL
program that shows one frame of the same size) and, when installed, on Solfege
in alternating rounds on one X display (Xvfb is started when DISPLAY is unset),
prints the ratios, then samples each program's CPU time while its window sits idle.

Every program runs with the same stated environment: the locale (--locale) and
the D-Bus session (--bus none: no session bus, as on a bare X display;
--bus session: a dbus-daemon started for the run, its address given to all).
The floor program also gets the two changes the app makes for itself before
SDL's video starts (an empty Compose table, no D-Bus autolaunch).

  bench/startup.py --app build/rel/app/cantrelo [--rounds 12] [--watcher PATH]
                   [--floor PATH] [--size 576x1024] [--bus none|session]
                   [--locale C.UTF-8] [--idle-seconds 10] [--peer solfege]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_display(screen, wm):
    if os.environ.get("DISPLAY"):
        return []
    for n in range(90, 120):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            break
    xvfb = subprocess.Popen(["Xvfb", f":{n}", "-br", "-nolisten", "tcp", "-screen", "0", f"{screen}x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = f":{n}"
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{n}"):
            break
        time.sleep(0.05)
    started = [xvfb]
    if wm:
        started.append(subprocess.Popen([wm], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(1)
    return started


def start_bus(env):
    """A session bus for the run; its address goes into env."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                           text=True, env=env)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    return bus


def stated_env(bus, locale):
    """The environment every program starts with."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("LC_", "DBUS_", "XCOMPOSE", "SDL_")) and k not in ("LANG", "LANGUAGE")}
    env["LANG"] = locale
    if bus == "none":
        # No session bus at all, not even one libdbus would find by itself.
        env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="cantrelo-bench-run-")
    return env


def watch(watcher, command, env):
    out = subprocess.run([watcher, "--settle", "1.5", "--", *command], env=env, capture_output=True, text=True,
                         timeout=60)
    fields = dict(f.split("=") for f in out.stdout.split())
    if out.returncode != 0 or "first_frame_ms" not in fields:
        raise RuntimeError(f"{command[0]}: {out.stderr.strip()[-300:]}")
    return float(fields["first_frame_ms"]), int(fields["peak_kb"]) / 1024.0


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        parts = f.read().rsplit(")", 1)[1].split()
    return int(parts[11]) + int(parts[12])  # utime + stime, in clock ticks


def idle_percent(command, env, seconds, after):
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(after)  # past start-up, sample loading and the sound device's pause
        before = cpu_ticks(proc.pid)
        time.sleep(seconds)
        after = cpu_ticks(proc.pid)
    finally:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
    return 100.0 * (after - before) / os.sysconf("SC_CLK_TCK") / seconds


def summary(values, unit):
    return f"{statistics.median(values):.1f} [{min(values):.1f}-{max(values):.1f}] {unit}"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--watcher", default=os.path.join(os.path.dirname(os.path.abspath(sys.argv[0])), "..", "build",
                                                     "rel", "bench", "measure", "FirstFrame"))
    p.add_argument("--floor", default=None, help="the SdlFloor program (default: next to the watcher)")
    p.add_argument("--size", default="576x1024", help="the window size of both apps, WIDTHxHEIGHT")
    p.add_argument("--bus", choices=("none", "session"), default="none")
    p.add_argument("--locale", default="C.UTF-8")
    p.add_argument("--wm", default="openbox", help="window manager started on a display of our own ('' for none)")
    p.add_argument("--idle-after", type=float, default=8,
                   help="seconds after the start before idle CPU is sampled (past the sound device's pause)")
    p.add_argument("--rounds", type=int, default=12)
    p.add_argument("--idle-seconds", type=float, default=10)
    p.add_argument("--peer", default="solfege")
    a = p.parse_args()

    width, height = (int(v) for v in a.size.split("x"))
    floor = a.floor or os.path.join(os.path.dirname(a.watcher), "SdlFloor")
    # Room for the window with a margin: the app opens at its saved place.
    started = start_display(f"{max(width + 64, 1280)}x{max(height + 64, 1024)}", a.wm)
    bus = None
    try:
        env = stated_env(a.bus, a.locale)
        if a.bus == "session":
            bus = start_bus(env)
        data = tempfile.mkdtemp(prefix="cantrelo-bench-")
        home = tempfile.mkdtemp(prefix="cantrelo-bench-home-")
        with open(os.path.join(data, "window.ini"), "w") as f:
            f.write(f"x=32\ny=32\nwidth={width}\nheight={height}\n")
        # A sound device that always opens, so every sample is loaded as on a desktop.
        app_env = dict(env, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"), HOME=home)
        floor_env = dict(env, XCOMPOSEFILE="/dev/null", HOME=home)
        if a.bus == "none":
            floor_env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent/cantrelo-no-session-bus"
        peer_env = dict(env, HOME=home)
        app = [a.app, "--data-dir", data]
        peer = shutil.which(a.peer) if a.peer else None
        programs = [("cantrelo", app, app_env), ("floor", [floor, str(width), str(height)], floor_env)]
        if peer:
            programs.append(("peer", [peer], peer_env))
        runs = {name: ([], []) for name, _, _ in programs}
        for _, command, penv in programs:
            watch(a.watcher, command, penv)  # warm the page cache
        for _ in range(a.rounds):
            for name, command, penv in programs:
                frame, peak = watch(a.watcher, command, penv)
                runs[name][0].append(frame)
                runs[name][1].append(peak)
        with open("/proc/loadavg") as f:
            load = f.read().split()[0]
        print(f"display {os.environ['DISPLAY']}, window {a.size}, bus {a.bus}, LANG={a.locale}, "
              f"{a.rounds} alternating rounds, median [min-max], load average {load} on {os.cpu_count()} cores")
        print(f"cantrelo first drawn frame: {summary(runs['cantrelo'][0], 'ms')}")
        print(f"SDL floor first frame:      {summary(runs['floor'][0], 'ms')}")
        print(f"cantrelo peak memory:       {summary(runs['cantrelo'][1], 'MB')}")
        ratio = statistics.median(runs["cantrelo"][0]) / statistics.median(runs["floor"][0])
        print(f"first frame ratio (cantrelo / SDL floor): {ratio:.2f}")
        if peer:
            print(f"{a.peer} first drawn frame: {summary(runs['peer'][0], 'ms')}")
            print(f"{a.peer} peak memory:       {summary(runs['peer'][1], 'MB')}")
            ratio = statistics.median(runs["peer"][0]) / statistics.median(runs["cantrelo"][0])
            print(f"first frame ratio ({a.peer} / cantrelo): {ratio:.1f}x")
        else:
            print(f"{a.peer} not installed: no ratio")
        if a.idle_seconds > 0:
            print(f"cantrelo idle:              {idle_percent(app, app_env, a.idle_seconds, a.idle_after):.2f} % of a core")
            if peer:
                print(f"{a.peer} idle:              {idle_percent([peer], peer_env, a.idle_seconds, a.idle_after):.2f} % of a core")
        shutil.rmtree(data, ignore_errors=True)
        shutil.rmtree(home, ignore_errors=True)
    finally:
        if bus:
            bus.terminate()
        for proc in reversed(started):
            proc.terminate()


if __name__ == "__main__":
    main()
