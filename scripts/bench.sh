#!/usr/bin/env bash
# Measures what the module costs its host and prints the figures: natively
# with Google Benchmark, and in the 32- and 64-bit DLL builds under Wine the
# refresh against one pass over 221 windows of other processes: 200 of
# VLC's program with its main window, a 300-character caption, below them,
# and on top 20 of a chat program with VLC 3's class, Qt5QWindowIcon. Fails when a refresh costs more than
# 1.15 times the least any probe can do (reading every window's class
# once) with the default settings, or 1.25 times with the sample's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/steps.sh
scripts/wine-prefix.sh --check   # a prefix the scripts cannot use is refused before any build

step "building the native benchmarks"
cmake --preset native >/dev/null
cmake --build --preset native --target bench_native -j "$(nproc)" >/dev/null
for p in win32 win64; do
  step "building the $p benchmark"
  cmake --preset "$p" >/dev/null
  cmake --build --preset "$p" --target bench_probe Tunecrier -j "$(nproc)" >/dev/null
done
run scripts/wine-prefix.sh

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(uname -sr)"
echo
echo "Native (Google Benchmark):"
step "measuring natively"
build/native/bench_native --benchmark_min_time=0.2 2>/dev/null | sed -n '/^Benchmark/,$p'
status=0
for p in win32 win64; do
  echo
  how="native speed"
  [[ $p == win32 && -n ${QEMU_RESERVED_VA:-} ]] && how="32-bit code emulated by qemu-i386: absolute times are inflated, the ratio still holds"
  echo "$p DLL under Wine ($how):"
  step "measuring $p under Wine"
  echo "| measure | value |"
  echo "|---|---|"
  measure() { (cd "build/$1" && "$( [[ $1 == win32 ]] && echo wine || echo /usr/lib/wine/wine64 )" ./bench_probe.exe </dev/null | tr -d '\r'); }
  run measure "$p" || status=1
done
exit $status
