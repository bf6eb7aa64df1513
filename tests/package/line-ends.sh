#!/usr/bin/env bash
# Fails unless every line of each text file ends in CR LF, as Notepad
# before Windows 10 1809 needs to break lines at all: the last line too.
# A file that starts with the UTF-16LE byte-order mark is read as UTF-16LE,
# any other as UTF-8.
#   tests/package/line-ends.sh FILE...
set -euo pipefail
status=0
for f in "$@"; do
  encoding=UTF-8
  [[ $(od -An -tx1 -N2 "$f" | tr -d ' \n') == fffe ]] && encoding=UTF-16LE
  text=$(mktemp)
  iconv -f "$encoding" -t UTF-8 "$f" >"$text"
  lines=$(tr -cd '\n' <"$text" | wc -c)
  bare=$(grep -c -v $'\r$' "$text" || true)
  last=$(tail -c 2 "$text" | od -An -tx1 | tr -d ' \n')
  if ((bare > 0)) || [[ $last != 0d0a ]]; then
    first=$(awk '!/\r$/ { print NR; exit }' "$text")
    echo "$(basename "$f") ($encoding): ${bare} of ${lines} lines without CR LF${first:+, the first line $first}${last:+; it ends in $last}" >&2
    status=1
  else
    echo "$(basename "$f") ($encoding): all ${lines} lines end in CR LF"
  fi
  rm -f "$text"
done
exit $status
