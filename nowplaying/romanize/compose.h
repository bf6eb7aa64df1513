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

// Whether c is a combining mark (general category M): an accent, a tone,
// a vowel sign, which belongs to the letter before it.
bool is_combining_mark(char32_t c);
