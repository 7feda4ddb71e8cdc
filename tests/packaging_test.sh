#!/usr/bin/env bash
# Checks what the build installs and the Debian package made from it.
# Usage: packaging_test.sh install|deb BUILD_DIR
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

check_desktop_file() {
    local report
    report="$(desktop-file-validate "$1" 2>&1)" || fail "desktop-file-validate: $report"
    if grep -Eq 'error|warning' <<<"$report"; then
        fail "desktop-file-validate: $report"
    fi
}

check_metainfo() {
    local report
    report="$(appstreamcli validate --no-net "$1" 2>&1)" || fail "appstreamcli validate: $report"
    if grep -Eq '^[EW]:' <<<"$report"; then
        fail "appstreamcli validate: $report"
    fi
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

check_install() {
    local prefix="$scratch/prefix"
    cmake --install "$build_dir" --prefix "$prefix" >/dev/null
    (cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) | check_file_list "the install prefix"
    check_desktop_file "$prefix/share/applications/$app_id.desktop"
    check_metainfo "$prefix/share/metainfo/$app_id.metainfo.xml"
    check_icons "$prefix"
    check_program "$prefix/bin/umlenkmagnet"
}

check_deb() {
    local log="$scratch/cpack.log"
    cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch" >"$log" 2>&1 \
        || fail "cpack: $(cat "$log")"
    local deb="$scratch/umlenkmagnet_1.0.0_$(dpkg --print-architecture).deb"
    [ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$scratch")"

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
Recommends qt6-translations-l10n
EOF
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

case "$mode" in
    install) check_install ;;
    deb) check_deb ;;
    *) fail "unknown mode $mode" ;;
esac
echo "PASS: $mode"
