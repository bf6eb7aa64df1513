#!/usr/bin/env bash
# Builds every preset and runs every test: native, native with sanitizers,
# the Windows DLLs (32 and 64 bit) under Wine, the scripts' own recovery
# and clean-up, and each fuzz target for a bounded time.
#
# The scripts' test, which mostly waits on Wine in prefixes of its own, and
# the fuzzers, built and then run one at a time, yielding the processor
# (nice), run beside the tests; their lines are printed when they are done.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/steps.sh
scripts/wine-prefix.sh --check   # a prefix the scripts cannot use is refused before any build

presets=(native native-asan win32 win64)
for p in "${presets[@]}"; do
  step "building $p"
  cmake --preset "$p" >/dev/null
  run cmake --build --preset "$p" -j "$(nproc)"
done

run scripts/wine-prefix.sh   # the prefix, and one Wine server for the whole run, which ends by itself
status=0
step "checking, beside the other tests, that the scripts recover and touch only what they made"
tests/scripts_test.sh >build/scripts-test.out 2>&1 &
scripts_beside=$!
# The tests under Wine leave a core idle most of the time: the fuzzers'
# build, and then the fuzzers, 20 s each, take it.
step "building the fuzz targets and fuzzing, beside the other tests, one target at a time"
nice -n 10 scripts/fuzz.sh 20 1 >build/fuzz-beside.out 2>&1 &
fuzz_beside=$!
trap 'kill -TERM $(process_tree "$scripts_beside") $(process_tree "$fuzz_beside") 2>/dev/null; stop_running' INT TERM
for p in win32 win64 native native-asan; do
  step "testing $p"
  # The Windows tests that open windows take the one desktop in turn
  # (RESOURCE_LOCK); the others run beside them.
  run ctest --preset "$p" -j "$(nproc)" || status=1
done
step "waiting for the fuzzers and the scripts' test"
wait "$fuzz_beside" || status=1
cat build/fuzz-beside.out
wait "$scripts_beside" || status=1
cat build/scripts-test.out
exit $status
