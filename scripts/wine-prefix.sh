#!/usr/bin/env bash
# Makes the build's own Wine prefix once (no display: the null graphics
# driver still gives real windows; no install dialogs), then keeps one Wine
# server with its services running for the test programs. The services are
# started here, with their output on /dev/null, so that no test's output
# pipe is held open by a service that outlives the test.
#
# The scripts touch only a prefix they made. Before its first step they
# mark the folder as theirs (.tunecrier-made); it is ready once it also
# carries its stamp (.tunecrier-ready). A prefix of theirs without the
# stamp was left half made by a run that was stopped or failed, and is
# made afresh from nothing. A prefix they did not make (a WINEPREFIX of
# the developer's own, with programs and files in it) is refused with a
# message, and never changed or deleted; an empty folder is taken.
# Wine's own output goes to $WINEPREFIX.log; when a step fails, the script
# names it and shows Wine's last lines. Ctrl-C stops it at once, and the
# prefix then keeps no stamp.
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
mkdir -p "$(dirname "$WINEPREFIX")"

# Theirs: it carries their mark, or the ready-stamp alone (made before the
# mark was), or it is an empty folder.
if [[ -e $WINEPREFIX && ! -e $mark && ! -e $stamp ]] && [[ -n $(ls -A "$WINEPREFIX" 2>/dev/null) || ! -d $WINEPREFIX ]]; then
  {
    echo "wine-prefix: $WINEPREFIX is a Wine prefix these scripts did not make;"
    echo "they leave it as it is. Unset WINEPREFIX (or run with WINEPREFIX=) to use"
    echo "the build's own prefix, build/wineprefix, or set it to a new folder."
    echo "(A build/wineprefix left half made by an earlier version of the scripts"
    echo "has no mark either: delete it yourself, and the next run makes it anew.)"
  } >&2
  exit 1
fi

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
    echo "and see 'Working on it' in the README."
  } >&2
  exit 1
}

(
  # Only one maker at a time; the lock goes with this subshell, so the
  # long-lived server started below never holds it. A subshell starts
  # without its parent's traps.
  trap stop_running INT TERM
  flock 9
  if [[ ! -f $stamp ]]; then
    if [[ -e $mark ]]; then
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
  fi
) 9>"$WINEPREFIX.lock"
# Wine reads the time only when it is attached to -p; "-p 900" would keep
# the server for ever.
wineserver -p"$idle_seconds" </dev/null >/dev/null 2>&1 || true   # already running is fine
run "$wine64" wineboot </dev/null >/dev/null 2>&1 || true
