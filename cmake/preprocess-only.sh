#!/usr/bin/env bash
# Compiler launcher of the targets that exist for clang-tidy alone (see Defaults.cmake):
# the compiler only preprocesses, for the dependency file that tells the build when to
# read a file again, and the object is left empty.
set -euo pipefail
args=()
out=
while [ $# -gt 0 ]; do
  case $1 in
    -o)
      out=$2
      args+=(-o /dev/null)
      shift 2
      continue
      ;;
    -c)
      args+=(-E)
      shift
      continue
      ;;
  esac
  args+=("$1")
  shift
done
"${args[@]}"
: > "$out"
