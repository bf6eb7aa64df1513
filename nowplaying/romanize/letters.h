// What every writing system's romanization leans on: a title's characters
// with how the code page writes each, the writer (common/cut.h), letter case,
// and the facts of which letters are Cyrillic or Greek and what a letter
// is without its marks. Below every script: it calls none of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cut.h"
#include "common/text.h"

// One character of the title: its UTF-16 units, its code point, and how
// the code page writes it.
struct character {
    std::u16string_view units;
    char32_t code;
    bool held;         // the code page holds it
    std::string ansi;  // as the code page writes it (its bytes, a look-alike or "?")
};

std::vector<character> characters_of(std::u16string_view s);

// The character at i, or null past either end.
inline const character* at(const std::vector<character>& cs, std::size_t i)
{
    return i < cs.size() ? &cs[i] : nullptr;
}


// ASCII letters in capitals.
std::string upper(std::string s);

// A capital's letters: all capitals beside another capital (MOSKVA,
// ZHUK), else only the first (Zhukov).
std::string in_case(std::string letters, bool capital, bool beside_a_capital);

// The small letter of a Cyrillic letter, 0 for no Cyrillic letter; whether
// it is a capital.
char32_t cyrillic_small(char32_t c, bool& capital);

// The plain small letter of a Greek letter (accents and breathings
// dropped, a diaeresis kept), 0 for no Greek letter; whether it is a
// capital.
char32_t greek_plain(char32_t c, bool& capital);

// Whether c is a capital letter: Latin, Cyrillic or Greek.
bool is_capital_letter(const character* c);

// An apostrophe, as titles write one: ', ’ or ʼ.
bool is_apostrophe(const character* c);

// A Greek letter without its marks (accents, breathings, a diaeresis), or
// a Cyrillic one without its mark of stress (ѐ, ѝ; ё as е), where that is
// another letter and the code page holds it: its bytes; nothing
// otherwise. So a word stays in its script (Αθήνα stays Greek on Japanese
// Windows).
std::optional<std::string> held_base_letter(char32_t c);
