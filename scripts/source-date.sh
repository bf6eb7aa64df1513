#!/usr/bin/env bash
# Prints the date of the source's commit, in seconds since 1970, for the
# release zips' file times: SOURCE_DATE_EPOCH where it is set; else the
# date `git archive` wrote into packaging/source-date; else the date of the
# commit, where this folder is the top of a git clone of its own (not a
# folder inside some other repository), however it is reached (a symlinked
# path too). A clone, a symlinked path and a `git archive` tree of one
# commit give the same date. A tree with neither git nor an archive's date
# has none to give: the script says so, and names SOURCE_DATE_EPOCH.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd -P)
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
  echo "$SOURCE_DATE_EPOCH"
  exit 0
fi
archived=$(grep -v '^#' "$here/packaging/source-date" | head -n 1)
if [[ $archived =~ ^[0-9]+$ ]]; then
  echo "$archived"  # written by git archive
elif [[ $(git -C "$here" rev-parse --show-toplevel 2>/dev/null) == "$here" ]]; then
  git -C "$here" log -1 --format=%ct
else
  {
    echo "source-date.sh: $here is neither a git clone nor a git archive of one, so it has no"
    echo "commit date for the zips' files. Set SOURCE_DATE_EPOCH to the commit's date (seconds since"
    echo "1970: git log -1 --format=%ct in a clone of it), or pack from a clone."
  } >&2
  exit 1
fi
