// A title in a script the player's ANSI code page cannot show, written in
// Latin letters instead of question marks. Each character the code page
// holds stays as it is; a Greek or Cyrillic letter it lacks, whose letter
// without marks it holds, becomes that letter (Αθήνα stays Greek on
// Japanese Windows); any other is written by its writing system's own
// standard where the module knows one, each in its own file beside its
// tables (nowplaying/romanize/: latin, greek, cyrillic with its national
// systems, kana, hangul). Letter case follows the source (Moskva,
// MOSKVA). Every other character (Han, Arabic, Hebrew, Thai, ...) is
// written as Windows converts a caption: a look-alike or "?"; one beyond
// the Basic Multilingual Plane, an emoji say, as one "?".
#pragma once

#include <optional>
#include <string_view>

#include "common/text.h"

// The title in the ANSI code page, brought to its composed form first (a
// title made on another system often arrives decomposed: a letter, then
// its marks), and romanized where the code page lacks a character: at most
// `most` bytes, cut between whole letters, each with its marks, and every
// control character written as a blank.
text romanize(std::u16string_view title, std::size_t most = text_limit);
