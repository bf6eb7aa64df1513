#!/usr/bin/env bash
# Prints the date of the source, in seconds since 1970, for the release
# zips' file times: SOURCE_DATE_EPOCH where it is set; else the date
# `git archive` wrote into packaging/source-date; else the date of the
# commit, where this folder is the top of a git clone of its own (not a
# folder inside some other repository); else the release's date kept in
# packaging/source-date. Any of them gives the same date for one commit.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
  echo "$SOURCE_DATE_EPOCH"
  exit 0
fi
mapfile -t kept < <(grep -v '^#' "$here/packaging/source-date")
if [[ ${kept[0]} =~ ^[0-9]+$ ]]; then
  echo "${kept[0]}"  # written by git archive
elif [[ $(git -C "$here" rev-parse --show-toplevel 2>/dev/null) == "$here" ]]; then
  git -C "$here" log -1 --format=%ct
else
  echo "${kept[1]}"
fi
