#!/usr/bin/env bash
# Formats the C++ sources (src/, tests/, bench/, tools/) in place with the
# style in .clang-format. With --check it changes nothing: it lists every file
# whose formatting differs and exits non-zero if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format="${CLANG_FORMAT:-clang-format}"
check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

if ! command -v "$clang_format" >/dev/null; then
  echo "format.sh: $clang_format not found (bash scripts/deps.sh installs it)" >&2
  exit 1
fi

# Another major version lays out the same code differently, and would report or
# write differences nobody made: only the version the style is written for runs.
needed=14
version=$("$clang_format" --version | sed -n 's/.*version \([0-9]*\).*/\1/p')
if [ "$version" != "$needed" ]; then
  echo "format.sh: the style is written for clang-format $needed; $clang_format is version ${version:-unknown}." >&2
  echo "format.sh: install clang-format $needed (CLANG_FORMAT=clang-format-$needed names another binary)." >&2
  exit 1
fi

mapfile -d '' files < <(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if ! $check; then
  "$clang_format" -i -- "${files[@]}"
  exit 0
fi

# One run over all files; every difference is reported as
# "file:line:col: error: code should be clang-formatted".
if report=$("$clang_format" --dry-run --Werror -- "${files[@]}" 2>&1); then
  echo "All ${#files[@]} source files are formatted."
  exit 0
fi
listed=$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
echo "Not formatted as .clang-format asks (run: bash scripts/format.sh):" >&2
if [ -n "$listed" ]; then
  printf '%s\n' "$listed" | sed 's/^/  /' >&2
else
  printf '%s\n' "$report" >&2
fi
exit 1
