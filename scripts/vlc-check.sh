#!/usr/bin/env bash
# Checks the module against the real VLC, Debian's VLC 3 with its Qt
# interface, in every language of its catalogues, under a virtual display:
#  - reads the main window's caption (_NET_WM_NAME) while a short tagged
#    file plays ("Artist - Title - <name>") and while VLC is idle ("<name>"),
#    and compares each with packaging/vlc-player-names.tsv;
#  - plays each real caption through hostsim and the 32-bit DLL under Wine,
#    with the release's settings file, on that language's Windows code page
#    (Wine takes it from LANG): the tag must show "Artist - Title", or
#    "[Nothing playing]" while VLC is idle;
#  - prints a table and exits non-zero on a mismatch.
# Run it as root: it installs Debian's vlc, vlc-l10n and vlc-plugin-qt, a
# virtual display (xvfb, x11-utils, xdotool) and locales-all, saying so
# first, and lists every package that brought in (theirs too) in
# build/vlc-check/installed-packages, with the one command that removes
# them all. It runs VLC as the user nobody, as VLC refuses root, with a
# fresh HOME each run, waits for the virtual display to take connections,
# and for each caption as long as VLC runs (a VLC that exits is started
# again, twice at the most, and else its reason is reported); each VLC's
# error output is kept in build/vlc-check/logs. It ends every process it starts by its
# id, and removes its other files.
#
# Not part of scripts/test.sh: it installs a player and takes minutes. Run
# it when Debian ships a new VLC, and before a release
# (docs/working-on-it.md).
#   scripts/vlc-check.sh [LANGUAGE...]   (default: every catalogue, and English)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [[ $(id -u) -ne 0 ]]; then
  echo "vlc-check.sh: run it as root: it installs Debian's VLC and runs it as the user nobody" >&2
  exit 1
fi
started=$(date +%s)
# The player, a virtual display to show it on and every locale, beside
# what the build needs. Every package this brings in is listed, with those
# of earlier runs, so that one command removes them all.
keep=build/vlc-check
mkdir -p "$keep"
installed() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' | awk '$1 == "ii" { print $2 }' | sort; }
installed >"$keep/before"
scripts/setup.sh vlc vlc-l10n vlc-plugin-qt xvfb x11-utils xdotool locales-all
installed | comm -13 "$keep/before" - >"$keep/new"
touch "$keep/installed-packages"
sort -u "$keep/installed-packages" "$keep/new" -o "$keep/installed-packages"
rm -f "$keep/before" "$keep/new"
undo() {
  [[ -s $keep/installed-packages ]] || return 0
  echo "vlc-check: to remove the $(wc -l <"$keep/installed-packages") packages its runs installed (see $keep/installed-packages):"
  echo "  apt-get purge $(tr '\n' ' ' <"$keep/installed-packages")"
}
undo >&2
source scripts/steps.sh

scripts/wine-prefix.sh --check
step "building win32: Tunecrier.dll, furn2.dll, hostsim.exe"
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target hostsim -j "$(nproc)" >&2
run scripts/wine-prefix.sh

work=$(mktemp -d)
chmod 755 "$work"
xvfb=
vlc_pid=
finish() {
  [[ -n $vlc_pid ]] && { kill "$vlc_pid"; wait "$vlc_pid"; } 2>/dev/null
  [[ -n $xvfb ]] && { kill "$xvfb"; wait "$xvfb"; } 2>/dev/null
  vlc_pid= xvfb=
  rm -rf "$work"
}
trap finish EXIT
trap 'trap - INT TERM; finish; stop_running' INT TERM  # stop_running (steps.sh) ends a hostsim that runs

# A minute of silence as a WAV file, with a RIFF INFO list that names its
# artist and title, which VLC reads through TagLib.
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 24 & 255)))"; }
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
info_item() {  # ID TEXT: an INFO item, its text NUL-ended and padded to an even size
  printf '%s' "$1"
  le32 $((${#2} + 1))
  printf '%s\0' "$2"
  (((${#2} + 1) % 2)) && printf '\0'
  return 0
}
tagged_wav() {  # FILE ARTIST TITLE
  local rate=8000 data=$((8000 * 60)) info="$work/info"
  { printf 'INFO'; info_item IART "$2"; info_item INAM "$3"; } >"$info"
  local info_size
  info_size=$(stat -c %s "$info")
  {
    printf 'RIFF'; le32 $((4 + 8 + 16 + 8 + info_size + 8 + data)); printf 'WAVE'
    printf 'fmt '; le32 16; le16 1; le16 1; le32 $rate; le32 $rate; le16 1; le16 8
    printf 'LIST'; le32 "$info_size"; cat "$info"
    printf 'data'; le32 $data; head -c $data /dev/zero | tr '\0' '\200'
  } >"$1"
}
rm -rf "$keep/logs"
mkdir -p "$keep/logs"
tagged_wav "$work/song.wav" Artist Title
chmod 644 "$work/song.wav"
song_title="Artist - Title"

# The virtual display, on a number no display uses.
for ((display = 90; display < 200; display++)); do
  [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] || break
done
step "starting a virtual display :$display"
Xvfb ":$display" -ac -nolisten tcp -screen 0 1024x768x24 >"$keep/logs/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=:$display
# Whether the display takes connections, waiting up to 30 s: a VLC started
# before it does dies at once ("could not connect to display").
display_ready() {
  local i
  for ((i = 0; i < 300; i++)); do
    xdpyinfo >/dev/null 2>&1 && return 0
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  echo "vlc-check: the virtual display :$display takes no connections (its log: $keep/logs/xvfb.log)" >&2
  return 1
}
display_ready || exit 1

# The caption of a VLC window, exactly, or nothing.
caption_of() {  # WINDOW
  LC_ALL=C.UTF-8 xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null |
    sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p' | sed 's/\\"/"/g; s/\\\\/\\/g'
}

# VLC in a language (its catalogue's folder; "en" for none), playing FILE
# or idle, its error output in LOG; prints its main window's caption once
# it shows the song (or, idle, once it has shown the same caption twice in
# a row), waiting as long as VLC runs, 90 s at the most. Returns 1, with
# the caption it showed last, when VLC exited first.
vlc_run() {  # FOLDER LOG [FILE]
  local home shown= last= window= candidate i
  home=$(mktemp -d -p "$work")
  chown nobody "$home"
  display_ready || return 1
  # No session bus: VLC would start dbus-launch, which asks the display
  # for one, beside VLC's own connection.
  setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all -- \
    env -i HOME="$home" DISPLAY="$DISPLAY" LANG=en_US.UTF-8 LANGUAGE="$1" PATH=/usr/bin:/bin \
    DBUS_SESSION_BUS_ADDRESS=disabled: \
    vlc -I qt --aout=dummy --no-video --no-qt-privacy-ask --qt-name-in-title ${3:+--loop "$3"} \
    >/dev/null 2>"$2" &
  vlc_pid=$!
  local exited=0
  for ((i = 0; i < 360; i++)); do
    sleep 0.25
    kill -0 "$vlc_pid" 2>/dev/null || { exited=1; break; }
    # VLC's main window is the one of its windows with a caption; Qt may
    # map a helper window without one first.
    if [[ -z $window ]]; then
      for candidate in $(xdotool search --pid "$vlc_pid" 2>/dev/null); do
        [[ -n $(caption_of "$candidate") ]] && { window=$candidate; break; }
      done
      [[ -n $window ]] || continue
    fi
    shown=$(caption_of "$window")
    if [[ -n ${3:-} ]]; then
      [[ $shown == "$song_title - "* ]] && break
    else
      [[ -n $shown && $shown == "$last" ]] && break
    fi
    last=$shown
  done
  kill "$vlc_pid" 2>/dev/null
  wait "$vlc_pid" 2>/dev/null || true
  vlc_pid=
  printf '%s\n' "$shown"
  return $exited
}

# The same, with VLC started again where it exited before showing its
# caption: on a busy machine about one start in 40 fails to connect to the
# display, which takes connections all the same ("could not connect to
# display"), so it is started twice more at the most, a second apart.
# Where it exits every time, the caption is why, from its error output.
vlc_caption() {  # FOLDER STATE [FILE]
  local log=$keep/logs/$1-$2.log caption try
  for try in 1 2 3; do
    caption=$(vlc_run "$1" "$log" ${3:+"$3"}) && { printf '%s\n' "$caption"; return; }
    ((try < 3)) || break
    echo "vlc-check: VLC in $1 ($2) exited before showing its caption; starting it again" >&2
    mv "$log" "$log.$try"
    sleep 1
  done
  printf '(VLC exited: %s)\n' "$(grep -v '^$' "$log" | tail -n 1)"
}

version=$(dpkg-query -W -f='${Version}' vlc | sed 's/-.*//')
table=packaging/vlc-player-names.tsv
releases=$(grep -v '^#' "$table" | awk -F'\t' 'NR > 1 { print $3 }' | tr ' ' '\n' | sort -uV)
compared=$version
grep -qx "$version" <<<"$releases" || compared=$(tail -n 1 <<<"$releases")
# VLC's name in a language, for the release compared: its row, or the
# English name where the language has none for that release.
expected_name() {  # LANGUAGE
  awk -F'\t' -v l="$1" -v r="$compared" '!/^#/ && $1 == l && (" " $3 " ") ~ (" " r " ") { print $2; exit }' "$table" |
    grep . || echo "VLC media player"
}
# A catalogue's folder, from the table's language.
folder_of() { case $1 in as_IN) echo as ;; bn_BD) echo bn ;; *) echo "$1" ;; esac; }
# The ANSI code page Windows gives a language (its locale's default,
# LOCALE_IDEFAULTANSICODEPAGE, as Wine 8's tables give it, but Kazakh's,
# which Windows gives 1251 and Wine none). A language Windows writes in
# Unicode alone runs on Windows' UTF-8 (65001), as on a Windows with the
# "Use Unicode UTF-8" setting; one Windows does not know (ach, an, ie, sm)
# is written in Latin letters, and runs on 1252.
windows_code_page() {  # LANGUAGE
  case $1 in
    cs | hr | hu | pl | ro | sk | sl | sq | bs) echo 1250 ;;
    be | bg | kk | ky | mk | mn | ru | sr | tt | uk) echo 1251 ;;
    el) echo 1253 ;;
    az | tr | uz) echo 1254 ;;
    he) echo 1255 ;;
    ar | fa | ku_IQ | ug) echo 1256 ;;
    et | lt | lv) echo 1257 ;;
    vi) echo 1258 ;;
    th) echo 874 ;;
    ja) echo 932 ;;
    zh_CN) echo 936 ;;
    ko) echo 949 ;;
    zh_TW) echo 950 ;;
    am | am_ET | as_IN | ast | bn_BD | bn_IN | brx | cgg | eo | fur | gu | hi | hy | ka | kab | km | kn | ks_IN | \
      lg | lo | mai | ml | mr | my | ne | or_IN | pa | ps | sc | si | ta | te) echo 65001 ;;
    *) echo 1252 ;;
  esac
}
# A locale from which Wine takes that code page (Wine reads it from LANG).
locale_of_code_page() {  # CODE_PAGE
  case $1 in
    1250) echo cs_CZ.UTF-8 ;; 1251) echo ru_RU.UTF-8 ;; 1253) echo el_GR.UTF-8 ;; 1254) echo tr_TR.UTF-8 ;;
    1255) echo he_IL.UTF-8 ;; 1256) echo ar_EG.UTF-8 ;; 1257) echo lt_LT.UTF-8 ;; 1258) echo vi_VN.UTF-8 ;;
    874) echo th_TH.UTF-8 ;; 932) echo ja_JP.UTF-8 ;; 936) echo zh_CN.UTF-8 ;; 949) echo ko_KR.UTF-8 ;;
    950) echo zh_TW.UTF-8 ;; 65001) echo hi_IN.UTF-8 ;; *) echo en_US.UTF-8 ;;
  esac
}
locale_of() { locale_of_code_page "$(windows_code_page "$1")"; }

if (($#)); then
  languages=("$@")
else
  mapfile -t languages < <(grep -v '^#' "$table" | awk -F'\t' 'NR > 1 { print $1 }' | awk '!seen[$0]++')
fi
step "reading VLC $version's captions in ${#languages[@]} languages (names compared with $compared's)"
declare -A playing idle
for language in "${languages[@]}"; do
  folder=$(folder_of "$language")
  [[ $language == en || -f /usr/share/locale/$folder/LC_MESSAGES/vlc.mo ]] ||
    echo "vlc-check: VLC $version has no catalogue for $language" >&2
  playing[$language]=$(vlc_caption "$folder" playing "$work/song.wav")
  idle[$language]=$(vlc_caption "$folder" idle)
done

# A caption as a hostsim line holds it: a backslash doubled.
escaped() { printf '%s' "${1//\\/\\\\}"; }

# Each locale's captions through hostsim, in one run.
step "playing the real captions through build/win32/Tunecrier.dll under Wine"
declare -A locale_for code_page tag_playing tag_idle
for language in "${languages[@]}"; do locale_for[$language]=$(locale_of "$language"); done
for locale in $(printf '%s\n' "${locale_for[@]}" | sort -u); do
  script=$work/session.hostsim
  group=()
  {
    echo "load"
    echo "enable"
    echo "player-class Qt5QWindowIcon"
    echo "code-page"
    for language in "${languages[@]}"; do
      [[ ${locale_for[$language]} == "$locale" ]] || continue
      group+=("$language")
      printf 'player %s\ntick 6000\nplayer %s\ntick 6000\n' "$(escaped "${playing[$language]:-(none)}")" \
        "$(escaped "${idle[$language]:-(none)}")"
    done
    echo "unload"
  } >"$script"
  play() { (cd build/win32 && LANG=$locale LC_ALL=$locale wine ./hostsim.exe --settings "$root/packaging/ROVIriv.ini" "$script" 2>/dev/null | tr -d '\r'); }
  run play >"$work/transcript"
  page=$(sed -n 's/^  code page //p' "$work/transcript")
  mapfile -t tags < <(awk '/^> tick/ { getline; sub(/^  desctag_set #1: /, ""); print }' "$work/transcript")
  for ((i = 0; i < ${#group[@]}; i++)); do
    code_page[${group[i]}]=$page
    tag_playing[${group[i]}]=${tags[2 * i]:-}
    tag_idle[${group[i]}]=${tags[2 * i + 1]:-}
  done
done

# A tag's bytes, shown in UTF-8: hostsim writes bytes of 0x80 and above
# as \xHH, in the ANSI code page.
readable() {  # TAG CODE_PAGE
  local bytes
  bytes=$(printf '%b' "$1")
  [[ $2 == 65001 ]] && { printf '%s' "$bytes"; return; }
  printf '%s' "$bytes" | iconv -f "CP$2" -t UTF-8 2>/dev/null || printf '%s' "$1"
}

mismatches=0
echo "VLC $version (Debian), names compared with the table's for $compared; hostsim with packaging/ROVIriv.ini."
echo
echo "| language | state | real caption | tag | code page | |"
echo "|---|---|---|---|---|---|"
for language in "${languages[@]}"; do
  name=$(expected_name "$language")
  for state in playing idle; do
    if [[ $state == playing ]]; then
      caption=${playing[$language]} want_caption="$song_title - $name" tag=${tag_playing[$language]}
      want_tag="[#SM$song_title#SM]"
    else
      caption=${idle[$language]} want_caption=$name tag=${tag_idle[$language]} want_tag="[Nothing playing]"
    fi
    verdict=ok
    [[ $caption == "$want_caption" ]] || verdict="MISMATCH: the table has \"$want_caption\""
    [[ $tag == "$want_tag" ]] || verdict="${verdict/#ok/MISMATCH:} the tag should be $want_tag"
    want_page=$(windows_code_page "$language")
    [[ ${code_page[$language]} == "$want_page" ]] ||
      verdict="${verdict/#ok/MISMATCH:} Wine ran code page ${code_page[$language]}, not Windows' $want_page"
    [[ $verdict == ok ]] || mismatches=$((mismatches + 1))
    printf '| %s | %s | "%s" | %s | %s | %s |\n' "$language" "$state" "$caption" \
      "$(readable "$tag" "${code_page[$language]}")" "${code_page[$language]} (${locale_for[$language]})" "$verdict"
  done
done
echo
echo "vlc-check: ${#languages[@]} languages, $mismatches mismatches, in $(($(date +%s) - started)) s"
undo
((mismatches == 0))
