# Sourced by the scripts: the Wine environment, and `step`, which names
# the long step a script is on, on stderr, so standard output stays the
# script's own output.
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
step() { echo "== $(basename "$0" .sh): $*" >&2; }
