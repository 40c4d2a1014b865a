#!/usr/bin/env bash
# Checks every tracked C++ file against .clang-format with clang-format 14. When files differ, lists them
# and prints the command that formats them; exits 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

format=${CLANG_FORMAT:-clang-format-14}
command -v "$format" >/dev/null || format=clang-format
version=$("$format" --version | sed -n 's/.*version \([0-9]*\).*/\1/p')
if [ "$version" != 14 ]; then
  echo "check-format: needs clang-format 14 (set CLANG_FORMAT), found '$format' version ${version:-none}" >&2
  exit 2
fi

mapfile -t files < <(git ls-files '*.cpp' '*.h')
mapfile -t unformatted < <(printf '%s\n' "${files[@]}" |
  xargs -P "$(nproc)" -I{} sh -c '"$0" --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' "$format" {} | sort)

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "${#unformatted[@]} of ${#files[@]} C++ files do not follow .clang-format:"
  printf '  %s\n' "${unformatted[@]}"
  echo "Format them with:"
  echo "  $format -i ${unformatted[*]}"
  exit 1
fi
echo "All ${#files[@]} C++ files follow .clang-format."
