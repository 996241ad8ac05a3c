# Sourced by ./run and ./test: installs what is missing and configures a build.
# Debian packages only.
set -euo pipefail

# xvfb and openbox: the window's test in a real X server, without a window
# manager and with one; libx11-dev and libxtst-dev: the window asks X whether
# a window manager runs, and that test reads the window back and types into it.
TAVEMONT_PACKAGES=(cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
                   libsdl2-dev libx11-dev libxtst-dev console-setup-linux zlib1g-dev clang-format-14
                   xvfb openbox)

tavemont_install_packages() {
  local missing=()
  for p in "${TAVEMONT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Parallel jobs for builds and tests; TAVEMONT_JOBS overrides (a shared machine).
TAVEMONT_JOBS=${TAVEMONT_JOBS:-$(nproc)}

# tavemont_build DIR [cmake options...]
tavemont_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$TAVEMONT_JOBS"
}
