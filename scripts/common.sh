# Shared by the scripts: the project's Debian packages and the build.
# shellcheck shell=bash

PROJECT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and running the program needs; help2man writes the manual page from the
# program's German help in a German locale that the build compiles from the locales' sources.
# The window draws its links' QR codes with Nayuki's generator (libqrcodegencpp-dev, which
# brings the shared library libqrcodegencpp1 that the program runs with).
RUN_PACKAGES=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n libqrcodegencpp-dev libqrcodegencpp1
    fonts-dejavu-core help2man locales
)

# The libraries the tests and benchmarks are built with.
TEST_LIBRARY_PACKAGES=(libgtest-dev libbenchmark-dev)

# What running the tests needs besides: a real X server with a window manager, the
# packaging tools and Debian's checks of a package (lintian, hardening-check in devscripts,
# man for the manual page), clang for the fuzzer, German and English word lists, by which a test
# finds German texts outside the text tables, poppler's tools, which read the printed PDF, and
# the accessibility bus with Python's AT-SPI client, through which a test reads the window as
# a screen reader does, and zbar's reader of QR codes, which reads the window's codes back.
TEST_PACKAGES=(
    "${TEST_LIBRARY_PACKAGES[@]}"
    xvfb xdotool x11-utils openbox poppler-utils
    dpkg-dev file appstream desktop-file-utils lintian devscripts man-db
    clang libclang-rt-14-dev
    python3 time
    at-spi2-core python3-pyatspi dbus-daemon
    wngerman wamerican
    zbar-tools
)

# What building the web edition needs: emscripten compiles the core, Java runs the Closure
# Compiler (an npm package) that shrinks its JavaScript, esbuild (an npm package) bundles
# the page's scripts and Python writes the page.
WEB_PACKAGES=(build-essential cmake emscripten default-jre-headless python3)

# What the browser tests need besides: the three engines (WebKit through its WebDriver in
# an X server), fonts for stable text, and a German locale for the engines that take their
# number format from the system.
BROWSER_TEST_PACKAGES=(chromium firefox-esr webkit2gtk-driver xvfb locales fonts-dejavu-core)

# What the static checks need besides; they read the tests' sources too.
LINT_PACKAGES=("${TEST_LIBRARY_PACKAGES[@]}" clang-tidy cppcheck)

# What making the Debian package and checking it need besides.
PACKAGE_PACKAGES=(dpkg-dev file appstream desktop-file-utils lintian devscripts)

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

# The web edition's tests and benchmark run on the Node.js and npm of the machine, 20 or
# later. Debian's own npm conflicts with them, so they are not installed from here.
require_node() {
    local major
    if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
        echo "error: Node.js 20 or later with npm is needed for the browser tests; node or npm is missing." >&2
        exit 1
    fi
    major="$(node -p 'process.versions.node.split(".")[0]')"
    if [ "$major" -lt 20 ]; then
        echo "error: Node.js 20 or later is needed for the browser tests; this is $(node --version)." >&2
        exit 1
    fi
}

# Installs the npm packages pinned in package-lock.json (Playwright and axe-core) when they
# are missing or older than the lock file.
install_npm_packages() {
    require_node
    if [ ! -f "$PROJECT_ROOT/node_modules/.package-lock.json" ] \
        || [ "$PROJECT_ROOT/package-lock.json" -nt "$PROJECT_ROOT/node_modules/.package-lock.json" ]; then
        (cd "$PROJECT_ROOT" && npm ci --no-audit --no-fund)
    fi
}

# Generates the German locale that Firefox and WebKit are started with, unless it is there.
ensure_german_locale() {
    if locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
        return 0
    fi
    echo "Generating the locale de_DE.UTF-8"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen
}

build_preset() {
    local preset="$1"
    cmake --preset "$preset" -S "$PROJECT_ROOT" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)"
}
