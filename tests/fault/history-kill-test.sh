#!/usr/bin/env bash
# Kills the headless app with SIGKILL at random moments of a session of many checked
# exams. After the next start the record and the exam history must agree: the
# history holds exactly the exams the record has counted (no exam in one and not in
# the other), whichever moment the kill fell on.
# usage: history-kill-test.sh APP ITERATIONS [EXAMS]
set -euo pipefail
app=$1
iterations=$2
exams=${3:-20}
source "$(dirname "$0")/sesion.sh"

work=$(mktemp -d /tmp/cantrelo-history-kill.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/states"

# The record after k checked exams, for every k: how many exams a record holds.
sesion_examenes "$exams" > "$work/session.cnt"
echo "# start-up only" > "$work/empty.cnt"
"$app" --headless --data-dir "$work/ref" --script "$work/empty.cnt" --seed 5 > /dev/null
cp "$work/ref/cantrelo.bin" "$work/new.bin"
for ((k = 0; k <= exams; k++)); do
  rm -rf "$work/ref"
  mkdir -p "$work/ref"
  cp "$work/new.bin" "$work/ref/cantrelo.bin"
  sesion_examenes "$k" > "$work/prefix.cnt"
  "$app" --headless --data-dir "$work/ref" --script "$work/prefix.cnt" --seed 5 > /dev/null
  cp "$work/ref/cantrelo.bin" "$work/states/$k.bin"
done

# Exams the record holds: the k of the state it matches; the steps before the
# first check (and the new record) hold none.
record_exams() {
  local k
  for ((k = exams; k >= 0; k--)); do
    if cmp -s "$1/cantrelo.bin" "$work/states/$k.bin"; then
      echo "$k"
      return
    fi
  done
  echo 0
}

# Exams the history holds, as the export gives them.
history_exams() {
  # A run killed before its first check has made no history: it holds no exam.
  [ -e "$1/cantrelo-historial.db" ] || { echo 0; return; }
  "$app" --export-history "$work/history.csv" --data-dir "$1" > /dev/null 2>&1 || {
    echo "export failed"
    return
  }
  tail -n +2 "$work/history.csv" | cut -d, -f2 | sort -u | grep -c . || true
}

rm -rf "$work/ref"
mkdir -p "$work/ref"
cp "$work/new.bin" "$work/ref/cantrelo.bin"
start=$(now_ms)
"$app" --headless --data-dir "$work/ref" --script "$work/session.cnt" --seed 5 > /dev/null
span=$(($(now_ms) - start + 1))
if [ "$(history_exams "$work/ref")" != "$exams" ]; then
  echo "the whole session did not leave $exams exams in the history" >&2
  exit 1
fi

disagree=0
midway=0
for ((i = 1; i <= iterations; i++)); do
  data="$work/run"
  rm -rf "$data"
  mkdir -p "$data"
  cp "$work/new.bin" "$data/cantrelo.bin"
  delay_ms=$(((RANDOM * 32768 + RANDOM) % span))
  "$app" --headless --data-dir "$data" --script "$work/session.cnt" --seed 5 > /dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  if kill -KILL "$pid" 2> /dev/null; then
    midway=$((midway + 1))
  fi
  wait "$pid" 2> /dev/null || true
  # The next start settles what the kill left pending.
  "$app" --headless --data-dir "$data" --script "$work/empty.cnt" > /dev/null 2>&1
  held=$(record_exams "$data")
  kept=$(history_exams "$data")
  if [ "$held" != "$kept" ]; then
    disagree=$((disagree + 1))
    echo "iteration $i: killed after ${delay_ms} ms, the record holds $held exams and the history $kept" >&2
  fi
done
echo "history kill test: $iterations kills ($midway during the session), session ${span} ms," \
  "$disagree disagreements between the record and the history"
[ "$disagree" -eq 0 ]
