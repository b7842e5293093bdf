#!/usr/bin/env bash
# format-sources.sh [--check] [CLANG_FORMAT]: formats every C++ source of the game, its tools, tests
# and benchmarks with the project's .clang-format. With --check nothing is changed: the files that
# are not formatted are listed and the exit status is 1.
set -u
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
clang_format=${1:-clang-format}
command -v "$clang_format" >/dev/null || {
    echo "format-sources: $clang_format not found (install the Debian package clang-format)"
    exit 2
}

mapfile -t sources < <(find game ui tools tests bench net server web/tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

if [ $check = 0 ]; then
    "$clang_format" -i "${sources[@]}"
    exit 0
fi

unformatted=()
for f in "${sources[@]}"; do
    "$clang_format" --dry-run -Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "These sources are not formatted by .clang-format (run 'make format' to fix them):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "All ${#sources[@]} sources are formatted by .clang-format."
