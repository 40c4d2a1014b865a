#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each one for SECONDS (default 10: a smoke run
# over its committed seeds), one after another; names pick some of them. New inputs a run finds go to
# build-fuzz/corpus/NAME, where the next run starts from them, and an input that fails a target to
# build-fuzz/crash-… (or leak-…, timeout-…); the script then exits 1.
# Usage: scripts/fuzz.sh [SECONDS] [NAME...]   (names: expr script settings json automation stage replay)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
[ $# -gt 0 ] && shift
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(expr script settings json automation stage replay)

# Each target's extra options and seed folders; a dictionary beside its source is used when there is one.
declare -A options=(
  [script]="-timeout=5"
  # A hostile stage may spend the whole step deadline, 400 ms in this build, in each of its frames.
  [stage]="-timeout=60"
)
declare -A seeds=(
  [expr]="fuzz/expr/corpus"
  [script]="fuzz/script/corpus assets/Script"
  [settings]="fuzz/settings/corpus"
  [json]="fuzz/json/corpus"
  [automation]="fuzz/automation/corpus"
  [stage]="fuzz/stage/corpus fuzz/script/corpus assets/Script"
  [replay]="fuzz/replay/corpus"
)
declare -A dictionaries=([script]=fuzz/script/lua.dict [stage]=fuzz/script/lua.dict)

build="$root/build-fuzz"
CC=clang CXX=clang++ "$root/scripts/setup.sh" build-fuzz -DNUMBROOK_FUZZ=ON -DNUMBROOK_TESTS=OFF -- --target fuzz_targets

cd "$root"
for name in "${names[@]}"; do
  if [ -z "${seeds[$name]:-}" ]; then
    echo "fuzz: no target $name (there are: ${!seeds[*]})" >&2
    exit 2
  fi
  dictionary=${dictionaries[$name]:-fuzz/$name/$name.dict}
  args=(-max_total_time="$seconds" -artifact_prefix="$build/" ${options[$name]:-})
  [ -f "$dictionary" ] && args+=(-dict="$dictionary")
  mkdir -p "$build/corpus/$name"
  echo "fuzz: $name for ${seconds}s"
  # Only the summary lines: the progress lines of a long run are many.
  set +e
  # shellcheck disable=SC2086 # the seed folders are words
  "$build/fuzz/$name/nb_${name}_fuzz" "${args[@]}" "$build/corpus/$name" ${seeds[$name]} 2>&1 |
    grep -vE '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)'
  status=${PIPESTATUS[0]}
  set -e
  [ "$status" -eq 0 ] || { echo "fuzz: $name failed; its input is in $build/" >&2; exit 1; }
done
