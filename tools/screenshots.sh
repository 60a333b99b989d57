#!/usr/bin/env bash
# Regenerates the README pictures, docs/images/<panel>-<language>.png, from one
# scripted headless session per language (tools/screenshots.cnt).
#   tools/screenshots.sh [BUILD_DIR] [WxH]
# BUILD_DIR defaults to build/test (built first); WxH is the screen the panels are
# drawn on, 540x960 by default; 1366x768 or 1920x1080 show them as a window of
# that size would. LANGS="EN DE" picks the languages (EN and ES by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
size=${2:-540x960}
if [[ ! -f "$build/build.ninja" && ! -f "$build/Makefile" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
cmake --build "$build" --target cantrelo >/dev/null
out=docs/images
[[ "$size" == 540x960 ]] || out="$build/screenshots/$size"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
for lang in ${LANGS:-EN ES}; do
  rm -rf "$work/data" "$work/shots"
  sed "s/@LANG@/$lang/g" tools/screenshots.cnt >"$work/script.cnt"
  "$build/app/cantrelo" --headless --seed 7 --screen "$size" --data-dir "$work/data" \
    --shots "$work/shots" --script "$work/script.cnt"
  for f in "$work"/shots/*.png; do
    cp "$f" "$out/$(basename "$f" .png)-${lang,,}.png"
  done
done
echo "pictures in $out"
