#!/usr/bin/env bash
# The developer's scripts recover by themselves and clean up after
# themselves, in a Wine prefix of this test's own:
#  - a prefix whose making was stopped mid-way is made afresh by the next
#    demo.sh, which then plays the default scenario;
#  - so is a prefix that lacks only its ready-stamp;
#  - once demo.sh or bench.sh has returned, no Wine process of the prefix
#    is left running.
# Expects the win32 build (scripts/test.sh builds it first).
set -uo pipefail
cd "$(dirname "$0")/.."
export WINEPREFIX=$PWD/build/wineprefix-scripts-test
source scripts/steps.sh
stamp=$WINEPREFIX/.tunecrier-ready
passed=0
failed=0
check() {  # NAME CONDITION...
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1)); echo "ok     $name"
  else
    failed=$((failed + 1)); echo "FAILED $name"
  fi
}

# The processes of this prefix's Wine: its server, its services and its
# programs, which all carry WINEPREFIX in their environment.
wine_processes() {
  local pid comm
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [[ -r /proc/$pid/environ ]] || continue
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    comm=$(cat "/proc/$pid/comm" 2>/dev/null) || continue
    [[ $comm == wine* || $comm == *.exe || $comm == qemu* ]] && echo "$pid $comm"
  done
}
none_left_within() {  # SECONDS
  local left
  for ((i = 0; i < $1 * 2; i++)); do
    left=$(wine_processes)
    [[ -z $left ]] && return 0
    sleep 0.5
  done
  echo "  still running: $(echo $left)" >&2
  return 1
}
demo_plays() {
  scripts/demo.sh >build/scripts-test-demo.out 2>build/scripts-test-demo.err &&
    grep -qxF "  netoutline (30): :is now playing <i>Song</i>#SM" build/scripts-test-demo.out
}
said_half_made() { grep -q "half made" build/scripts-test-demo.err; }

wineserver -k >/dev/null 2>&1
rm -rf "$WINEPREFIX" "$WINEPREFIX.log"

step "stopping the making of a prefix 5 s in"
setsid scripts/wine-prefix.sh >/dev/null 2>&1 &
maker=$!
sleep 5
kill -KILL -- "-$maker" 2>/dev/null
wait "$maker" 2>/dev/null
[[ -f $stamp ]] && rm -f "$stamp"  # a fast machine finished it: take the stamp away instead
step "demo.sh on the half-made prefix"
check "a prefix stopped mid-way is made afresh and the demo plays" demo_plays
check "the demo says the prefix was half made" said_half_made
check "the prefix is ready afterwards" test -f "$stamp"
check "no Wine process is left after demo.sh" none_left_within 10

step "demo.sh on a prefix without its stamp"
rm -f "$stamp"
check "a prefix without its stamp is made afresh and the demo plays" demo_plays
check "no Wine process is left after demo.sh, again" none_left_within 10

wineserver -k >/dev/null 2>&1
rm -rf "$WINEPREFIX" "$WINEPREFIX.log" "$WINEPREFIX.lock"
echo "scripts: $passed passed, $failed failed"
((failed == 0))
