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

// UTF-8 in UTF-16. Where the bytes are not well-formed UTF-8, each maximal
// part of them that begins a well-formed character, or else each byte, is
// one U+FFFD (Unicode's practice for a decoder, which Windows follows): an
// overlong form ("\xC0\x80", "\xE0\x80\x80"), a surrogate ("\xED\xA0\x80")
// and a code point past U+10FFFF never come out as themselves.
inline std::u16string utf16_of_utf8(std::string_view s)
{
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out += b;
            ++i;
            continue;
        }
        // How many continuation bytes the lead byte wants, and the range
        // its first one must be in (which rules out overlong forms,
        // surrogates and code points past U+10FFFF).
        std::size_t want = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            want = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            want = 2;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            want = 3;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        }
        char32_t c = want == 1 ? b & 0x1F : want == 2 ? b & 0x0F : b & 0x07;
        std::size_t n = 1;
        while (n <= want && i + n < s.size()) {
            const auto next = static_cast<unsigned char>(s[i + n]);
            if (next < low || next > high)
                break;
            c = c << 6 | (next & 0x3F);
            low = 0x80;
            high = 0xBF;
            ++n;
        }
        i += n;
        if (want == 0 || n != want + 1)
            out += u'\uFFFD';
        else
            append_utf16(out, c);
    }
    return out;
}
