#!/usr/bin/env bash
# Runs each libFuzzer target for a bounded time (seconds, default 20) under
# AddressSanitizer and UndefinedBehaviorSanitizer, starting from the seeds in
# tests/fuzz/corpus, as many at once as the machine has cores (or AT_ONCE:
# scripts/test.sh runs them one at a time beside the tests under Wine). Inputs run
# up to 20,000 bytes, more than the whole caption the module reads (8,192
# UTF-16 units), and an input that takes more than 2 s is a finding: the
# work on a caption is bounded. A finding fails the run and leaves its
# input in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
at_once=${2:-$(nproc)}
if (($# > 2)) || [[ ! $seconds =~ ^[0-9]+$ || ! $at_once =~ ^[0-9]+$ ]] || ((10#$seconds == 0 || 10#$at_once == 0)); then
  echo "usage: scripts/fuzz.sh [SECONDS [AT_ONCE]]: each target's time, a whole number of seconds above 0 (default 20), and how many targets run at once (default: one for each core)" >&2
  exit 2
fi
seconds=$((10#$seconds))
at_once=$((10#$at_once))
scripts/setup.sh
source scripts/steps.sh
step "building the fuzz targets"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" >/dev/null
mkdir -p build/fuzz/findings
targets=(title class auto_enable ini command romanize names)

# One target, its verdict in build/fuzz/TARGET.verdict.
fuzz_one() {
  local target=$1 work=build/fuzz/corpus-$1
  mkdir -p "$work"
  if build/fuzz/fuzz_$target "$work" "tests/fuzz/corpus/$target" -max_total_time="$seconds" \
       -max_len=20000 -timeout=2 -artifact_prefix=build/fuzz/findings/$target- -print_final_stats=0 >build/fuzz/$target.log 2>&1; then
    echo "fuzz $target: $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' build/fuzz/$target.log | tail -n 1), no finding" \
      >build/fuzz/$target.verdict
  else
    { echo "fuzz $target: FINDING (see build/fuzz/$target.log)"; tail -n 30 build/fuzz/$target.log; } \
      >build/fuzz/$target.verdict
  fi
}

# The targets, AT_ONCE at a time; each batch is waited
# for as a whole, so Ctrl-C stops it (see run in steps.sh).
batch() { for t in "$@"; do fuzz_one "$t" & done; wait; }
for ((i = 0; i < ${#targets[@]}; i += at_once)); do
  step "fuzzing ${targets[*]:i:at_once} for $seconds s"
  run batch "${targets[@]:i:at_once}"
done
status=0
for t in "${targets[@]}"; do
  cat "build/fuzz/$t.verdict"
  grep -q "no finding" "build/fuzz/$t.verdict" || status=1
done
exit $status
