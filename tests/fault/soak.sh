#!/usr/bin/env bash
# A long scripted session: EXAMS exams, each listened to, answered and checked.
# The record's per-level and per-interval counters must add up to the answers the
# checks showed; with --flat the resident memory at the end may not exceed the
# memory after the first tenth of the session by more than 10 % (release build).
# usage: soak.sh APP REGISTRO EXAMS [--flat]
set -euo pipefail
app=$1
registro=$2
exams=$3
flat=${4:-}
source "$(dirname "$0")/sesion.sh"

work=$(mktemp -d /tmp/cantrelo-soak.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "soak: $*" >&2
  exit 1
}
# Each exam: listen a while (notes play), answer, check, look at the solution.
{
  sesion_preparar
  for ((k = 0; k < exams; k++)); do
    echo "tap */Button-Escuchar"
    echo "wait $((k % 3)).5"
    echo "tap */Button-Responder"
    echo "tap */Grid-Respuestas/#$((6 + 6 * (k % 3)))/#0"
    echo "tap */Grid-Preguntas/#$((k % 5))"
    echo "tap */Grid-Preguntas/#$(((k + 3) % 5))"
    echo "tap */Button-Comprobar"
    echo "dump */Texto-Bien"
    echo "dump */Texto-Mal"
    echo "tap */Button-Comprobar"
    echo "tap */Button-NuevoExamen"
  done
} > "$work/soak.cnt"

start=$(now_ms)
"$app" --headless --data-dir "$work/data" --script "$work/soak.cnt" --seed 11 --audio-log "$work/audio.log" \
  > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
samples=()
while kill -0 "$pid" 2> /dev/null; do
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2> /dev/null || true)
  [ -n "$rss" ] && samples+=("$(($(now_ms) - start)) $rss")
  sleep 0.05
done
wait "$pid" || fail "the session failed: $(tail -5 "$work/err.txt")"
span=$(($(now_ms) - start))
checks=$(grep -c Texto-Bien "$work/out.txt")
[ "$checks" -eq "$exams" ] || fail "$checks checks shown for $exams exams"
bien=$(sumar Texto-Bien "$work/out.txt")
mal=$(sumar Texto-Mal "$work/out.txt")
"$registro" "$work/data/cantrelo.bin" > "$work/record.txt" || fail "the save file does not read"
read -r _ lb lm < <(grep '^levels ' "$work/record.txt")
read -r _ ib im < <(grep '^intervals ' "$work/record.txt")
[ "$lb $lm" = "$bien $mal" ] || fail "levels count $lb right $lm wrong, the checks showed $bien and $mal"
[ "$ib $im" = "$bien $mal" ] || fail "intervals count $ib right $im wrong, the checks showed $bien and $mal"
[ $((bien + mal)) -eq $((exams * 5)) ] || fail "$((bien + mal)) answers counted for $exams exams of 5 questions"
notes=$(grep -c ' play ' "$work/audio.log" || true)

count=${#samples[@]}
if [ "$count" -ge 10 ]; then
  early=${samples[$((count / 10))]#* }
  last=${samples[$((count - 1))]#* }
  memory="resident memory ${early} KiB after a tenth of the session, ${last} KiB at the end ($count samples)"
else
  memory="too short to sample memory ($count samples)"
fi
echo "soak: $exams exams in ${span} ms, $notes notes played; record: $bien right, $mal wrong," \
  "levels and intervals agree; $memory"
if [ "$flat" = "--flat" ]; then
  [ "$count" -ge 10 ] || fail "the session ran too briefly to measure memory"
  [ $((last * 10)) -le $((early * 11)) ] || fail "memory grew from $early KiB to $last KiB"
fi
