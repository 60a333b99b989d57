#!/usr/bin/env bash
# Paths that cannot be used get a message, never an abort: a bad option exits 2 with
# what is wrong, and a data directory that cannot be made leaves the window running
# on the record in memory, as the headless mode does, with the user told.
# usage: bad-paths.sh APP
set -euo pipefail
app=$(realpath "$1")
work=$(mktemp -d /tmp/cantrelo-paths.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "bad paths: $*" >&2
  exit 1
}
echo "expect no-errors" > "$work/script.cnt"
touch "$work/file"
mkdir "$work/data"

# expect_bad MESSAGE ARGS...: exits 2 with MESSAGE on standard error.
expect_bad() {
  local message=$1 rc=0
  shift
  timeout 20 "$app" "$@" > "$work/out" 2> "$work/err" || rc=$?
  [ "$rc" -eq 2 ] && grep -qF -- "$message" "$work/err" || fail "$* gave $rc: $(cat "$work/err")"
}
expect_bad "--data-dir needs a value" --data-dir "" --headless --script "$work/script.cnt"
expect_bad "--data-dir needs a value" --data-dir --headless --script "$work/script.cnt"
expect_bad "--export-history needs a value" --export-history --data-dir "$work/data"
expect_bad "$work/file" --headless --script "$work/script.cnt" --data-dir "$work/data" --shots "$work/file"
expect_bad "$work/missing/a.log" --headless --script "$work/script.cnt" --data-dir "$work/data" \
  --audio-log "$work/missing/a.log"
[ ! -e "$work/--headless" ] && [ ! -e "$work/missing" ] || fail "a bad option made files"

# The window, with a data directory that is a file and one under /sys: it runs until
# it is asked to close (SIGTERM is a close request), saying it keeps the record in memory.
window() {
  rc=0
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 3 "$@" \
    > "$work/out" 2> "$work/err" || rc=$?
}
window "$app" --data-dir "$work/file"
[ "$rc" -eq 0 ] && grep -q "cannot create data directory $work/file" "$work/err" ||
  fail "the window with a file as data directory gave $rc: $(cat "$work/err")"
window env XDG_DATA_HOME=/sys/x "$app"
[ "$rc" -eq 0 ] && grep -q "cannot create data directory /sys/x" "$work/err" ||
  fail "the window under /sys gave $rc: $(cat "$work/err")"
[ -f "$work/file" ] && [ ! -s "$work/file" ] || fail "the file given as data directory changed"
echo "bad paths: all cases passed"
