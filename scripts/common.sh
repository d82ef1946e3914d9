# Shared by ./play and ./test: install what is missing, then configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the game needs to build and run.
BUILD_PACKAGES=(g++ make cmake pkg-config qt6-base-dev libgl-dev libpulse-dev fonts-dejavu-core)

# What the tests need beyond that: a real X server driven from outside, a
# sped-up clock, screenshots, clang for the fuzz targets, and a sound server.
TEST_PACKAGES=(python3 xvfb xauth xdotool x11-utils faketime imagemagick clang libclang-rt-14-dev
  pulseaudio pulseaudio-utils)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# build_tree <folder> [cmake options...]
build_tree() {
  local dir="$1"; shift
  if [ ! -f "$ROOT/$dir/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$ROOT/$dir" "$@" >/dev/null
  fi
  cmake --build "$ROOT/$dir" -j "$(nproc)"
}
