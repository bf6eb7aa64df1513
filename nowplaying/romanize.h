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

// The title cut from a caption, romanized: ansi_caption is the caption as
// the ANSI read gave it, title_size the length in bytes of the title at
// its start, wide_caption the same caption as the Unicode read gives it.
// A caption the code page holds whole gives the ANSI title unchanged.
// Nothing when the two reads are not of the same caption (it changed in
// between, or one read was cut): the caller keeps the ANSI title.
std::optional<text> romanized_title(std::string_view ansi_caption, std::size_t title_size,
                                    std::u16string_view wide_caption);
