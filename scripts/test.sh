#!/usr/bin/env bash
# Builds every preset and runs every test: native, native with sanitizers,
# the Windows DLLs (32 and 64 bit) under Wine, the scripts' own recovery
# and clean-up, and each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/steps.sh

presets=(native native-asan win32 win64)
for p in "${presets[@]}"; do
  step "building $p"
  cmake --preset "$p" >/dev/null
  cmake --build --preset "$p" -j "$(nproc)"
done

run scripts/wine-prefix.sh   # the prefix, and one Wine server for the whole run, which ends by itself

status=0
for p in "${presets[@]}"; do
  step "testing $p"
  ctest --preset "$p" || status=1
done

step "checking that the scripts recover and clean up (a Wine prefix of their own)"
tests/scripts_test.sh || status=1

scripts/fuzz.sh 20 || status=1
exit $status
