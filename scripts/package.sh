#!/usr/bin/env bash
# Builds the 32- and 64-bit modules and makes the release zips in dist/:
# each holds Tunecrier.dll, the players' guide README.txt and the sample
# ROVIriv.ini that finds VLC 2 and 3 in VLC's languages.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/steps.sh
mkdir -p dist
for p in win32 win64; do
  step "building $p"
  cmake --preset "$p" >/dev/null
  cmake --build --preset "$p" -j "$(nproc)"
  step "packing $p"
  (cd "build/$p" && cpack -C RelWithDebInfo -B "$PWD/../../dist" >/dev/null)
done
rm -rf dist/_CPack_Packages
ls -l dist/*.zip
