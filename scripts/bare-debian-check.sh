#!/usr/bin/env bash
# Tries the project as a new user meets it: on a bare Debian 12, made with
# `debootstrap --variant=minbase bookworm` from this machine's own apt
# sources, with only git added, it clones this repository (its committed
# HEAD) and runs the README's two commands there, scripts/demo.sh and
# scripts/test.sh, as root, and reports each one's result and time.
#
# Run it as root. It installs debootstrap where it is missing, saying so
# first (apt-get remove debootstrap undoes it); makes the system in
# build/bare-debian (removed at the end; --keep keeps it); mounts /proc,
# /sys, /dev and this repository (read-only) into it while the commands
# run; and removes every mount it made, whatever happens, before it removes
# a file. Not part of test.sh: it downloads a system and the packages the
# scripts install, and takes a quarter of an hour or so. Run it before a
# release and whenever the package list (scripts/setup.sh) changes.
#   scripts/bare-debian-check.sh [--keep]
set -euo pipefail
cd "$(dirname "$0")/.."
origin=$(pwd -P)
keep=
[[ ${1:-} == --keep ]] && keep=1
if [[ $(id -u) -ne 0 ]]; then
  echo "bare-debian-check.sh: run it as root: it makes a Debian system with debootstrap and mounts into it" >&2
  exit 1
fi
step() { echo "== bare-debian-check: $*" >&2; }
system=$origin/build/bare-debian
log=$origin/build/bare-debian.log
mkdir -p "$origin/build"
: >"$log"

# This machine's Debian mirrors, as apt uses them.
mirror_of() {  # SUITE
  apt-cache policy 2>/dev/null | awk -v suite="$1/main" '$3 == suite { print $2; exit }'
}
mirror=$(mirror_of bookworm)
security=$(mirror_of bookworm-security)
updates=$(mirror_of bookworm-updates)
if [[ -z $mirror ]]; then
  echo "bare-debian-check.sh: apt here has no source for Debian 12 (bookworm) main" >&2
  exit 1
fi

mounted_inside() { findmnt -rn -o TARGET | grep -E "^$system(/|$)" || true; }
# The processes running inside the system (Wine's server outlives a test by
# half a minute): ended, so that what is mounted there can go.
end_processes_inside() {
  local p pids=()
  for p in /proc/[0-9]*; do
    [[ $(readlink "$p/root" 2>/dev/null) == "$system" ]] && pids+=("${p#/proc/}")
  done
  ((${#pids[@]})) || return 0
  kill -TERM "${pids[@]}" 2>/dev/null || true
  sleep 2
  kill -KILL "${pids[@]}" 2>/dev/null || true
}
unmount_all() {
  end_processes_inside
  local target
  for target in $(mounted_inside | sort -r); do
    umount "$target" 2>/dev/null || umount --lazy "$target" 2>/dev/null || true
  done
}
finish() {
  unmount_all
  if [[ -n $(mounted_inside) ]]; then
    echo "bare-debian-check.sh: still mounted, so $system is left as it is:" >&2
    mounted_inside >&2
    return
  fi
  [[ -n $keep ]] || rm -rf --one-file-system "$system"
}
trap finish EXIT
trap 'exit 130' INT TERM

if ! command -v debootstrap >/dev/null; then
  step "installing debootstrap (to undo: apt-get remove debootstrap)"
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap >>"$log" 2>&1
fi
if [[ -n $(mounted_inside) ]]; then
  echo "bare-debian-check.sh: something is mounted in $system; unmount it first" >&2
  trap - EXIT
  exit 1
fi
rm -rf --one-file-system "$system"

step "making a bare Debian 12 in build/bare-debian from $mirror"
start=$SECONDS
debootstrap --variant=minbase bookworm "$system" "$mirror" >>"$log" 2>&1 ||
  { tail -n 20 "$log" >&2; exit 1; }
{
  echo "deb $mirror bookworm main"
  [[ -n $updates ]] && echo "deb $updates bookworm-updates main"
  [[ -n $security ]] && echo "deb $security bookworm-security main"
} >"$system/etc/apt/sources.list"
cp /etc/resolv.conf "$system/etc/resolv.conf"
made_in=$((SECONDS - start))

mount -t proc proc "$system/proc"
mount -t sysfs sysfs "$system/sys"
mount --rbind /dev "$system/dev"
mount --make-rslave "$system/dev"
mkdir -p "$system/mnt/origin"
mount --bind "$origin" "$system/mnt/origin"
mount -o remount,bind,ro "$system/mnt/origin"

# A command inside, as root, with the environment a fresh login has.
inside() { chroot "$system" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb bash -c "$1"; }

step "adding git, and cloning the repository"
inside "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends git" >>"$log" 2>&1
inside "git config --global --add safe.directory /mnt/origin && git clone -q /mnt/origin /root/tunecrier" >>"$log" 2>&1
commit=$(inside "git -C /root/tunecrier log -1 --format=%h")

report=()
for command in scripts/demo.sh scripts/test.sh; do
  step "running $command (output in build/bare-debian.log)"
  start=$SECONDS
  status=0
  inside "cd /root/tunecrier && $command" >>"$log" 2>&1 || status=$?
  took=$((SECONDS - start))
  result="passed"
  ((status == 0)) || result="FAILED (exit $status)"
  report+=("$(printf '| `%s` | %s | %d min %02d s |' "$command" "$result" $((took / 60)) $((took % 60)))")
done

echo "A bare Debian 12 (debootstrap --variant=minbase bookworm, $((made_in / 60)) min $((made_in % 60)) s to make), commit $commit:"
echo
echo "| command | result | time |"
echo "|---|---|---|"
printf '%s\n' "${report[@]}"
! printf '%s\n' "${report[@]}" | grep -q FAILED
