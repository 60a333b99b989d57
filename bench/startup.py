#!/usr/bin/env python3
"""Start-up, memory and idle cost of the window app, measured from outside.

Runs the FirstFrame watcher on cantrelo and, when installed, on Solfege in
alternating rounds on one X display (Xvfb is started when DISPLAY is unset),
then samples each program's CPU time while its window sits idle.

  bench/startup.py --app build/rel/app/cantrelo [--rounds 12] [--watcher PATH]
                   [--idle-seconds 10] [--peer solfege]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_display():
    if os.environ.get("DISPLAY"):
        return None
    for n in range(90, 120):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            break
    xvfb = subprocess.Popen(["Xvfb", f":{n}", "-br", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = f":{n}"
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{n}"):
            break
        time.sleep(0.05)
    return xvfb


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


def idle_percent(command, env, seconds):
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(3)  # past start-up and sample loading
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
    p.add_argument("--rounds", type=int, default=12)
    p.add_argument("--idle-seconds", type=float, default=10)
    p.add_argument("--peer", default="solfege")
    a = p.parse_args()

    xvfb = start_display()
    try:
        data = tempfile.mkdtemp(prefix="cantrelo-bench-")
        home = tempfile.mkdtemp(prefix="cantrelo-bench-home-")
        # A sound device that always opens, so every sample is loaded as on a desktop.
        app_env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        peer_env = dict(os.environ, HOME=home)
        app = [a.app, "--data-dir", data]
        peer = shutil.which(a.peer) if a.peer else None
        runs = {"cantrelo": ([], []), "peer": ([], [])}
        watch(a.watcher, app, app_env)  # warm the page cache
        if peer:
            watch(a.watcher, [peer], peer_env)
        for _ in range(a.rounds):
            for name, command, env in (("cantrelo", app, app_env), ("peer", [peer], peer_env)):
                if name == "peer" and not peer:
                    continue
                frame, peak = watch(a.watcher, command, env)
                runs[name][0].append(frame)
                runs[name][1].append(peak)
        print(f"display {os.environ['DISPLAY']}, {a.rounds} alternating rounds, median [min-max]")
        print(f"cantrelo first drawn frame: {summary(runs['cantrelo'][0], 'ms')}")
        print(f"cantrelo peak memory:       {summary(runs['cantrelo'][1], 'MB')}")
        print(f"cantrelo idle:              {idle_percent(app, app_env, a.idle_seconds):.2f} % of a core")
        if peer:
            print(f"{a.peer} first drawn frame: {summary(runs['peer'][0], 'ms')}")
            print(f"{a.peer} peak memory:       {summary(runs['peer'][1], 'MB')}")
            print(f"{a.peer} idle:              {idle_percent([peer], peer_env, a.idle_seconds):.2f} % of a core")
            ratio = statistics.median(runs["peer"][0]) / statistics.median(runs["cantrelo"][0])
            print(f"first frame ratio ({a.peer} / cantrelo): {ratio:.1f}x")
        else:
            print(f"{a.peer} not installed: no ratio")
        shutil.rmtree(data, ignore_errors=True)
        shutil.rmtree(home, ignore_errors=True)
    finally:
        if xvfb:
            xvfb.terminate()


if __name__ == "__main__":
    main()
