# Sourced by the scripts: the Wine environment, and `step`, which names
# the long step a script is on, on stderr, so standard output stays the
# script's own output.
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
step() { echo "== $(basename "$0" .sh): $*" >&2; }
# For scripts that run Wine programs: ends this prefix's Wine server, and
# every Wine process of it, when the script ends, however it ends.
end_wine_at_exit() { trap 'wineserver -k >/dev/null 2>&1 || true' EXIT; }
