#!/usr/bin/env bash
# The developer's scripts recover by themselves and touch only what they
# made, in Wine prefixes of this test's own:
#  - a prefix the scripts did not make, with a file in it, is refused and
#    left as it was, by demo.sh and by test.sh's prefix step;
#  - Ctrl-C while the prefix is being made stops demo.sh within seconds,
#    with a non-zero exit, and leaves no stamp; the next demo.sh makes the
#    prefix afresh and plays the default scenario;
#  - so does the next one after a maker killed outright, which leaves a
#    prefix without its stamp;
#  - a Wine program started beside demo.sh outlives it, and once all have
#    ended, the prefix's server ends by itself.
# Expects the win32 build (scripts/test.sh builds it first).
set -uo pipefail
set -m  # each background job in a process group of its own, which Ctrl-C reaches as a terminal's does
cd "$(dirname "$0")/.."
export WINEPREFIX=$PWD/build/wineprefix-scripts-test
export TUNECRIER_WINE_IDLE_SECONDS=3  # so that the server's own end is seen soon
source scripts/steps.sh
trap - INT TERM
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

# The processes of a prefix's Wine: its server, its services and its
# programs, which all carry WINEPREFIX in their environment.
wine_processes() {  # [PREFIX]
  local prefix=${1:-$WINEPREFIX} pid comm
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [[ -r /proc/$pid/environ ]] || continue
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$prefix" || continue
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
no_demo_program_left() { ! wine_processes | grep -q 'hostsim'; }
demo_plays() {
  scripts/demo.sh >build/scripts-test-demo.out 2>build/scripts-test-demo.err &&
    grep -qxF "  netoutline (30): :is now playing <i>Song</i>#SM" build/scripts-test-demo.out
}
said_half_made() { grep -q "half made" build/scripts-test-demo.err; }
# Starts over with no prefix: this test's own, so it may go.
fresh_prefix() {
  [[ -e $WINEPREFIX ]] && WINEPREFIX=$WINEPREFIX wineserver -k >/dev/null 2>&1
  rm -rf "$WINEPREFIX" "$WINEPREFIX.log" "$WINEPREFIX.lock"
}

step "a prefix the scripts did not make"
foreign=$PWD/build/wineprefix-scripts-test-foreign
rm -rf "$foreign"
mkdir -p "$foreign/drive_c"
echo "a developer's own file" >"$foreign/drive_c/mine.txt"
WINEPREFIX=$foreign scripts/demo.sh >/dev/null 2>build/scripts-test-foreign.err
demo_status=$?
WINEPREFIX=$foreign scripts/wine-prefix.sh 2>>build/scripts-test-foreign.err
prefix_status=$?
check "demo.sh refuses a prefix it did not make" test "$demo_status" -ne 0
check "test.sh's prefix step refuses it too" test "$prefix_status" -ne 0
check "and says why" grep -q "did not make" build/scripts-test-foreign.err
check "the foreign prefix and its file are left as they were" \
  test "$(cat "$foreign/drive_c/mine.txt" 2>/dev/null)" = "a developer's own file" -a ! -e "$foreign/.tunecrier-made"
check "no Wine program ran in it" test -z "$(wine_processes "$foreign")"
rm -rf "$foreign"  # the test's own stand-in for a developer's prefix

step "Ctrl-C while demo.sh makes the prefix"
fresh_prefix
# As from a terminal: SIGINT not ignored, which a background job of a
# script (test.sh runs this test so) would otherwise inherit.
env --default-signal=INT scripts/demo.sh >/dev/null 2>build/scripts-test-demo.err &
demo=$!
for ((i = 0; i < 600; i++)); do
  grep -q "preparing" build/scripts-test-demo.err && break
  sleep 0.1
done
sleep 2  # well into the making
interrupted_at=$SECONDS
kill -INT -- "-$demo" 2>/dev/null
wait "$demo"
demo_status=$?
check "Ctrl-C stops demo.sh with a non-zero exit" test "$demo_status" -ne 0
check "within a few seconds" test $((SECONDS - interrupted_at)) -le 10
check "the interrupted prefix keeps no stamp" test ! -f "$stamp"
step "demo.sh after Ctrl-C"
check "the next demo.sh makes the prefix afresh and plays" demo_plays
check "it says the prefix was half made" said_half_made
check "the prefix is ready afterwards" test -f "$stamp"
check "no program of the demo's is left after demo.sh" no_demo_program_left

step "a maker killed outright, 5 s in"
fresh_prefix
scripts/wine-prefix.sh >/dev/null 2>&1 &
maker=$!
sleep 5
kill -KILL -- "-$maker" 2>/dev/null
wait "$maker" 2>/dev/null
[[ -f $stamp ]] && rm -f "$stamp"  # a fast machine finished it: take the stamp away instead
step "demo.sh on the prefix without its stamp"
check "a prefix without its stamp is made afresh and the demo plays" demo_plays
check "the demo says the prefix was half made, again" said_half_made

step "a Wine program beside demo.sh"
sleep 120 | wine build/win32/vlc.exe >/dev/null 2>&1 &
beside=$!
for ((i = 0; i < 60; i++)); do  # until Wine has started it: seconds through qemu-i386
  [[ $(cat "/proc/$beside/comm" 2>/dev/null) == vlc.exe ]] && break
  sleep 0.5
done
check "demo.sh plays beside another Wine program" demo_plays
# Its process, by its command line: through qemu-i386 a Wine program's
# name in /proc may stay "wine".
beside_runs() { kill -0 "$beside" 2>/dev/null && tr '\0' ' ' <"/proc/$beside/cmdline" | grep -q 'vlc\.exe'; }
check "the other program outlives demo.sh" beside_runs
kill -TERM -- "-$beside" 2>/dev/null
wait "$beside" 2>/dev/null
check "once every program has ended, the server ends by itself" none_left_within 20

fresh_prefix
echo "scripts: $passed passed, $failed failed"
((failed == 0))
