#!/usr/bin/env bash
# Checks what the build installs and the Debian package made from it: its files, its
# fields, what lintian says of it and, where the build is hardened, the program's hardening.
# Usage: packaging_test.sh install|deb|hardening|made BUILD_DIR
# "made" checks with lintian and hardening-check the package that cpack made in BUILD_DIR before.
set -euo pipefail

mode="$1"
build_dir="$2"

app_id=de.umlenkmagnet.Umlenkmagnet
icon_sizes=(48 128 256)

# Installed files, relative to the prefix.
expected_files() {
    local size
    {
        echo bin/umlenkmagnet
        echo share/doc/umlenkmagnet/changelog.gz
        echo share/doc/umlenkmagnet/copyright
        echo share/man/man1/umlenkmagnet.1.gz
        echo "share/applications/$app_id.desktop"
        echo "share/metainfo/$app_id.metainfo.xml"
        for size in "${icon_sizes[@]}"; do
            echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        done
    } | sort
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Compares a sorted file list on stdin with the expected one.
check_file_list() {
    local what="$1"
    diff -u <(expected_files) - || fail "$what does not hold exactly the expected files"
}

# Runs a checker, which fails when it fails or when a line of its report matches the pattern.
# Usage: run_checker PATTERN COMMAND [ARGUMENTS...]
run_checker() {
    local pattern="$1" report
    shift
    report="$("$@" 2>&1)" || fail "$*: $report"
    if grep -Eq "$pattern" <<<"$report"; then
        fail "$*: $report"
    fi
}

check_desktop_file() {
    run_checker 'error|warning' desktop-file-validate "$1"
}

check_metainfo() {
    run_checker '^[EW]:' appstreamcli validate --no-net "$1"
}

check_icons() {
    local prefix="$1" size description
    for size in "${icon_sizes[@]}"; do
        description="$(file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png")"
        [[ "$description" == "PNG image data, $size x $size,"* ]] \
            || fail "icon ${size}x${size} is: $description"
    done
}

check_program() {
    local program="$1" description
    [ -x "$program" ] || fail "$program is not executable"
    description="$(file -b "$program")"
    [[ "$description" =~ ^ELF\ 64-bit.*executable ]] || fail "$program is: $description"
}

# The manual page is German, as the program is, and names every option of its help.
check_manual_page() {
    local prefix="$1" page text option
    page="$prefix/share/man/man1/umlenkmagnet.1.gz"
    text="$(MANWIDTH=200 man --warnings -E UTF-8 -l "$page" 2>&1)" || fail "man: $text"
    grep -q '^BEZEICHNUNG$' <<<"$text" || fail "the manual page has no German heading: $text"
    while read -r option; do
        grep -qF -- "$option" <<<"$text" || fail "the manual page lacks $option: $text"
    done < <("$prefix/bin/umlenkmagnet" --hilfe | grep -oE -- '--[a-z-]+' | sort -u)
}

check_install() {
    local prefix="$scratch/prefix"
    cmake --install "$build_dir" --prefix "$prefix" >/dev/null
    (cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) | check_file_list "the install prefix"
    check_desktop_file "$prefix/share/applications/$app_id.desktop"
    check_metainfo "$prefix/share/metainfo/$app_id.metainfo.xml"
    check_icons "$prefix"
    check_program "$prefix/bin/umlenkmagnet"
    check_manual_page "$prefix"
}

# The package that cpack makes in the folder given, named on stdout.
deb_in() {
    local deb
    deb="$1/umlenkmagnet_1.0.0_$(dpkg --print-architecture).deb"
    [ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$1")"
    echo "$deb"
}

# Makes the package from the build into the scratch folder and names it on stdout.
make_deb() {
    local log="$scratch/cpack.log"
    cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch" >"$log" 2>&1 \
        || fail "cpack: $(cat "$log")"
    deb_in "$scratch"
}

# Every error and warning of lintian fails; its notes (I:) do not.
check_lintian() {
    run_checker '^[EW]:' lintian --fail-on error,warning "$1"
}

# The packaged program's hardening as Debian's flags make it. Debian 12's dpkg-buildflags
# adds no -fcf-protection, so the check for control flow integrity is left out.
check_hardening() {
    local root="$scratch/root"
    dpkg-deb --extract "$1" "$root"
    check_program_hardening "$root/usr/bin/umlenkmagnet"
}

# hardening-check tells fortified calls by the checked functions (__memcpy_chk, ...) that the
# compiler put in where it knew a buffer's size. A program whose every such call has a size
# known only when it runs has none to show, and the check then says "only unprotected
# functions found" although the calls were compiled fortified; that finding alone passes when
# every source folder of the program was compiled with _FORTIFY_SOURCE.
check_program_hardening() {
    local report failing
    report="$(hardening-check --nocfprotection "$1" 2>&1)" && return 0
    failing="$(grep ': no' <<<"$report" | grep -v '(ignored)' || true)"
    if [ "$failing" = " Fortify Source functions: no, only unprotected functions found!" ]; then
        local flags unfortified
        flags=("$build_dir"/src/*/CMakeFiles/*.dir/flags.make)
        [ -f "${flags[0]}" ] || fail "hardening-check: $report (and no compile flags in $build_dir to check)"
        unfortified="$(grep -L -e '-D_FORTIFY_SOURCE=[23]' "${flags[@]}" || true)"
        [ -z "$unfortified" ] && return 0
        fail "hardening-check: $report; compiled without _FORTIFY_SOURCE: $unfortified"
    fi
    fail "hardening-check: $report"
}

check_deb() {
    local deb
    deb="$(make_deb)"

    dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort \
        | check_file_list "the package"

    local field expected value
    while read -r field expected; do
        value="$(dpkg-deb --field "$deb" "$field")"
        [[ "$value" == *"$expected"* ]] || fail "$field is '$value', expected it to name '$expected'"
    done <<'EOF'
Package umlenkmagnet
Version 1.0.0
Section science
Maintainer Umlenkmagnet-Team <team@umlenkmagnet.invalid>
Depends libqt6widgets6
Depends libqrcodegencpp1
Recommends qt6-translations-l10n
EOF
    check_lintian "$deb"
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

case "$mode" in
    install) check_install ;;
    deb) check_deb ;;
    hardening)
        # The package installs the program as the build made it; checking the build's own
        # spares this test making the whole package, which builds every target first.
        check_program_hardening "$build_dir/src/app/umlenkmagnet"
        ;;
    made)
        deb="$(deb_in "$build_dir")"
        check_lintian "$deb"
        check_hardening "$deb"
        ;;
    *) fail "unknown mode $mode" ;;
esac
echo "PASS: $mode"
