#!/usr/bin/env bash
# Checks every tracked C++ file against .clang-format with clang-format 14 (in a tree that is not a git
# checkout: every C++ file of the source folders). When files differ, lists them and prints the command that
# formats them; exits 1. Exits 2 when it cannot check (no clang-format 14, no files).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

format=${CLANG_FORMAT:-clang-format-14}
command -v "$format" >/dev/null || format=clang-format
version=$("$format" --version 2>/dev/null | sed -n 's/.*version \([0-9]*\).*/\1/p') || true
if [ "$version" != 14 ]; then
  echo "check-format: needs clang-format 14 (set CLANG_FORMAT), found '$format' version ${version:-none}" >&2
  exit 2
fi

# The tracked files only, so build folders and stray copies are never checked; without git (a fresh machine,
# an exported tree) the source folders, build folders aside.
if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests bench fuzz tools -name 'build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) \
                         -print 2>/dev/null | sort)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: found no C++ files to check in $root" >&2
  exit 2
fi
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
