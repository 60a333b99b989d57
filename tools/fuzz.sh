#!/usr/bin/env bash
# Fuzzes the save-file reader, the XML readers, the language loader and the history's
# row reader with clang's libFuzzer, seeded from the real files. Each target runs SECONDS (default 300); the
# corpus grows in build/fuzz/corpus between runs. An input that crashes a target is
# copied into tests/fuzz/regresiones/<target>/, which the unit tests replay.
# Exits 77 (skipped) where clang with libFuzzer is missing.
# usage: tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
root=$PWD
build=$root/build/fuzz

if ! command -v clang++ > /dev/null ||
  ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
  clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2> /dev/null; then
  echo "fuzz: skipped, no clang with libFuzzer (tools/install-deps.sh installs it)"
  exit 77
fi
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug > /dev/null
# The build's messages only where it fails (ninja writes them to standard output).
if ! cmake --build "$build" > "$build/build.log" 2>&1; then
  cat "$build/build.log" >&2
  exit 1
fi

seeds() {
  case $1 in
    entrenamiento) ls tests/e2e/*.bin ;;
    intervalos) echo assets/text/APP_Intervalos_Coleccion.xml ;;
    ejemplos) echo assets/text/APP_Intervalos_Ejemplos.xml ;;
    idioma) ls assets/text/[A-Z][A-Z].xml ;;
    filas) ls tests/fuzz/semillas/filas/* 2> /dev/null || true ;;
  esac
}

crashes=0
for target in entrenamiento intervalos ejemplos idioma filas; do
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  for f in $(seeds "$target") tests/fuzz/regresiones/"$target"/*; do
    [ -f "$f" ] && cp "$f" "$corpus/"
  done
  log=$build/$target.log
  set +e
  "$build/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" \
    -timeout=10 -rss_limit_mb=2048 "$corpus" > "$log" 2>&1
  rc=$?
  set -e
  runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
  time=$(awk '/Done [0-9]+ runs in/ { print $5 }' "$log")
  found=0
  for a in "$artifacts"/*; do
    [ -f "$a" ] || continue
    found=$((found + 1))
    cp "$a" "tests/fuzz/regresiones/$target/"
    rm "$a"
  done
  if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ]; then
    crashes=$((crashes + 1))
    echo "fuzz $target: FAULT (exit $rc, $found input(s) kept in tests/fuzz/regresiones/$target/)" >&2
    tail -n 40 "$log" >&2
  fi
  echo "fuzz $target: ${runs:-0} executions in ${time:-?} s, $found crashes"
done
[ "$crashes" -eq 0 ]
