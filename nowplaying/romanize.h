// A title in a script the player's ANSI code page cannot show, written in
// Latin letters instead of question marks. Each character the code page
// holds stays as it is; a Greek or Cyrillic letter it lacks, whose letter
// without marks it holds, becomes that letter (Αθήνα stays Greek on
// Japanese Windows); any other is written in a standard romanization
// where its script has one:
//   Cyrillic               ICAO Doc 9303 (the passports' scheme): Moskva, Zhukov
//   Greek                  ELOT 743 / ISO 843 transcription: Athina, Evropi
//   hiragana and katakana  modified Hepburn, lower case: sakura; a long vowel doubled, raamen;
//                          the extended katakana of foreign words: yesu, fyuuchaa, kwarutetto
//   Hangul                 Revised Romanization of Korean, with its sound changes between
//                          syllables: jongno, silla, gachi, joko, sireo
//   Latin letters          without the mark the code page lacks: Lodz, oe for œ
// Letter case follows the source (Moskva, MOSKVA). Every other character
// (Han, Arabic, Hebrew, Thai, ...) is written as Windows converts a
// caption: a look-alike or "?"; one beyond the Basic Multilingual Plane,
// an emoji say, as one "?".
#pragma once

#include <optional>
#include <string_view>

#include "common/text.h"

// The title in the ANSI code page, romanized where the code page lacks a
// character: at most text_limit bytes, cut between characters, with every
// control character written as a blank.
text romanize(std::u16string_view title);
