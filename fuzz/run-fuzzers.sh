#!/usr/bin/env bash
# Runs the fuzz targets of a MONTAK_FUZZ build for a short time each and fails when any of
# them finds something (a sanitizer report, a failed check, a unit slower than 10 s or
# larger than 2 GB). Each target starts from its seeds: the shipped files and the records
# the program writes (<build>/fuzz/seeds/<target>) and the committed regression seeds
# (fuzz/seeds/<target>); libFuzzer writes new inputs only into the first corpus folder,
# a scratch folder, so the repository is never written. As many targets run at once as
# there are processors.
#
# Usage: fuzz/run-fuzzers.sh <build folder> [seconds per target] [target | target=seconds ...]
# A word target=seconds gives that target its own time without choosing it alone; the targets
# named without "=" are those that run (all of them when none is named).
# Findings and logs stay in the scratch folder that the script names when one fails.
set -uo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: fuzz/run-fuzzers.sh <build folder> [seconds] [target ...]}" && pwd)
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))

targets=()
declare -A own_seconds=()
for word in "$@"; do
  if [[ $word == *=* ]]; then own_seconds[${word%%=*}]=${word#*=}
  else targets+=("$word"); fi
done
if [ ${#targets[@]} -eq 0 ]; then
  for bin in "$build"/fuzz/fuzz_*; do targets+=("${bin##*/fuzz_}"); done
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/montak-fuzz.XXXXXX")
# The files the targets write go to memory where the system offers it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch=$(mktemp -d /dev/shm/montak-fuzz.XXXXXX)
else scratch="$work/scratch"; mkdir -p "$scratch"; fi
trap 'rm -rf "$scratch"' EXIT
export MONTAK_FUZZ_SCRATCH=$scratch
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/ubsan.supp"

run_one() {
  local t=$1
  local dirs=("$work/corpus/$t")
  mkdir -p "$work/corpus/$t" "$work/findings/$t"
  [ -d "$build/fuzz/seeds/$t" ] && dirs+=("$build/fuzz/seeds/$t")
  [ -d "$source_dir/fuzz/seeds/$t" ] && dirs+=("$source_dir/fuzz/seeds/$t")
  "$build/fuzz/fuzz_$t" -max_total_time="${own_seconds[$t]:-$seconds}" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/findings/$t/" -print_final_stats=1 "${dirs[@]}" >"$work/$t.log" 2>&1
  echo $? >"$work/$t.rc"
}

start=$SECONDS
jobs_max=$(nproc)
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n; done
  run_one "$t" &
done
wait

passed=0
failed=0
for t in "${targets[@]}"; do
  rc=$(cat "$work/$t.rc" 2>/dev/null || echo 1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log" | tail -1)
  if [ "$rc" -eq 0 ] && [ -z "$(ls -A "$work/findings/$t")" ]; then
    passed=$((passed + 1))
    echo "fuzz_$t: ${runs:-?} inputs, no finding"
  else
    failed=$((failed + 1))
    echo "fuzz_$t: FINDING (exit $rc); log $work/$t.log, inputs in $work/findings/$t/"
    grep -E "ERROR: |runtime error:|check failed:|==[0-9]+==|SUMMARY" "$work/$t.log" | head -8 | sed 's/^/    /'
  fi
done
echo "fuzzing took $((SECONDS - start)) s"
echo "fuzz: $passed passed, $failed failed"
if [ "$failed" -eq 0 ]; then rm -rf "$work"; fi
[ "$failed" -eq 0 ]
