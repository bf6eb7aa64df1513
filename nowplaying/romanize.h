// A title in a script the player's ANSI code page cannot show, written in
// Latin letters instead of question marks. Each character the code page
// holds stays as it is; one it lacks is written in a standard
// romanization where its script has one:
//   Cyrillic               ICAO Doc 9303 (the passports' scheme): Moskva, Zhukov
//   Greek                  ELOT 743 / ISO 843 transcription: Athina, Evropi
//   hiragana and katakana  modified Hepburn, lower case: sakura; a long vowel doubled, raamen
//   Hangul                 Revised Romanization of Korean: sarang, hangugeo
//   Latin letters          without the mark the code page lacks: Lodz, oe for œ
// Letter case follows the source (Moskva, MOSKVA). Every other character
// (Han, Arabic, Hebrew, Thai, emoji, ...) is written as Windows converts a
// caption: a look-alike or "?".
#pragma once

#include <optional>
#include <string_view>

#include "common/text.h"

// The title in the ANSI code page, romanized where the code page lacks a
// character: at most window_text_limit bytes (254, what a caption read
// holds), cut between characters, with
// every control character written as a blank.
text romanize(std::u16string_view title);

// The title cut from a caption, romanized: ansi_caption is the caption as
// the ANSI read gave it, title_size the length in bytes of the title at
// its start, wide_caption the same caption as the Unicode read gives it.
// A caption the code page holds whole gives the ANSI title unchanged.
// Nothing when the two reads are not of the same caption (it changed in
// between, or one read was cut): the caller keeps the ANSI title.
std::optional<text> romanized_title(std::string_view ansi_caption, std::size_t title_size,
                                    std::u16string_view wide_caption);
