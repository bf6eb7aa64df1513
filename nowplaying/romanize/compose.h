// Unicode's canonical composition (NFC) for the letters of the Latin,
// Greek and Cyrillic scripts and for kana and Hangul, and which characters
// are combining marks (unicode_tables.inc, made by
// scripts/romanize-tables.py from Python's unicodedata).
#pragma once

#include <string>
#include <string_view>

// The text in its composed form: each character decomposed, the combining
// marks after a letter in their canonical order, and every pair that
// composes composed ("e", U+0302, U+0301 is "ế"; か and U+3099 are "が").
// Characters outside those scripts stay as they are.
std::u16string composed(std::u16string_view text);

// The start of a title that can reach a writer of `most` bytes: as many
// letters as could write that many bytes (a letter writes one byte at the
// least, and three Hangul jamo make one syllable), each with at most 30
// combining marks after it, as Unicode's stream-safe text has; the marks
// past those are dropped. So no title costs more than what can be written
// of it, however long it is or however many marks a letter carries.
std::u16string writable_start(std::u16string_view title, std::size_t most);

// Whether c is a combining mark (general category M): an accent, a tone,
// a vowel sign, which belongs to the letter before it.
bool is_combining_mark(char32_t c);
