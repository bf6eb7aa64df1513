// What the fuzzers check of a text the module passes on.
#pragma once

#include "common/code_page.h"
#include "common/text.h"

// Whether the text ends between two characters of the ANSI code page: no
// double-byte or UTF-8 letter cut in half.
inline bool ends_between_characters(const text& s)
{
    std::size_t i = 0;
    while (i < s.size())
        i += character_size(s, i);
    return i == s.size();
}
