// The characters of a UTF-16 text, and UTF-8 to and from UTF-16: VLC's
// tables are in UTF-8, a Windows UTF-8 code page (65001) writes it, and
// tests and hostsim set captions with it.
#pragma once

#include <string>
#include <string_view>

// One character of a UTF-16 text: its code point and the units it takes.
// A surrogate pair is one character of two units; a lone surrogate is a
// character of its own, of one unit.
struct utf16_character {
    char32_t code;
    std::size_t units;
};

inline utf16_character character_at(std::u16string_view s, std::size_t i)
{
    const char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF)
        return {0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00), 2};
    return {c, 1};
}

// One code point's UTF-8 bytes, appended.
inline void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    const int n = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    out += static_cast<char>((0xF00 >> n) | (c >> (6 * (n - 1))));
    for (int k = n - 2; k >= 0; --k)
        out += static_cast<char>(0x80 | (c >> (6 * k) & 0x3F));
}

// A UTF-16 text in UTF-8; a surrogate pair is one code point.
inline std::string utf8_of(std::u16string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const utf16_character c = character_at(s, i);
        append_utf8(out, c.code);
        i += c.units;
    }
    return out;
}

// One code point's UTF-16 units, appended: a surrogate pair beyond the
// Basic Multilingual Plane.
inline void append_utf16(std::u16string& out, char32_t c)
{
    if (c >= 0x10000) {
        out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        out += static_cast<char16_t>(c);
    }
}

// UTF-8 in UTF-16; a byte that begins no well-formed character is U+FFFD,
// as Windows reads it.
inline std::u16string utf16_of_utf8(std::string_view s)
{
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t want = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3
                                 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        std::size_t n = 1;
        while (want > 1 && n < want && i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80)
            ++n;
        if (want == 0 || n != want) {
            out += u'\uFFFD';
            i += n;
            continue;
        }
        char32_t c = want == 1 ? b : b & (0xFF >> (want + 1));
        for (std::size_t k = 1; k < want; ++k)
            c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += want;
        append_utf16(out, c);
    }
    return out;
}
