# Shared by ./play and ./test: install what is missing, then configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the game needs to build and run.
BUILD_PACKAGES=(g++ make cmake pkg-config qt6-base-dev libgl-dev libpulse-dev fonts-dejavu-core)

# What the tests need beyond that: a real X server driven from outside and read
# back, a sped-up clock, clang for the fuzz targets, and a sound server.
TEST_PACKAGES=(python3 python3-xlib xvfb xdotool faketime clang libclang-rt-14-dev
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

# build_tree <folder> <target|all> [cmake options...]: configures a tree that has
# none yet, then builds the target. A kept tree configures itself again when a
# CMakeLists.txt changes or a test file is added or removed.
build_tree() {
  local dir="$1" target="$2"
  shift 2
  if [ ! -f "$ROOT/$dir/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$ROOT/$dir" "$@" >/dev/null || return
  elif grep -q '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$' "$ROOT/$dir/CMakeCache.txt"; then
    # Make knows only the targets of its last configuration: a target that a
    # changed CMakeLists.txt adds must be learnt before it is asked for. (Ninja
    # brings its build files up to date by itself before any target.)
    cmake --build "$ROOT/$dir" --target cmake_check_build_system >/dev/null || return
  fi
  cmake --build "$ROOT/$dir" --target "$target" -j "$(nproc)"
}
