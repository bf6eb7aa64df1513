# Sourced by the scripts, and by you before running wine by hand: the
# scripts' own Wine prefix, quiet Wine, and on kernels that run 32-bit
# programs only through qemu-i386, a guest space that lets Wine start fast.
#
# The prefix is build/wineprefix, whatever WINEPREFIX your shell exports:
# a prefix of yours is never read or written. To have the scripts use
# another folder, name it in TUNECRIER_WINEPREFIX; it is then theirs, made
# and marked by them, and must be new or empty (scripts/wine-prefix.sh).
tunecrier_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# A relative TUNECRIER_WINEPREFIX is taken from where it was given, once:
# ctest runs the Windows tests from other folders.
if [[ -n ${TUNECRIER_WINEPREFIX:-} && $TUNECRIER_WINEPREFIX != /* ]]; then
  export TUNECRIER_WINEPREFIX=$PWD/$TUNECRIER_WINEPREFIX
fi
export WINEPREFIX=${TUNECRIER_WINEPREFIX:-$tunecrier_root/build/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# qemu 7.2 ignores MAP_FIXED_NOREPLACE, so Wine's reservation of the
# address space above its fixed areas turns into about 66,000 mmap/munmap
# pairs, and each one makes qemu search its whole guest map: 4 GiB by
# default, about 50 s per process. A guest space that ends just past
# 0x80000000 makes every search short. Wine needs it to reach a little
# beyond that line: it maps the shared user data page at 0x7ffe0000 and
# probes memory above 0x80000000, while qemu puts the tries it moved near
# the top of the guest space. Measured with qemu 7.2 and Wine 8.0, every
# program of ours starts from 0x802f0000 on and none at 0x802e0000;
# 0x80400000 keeps a margin of a MiB over that edge.
if grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2>/dev/null; then
  export QEMU_RESERVED_VA=${QEMU_RESERVED_VA:-0x80400000}
fi
