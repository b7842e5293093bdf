#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the installed layout, then asks the installed
# program (and the one in the build tree) which data folder it uses.
# Usage: check_install.sh CMAKE BUILD_DIR RUNTIME_DIR SOUND_LIST VERSION
set -uo pipefail

cmake=$1
build_dir=$2
runtime_dir=$3
sound_list=$4
version=$5

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

if ! "$cmake" --install "$build_dir" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log"
    rm -f "$prefix.log"
    echo "FAIL: cmake --install failed"
    exit 1
fi
rm -f "$prefix.log"

# --- Layout ---------------------------------------------------------------------------------

[ -x "$prefix/bin/quorvane" ] || fail "bin/quorvane missing or not executable"
[ -x "$prefix/bin/quorvane-server" ] || fail "bin/quorvane-server missing or not executable"
[ -s "$prefix/lib/systemd/system/quorvane-server.service" ] || fail "the table server's systemd unit missing"
for page in man6/quorvane-server.6.gz fr/man6/quorvane-server.6.gz; do
    [ -s "$prefix/share/man/$page" ] || fail "manual page $page missing"
done
[ -s "$prefix/lib/games/quorvane/quorvane-sounds.so" ] || fail "sound module lib/games/quorvane/quorvane-sounds.so missing"

data="$prefix/share/quorvane"
sounds=0
while IFS=$'\t' read -r sound_file _; do
    case $sound_file in '' | '#'*) continue ;; esac
    sounds=$((sounds + 1))
    [ -s "$data/So/$sound_file" ] || fail "sound So/$sound_file missing or empty"
done <"$sound_list"
[ "$sounds" -gt 0 ] || fail "no sound read from $sound_list"
for wav in "$data"/So/*; do
    [ "$(head -c 4 "$wav")" = RIFF ] || fail "So/${wav##*/} is not a WAV file"
done

[ -s "$data/Quorvane.html" ] || fail "share/quorvane/Quorvane.html missing"
[ -s "$data/Quorvane_en.html" ] || fail "share/quorvane/Quorvane_en.html, the help page in English, missing"
[ -s "$prefix/share/applications/quorvane.desktop" ] || fail "desktop entry missing"
grep -qx 'Exec=quorvane' "$prefix/share/applications/quorvane.desktop" || fail "desktop entry does not start quorvane"
metainfo="$prefix/share/metainfo/io.quorvane.Quorvane.metainfo.xml"
[ -s "$metainfo" ] || fail "metainfo missing"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
[ -s "$prefix/share/icons/hicolor/scalable/apps/quorvane.svg" ] || fail "scalable icon missing"
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quorvane.png"
    # A PNG's width and height are the two big-endian words at bytes 16..23.
    dimensions=$(od -An -tx1 -j16 -N8 "$icon" 2>/dev/null | tr -d ' \n')
    expected=$(printf '%08x%08x' "$size" "$size")
    [ "$dimensions" = "$expected" ] || fail "icon ${size}x${size} missing or of the wrong size ($dimensions)"
done
[ -s "$prefix/share/man/man6/quorvane.6.gz" ] || fail "manual page missing"
gzip -dc "$prefix/share/man/fr/man6/quorvane.6.gz" 2>/dev/null | grep -qx '\.SH NOM' ||
    fail "manual page in French missing from share/man/fr/man6"
[ -s "$prefix/share/doc/quorvane/copyright" ] || fail "copyright missing"
# The game's licence, the same in the package's copyright and in the software centres' data.
licence=GPL-3.0-or-later
grep -qx "License: $licence" "$prefix/share/doc/quorvane/copyright" || fail "copyright does not say $licence"
grep -q "<project_license>$licence</project_license>" "$metainfo" || fail "metainfo does not say $licence"
gzip -dc "$prefix/share/doc/quorvane/changelog.gz" 2>/dev/null | head -n 1 | grep -q "^quorvane ($version)" ||
    fail "changelog does not start with version $version"

# --- The data folder the program finds --------------------------------------------------------

export QT_QPA_PLATFORM=offscreen
# A program that waits on a window instead of answering fails the check rather than hanging it.
run_quorvane() { timeout 20 "$@"; }

# expect_data_folder EXECUTABLE FOLDER: the program prints FOLDER (as an absolute path) and exits 0.
expect_data_folder() {
    local output status
    output=$(run_quorvane "$1" --data-folder 2>/dev/null)
    status=$?
    if [ "$status" -ne 0 ]; then
        fail "$1 --data-folder exited $status"
    elif [ "${output:0:1}" != / ] || [ "$(realpath -m "$output")" != "$(realpath "$2")" ]; then
        fail "$1 --data-folder printed '$output', expected $2"
    fi
}

# Installed: the data folder is ../share/quorvane from bin/.
expect_data_folder "$prefix/bin/quorvane" "$data"
# Build tree: the sounds and help page lie beside the executable.
expect_data_folder "$runtime_dir/quorvane" "$runtime_dir"

# --help and --version answer on standard output and exit 0, no window opened; in French under a
# French desktop, in English under any other.
HOME=$prefix output=$(LANGUAGE= LC_ALL=fr_FR.UTF-8 run_quorvane "$prefix/bin/quorvane" --help 2>/dev/null)
status=$?
[ "$status" -eq 0 ] || fail "--help exited $status"
grep -q -- '^  --langue en|fr   le jeu en anglais ou en français$' <<<"$output" || fail "--help printed '$output'"
HOME=$prefix output=$(LANGUAGE=en LC_ALL=en_GB.UTF-8 run_quorvane "$prefix/bin/quorvane" --help 2>/dev/null)
grep -q -- '^  --version        writes the game.s version$' <<<"$output" || fail "--help in English printed '$output'"
HOME=$prefix output=$(run_quorvane "$prefix/bin/quorvane" --version 2>/dev/null)
status=$?
[ "$status" -eq 0 ] && [ "$output" = "quorvane $version" ] || fail "--version exited $status and printed '$output'"

# An install without its help page: the program says so and exits 1.
rm "$data/Quorvane.html"
message=$(run_quorvane "$prefix/bin/quorvane" --data-folder 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "without the help page, --data-folder exited $status instead of 1"
[ -n "$message" ] || fail "without the help page, --data-folder printed no message"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install layout and data folder: all checks passed"
