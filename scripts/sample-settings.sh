#!/usr/bin/env bash
# Writes the release's sample settings file (default packaging/ROVIriv.ini):
# the module's own texts, AA on, VLC's main window classes as WinClass
# (taken from nowplaying/vlc_names.h, where the module keeps them; for a
# window of VLC's program the module knows them anyway), and Romanize on,
# as the module's own default is. It lists no PlayerName: the module knows
# every name VLC gives itself, for a window of VLC's program. Saved as UTF-16LE with its byte-order mark and
# CR LF line ends, the one encoding that Windows' profile functions read
# right whatever the player's code page is, and the one in which the
# module matches names in scripts no ANSI code page holds, should a player
# add one. Run it again after changing the classes; a test compares the
# two.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/packaging/ROVIriv.ini}
classes=$(sed -n 's/^constexpr std::string_view vlc_window_classes = "\(.*\)";$/\1/p' "$here/nowplaying/vlc_names.h")
[[ -n $classes ]] || { echo "sample-settings.sh: no vlc_window_classes in nowplaying/vlc_names.h" >&2; exit 1; }
{
  printf '\xFF\xFE'
  sed 's/$/\r/' <<TEXT | iconv -f UTF-8 -t UTF-16LE
; Tunecrier's settings. Tunecrier needs no settings file: by itself it finds
; VLC 2, 3 and 4, plain or with skins, in every language VLC speaks, and
; writes a title in a script your Windows cannot show in Latin letters.
; This file asks the client to turn Tunecrier on at every start (AA=1),
; and says what each key does. For a key it leaves out, Tunecrier takes
; its own default: AA=0, WinClass=QWidget, Romanize=1.
; Keep this file Unicode when you edit it (Notepad keeps it so).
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
; Window classes of VLC's main window: QWidget in VLC 2, Qt5QWindowIcon or
; Qt5152QWindowIcon (and so on) in VLC 3 and Qt 6's in VLC 4,
; Qt*QWindowOwnDCIcon when Qt draws with OpenGL, SkinWindowClass with skins.
; Tunecrier knows them all for a window of VLC's own program (vlc.exe),
; whatever this line says. A class here counts for a window of any
; program, and alone decides where Windows does not say which program a
; window belongs to (a VLC run by another Windows user, say).
; | separates alternatives; * stands for any run of characters.
WinClass=$classes
; Tunecrier knows every name VLC gives itself, in every language, for a
; window of VLC's own program (vlc.exe): nothing to list here. PlayerName
; adds names, for windows of any program, | between them: a VLC run under
; another program name, say, or by another Windows user, whose window
; Windows may not say is VLC's. Tunecrier only reads this key.
;PlayerName=VLC media player
; 1 (Tunecrier's own default): a title in a script your Windows cannot
; show (Russian or Japanese on an English Windows, say) is written in
; Latin letters instead of "?"; only the letters your Windows lacks
; change. 0: as Windows shows it. Tunecrier only reads this key.
Romanize=1
TEXT
} > "$out.tmp"
mv "$out.tmp" "$out"
