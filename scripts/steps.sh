# Sourced by the scripts: the Wine environment, `step`, which names the
# long step a script is on, on stderr, so standard output stays the
# script's own output, and `run`, which runs a command so that Ctrl-C
# stops the script at once.
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
step() { echo "== $(basename "$0" .sh): $*" >&2; }

# Wine handles SIGINT itself: a Wine program may go on after Ctrl-C, and
# a shell that waits for it in the foreground acts on the signal only once
# it has ended. `run` starts the command in the background and waits for
# it, which the signal does interrupt; the trap then ends that command
# (and whatever it started in its process group) and the script, with
# status 130. Ends nothing else: no Wine server, no program it did not
# start.
running=
run() {
  "$@" <&0 &
  running=$!
  local status=0
  wait "$running" || status=$?
  running=
  return "$status"
}
# A process and all it started, children first found, deepest last.
process_tree() {
  local child
  echo "$1"
  for child in $(pgrep -P "$1" 2>/dev/null); do
    process_tree "$child"
  done
}
stop_running() {
  trap - INT TERM
  if [[ -n $running ]]; then
    local tree
    tree=$(process_tree "$running")
    kill -TERM $tree 2>/dev/null || true
    # Up to 10 s: a Wine prefix being made ends its Wine programs first.
    for _ in $(seq 50); do
      local alive= p
      for p in $tree; do kill -0 "$p" 2>/dev/null && alive=1; done
      [[ -z $alive ]] && break
      sleep 0.2
    done
    kill -KILL $tree 2>/dev/null || true
  fi
  echo "== $(basename "$0" .sh): stopped" >&2
  exit 130
}
trap stop_running INT TERM
