#!/usr/bin/env bash
# Installs the Debian packages cantrelo needs, only those that are missing.
#   tools/install-deps.sh run    what building and running the app needs (rsvg-convert
#                                draws the PNG icons from the SVG)
#   tools/install-deps.sh test   that, plus the test, benchmark and style tools (the default);
#                                git lists the sources for the format check, appstreamcli
#                                checks the metainfo, openbox and the X tools run the
#                                window under a window manager
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libpugixml-dev libfluidsynth-dev fluid-soundfont-gm libflac-dev fonts-dejavu-core
  libsqlite3-dev librsvg2-bin
  libatk1.0-dev libatk-bridge2.0-dev libx11-dev
)
test_packages=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-format clang-tidy
  clang libclang-rt-14-dev util-linux
  dbus at-spi2-core python3-pyatspi xvfb
  openbox x11-utils xdotool wmctrl
  git appstream procps
  aubio-tools
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
