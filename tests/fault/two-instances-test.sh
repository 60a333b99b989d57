#!/usr/bin/env bash
# Two instances on one data directory: the second is told the first is running and
# ends without writing anything; started together, one runs and its saves stay whole.
# usage: two-instances-test.sh APP [ROUNDS]
set -euo pipefail
app=$1
rounds=${2:-10}
source "$(dirname "$0")/sesion.sh"

work=$(mktemp -d /tmp/cantrelo-two.XXXXXX)
first=""
cleanup() {
  [ -n "$first" ] && kill "$first" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "two instances: $*" >&2
  exit 1
}
data="$work/data"
sesion_examenes 8 > "$work/session.cnt"

# The first instance waits for its script on a pipe, holding the directory.
mkfifo "$work/pipe"
"$app" --headless --data-dir "$data" --script - --seed 2 < "$work/pipe" > "$work/first.out" 2>&1 &
first=$!
exec 3> "$work/pipe"
for ((t = 0; t < 100; t++)); do
  [ -e "$data/cantrelo.lock" ] && ! flock -n "$data/cantrelo.lock" true && break
  sleep 0.1
done
flock -n "$data/cantrelo.lock" true && fail "the first instance holds no lock"

# The second start on that directory says so, fails and writes nothing.
set +e
"$app" --headless --data-dir "$data" --script "$work/session.cnt" > "$work/second.out" 2> "$work/second.err"
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "the second instance exited with $rc"
grep -q "already running" "$work/second.err" || fail "the second instance did not say why: $(cat "$work/second.err")"
[ "$(ls -A "$data")" = "cantrelo.lock" ] || fail "the second instance wrote: $(ls -A "$data")"

# The first goes on with its session and saves as usual.
cat "$work/session.cnt" >&3
exec 3>&-
wait "$first" || fail "the first instance failed: $(cat "$work/first.out")"
first=""
[ -s "$data/cantrelo.bin" ] || fail "the first instance saved nothing"

# Started at the same moment, again and again: one runs, the other is told; the
# save file is always whole (the state after all eight exams of the one that ran).
# Each reads its script from a pipe, which it does only after claiming the directory,
# so the two meet at the lock however slowly a loaded machine starts them: one that
# started after the other had ended would run a second session on its record.
sesion_examenes 8 > "$work/both.cnt"
empty=0
told=0
for ((r = 1; r <= rounds; r++)); do
  rm -rf "$data"
  rm -f "$work/a.pipe" "$work/b.pipe"
  mkfifo "$work/a.pipe" "$work/b.pipe"
  # Held open here for reading and writing, so neither open waits for the other side.
  exec 4<> "$work/a.pipe" 5<> "$work/b.pipe"
  "$app" --headless --data-dir "$data" --script - --seed 4 < "$work/a.pipe" 4>&- 5>&- > /dev/null 2> "$work/a.err" &
  a=$!
  "$app" --headless --data-dir "$data" --script - --seed 4 < "$work/b.pipe" 4>&- 5>&- > /dev/null 2> "$work/b.err" &
  b=$!
  # The one refused ends first (a minute at most); then both get the script and its end.
  for ((t = 0; t < 600; t++)); do
    if ! kill -0 "$a" 2> /dev/null || ! kill -0 "$b" 2> /dev/null; then
      break
    fi
    sleep 0.1
  done
  cat "$work/both.cnt" >&4
  cat "$work/both.cnt" >&5
  exec 4>&- 5>&-
  set +e
  wait "$a"
  ra=$?
  wait "$b"
  rb=$?
  set -e
  if [ $((ra + rb)) -ne 1 ] || ! grep -qh "already running" "$work/a.err" "$work/b.err"; then
    fail "round $r: exit $ra and $rb, where one refused with a message was expected;" \
      "a said \"$(tail -n 2 "$work/a.err")\", b said \"$(tail -n 2 "$work/b.err")\""
  fi
  told=$((told + 1))
  [ -s "$data/cantrelo.bin" ] || empty=$((empty + 1))
  [ -z "$(temporales "$data")" ] || fail "round $r left $(temporales "$data")"
done
[ "$empty" -eq 0 ] || fail "$empty of $rounds rounds left an empty or missing save file"
echo "two instances: the second start was refused with a message and wrote nothing;" \
  "$rounds simultaneous starts, $told with one refused, 0 empty save files"
