#!/usr/bin/env bash
# Builds the 32-bit Windows module with what it plays against (the
# stand-in furn2.dll and hostsim.exe) and plays hostsim's default scenario
# through the real Tunecrier.dll under Wine. Standard output is the
# transcript alone; the steps go to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/steps.sh
scripts/wine-prefix.sh --check   # a prefix the scripts cannot use is refused before any build
step "building win32: Tunecrier.dll, furn2.dll, hostsim.exe"
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target hostsim -j "$(nproc)" >&2
run scripts/wine-prefix.sh
step "playing the default scenario through build/win32/Tunecrier.dll"
cd build/win32
play() { wine ./hostsim.exe "$@" | tr -d '\r'; }
run play "$@"
