#!/usr/bin/env bash
# Builds the 32- and 64-bit modules and makes the release zips in dist/:
# each holds Tunecrier.dll, the players' guide README.txt and the sample
# ROVIriv.ini that finds VLC 2 and 3 in VLC's 73 languages. Two builds of
# one commit give the same bytes (scripts/pack-zip.sh); dist/SHA256SUMS
# lists the zips' checksums, to compare with a release's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/steps.sh
rm -rf dist
mkdir -p dist
for p in win32 win64; do
  step "building $p"
  cmake --preset "$p" >/dev/null
  cmake --build --preset "$p" --target Tunecrier -j "$(nproc)"
  step "packing $p"
  rm -rf "build/$p/dist"
  cmake --build --preset "$p" --target release_zip >/dev/null
  cp "build/$p"/dist/Tunecrier-*.zip dist/
done
(cd dist && sha256sum Tunecrier-*.zip >SHA256SUMS)
ls -l dist
cat dist/SHA256SUMS
