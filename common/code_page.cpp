#include "common/code_page.h"

#include "common/utf8.h"

namespace {

// The text in the code page, character by character; `all_held` tells
// whether the code page held every character.
std::string converted(std::u16string_view wide, bool& all_held)
{
    std::string out;
    all_held = true;
    out.reserve(wide.size());
    for_each_ansi_character(wide, [&](std::size_t, utf16_character, std::string_view bytes, bool held) {
        out += bytes;
        all_held = all_held && held;
        return true;
    });
    return out;
}

}  // namespace

std::string to_ansi_text(std::u16string_view wide)
{
    bool all_held = false;
    return converted(wide, all_held);
}

std::optional<std::string> held_whole(std::u16string_view wide)
{
    bool all_held = false;
    std::string out = converted(wide, all_held);
    if (!all_held)
        return std::nullopt;
    return out;
}

std::size_t character_size(std::string_view s, std::size_t at)
{
    const auto first = static_cast<unsigned char>(s[at]);
    if (first < 0x80)
        return 1;
    if (!ansi_is_utf8())
        return is_lead_byte(first) && at + 1 < s.size() ? 2 : 1;
    const std::size_t size = first >= 0xF0 && first <= 0xF4 ? 4 : first >= 0xE0 && first <= 0xEF ? 3
                             : first >= 0xC2 && first <= 0xDF ? 2 : 1;
    std::size_t n = 1;
    while (n < size && at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

std::size_t find_whole(std::string_view s, std::string_view needle, std::size_t from)
{
    for (std::size_t at = 0; at + needle.size() <= s.size(); at += character_size(s, at))
        if (at >= from && s.compare(at, needle.size(), needle) == 0)
            return at;
    return std::string_view::npos;
}
