#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, as root, and
# the packages named after it (scripts/vlc-check.sh's player); run as
# anyone else it prints the command to run first. On a kernel that runs no
# 32-bit program at all, it also lets Wine's 32-bit loader run through
# qemu-i386, after saying what it changes and how to undo it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

# Everything the builds, the tests and the scripts run that a bare Debian
# 12 lacks: python3 checks the generated tables against their scripts,
# procps' pgrep finds the processes a stopped script ends.
packages=(cmake g++ make googletest libgtest-dev mingw-w64 wine wine64 wine32:i386
          clang libclang-rt-14-dev libbenchmark-dev zip unzip python3 procps "$@")

install_missing() {  # PACKAGE...
  local missing=() p
  dpkg --print-foreign-architectures 2>/dev/null | grep -qx i386 || missing+=("i386-architecture")
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local cmd="dpkg --add-architecture i386 && apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $*"
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing: ${missing[*]}" >&2
    echo "Run this as root first:" >&2
    echo "  $cmd" >&2
    exit 1
  fi
  local removable=()
  for p in "${missing[@]}"; do [[ $p == i386-architecture ]] || removable+=("$p"); done
  echo "== setup: installing ${missing[*]}${removable[*]:+ (to undo: apt-get remove ${removable[*]})}" >&2
  local log status=0
  log=$(mktemp)
  bash -c "$cmd" >"$log" 2>&1 || status=$?
  ((status == 0)) || tail -n 30 "$log" >&2
  rm -f "$log"
  ((status == 0)) || exit 1
}
install_missing "${packages[@]}"

# Whether this kernel runs a 32-bit x86 program: one that depends on
# nothing (no loader, no library), 93 bytes that only exit with status 0,
# in a private temporary folder of its own. Wine is not asked: it fails for
# other reasons too (a WINEPREFIX it cannot use), which say nothing of the
# kernel. A folder where no program may run at all (mounted noexec) says
# nothing of the kernel either: then the script stops and says so, and
# changes nothing.
runs_32_bit_programs() {
  local folder status=0
  folder=$(mktemp -d)
  printf '#!/bin/sh\nexit 0\n' >"$folder/shell-probe"
  printf '\x7f\x45\x4c\x46\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x5d\x00\x00\x00\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xb8\x01\x00\x00\x00\x31\xdb\xcd\x80' >"$folder/i386-probe"
  chmod +x "$folder/shell-probe" "$folder/i386-probe"
  if ! "$folder/shell-probe" 2>/dev/null; then
    rm -rf "$folder"
    {
      echo "setup: no program may run in $(dirname "$folder") (a folder mounted noexec?), so this"
      echo "setup: script cannot ask the kernel whether it runs 32-bit programs. Set TMPDIR to a"
      echo "setup: folder where programs may run, and run it again; it changed nothing."
    } >&2
    exit 1
  fi
  "$folder/i386-probe" 2>/dev/null || status=$?
  rm -rf "$folder"
  return "$status"
}
runs_32_bit_programs && exit 0

# Only here: the kernel runs no 32-bit program (IA-32 emulation off). Wine's
# 32-bit loader then runs under qemu's user-mode emulator, through
# binfmt_misc, which is the whole machine's: said first, and undoable.
install_missing "${packages[@]}" qemu-user-static
register=/proc/sys/fs/binfmt_misc/register
entry=/proc/sys/fs/binfmt_misc/qemu-i386
if [[ ! -e $entry ]]; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "This kernel runs no 32-bit programs; as root, scripts/setup.sh lets them run through qemu-i386." >&2
    exit 1
  fi
  {
    echo "== setup: this kernel runs no 32-bit program, and Wine's 32-bit loader needs to."
    echo "== setup: registering /usr/bin/qemu-i386-static with binfmt_misc as qemu-i386, for the whole"
    echo "== setup: machine until it restarts: every 32-bit x86 program then runs through qemu."
    echo "== setup: to undo it: echo -1 > $entry"
  } >&2
  [[ -e $register ]] || mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  echo ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F' \
    >"$register"
fi
runs_32_bit_programs || { echo "setup: 32-bit programs still do not run, even through qemu-i386" >&2; exit 1; }
echo "== setup: 32-bit programs run through qemu-i386 (a Wine process starts in about 3 s with scripts/env.sh)" >&2
