# Shared by the scripts: the project's Debian packages and the build.
# shellcheck shell=bash

PROJECT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and running the program needs.
RUN_PACKAGES=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    fonts-dejavu-core
)

# The libraries the tests and benchmarks are built with.
TEST_LIBRARY_PACKAGES=(libgtest-dev libbenchmark-dev)

# What running the tests needs besides: a real X server with a window manager, the
# packaging tools and clang for the fuzzer.
TEST_PACKAGES=(
    "${TEST_LIBRARY_PACKAGES[@]}"
    xvfb xdotool x11-utils openbox
    dpkg-dev file appstream desktop-file-utils
    clang libclang-rt-14-dev
    python3 time
)

# What the static checks need besides; they read the tests' sources too.
LINT_PACKAGES=("${TEST_LIBRARY_PACKAGES[@]}" clang-tidy cppcheck)

# What making the Debian package needs besides.
PACKAGE_PACKAGES=(dpkg-dev file appstream desktop-file-utils)

missing_packages() {
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$pkg"
        fi
    done
}

# Installs those of the given Debian packages that are missing.
install_missing_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "error: packages are missing (${missing[*]}) and installing them needs root; run as root or install sudo." >&2
            exit 1
        fi
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_preset() {
    local preset="$1"
    cmake --preset "$preset" -S "$PROJECT_ROOT" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)"
}
