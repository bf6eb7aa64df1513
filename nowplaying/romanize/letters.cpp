#include "nowplaying/romanize/letters.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "common/code_page.h"
#include "common/utf8.h"

namespace {

#include "nowplaying/romanize/greek_tables.inc"

}  // namespace

std::vector<character> characters_of(std::u16string_view s)
{
    std::vector<character> out;
    for_each_ansi_character(s, [&](std::size_t i, utf16_character c, std::string_view bytes, bool held) {
        out.push_back({s.substr(i, c.units), c.code, held, std::string(bytes)});
        return true;
    });
    return out;
}

std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string in_case(std::string letters, bool capital, bool beside_a_capital)
{
    if (!capital || letters.empty())
        return letters;
    if (beside_a_capital)
        return upper(letters);
    letters[0] = upper(letters.substr(0, 1))[0];
    return letters;
}

char32_t cyrillic_small(char32_t c, bool& capital)
{
    capital = (c >= 0x0400 && c <= 0x042F) || c == 0x0490;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    if (c == 0x0490) return 0x0491;
    if ((c >= 0x0430 && c <= 0x045F) || c == 0x0491) return c;
    return 0;
}

char32_t greek_plain(char32_t c, bool& capital)
{
    capital = c >= 0x0391 && c <= 0x03A9;
    if (capital) return c + 0x20;
    if (c == 0x03C2) return 0x03C3;  // final sigma
    if ((c >= 0x03B1 && c <= 0x03C9) || c == 0x03CA || c == 0x03CB) return c;
    const auto* end = std::end(greek_rows);
    const auto* row = std::lower_bound(std::begin(greek_rows), end, c,
                                       [](const greek_row& r, char32_t code) { return r.code < code; });
    if (row == end || row->code != c)
        return 0;
    capital = row->capital;
    return row->plain;
}

bool is_capital_letter(const character* c)
{
    if (!c)
        return false;
    bool capital = false;
    if (cyrillic_small(c->code, capital) || greek_plain(c->code, capital))
        return capital;
    return c->code >= 'A' && c->code <= 'Z';
}

bool is_apostrophe(const character* c) { return c && (c->code == '\'' || c->code == 0x2019 || c->code == 0x02BC); }

namespace {

// A Greek letter without its marks, or a Cyrillic one without a mark of
// stress (ѐ, ѝ) or ё as е, where that is another letter; 0 for none. Ї, Ў,
// Ѓ and Ќ are letters of their own alphabets, not others with a mark.
char32_t base_letter(char32_t c)
{
    static constexpr std::pair<char16_t, char16_t> cyrillic[] = {
        {0x0400, 0x0415}, {0x0401, 0x0415}, {0x040D, 0x0418}, {0x0450, 0x0435}, {0x0451, 0x0435}, {0x045D, 0x0438},
    };
    for (const auto& [marked, base] : cyrillic)
        if (marked == c)
            return base;
    if (c < 0x0386 || (c >= 0x03B1 && c <= 0x03C9) || (c >= 0x0391 && c <= 0x03A9))
        return 0;  // not Greek, or a plain Greek letter
    bool capital = false;
    char32_t plain = greek_plain(c, capital);
    if (c == 0x03AA || c == 0x03AB) {
        plain = c + 0x20;  // a capital with a diaeresis
        capital = true;
    }
    if (plain == 0x03CA) plain = 0x03B9;  // iota without its diaeresis
    if (plain == 0x03CB) plain = 0x03C5;  // upsilon without its diaeresis
    if (plain == 0 || plain == c)
        return 0;
    return capital ? plain - 0x20 : plain;
}

}  // namespace

std::optional<std::string> held_base_letter(char32_t c)
{
    const char32_t base = base_letter(c);
    if (base == 0)
        return std::nullopt;
    const char16_t unit = static_cast<char16_t>(base);
    bool held = false;
    std::string bytes = to_ansi(std::u16string_view(&unit, 1), held);
    if (!held)
        return std::nullopt;
    return bytes;
}
