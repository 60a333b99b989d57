#!/usr/bin/env bash
# Kills the headless app with SIGKILL at random moments of a session of many saves.
# After every kill the save file must be one of the states the session saved, whole,
# and the next start must clear the temporary files the killed run left.
# usage: kill-test.sh APP ITERATIONS [EXAMS]
set -Eeuo pipefail
app=$1
iterations=$2
exams=${3:-30}
source "$(dirname "$0")/sesion.sh"

work=$(mktemp -d /tmp/cantrelo-kill.XXXXXX)
trap 'rm -rf "$work"' EXIT
# Any other step that fails ends the test: say which, or CTest shows only the status.
trap 'status=$?; echo "kill test: line $LINENO: \"$BASH_COMMAND\" ended with status $status" >&2' ERR
mkdir -p "$work/states"

# Bytes two files agree on from their start.
same_start() {
  local out size1 size2
  if out=$(cmp "$1" "$2" 2>&1); then
    stat -c %s "$1"
  elif [[ $out == *"differ: byte "* ]]; then
    out=${out#*differ: byte }
    echo $((${out%%,*} - 1))
  else
    # One ends where the other goes on.
    size1=$(stat -c %s "$1")
    size2=$(stat -c %s "$2")
    echo $((size1 < size2 ? size1 : size2))
  fi
}

# A save file that is none of the states: what the directory holds, its size and first
# bytes, and the saved state that agrees with it longest.
describe() {
  local file=$1 state best="" best_at=-1 at
  echo "  in the data directory:$(find "$(dirname "$file")" -maxdepth 1 -type f -printf ' %f (%s bytes)')"
  [ -f "$file" ] || return 0
  echo "  $(basename "$file"): $(stat -c %s "$file") bytes, starting$(od -A n -t x1 -w24 -N 24 "$file")"
  for state in "$work"/states/*.bin; do
    at=$(same_start "$file" "$state")
    if [ "$at" -gt "$best_at" ]; then
      best=$state
      best_at=$at
    fi
  done
  echo "  compared with the saved states $(cd "$work/states" && echo *);" \
    "nearest $(basename "$best") ($(stat -c %s "$best") bytes): the same for the first $best_at bytes," \
    "$({ cmp -l "$file" "$best" 2> /dev/null || true; } | wc -l) of the bytes both have differ"
}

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
# The prefixes are cut from a file: head leaving a pipe early would end its writer
# with SIGPIPE, and pipefail would end the test with it.
sesion_preparar > "$work/preparar.cnt"
steps=$(wc -l < "$work/preparar.cnt")
for ((j = 1; j < steps; j++)); do
  head -n "$j" "$work/preparar.cnt" > "$work/prefix.cnt"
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
  describe "$work/ref/cantrelo.bin" >&2
  exit 1
fi

failures=0
midway=0
leftovers=0
for ((i = 1; i <= iterations; i++)); do
  data="$work/run"
  rm -rf "$data"
  mkdir -p "$data"
  cp "$work/states/new.bin" "$data/cantrelo.bin"
  delay_ms=$(((RANDOM * 32768 + RANDOM) % span))
  "$app" --headless --data-dir "$data" --script "$work/session.cnt" --seed 5 > /dev/null 2> "$work/killed.err" &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$pid" 2> /dev/null || true
  ended=0
  wait "$pid" 2> /dev/null || ended=$?
  # 128 + SIGKILL: the kill met the run; anything else, the run had ended by then.
  if [ "$ended" -eq 137 ]; then
    midway=$((midway + 1))
    when="killed after ${delay_ms} ms of a ${span} ms session"
  else
    when="the run had ended (status $ended) before the kill at ${delay_ms} ms of a ${span} ms session"
  fi
  found=""
  for state in "$work"/states/*.bin; do
    if cmp -s "$data/cantrelo.bin" "$state"; then
      found=$state
      break
    fi
  done
  if [ -z "$found" ]; then
    failures=$((failures + 1))
    {
      echo "iteration $i: $when, the save file is none of the saved states:"
      describe "$data/cantrelo.bin"
      if [ -s "$work/killed.err" ]; then
        echo "  the run said: $(tail -n 3 "$work/killed.err")"
      fi
    } >&2
    continue
  fi
  if [ -n "$(temporales "$data")" ]; then
    leftovers=$((leftovers + 1))
  fi
  # The next start reads it, clears what the kill left and writes nothing.
  restart=0
  "$app" --headless --data-dir "$data" --script "$work/empty.cnt" > /dev/null 2> "$work/restart.err" || restart=$?
  left=$(temporales "$data")
  if [ "$restart" -ne 0 ] || [ -n "$left" ] || ! cmp -s "$data/cantrelo.bin" "$found"; then
    failures=$((failures + 1))
    {
      echo "iteration $i: $when, the save file was state $(basename "$found" .bin);" \
        "the start after the kill ended with status $restart${left:+, left $left}:"
      describe "$data/cantrelo.bin"
      if [ -s "$work/restart.err" ]; then
        echo "  it said: $(tail -n 3 "$work/restart.err")"
      fi
    } >&2
  fi
done
echo "kill test: $iterations kills ($midway during the session, $leftovers left a temporary file" \
  "that the next start removed), $(ls "$work/states" | wc -l) saved states, session ${span} ms," \
  "$failures failed"
if [ "$failures" -ne 0 ]; then
  exit 1
fi
