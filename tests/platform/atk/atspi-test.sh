#!/usr/bin/env bash
# The app on the accessibility bus, read and driven as a screen reader would:
# a private session bus with the AT-SPI bus, the window under Xvfb, then
# atspi-drive.py finds it, presses "Train" through its action and reads the
# custom panel's toggles. Exit 77 (skipped) only where Xvfb cannot run.
#   atspi-test.sh APP [EVENTS-LOG]
set -u
app=$1
events=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
command -v Xvfb >/dev/null || { echo "SKIP: no Xvfb"; exit 77; }
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

# Xvfb picks a free display itself and writes its number: a display chosen at
# random may already be taken by another run on the same machine.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
display=""
for _ in $(seq 100); do
  display=$(head -n 1 "$work/display" 2>/dev/null)
  [ -n "$display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
display=:$display
if [ "$display" = ":" ] || ! kill -0 "$xvfb" 2>/dev/null; then
  echo "SKIP: Xvfb cannot run here"; cat "$work/xvfb.log"; exit 77
fi

# The Debian interpreter: the bindings are its packages.
python=/usr/bin/python3
for tool in dbus-run-session $python; do
  command -v "$tool" >/dev/null || { echo "FAIL: no $tool (tools/install-deps.sh test installs it)"; exit 1; }
done
"$python" -c "import pyatspi" || { echo "FAIL: no python3-pyatspi"; exit 1; }

DISPLAY=$display dbus-run-session -- "$python" "$here/atspi-drive.py" "$app" "$work/data" "$events"
