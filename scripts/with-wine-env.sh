#!/usr/bin/env bash
# Runs a command with the Wine environment of scripts/env.sh. CMake runs
# the Windows test programs through it (the toolchains' emulator), so a
# plain `ctest --preset win32` gets the same prefix and qemu setting as
# the scripts.
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
exec "$@"
