#!/usr/bin/env bash
# The developer's scripts recover by themselves and touch only what they
# made, in Wine prefixes of this test's own (TUNECRIER_WINEPREFIX):
#  - a WINEPREFIX the developer's shell exports is never used: demo.sh
#    plays in the scripts' own prefix and leaves the developer's byte for
#    byte; so does an empty WINEPREFIX=, and binfmt_misc stays as it was;
#  - a TUNECRIER_WINEPREFIX folder with files the scripts did not make is
#    refused before anything is built, and left as it was;
#  - a prefix that Wine made by hand at the build's own path is the
#    scripts' own: made afresh, and the demo plays;
#  - Ctrl-C while the prefix is being made stops demo.sh with a non-zero
#    exit, ends the Wine programs that were making it, and leaves no
#    half-made prefix marked ready; the next demo.sh makes the prefix
#    afresh and plays (how long Ctrl-C takes is printed, for
#    docs/figures.md, never checked);
#  - `wine-prefix.sh --check` writes nothing, and a relative
#    TUNECRIER_WINEPREFIX is made absolute once, where it was given;
#  - so does the next one after a maker killed outright, which leaves a
#    prefix without its stamp;
#  - a Wine program started beside demo.sh outlives it, and once all have
#    ended, the prefix's server ends by itself;
#  - package.sh, run in a copy of the tree, replaces only its own files in
#    that copy's dist/: the developer's own dist/ is never touched;
#  - the zips' date is the commit's, from a clone, a symlinked path and a
#    `git archive` tree alike, SOURCE_DATE_EPOCH where it is set; a tree
#    with neither refuses, naming SOURCE_DATE_EPOCH.
# Expects the win32 and win64 builds (scripts/test.sh builds them first).
# Touches no prefix but its own, so it may run beside the Windows tests.
set -uo pipefail
set -m  # each background job in a process group of its own, which Ctrl-C reaches as a terminal's does
cd "$(dirname "$0")/.."
export TUNECRIER_WINEPREFIX=$PWD/build/wineprefix-scripts-test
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

# Every file of a folder with its bytes and times, to tell it unchanged.
folder_state() { (cd "$1" && find . -printf '%p %s %T@ %m\n' | sort && find . -type f -exec sha256sum {} + | sort); }
# What binfmt_misc holds: the whole machine's, which no script may change.
binfmt_state() {
  local f
  ls /proc/sys/fs/binfmt_misc 2>/dev/null
  for f in /proc/sys/fs/binfmt_misc/*; do [[ -f $f && $f != */register ]] && cat "$f"; done 2>/dev/null
}

step "a WINEPREFIX of the developer's, exported"
mine=$PWD/build/scripts-test-developers-prefix
rm -rf "$mine"
mkdir -p "$mine/drive_c"
echo "a developer's own file" >"$mine/drive_c/mine.txt"
printf 'WINE REGISTRY Version 2\n' >"$mine/system.reg"
before=$(folder_state "$mine")
binfmt_before=$(binfmt_state)
check "demo.sh plays in its own prefix with another exported" env WINEPREFIX="$mine" bash -c '
  scripts/demo.sh >build/scripts-test-demo.out 2>build/scripts-test-demo.err &&
    grep -qxF "  netoutline (30): :is now playing <i>Song</i>#SM" build/scripts-test-demo.out'
check "the developer's prefix is left byte for byte" test "$before" = "$(folder_state "$mine")"
check "no Wine program ran in it" test -z "$(wine_processes "$mine")"
check "demo.sh plays with WINEPREFIX= too" env WINEPREFIX= bash -c '
  scripts/demo.sh >build/scripts-test-demo.out 2>build/scripts-test-demo.err &&
    grep -qxF "  netoutline (30): :is now playing <i>Song</i>#SM" build/scripts-test-demo.out'
check "binfmt_misc is as it was" test "$binfmt_before" = "$(binfmt_state)"

step "a TUNECRIER_WINEPREFIX folder the scripts did not make"
TUNECRIER_WINEPREFIX=$mine scripts/demo.sh >/dev/null 2>build/scripts-test-foreign.err
demo_status=$?
TUNECRIER_WINEPREFIX=$mine scripts/wine-prefix.sh 2>>build/scripts-test-foreign.err
prefix_status=$?
check "demo.sh refuses it" test "$demo_status" -ne 0
check "test.sh's prefix step refuses it too" test "$prefix_status" -ne 0
check "and says why" grep -q "did not make" build/scripts-test-foreign.err
check "before building anything" bash -c '! grep -q "building" build/scripts-test-foreign.err'
check "the folder and its files are left as they were" test "$before" = "$(folder_state "$mine")"
check "no Wine program ran in it, again" test -z "$(wine_processes "$mine")"
rm -rf "$mine"  # the test's own stand-in for a developer's prefix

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
interrupted_at=$(date +%s%N)
kill -INT -- "-$demo" 2>/dev/null
# Only a hang fails here: a few minutes.
for ((i = 0; i < 1800; i++)); do kill -0 "$demo" 2>/dev/null || break; sleep 0.1; done
returned_after_ms=$((($(date +%s%N) - interrupted_at) / 1000000))
kill -0 "$demo" 2>/dev/null && kill -KILL -- "-$demo" 2>/dev/null
wait "$demo"
demo_status=$?
echo "  (Ctrl-C returned after $returned_after_ms ms)"
check "Ctrl-C stops demo.sh with a non-zero exit" test "$demo_status" -ne 0
check "the interrupted prefix is not marked ready" test ! -f "$stamp"
check "no Wine program of the prefix is left when demo.sh returns" test -z "$(wine_processes)"
check "the half-made prefix is removed without an error" bash -c '! grep -q "cannot remove" build/scripts-test-demo.err'
step "demo.sh after Ctrl-C"
check "the next demo.sh makes the prefix afresh and plays" demo_plays
check "the prefix is ready afterwards" test -f "$stamp"
check "no program of the demo's is left after demo.sh" no_demo_program_left

step "a maker killed outright, 5 s in"
fresh_prefix
scripts/wine-prefix.sh >/dev/null 2>&1 &
maker=$!
disown "$maker"  # killed on purpose: no word of it from this shell
sleep 5
kill -KILL -- "-$maker" 2>/dev/null
while kill -0 "$maker" 2>/dev/null; do sleep 0.1; done
[[ -f $stamp ]] && rm -f "$stamp"  # a fast machine finished it: take the stamp away instead
step "demo.sh on the prefix without its stamp"
check "a prefix without its stamp is made afresh and the demo plays" demo_plays
check "the demo says the prefix was half made" said_half_made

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

step "a prefix that Wine made by hand at the build's own path"
# As after `source scripts/env.sh; wine ...` before any script: a prefix
# of Wine's at build/wineprefix, without the scripts' mark. It is theirs
# all the same. Checked with a copy of the scripts in a folder of this
# test's, whose build/wineprefix is its own, so that the build's real
# prefix, which the Windows tests use meanwhile, is left alone.
root=$PWD/build/scripts-test-root
rm -rf "$root"
mkdir -p "$root/build/wineprefix/drive_c"
cp -r scripts "$root/"
printf 'WINE REGISTRY Version 2\n' >"$root/build/wineprefix/system.reg"
env -u TUNECRIER_WINEPREFIX "$root/scripts/wine-prefix.sh" >/dev/null 2>build/scripts-test-own.err
check "wine-prefix.sh takes it as the scripts' own" test $? -eq 0
check "and makes it afresh, marked and ready" \
  test -f "$root/build/wineprefix/.tunecrier-ready" -a -f "$root/build/wineprefix/.tunecrier-made" \
       -a "$(wc -l <"$root/build/wineprefix/system.reg")" -gt 1
check "saying it was half made" grep -q "half made" build/scripts-test-own.err
WINEPREFIX=$root/build/wineprefix wineserver -k >/dev/null 2>&1
rm -rf "$root"

step "--check writes nothing; a relative TUNECRIER_WINEPREFIX is made absolute once"
never=$PWD/build/scripts-test-never/prefix
rm -rf "$PWD/build/scripts-test-never"
TUNECRIER_WINEPREFIX=$never scripts/wine-prefix.sh --check 2>/dev/null
check "wine-prefix.sh --check makes no folder and no file" test ! -e "$PWD/build/scripts-test-never"
check "a relative TUNECRIER_WINEPREFIX is the full path of where it was given" \
  test "$(cd build && TUNECRIER_WINEPREFIX=relative bash -c 'source ../scripts/env.sh; echo "$WINEPREFIX $TUNECRIER_WINEPREFIX"')" \
       = "$PWD/build/relative $PWD/build/relative"

step "package.sh in a copy of the tree, and what else its dist/ holds"
# A copy of the tree as committed, with files of a developer's in its
# dist/: the real dist/ is never written, replaced or removed.
copy=$PWD/build/scripts-test-copy
rm -rf "$copy"
mkdir -p "$copy"
git archive HEAD | tar -x -C "$copy"  # with the commit's date, as git archive writes it
mkdir -p "$copy/dist"
echo "my notes" >"$copy/dist/notes.txt"
echo "0000  a release's SHA256SUMS, downloaded" >"$copy/dist/SHA256SUMS.release"
dist_before=$( [[ -d dist ]] && folder_state dist )
(cd "$copy" && scripts/package.sh) >build/scripts-test-package.out 2>&1
check "package.sh makes the zips and SHA256SUMS" bash -c "cd '$copy/dist' && sha256sum --quiet -c SHA256SUMS"
check "and keeps the rest of its dist/" test "$(cat "$copy/dist/notes.txt" 2>/dev/null)" = "my notes" -a -f "$copy/dist/SHA256SUMS.release"
check "the developer's own dist/ is as it was" test "$dist_before" = "$( [[ -d dist ]] && folder_state dist )"
rm -rf "$copy"

step "the zips' date, from any source of one commit"
commit_date=$(git log -1 --format=%ct 2>/dev/null)
archive=$PWD/build/scripts-test-archive
link=$PWD/build/scripts-test-link
rm -rf "$archive" "$link"
mkdir -p "$archive"
git archive HEAD | tar -x -C "$archive"
ln -s "$PWD" "$link"
check "a clone: the commit's date" test "$(scripts/source-date.sh)" = "$commit_date"
check "a symlinked path to the clone: the commit's date too" test "$("$link/scripts/source-date.sh")" = "$commit_date"
check "a git archive tree: the commit's date too" test "$("$archive/scripts/source-date.sh")" = "$commit_date"
check "SOURCE_DATE_EPOCH first" test "$(SOURCE_DATE_EPOCH=12345 scripts/source-date.sh)" = 12345
# A tree with neither git nor the archive's date (inside this clone, so
# git's answer would be another repository's): no date, and why.
git show HEAD:packaging/source-date >"$archive/packaging/source-date"
"$archive/scripts/source-date.sh" >build/scripts-test-date.out 2>build/scripts-test-date.err
check "a tree without either has no date" test $? -ne 0 -a ! -s build/scripts-test-date.out
check "and says to set SOURCE_DATE_EPOCH" grep -q SOURCE_DATE_EPOCH build/scripts-test-date.err
rm -rf "$archive" "$link"

fresh_prefix
echo "scripts: $passed passed, $failed failed"
((failed == 0))
