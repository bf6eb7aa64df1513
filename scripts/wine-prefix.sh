#!/usr/bin/env bash
# Makes the build's own Wine prefix once (no display: the null graphics
# driver still gives real windows; no install dialogs), then keeps one Wine
# server with its services running for the test programs. The services are
# started here, with their output on /dev/null, so that no test's output
# pipe is held open by a service that outlives the test.
#
# The prefix is the scripts' own (scripts/env.sh): build/wineprefix, or
# the folder named in TUNECRIER_WINEPREFIX; a WINEPREFIX the shell exports
# is never used. Before its first step they mark the folder as theirs
# (.tunecrier-made); it is ready once it also carries its stamp
# (.tunecrier-ready). A prefix without the stamp was left half made (a run
# that was stopped or failed, or Wine run by hand before any script, which
# makes a prefix of its own at build/wineprefix), and is made afresh from
# nothing. A TUNECRIER_WINEPREFIX folder that holds files the scripts did
# not make is refused with a message, and never changed or deleted; a new
# or empty one is taken. `wine-prefix.sh --check` only says whether the
# prefix can be used, so that the scripts refuse before they build; it
# writes nothing. Wine's own output goes to $WINEPREFIX.log; when a step
# fails, the script names it and shows Wine's last lines. Ctrl-C while the
# prefix is made ends the Wine programs making it, then removes the
# half-made prefix, and returns.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/steps.sh"
wine64=/usr/lib/wine/wine64
stamp=$WINEPREFIX/.tunecrier-ready
mark=$WINEPREFIX/.tunecrier-made
log=$WINEPREFIX.log
# The server stays this many seconds after the last Wine program ends, so
# the programs of one test run share it, and then ends by itself with its
# services. No script ends it.
idle_seconds=${TUNECRIER_WINE_IDLE_SECONDS:-30}

# Theirs: the build's own path, whoever made what is there; or a folder
# that carries their mark, or the ready-stamp alone (made before the mark
# was), or is new or empty.
if [[ $WINEPREFIX != "$here/build/wineprefix" && -e $WINEPREFIX && ! -e $mark && ! -e $stamp ]] &&
   [[ -n $(ls -A "$WINEPREFIX" 2>/dev/null) || ! -d $WINEPREFIX ]]; then
  {
    echo "wine-prefix: TUNECRIER_WINEPREFIX names $WINEPREFIX, which holds files"
    echo "these scripts did not make; they leave it as it is. Name a new or empty"
    echo "folder, or unset TUNECRIER_WINEPREFIX to use the build's own, build/wineprefix."
  } >&2
  exit 1
fi
[[ ${1:-} == --check ]] && exit 0
mkdir -p "$(dirname "$WINEPREFIX")"

# One step of making the prefix, its output in the log.
prefix_step() {
  local what=$1 status=0
  shift
  run "$@" </dev/null >>"$log" 2>&1 || status=$?
  ((status == 0)) && return 0
  {
    echo "wine-prefix: making the prefix failed at: $what (exit $status)."
    echo "Wine's last lines ($log):"
    tail -n 15 "$log" | sed 's/^/  | /'
    echo "The prefix is left without its stamp, so the next run makes it afresh."
    echo "If it fails again: check that 'wine --version' works (scripts/setup.sh),"
    echo "and see docs/working-on-it.md."
  } >&2
  exit 1
}

# The Wine processes of the prefix: its server, its services and its
# programs, which carry WINEPREFIX in their environment, as the scripts'
# own shells do too: those are told apart by their names.
wine_processes() {
  local environ pid comm
  for environ in /proc/[0-9]*/environ; do
    grep -qxzF "WINEPREFIX=$WINEPREFIX" "$environ" 2>/dev/null || continue
    pid=${environ#/proc/}
    pid=${pid%/environ}
    comm=$(cat "/proc/$pid/comm" 2>/dev/null) || continue
    [[ $comm == wine* || $comm == *.exe || $comm == qemu* ]] && echo "$pid"
  done
  return 0
}

# Stopped while the prefix is made: its server, and every Wine program it
# runs (wineboot, explorer, services), are ours and would go on writing it,
# so they end, and then the half-made prefix goes, before the script does.
stop_making() {
  trap '' INT TERM  # the clean-up is not cut short by the caller's own stop
  [[ -n $running ]] && kill -TERM $(process_tree "$running") 2>/dev/null || true
  wineserver -k >/dev/null 2>&1 || true
  # The server ends its programs and then itself, within a second or so;
  # whatever is left after 5 s is ended outright.
  local left
  for _ in $(seq 50); do
    left=$(wine_processes)
    [[ -z $left ]] && break
    sleep 0.1
  done
  [[ -n $left ]] && kill -KILL $left 2>/dev/null
  rm -rf "$WINEPREFIX"
  echo "== $(basename "$0" .sh): stopped; the half-made prefix is removed" >&2
  exit 130
}

(
  # Only one maker at a time; the lock goes with this subshell, so the
  # long-lived server started below never holds it. A subshell starts
  # without its parent's traps.
  trap stop_running INT TERM
  flock 9
  if [[ ! -f $stamp ]]; then
    trap stop_making INT TERM
    if [[ -n $(ls -A "$WINEPREFIX" 2>/dev/null) ]]; then
      # Ours, and half made: its server and services are ours too.
      echo "== wine-prefix: $WINEPREFIX is half made (no ready-stamp); making it afresh" >&2
      wineserver -k >/dev/null 2>&1 || true
      rm -rf "$WINEPREFIX"
    fi
    echo "== wine-prefix: preparing $WINEPREFIX (once, under a minute)" >&2
    mkdir -p "$WINEPREFIX"
    touch "$mark"
    : >"$log"
    prefix_step "creating the prefix (wineboot --init)" wine wineboot --init
    prefix_step "choosing the null graphics driver (reg add)" \
      wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f
    prefix_step "waiting for Wine to finish writing the prefix (wineserver -w)" wineserver -w
    touch "$stamp"
    trap stop_running INT TERM
  fi
) 9>"$WINEPREFIX.lock"
# Wine reads the time only when it is attached to -p; "-p 900" would keep
# the server for ever.
wineserver -p"$idle_seconds" </dev/null >/dev/null 2>&1 || true   # already running is fine
run "$wine64" wineboot </dev/null >/dev/null 2>&1 || true
