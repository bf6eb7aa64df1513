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
# first (apt-get remove them to undo), and runs VLC as the user nobody, as
# VLC refuses root, with a fresh HOME each run. It ends every process it
# starts by its id, and removes its files.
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
# The player, a virtual display to show it on and every locale, beside
# what the build needs.
scripts/setup.sh vlc vlc-l10n vlc-plugin-qt xvfb x11-utils xdotool locales-all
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
tagged_wav "$work/song.wav" Artist Title
chmod 644 "$work/song.wav"
song_title="Artist - Title"

# The virtual display, on a number no display uses.
for ((display = 90; display < 200; display++)); do
  [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] || break
done
step "starting a virtual display :$display"
Xvfb ":$display" -ac -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:$display
for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.2; done

# The caption of a VLC window, exactly, or nothing.
caption_of() {  # WINDOW
  LC_ALL=C.UTF-8 xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null |
    sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p' | sed 's/\\"/"/g; s/\\\\/\\/g'
}

# VLC in a language (its catalogue's folder; "en" for none), playing FILE
# or idle; prints its main window's caption once it shows the song (or,
# idle, once it has shown the same caption twice in a row), or what it
# showed last after 20 s.
vlc_caption() {  # FOLDER [FILE]
  local home shown= last= window= candidate i
  home=$(mktemp -d -p "$work")
  chown nobody "$home"
  setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all -- \
    env -i HOME="$home" DISPLAY="$DISPLAY" LANG=en_US.UTF-8 LANGUAGE="$1" PATH=/usr/bin:/bin \
    vlc -I qt --aout=dummy --no-video --no-qt-privacy-ask --qt-name-in-title ${2:+--loop "$2"} \
    >/dev/null 2>&1 &
  vlc_pid=$!
  for ((i = 0; i < 80; i++)); do
    sleep 0.25
    # VLC's main window is the one of its windows with a caption; Qt may
    # map a helper window without one first.
    if [[ -z $window ]]; then
      for candidate in $(xdotool search --pid "$vlc_pid" 2>/dev/null); do
        [[ -n $(caption_of "$candidate") ]] && { window=$candidate; break; }
      done
      [[ -n $window ]] || continue
    fi
    shown=$(caption_of "$window")
    if [[ -n ${2:-} ]]; then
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
# The locale that gives Wine the language's Windows code page: the
# language's own, where this machine has one; English (1252) elsewhere.
# Wine reads the script from the modifier (sr_RS@cyrillic is 1251,
# bs_BA@latin 1250) and knows no code page for a few languages whose
# Windows has none but Unicode: those run on UTF-8 (65001), as Hindi does.
locale_of() {  # LANGUAGE
  case $1 in
    el) echo el_GR.utf8; return ;;            # not el_CY, which Wine gives 1252
    sr) echo sr_RS.UTF-8@cyrillic; return ;;  # VLC's Serbian is Cyrillic
    bs) echo bs_BA.UTF-8@latin; return ;;
    az | uz) echo "${1}_${1^^}.UTF-8@latin"; return ;;
    brx | mai | ks_IN) echo hi_IN; return ;;
  esac
  local language=${1%%@*} modifier= base all
  [[ $1 == *@* ]] && modifier=@${1#*@}
  [[ $language == ku_IQ ]] && language=ckb_IQ  # Central Kurdish
  [[ $language == en ]] && language=en_US
  base=${language%%_*}
  all=$(locale -a)
  for pattern in "$language" "${base}_${base^^}" "${base}_[A-Z]*"; do
    for suffix in ".utf8$modifier" "$modifier"; do
      local found
      found=$(grep -xE "$pattern$suffix" <<<"$all" | head -n 1)
      [[ -n $found && $found == *_* ]] && { echo "$found"; return; }
    done
  done
  echo en_US.utf8
}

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
  playing[$language]=$(vlc_caption "$folder" "$work/song.wav")
  idle[$language]=$(vlc_caption "$folder")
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
    [[ $verdict == ok ]] || mismatches=$((mismatches + 1))
    printf '| %s | %s | "%s" | %s | %s | %s |\n' "$language" "$state" "$caption" \
      "$(readable "$tag" "${code_page[$language]}")" "${code_page[$language]} (${locale_for[$language]})" "$verdict"
  done
done
echo
echo "vlc-check: ${#languages[@]} languages, $mismatches mismatches"
((mismatches == 0))
