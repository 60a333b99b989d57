#!/usr/bin/env bash
# The window under a real window manager: Xvfb at 1366x768, openbox, and a panel
# that keeps the bottom 32 pixels for itself. On a fresh data directory the app
# starts three times; each time the window with openbox's frame must lie inside
# the usable area, at the same place. Then a place the user chose, maximised and
# full screen (F11; from maximised and back it is maximised again) must each come
# back after a restart, a place on a display that is gone gives way to the first
# one, and an earlier version's file is read.
# Exit 77 (skipped) only where Xvfb or openbox is not installed.
#   window-test.sh APP
set -u
app=$1
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool (tools/install-deps.sh test installs it)"; exit 77; }
done
for tool in xdotool xprop xwininfo wmctrl xmessage; do
  command -v "$tool" >/dev/null || { echo "FAIL: no $tool (tools/install-deps.sh test installs it)"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$work/app.log" ] && { echo "--- app log"; cat "$work/app.log"; }
  [ -f "$work/data/window.ini" ] && { echo "--- window.ini"; cat "$work/data/window.ini"; }
  exit 1
}

# Xvfb picks a free display itself and writes its number, so parallel runs never clash.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=""
for _ in $(seq 100); do
  display=$(head -n 1 "$work/display" 2>/dev/null)
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=:$display
# openbox's own configuration, not the user's.
export HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
unset DBUS_SESSION_BUS_ADDRESS
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || { cat "$work/openbox.log"; fail "openbox did not start"; }

# A panel along the bottom edge, as a taskbar would be.
xmessage -name cantrelo-panel -geometry 1366x32+0+736 panel >/dev/null 2>&1 &
pids+=($!)
panel=$(timeout 10 xdotool search --sync --classname '^cantrelo-panel$' | head -n 1)
[ -n "$panel" ] || fail "no panel window"
xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0,0,0,32,0,0,0,0,0,0,0,1365"
usable=""
for _ in $(seq 50); do
  usable=$(xprop -root _NET_WORKAREA | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
  [ "$usable" = "0 0 1366 736" ] && break
  sleep 0.1
done
[ "$usable" = "0 0 1366 736" ] || fail "the panel's strut did not shrink the work area: $usable"
read -r ux uy uw uh <<<"$usable"

window=""
app_pid=""
start_app() {
  SDL_AUDIODRIVER=dummy "$app" --data-dir "$work/data" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^cantrelo$' | head -n 1)
  [ -n "$window" ] || fail "no window appeared"
}
quit_app() {
  wmctrl -i -c "$window"
  for _ in $(seq 150); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the app did not quit when its window was closed"
  wait "$app_pid" || fail "the app exited with $?"
}

# "x y w h" of the window with its frame, and its states.
frame() {
  local info x y w h l r t b
  info=$(xwininfo -id "$window" 2>/dev/null)
  x=$(sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
  w=$(sed -n 's/.*Width: *\([0-9]*\).*/\1/p' <<<"$info")
  h=$(sed -n 's/.*Height: *\([0-9]*\).*/\1/p' <<<"$info")
  read -r l r t b <<<"$(extents)"
  [ -n "$b" ] && [ -n "$h" ] || { echo "none"; return; }
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
# "left right top bottom" of openbox's frame.
extents() {
  xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p'
}
states() { xprop -id "$window" _NET_WM_STATE; }
inside() {
  local x y w h
  read -r x y w h <<<"$1"
  [ -n "$h" ] && [ "$x" -ge "$ux" ] && [ "$y" -ge "$uy" ] && [ $((x + w)) -le $((ux + uw)) ] && [ $((y + h)) -le $((uy + uh)) ]
}
# Waits until the frame satisfies a check ("inside", or "is GEOMETRY") for half a
# second, then prints it; fails after 30 s with what it last saw.
settled_frame() {
  local want=$1 seen="" same=0 f
  for _ in $(seq 300); do
    f=$(frame)
    if { [ "$want" = inside ] && inside "$f"; } || [ "$f" = "$want" ]; then
      [ "$f" = "$seen" ] && same=$((same + 1)) || same=0
      [ $same -ge 5 ] && { echo "$f"; return 0; }
    else
      same=0
    fi
    seen=$f
    sleep 0.1
  done
  echo "$seen"
  return 1
}
wait_state() {  # STATE present|absent
  for _ in $(seq 150); do
    if states | grep -q "$1"; then [ "$2" = present ] && return 0; else [ "$2" = absent ] && return 0; fi
    sleep 0.1
  done
  return 1
}

# Three starts on a fresh data directory: inside the usable area, one place.
first=""
for run in 1 2 3; do
  start_app
  if [ -z "$first" ]; then
    first=$(settled_frame inside) || fail "start $run: the frame $first is not inside the usable area $usable"
  else
    f=$(settled_frame "$first") || fail "start $run: the frame is at $f, the first start's was at $first"
  fi
  echo "start $run: frame $first in $usable"
  quit_app
done
[ -f "$work/data/window.ini" ] || fail "no window.ini kept"

# A place the user chose comes back, size and all.
start_app
wmctrl -i -r "$window" -e 0,40,30,500,650
moved=$(settled_frame inside) || fail "the moved window's frame $moved is not inside the usable area"
[ "$moved" != "$first" ] || fail "the window did not move"
quit_app
start_app
f=$(settled_frame "$moved") || fail "moved to $moved, it came back at $f"
echo "moved: frame $moved"

# Maximised comes back maximised, and un-maximised goes back to the place chosen.
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_state _NET_WM_STATE_MAXIMIZED_HORZ present || fail "the window was not maximised"
quit_app
start_app
wait_state _NET_WM_STATE_MAXIMIZED_VERT present || fail "maximised, it came back as $(states)"
states | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "maximised, it came back as $(states)"
f=$(settled_frame inside) || fail "the maximised frame $f is not inside the usable area"
echo "maximised: frame $f"
# Full screen from maximised and back: maximised again.
xdotool windowactivate --sync "$window" key F11
wait_state _NET_WM_STATE_FULLSCREEN present || fail "F11 on the maximised window did not switch full screen on"
xdotool key F11
wait_state _NET_WM_STATE_FULLSCREEN absent || fail "F11 did not switch full screen off"
wait_state _NET_WM_STATE_MAXIMIZED_VERT present || fail "out of full screen, it was not maximised again: $(states)"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wait_state _NET_WM_STATE_MAXIMIZED absent || fail "the window stayed maximised"
f=$(settled_frame "$moved") || fail "un-maximised, it went to $f, not back to $moved"
quit_app

# F11: full screen, kept for the next start, and back.
start_app
xdotool windowactivate --sync "$window" key F11
wait_state _NET_WM_STATE_FULLSCREEN present || fail "F11 did not switch full screen on"
quit_app
start_app
wait_state _NET_WM_STATE_FULLSCREEN present || fail "full screen, it came back as $(states)"
xdotool windowactivate --sync "$window" key F11
wait_state _NET_WM_STATE_FULLSCREEN absent || fail "F11 did not switch full screen off"
f=$(settled_frame "$moved") || fail "out of full screen, it went to $f, not back to $moved"
echo "full screen and back: frame $f"
quit_app

# A place on a display that is gone: the first start's place.
printf 'x=3000\ny=100\nwidth=400\nheight=700\nframe-top=20\nframe-left=1\nframe-bottom=5\nframe-right=1\nmaximized=0\nfullscreen=0\n' \
  >"$work/data/window.ini"
start_app
f=$(settled_frame "$first") || fail "a place off every display came back at $f, not at the default $first"
quit_app

# An earlier version's file kept the inside's place only.
printf 'x=200\ny=25\nwidth=420\nheight=690\n' >"$work/data/window.ini"
start_app
read -r l r t b <<<"$(extents)"
old="$((200 - l)) $((25 - t)) $((420 + l + r)) $((690 + t + b))"
f=$(settled_frame "$old") || fail "an earlier version's place came back at $f, not at $old"
quit_app
echo "PASS"
