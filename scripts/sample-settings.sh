#!/usr/bin/env bash
# Writes the release's sample settings file (default packaging/ROVIriv.ini)
# from VLC's names in packaging/vlc-player-names.tsv: every name, once
# each, in the table's order. Saved as UTF-16LE with its byte-order mark
# and CR LF line ends, the one encoding that Windows' profile functions
# read right whatever the player's code page is, and the one in which the
# module matches names in scripts no ANSI code page holds. Run it again after changing the table; a test compares the two.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/packaging/ROVIriv.ini}
# A name with a blank at an end (Amharic's) in double quotes, which keep
# it; the first name is English, so the value never both starts and ends
# with a quote, which Windows would drop.
names=$(awk -F'\t' '!/^#/ && $1 != "language" && !seen[$2]++ {
                      name = $2 ~ /^ | $/ ? "\"" $2 "\"" : $2
                      printf "%s%s", sep, name; sep = "|" }' \
          "$here/packaging/vlc-player-names.tsv")
{
  printf '\xFF\xFE'
  sed 's/$/\r/' <<TEXT | iconv -f UTF-8 -t UTF-16LE
; Tunecrier's settings, as the release ships them: they find VLC 2, 3 and 4,
; plain or with skins, in each of the 73 languages VLC speaks, by every
; name each VLC 3 release gives itself.
; The module's own defaults, for any key this file leaves out, are
; WinClass=QWidget and PlayerName=VLC media player: they find only an
; English VLC 2.
; Keep this file Unicode when you edit it (Notepad keeps it so): saved as
; ANSI, the names in scripts your Windows cannot show turn into "?".
[Main]
; 1: ask the host to enable Tunecrier when it loads; 0: wait to be enabled.
; @VLC-AutoEnable switches it, from the next load on.
AA=1
; Description tag while a title plays; {title} is the title
DescTag=[#SM{title}#SM]
; Line @vlc sends to the game server while a title plays
Say=:is now playing <i>{title}</i>#SM
; Description tag while nothing plays (shown as written)
DescNone=[Nothing playing]
; Line @vlc sends while nothing plays (sent as written)
SayNone=:is currently playing nothing.
; Window class of VLC's main window: QWidget in VLC 2, Qt5QWindowIcon or
; Qt5152QWindowIcon (and so on) in VLC 3 and Qt 6's in VLC 4,
; Qt*QWindowOwnDCIcon when Qt draws with OpenGL, SkinWindowClass with skins.
; | separates alternatives; * stands for any run of characters.
WinClass=QWidget|Qt*QWindowIcon|Qt*QWindowOwnDCIcon|SkinWindowClass
; How VLC names itself at the end of its window title, in each language
; it speaks; | separates names, and a name in double quotes keeps the
; blanks at its ends. Tunecrier only reads this key.
PlayerName=$names
; 1: a title in a script your Windows cannot show (Russian or Japanese on
; an English Windows, say) is written in Latin letters instead of "?";
; 0: as Windows shows it. Tunecrier only reads this key.
Romanize=1
TEXT
} > "$out.tmp"
mv "$out.tmp" "$out"
