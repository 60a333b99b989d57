#!/usr/bin/env bash
# --export-history writes where it is told without replacing what is not ours: a
# regular file is replaced whole and keeps its mode, a link is followed (it stays a
# link), a device or a pipe is written in place, a socket or a folder is refused,
# "-" is standard output, a failed write names the path and exits 1, and a data
# directory without a history is told and nothing is made.
# usage: export-targets.sh APP
set -euo pipefail
app=$(realpath "$1")
source "$(dirname "$0")/../fault/sesion.sh"

work=$(mktemp -d /tmp/cantrelo-export.XXXXXX)
reader=""
cleanup() {
  [ -n "$reader" ] && kill "$reader" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "export: $*" >&2
  exit 1
}
header="taken,exam,level,tempo,listens,intervals_on,question,asked,first_note,answer,right"
# export TARGET: runs the export, leaving its status in rc and its messages in $work/err.
export_to() {
  rc=0
  timeout 20 "$app" --data-dir "$work/data" --export-history "$1" > "$work/out" 2> "$work/err" || rc=$?
}
is_csv() { [ "$(head -c ${#header} "$1")" = "$header" ] && [ "$(wc -l < "$1")" -gt 1 ]; }

# No history yet: told, and neither the file nor a history is made.
mkdir "$work/data"
export_to "$work/none.csv"
[ "$rc" -eq 1 ] && grep -q "no exam history in $work/data" "$work/err" || fail "no history gave $rc: $(cat "$work/err")"
[ ! -e "$work/none.csv" ] && [ ! -e "$work/data/cantrelo-historial.db" ] || fail "an export without history made files"

sesion_examenes 1 | "$app" --headless --data-dir "$work/data" --script - --seed 3 > /dev/null

# A new file, and a regular file of mode 600 replaced whole with its mode kept.
export_to "$work/new.csv"
[ "$rc" -eq 0 ] && is_csv "$work/new.csv" || fail "a new file: $rc $(cat "$work/err")"
echo old > "$work/private.csv"
chmod 600 "$work/private.csv"
export_to "$work/private.csv"
[ "$rc" -eq 0 ] && is_csv "$work/private.csv" || fail "a mode-600 file: $rc $(cat "$work/err")"
[ "$(stat -c %a "$work/private.csv")" = 600 ] || fail "a mode-600 file became $(stat -c %a "$work/private.csv")"
[ -z "$(find "$work" -maxdepth 1 -name 'private.csv?*')" ] || fail "a temporary file stayed behind"

# Links stay links and their targets are written, also a link to nothing yet.
mkdir "$work/real"
echo old > "$work/real/target.csv"
ln -s real/target.csv "$work/link.csv"
export_to "$work/link.csv"
[ "$rc" -eq 0 ] && [ -L "$work/link.csv" ] && is_csv "$work/real/target.csv" || fail "a link: $rc $(cat "$work/err")"
ln -s real/later.csv "$work/dangling.csv"
export_to "$work/dangling.csv"
[ "$rc" -eq 0 ] && [ -L "$work/dangling.csv" ] && is_csv "$work/real/later.csv" || fail "a link to nothing: $rc"

# A pipe with a reader gets the CSV and stays a pipe; one without a reader is told.
mkfifo "$work/pipe"
cat "$work/pipe" > "$work/piped.csv" &
reader=$!
export_to "$work/pipe"
wait "$reader" || true
reader=""
[ "$rc" -eq 0 ] && [ -p "$work/pipe" ] && is_csv "$work/piped.csv" || fail "a pipe: $rc $(cat "$work/err")"
export_to "$work/pipe"
[ "$rc" -eq 1 ] && [ -p "$work/pipe" ] && grep -q "$work/pipe" "$work/err" || fail "a pipe nobody reads: $rc"

# A full device: written in place, the failure named, the device left a device. As root
# a node of our own stands in for /dev/full, which an old fault would have replaced.
full=/dev/full
if [ "$(id -u)" -eq 0 ] && mknod "$work/full" c 1 7 2> /dev/null; then
  full="$work/full"
fi
export_to "$full"
[ "$rc" -eq 1 ] && grep -q "$full" "$work/err" && [ -c "$full" ] || fail "$full gave $rc: $(cat "$work/err")"

# A socket and a folder are refused and left as they are.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/sock"
export_to "$work/sock"
[ "$rc" -eq 1 ] && [ -S "$work/sock" ] && grep -q "$work/sock" "$work/err" || fail "a socket: $rc $(cat "$work/err")"
export_to "$work/real"
[ "$rc" -eq 1 ] && [ -d "$work/real" ] && grep -q "$work/real" "$work/err" || fail "a folder: $rc $(cat "$work/err")"

# "-" is standard output, no file of that name.
rc=0
(cd "$work" && "$app" --data-dir "$work/data" --export-history - > "$work/stdout.csv") || rc=$?
[ "$rc" -eq 0 ] && is_csv "$work/stdout.csv" && [ ! -e "$work/-" ] || fail "- gave $rc"
cmp -s "$work/stdout.csv" "$work/new.csv" || fail "standard output and the file differ"
echo "export targets: all cases passed"
