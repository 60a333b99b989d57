#!/usr/bin/env bash
# Kills the headless app with SIGKILL at random moments of a session of many saves.
# After every kill the save file must be one of the states the session saved, whole,
# and the next start must clear the temporary files the killed run left.
# usage: kill-test.sh APP ITERATIONS [EXAMS]
set -euo pipefail
app=$1
iterations=$2
exams=${3:-30}
source "$(dirname "$0")/sesion.sh"

work=$(mktemp -d /tmp/cantrelo-kill.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/states"

# The states the session saves, in order: the new record of the first start-up
# (state "new"), one after each step of the way to the exam (options saved, level
# chosen), then state k after k checked exams.
sesion_examenes "$exams" > "$work/session.cnt"
echo "# start-up only" > "$work/empty.cnt"
"$app" --headless --data-dir "$work/ref" --script "$work/empty.cnt" --seed 5 > /dev/null
cp "$work/ref/cantrelo.bin" "$work/states/new.bin"
state() {
  rm -rf "$work/ref"
  mkdir -p "$work/ref"
  cp "$work/states/new.bin" "$work/ref/cantrelo.bin"
  "$app" --headless --data-dir "$work/ref" --script "$work/prefix.cnt" --seed 5 > /dev/null
  cp "$work/ref/cantrelo.bin" "$work/states/$1.bin"
}
steps=$(sesion_preparar | wc -l)
for ((j = 1; j < steps; j++)); do
  sesion_preparar | head -n "$j" > "$work/prefix.cnt"
  state "step$j"
done
for ((k = 0; k <= exams; k++)); do
  sesion_examenes "$k" > "$work/prefix.cnt"
  state "$k"
done
# How long one whole session runs: kills fall anywhere within it.
rm -rf "$work/ref"
mkdir -p "$work/ref"
cp "$work/states/new.bin" "$work/ref/cantrelo.bin"
start=$(now_ms)
"$app" --headless --data-dir "$work/ref" --script "$work/session.cnt" --seed 5 > /dev/null
span=$(($(now_ms) - start + 1))
if ! cmp -s "$work/ref/cantrelo.bin" "$work/states/$exams.bin"; then
  echo "the whole session did not end in its last state" >&2
  exit 1
fi

unreadable=0
midway=0
leftovers=0
for ((i = 1; i <= iterations; i++)); do
  data="$work/run"
  rm -rf "$data"
  mkdir -p "$data"
  cp "$work/states/new.bin" "$data/cantrelo.bin"
  delay_ms=$(((RANDOM * 32768 + RANDOM) % span))
  "$app" --headless --data-dir "$data" --script "$work/session.cnt" --seed 5 > /dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  if kill -KILL "$pid" 2> /dev/null; then
    midway=$((midway + 1))
  fi
  wait "$pid" 2> /dev/null || true
  found=""
  for state in "$work"/states/*.bin; do
    if cmp -s "$data/cantrelo.bin" "$state"; then
      found=$state
      break
    fi
  done
  if [ -z "$found" ]; then
    unreadable=$((unreadable + 1))
    echo "iteration $i: killed after ${delay_ms} ms, the save file is none of the saved states" >&2
    continue
  fi
  if [ -n "$(temporales "$data")" ]; then
    leftovers=$((leftovers + 1))
  fi
  # The next start reads it, clears what the kill left and writes nothing.
  "$app" --headless --data-dir "$data" --script "$work/empty.cnt" > /dev/null
  if [ -n "$(temporales "$data")" ] || ! cmp -s "$data/cantrelo.bin" "$found"; then
    echo "iteration $i: the start after the kill left $(temporales "$data") or changed the file" >&2
    unreadable=$((unreadable + 1))
  fi
done
echo "kill test: $iterations kills ($midway during the session, $leftovers left a temporary file" \
  "that the next start removed), $(ls "$work/states" | wc -l) saved states, session ${span} ms," \
  "$unreadable unreadable or foreign files"
[ "$unreadable" -eq 0 ]
