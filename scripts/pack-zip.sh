#!/usr/bin/env bash
# Packs one Windows build's release zip so that it is the same, byte for
# byte, wherever and whenever the same commit is built: the installed
# files (Tunecrier.dll stripped, README.txt, ROVIriv.ini), in that fixed
# order, each with mode 644 and the source's date (scripts/source-date.sh:
# the commit's, from a clone or a `git archive` tree alike), and no extra
# attributes (no owner, no Unix times). The guide gets Windows' line ends,
# CR LF, which every Notepad breaks lines at (before Windows 10 1809 it
# breaks at no other); the sample settings file is written with them.
#   scripts/pack-zip.sh BUILD_DIR ZIP_FILE
set -euo pipefail
if (($# != 2)); then
  echo "usage: scripts/pack-zip.sh BUILD_DIR ZIP_FILE" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
zip_file=$(mkdir -p "$(dirname "$2")" && cd "$(dirname "$2")" && pwd)/$(basename "$2")
epoch=$("$here/scripts/source-date.sh")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# strip writes the time into a PE file's header unless SOURCE_DATE_EPOCH
# gives it one: 0, as the linker leaves it.
SOURCE_DATE_EPOCH=0 cmake --install "$build" --prefix "$stage" --strip >/dev/null
files=(Tunecrier.dll README.txt ROVIriv.ini)
sed -i 's/\r*$/\r/' "$stage/README.txt"
for f in "${files[@]}"; do
  chmod 644 "$stage/$f"
  touch -d "@$epoch" "$stage/$f"
done
rm -f "$zip_file"
(cd "$stage" && TZ=UTC zip -X -D -q "$zip_file" "${files[@]}")
