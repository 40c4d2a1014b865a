#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the C++ sources that BUILD_DIR compiles (its
# compile_commands.json), or over the FILEs given; every finding is an error. Exits 1 when any file has
# one, 2 when there is nothing to check.
# Usage: scripts/tidy.sh BUILD_DIR [FILE...]   (BUILD_DIR relative to the sources, or absolute)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1; shift
case "$build" in /*) ;; *) build="$root/$build" ;; esac
database="$build/compile_commands.json"
if [ ! -f "$database" ]; then
  echo "tidy: no $database (configure and build that folder first)" >&2
  exit 2
fi

if [ $# -gt 0 ]; then
  files=("$@")
else
  # The project's own sources that the build compiles, not those CMake generates in the build folder.
  mapfile -t files < <(python3 - "$database" "$root" <<'EOF'
import json, os, sys
database, root = sys.argv[1], os.path.realpath(sys.argv[2])
build = os.path.realpath(os.path.dirname(database))
seen = set()
for entry in json.load(open(database)):
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(root + os.sep) and not path.startswith(build + os.sep) and path not in seen:
        seen.add(path)
        print(path)
EOF
  )
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "tidy: found no files to check in $database" >&2
  exit 2
fi

echo "tidy: ${#files[@]} files with $(clang-tidy --version | sed -n 's/.*version \([0-9.]*\).*/clang-tidy \1/p')"
# clang-tidy prints a count of the warnings it hid in other people's headers for every file: only findings
# are worth reading.
set +e
printf '%s\n' "${files[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --warnings-as-errors='*' 2>&1 |
  grep -vE '^[0-9]+ (warning|error)s? (generated|treated as errors?)\.$'
codes=("${PIPESTATUS[@]}")
set -e
# xargs says 123 when a file had a finding; grep's 1 only means it let no line through.
if [ "${codes[1]}" -ne 0 ]; then
  echo "tidy: findings above (fix them, or say why with a NOLINT(check) comment)" >&2
  exit 1
fi
echo "tidy: no findings."
