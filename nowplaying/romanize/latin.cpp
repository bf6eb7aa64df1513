// Latin letters with marks: a letter the code page lacks drops its marks
// one at a time, the later first, until the code page holds it (Unicode's
// canonical decompositions, latin_tables.inc, made by
// scripts/romanize-tables.py).
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "common/code_page.h"
#include "nowplaying/romanize/scripts.h"

namespace {

#include "nowplaying/romanize/latin_tables.inc"

}  // namespace

std::optional<std::string> latin_letters(char32_t c)
{
    if (c >= 0x0300 && c <= 0x036F)
        return "";  // a combining mark on its own: the letter before it stays plain
    const auto* end = std::end(latin_rows);
    const auto* row = std::lower_bound(std::begin(latin_rows), end, c,
                                       [](const latin_row& r, char32_t code) { return r.code < code; });
    if (row == end || row->code != c)
        return std::nullopt;
    const std::size_t start = row == std::begin(latin_rows) ? 0 : (row - 1)->alternatives_end;
    const std::u16string_view letters(latin_text + start, row->letters_end - start);
    std::u16string_view alternatives(latin_text + row->letters_end, row->alternatives_end - row->letters_end);
    while (!alternatives.empty()) {
        const std::size_t bar = alternatives.find(u'|');
        if (std::optional<std::string> bytes = held_whole(alternatives.substr(0, bar)))
            return bytes;
        alternatives.remove_prefix(bar == std::u16string_view::npos ? alternatives.size() : bar + 1);
    }
    return std::string(letters.begin(), letters.end());  // ASCII
}

char16_t latin_upper(char16_t c)
{
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    // č ć đ ĺ ń ś š ŭ ź ž: each capital is the code point before it
    return std::u16string_view(u"\u010D\u0107\u0111\u013A\u0144\u015B\u0161\u016D\u017A\u017E").find(c) !=
                   std::u16string_view::npos
               ? c - 1
               : c;
}
