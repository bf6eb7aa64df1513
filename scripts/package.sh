#!/usr/bin/env bash
# Builds the 32- and 64-bit modules and makes the release zips in dist/:
# each holds Tunecrier.dll, the players' guide README.txt and the optional
# sample ROVIriv.ini. Between two releases the zips' version carries the
# mark "-dev" (Tunecrier-1.4.0-dev-win32.zip); a release's zips come from
# its own commit, which CHANGELOG.md names with their checksums. Two builds of
# one commit give the same bytes (scripts/pack-zip.sh); dist/SHA256SUMS
# lists the zips' checksums, to compare with a release's. Of dist/ it
# replaces only its own files: the zips of this version and SHA256SUMS.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/steps.sh
# The version as CMakeLists.txt sets it: the project's, and its mark.
version=$(sed -n 's/^project(Tunecrier VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
version+=$(sed -n 's/^set(TUNECRIER_VERSION_MARK "\(.*\)")$/\1/p' CMakeLists.txt)
mkdir -p dist
rm -f "dist/Tunecrier-$version-win32.zip" "dist/Tunecrier-$version-win64.zip" dist/SHA256SUMS
for p in win32 win64; do
  step "building $p"
  cmake --preset "$p" >/dev/null
  cmake --build --preset "$p" --target Tunecrier -j "$(nproc)"
  step "packing $p"
  rm -rf "build/$p/dist"
  cmake --build --preset "$p" --target release_zip >/dev/null
  cp "build/$p/dist/Tunecrier-$version-$p.zip" dist/
done
(cd dist && sha256sum "Tunecrier-$version-win32.zip" "Tunecrier-$version-win64.zip" >SHA256SUMS)
ls -l "dist/Tunecrier-$version-win32.zip" "dist/Tunecrier-$version-win64.zip" dist/SHA256SUMS
cat dist/SHA256SUMS
