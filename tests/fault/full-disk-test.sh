#!/usr/bin/env bash
# The data directory on a small filesystem that fills up. Where the machine does not
# allow mounting one, the test says so and is skipped (exit 77).
# With no save file and no space the app runs on a record in memory, tells the user
# and leaves no partial file; with a save file and no space the file stays as it was.
# usage: full-disk-test.sh APP
set -euo pipefail
app=$1
source "$(dirname "$0")/sesion.sh"

work=$(mktemp -d /tmp/cantrelo-disk.XXXXXX)
mnt="$work/mnt"
mkdir -p "$mnt"
cleanup() {
  umount -l "$mnt" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "full disk: $*" >&2
  exit 1
}
if ! mount -t tmpfs -o size=256k tmpfs "$mnt" 2> "$work/mount.err"; then
  echo "full disk: skipped, no small filesystem can be mounted here ($(cat "$work/mount.err"))"
  exit 77
fi
fill() {
  dd if=/dev/zero of="$mnt/filler" bs=4k 2> /dev/null || true
  # The last partial block too.
  while printf x >> "$mnt/filler" 2> /dev/null; do :; done
}
data="$mnt"

# 1. No save file, no space: a session of exams and a language choice run on the
# record in memory; the user is told, and no file or partial file is left.
fill
{
  echo "tap Panel-Inicio/Button-Idioma"
  echo "tap */Idioma-ES"
  echo "expect text Panel-Inicio/Texto-Lema \"Entrenamiento auditivo de intervalos\""
  echo "key back"
  sesion_examenes 3
} > "$work/part1.cnt"
"$app" --headless --data-dir "$data" --script "$work/part1.cnt" --seed 3 > "$work/run.out" 2> "$work/run.err" ||
  fail "the session on a full disk failed: $(cat "$work/run.err")"
[ ! -e "$data/cantrelo.bin" ] || fail "a save file was written on a full disk"
[ -z "$(temporales "$data")" ] || fail "a failed save left $(temporales "$data")"
[ "$(grep -c "cannot be saved" "$work/run.err")" -ge 1 ] || fail "the log does not say why: $(cat "$work/run.err")"
echo "full disk: no save file and no space: $(sumar Texto-Bien "$work/run.out") right and" \
  "$(sumar Texto-Mal "$work/run.out") wrong counted in memory, no file left behind"

# 2. Space again: the next run saves as usual.
rm "$mnt/filler"
sesion_examenes 2 > "$work/part2.cnt"
"$app" --headless --data-dir "$data" --script "$work/part2.cnt" --seed 3 > /dev/null 2> "$work/run2.err" ||
  fail "the session with space failed: $(cat "$work/run2.err")"
[ -s "$data/cantrelo.bin" ] || fail "nothing saved once there was space"

# 3. A save file and no space: sessions change nothing on disk.
cp "$data/cantrelo.bin" "$work/before.bin"
fill
# (The record has the exam's intervals on already: a language choice is the save here.)
printf 'tap Panel-Inicio/Button-Idioma\ntap */Idioma-ES\nkey back\n' > "$work/part3.cnt"
"$app" --headless --data-dir "$data" --script "$work/part3.cnt" --seed 3 > /dev/null 2> "$work/run3.err" ||
  fail "a session on a full disk failed: $(cat "$work/run3.err")"
cmp -s "$data/cantrelo.bin" "$work/before.bin" || fail "the save file changed on a full disk"
[ -z "$(temporales "$data")" ] || fail "a failed save left $(temporales "$data")"
echo "full disk: with a save file, a full disk left it as it was and no temporary file"
