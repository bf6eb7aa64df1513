// A stand-in for the system's ANSI code page where there is none: code
// page 1252 (western European, the default) or 1251 (Cyrillic), UTF-8
// (65001, which holds every character), or a model of 932, the double-byte code page of Japanese Windows, that knows
// its plain ASCII, its kana and long-vowel mark, its Greek and Russian
// letters, and gives every other double-byte letter a Han character of its
// own. Where the code page
// lacks a character, Windows may give a look-alike; the stand-in gives
// "?".
#include <vector>

#include "common/code_page.h"
#include "common/code_page_standin.h"
#include "common/cp1252.h"

namespace {

unsigned current = 1252;

constexpr char16_t cp1251_high[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0 to 0xFF: the Russian alphabet, capitals then small letters.
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F,
};

// A single-byte code page's byte 0x80 + i is table[i].
char16_t single_byte(unsigned char b)
{
    if (b < 0x80)
        return b;
    if (current == 1251)
        return cp1251_high[b - 0x80];
    return b <= 0x9F ? cp1252_high[b - 0x80] : char16_t{b};
}

// Every other double-byte letter of code page 932 (a lead byte, then a
// trail byte 0x40 to 0xFC but 0x7F) stands here for a Han character of
// its own, from U+4E00 on: not Windows' table, but like it, each letter
// round-trips through Unicode.
constexpr unsigned han_base = 0x4E00;
constexpr unsigned trails = 0xFC - 0x40 + 1;
constexpr unsigned han_count = 60 * trails;  // 31 lead bytes 0x81-0x9F and 29 0xE0-0xFC

unsigned lead_index(unsigned char lead) { return lead <= 0x9F ? lead - 0x81 : 31 + (lead - 0xE0); }

// A letter of code page 932 that the stand-in knows by its real bytes.
struct letter_932 {
    char16_t unit;
    unsigned pair;
};

// Code page 932's kana, long-vowel mark, Greek and Russian letters, in
// Windows' own places. Its trail bytes skip 0x7F.
const std::vector<letter_932>& letters_932()
{
    static const std::vector<letter_932> letters = [] {
        std::vector<letter_932> out;
        auto run = [&](char16_t first, char16_t last, unsigned pair) {
            for (char16_t u = first; u <= last; ++u, ++pair) {
                if ((pair & 0xFF) == 0x7F)
                    ++pair;
                out.push_back({u, pair});
            }
        };
        run(0x3041, 0x3093, 0x829F);  // hiragana
        run(0x30A1, 0x30F6, 0x8340);  // katakana
        out.push_back({0x30FC, 0x815B});
        run(0x0391, 0x03A1, 0x839F);  // Greek capitals, Alpha to Rho
        run(0x03A3, 0x03A9, 0x83B0);  // Sigma to Omega
        run(0x03B1, 0x03C1, 0x83BF);  // small alpha to rho
        run(0x03C3, 0x03C9, 0x83D0);  // sigma to omega; no final sigma
        run(0x0410, 0x0415, 0x8440);  // Russian capitals, A to Ye
        out.push_back({0x0401, 0x8446});  // Yo
        run(0x0416, 0x042F, 0x8447);  // Zhe to Ya
        run(0x0430, 0x0435, 0x8470);  // small a to ye
        out.push_back({0x0451, 0x8476});  // yo
        run(0x0436, 0x044F, 0x8477);  // zhe to ya
        return out;
    }();
    return letters;
}

// Code page 932's two bytes for a letter it holds, or a stand-in Han
// character; 0 for none.
unsigned kana_932(char16_t u)
{
    for (const letter_932& l : letters_932())
        if (l.unit == u)
            return l.pair;
    if (u >= han_base && u < han_base + han_count) {
        const unsigned index = u - han_base, lead = index / trails, trail = 0x40 + index % trails;
        if (trail == 0x7F)
            return 0;
        return (lead < 31 ? 0x81 + lead : 0xE0 + (lead - 31)) << 8 | trail;
    }
    return 0;
}

char16_t from_932(unsigned char lead, unsigned char trail)
{
    const unsigned pair = lead << 8 | trail;
    for (const letter_932& l : letters_932())
        if (l.pair == pair)
            return l.unit;
    if (trail < 0x40 || trail > 0xFC || trail == 0x7F)
        return u'?';
    return static_cast<char16_t>(han_base + lead_index(lead) * trails + (trail - 0x40));
}

// A code point in UTF-8.
std::string utf8_of(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// UTF-8 as UTF-16; a byte that begins no well-formed character is U+FFFD,
// as Windows reads it.
std::u16string utf16_of_utf8(std::string_view s)
{
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = character_size(s, i);
        const std::size_t want = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        if (n != want || (b >= 0x80 && n == 1)) {
            out += u'\uFFFD';
            i += n;
            continue;
        }
        char32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
        for (std::size_t k = 1; k < n; ++k)
            c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace

void standin_set_code_page(unsigned code_page) { current = code_page; }

unsigned standin_code_page() { return current; }

bool ansi_is_utf8() { return current == 65001; }

bool is_lead_byte(unsigned char b)
{
    // Shift JIS: a lead byte is 0x81 to 0x9F or 0xE0 to 0xFC.
    return current == 932 && ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC));
}

std::string to_ansi(std::u16string_view one_character, bool& held)
{
    held = false;
    if (one_character.size() == 2 && current == 65001) {
        held = true;
        return utf8_of(0x10000 + ((one_character[0] - 0xD800) << 10) + (one_character[1] - 0xDC00));
    }
    if (one_character.size() != 1)
        return "?";  // a surrogate pair: beyond every other code page modelled here
    const char16_t u = one_character[0];
    if (u < 0x80) {
        held = true;
        return std::string(1, static_cast<char>(u));
    }
    if (current == 65001) {  // UTF-8 holds every character
        held = true;
        return utf8_of(u);
    }
    if (current == 932) {
        const unsigned pair = kana_932(u);
        held = pair != 0;
        return held ? std::string{static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)} : "?";
    }
    for (unsigned b = 0x80; b <= 0xFF; ++b) {
        if (single_byte(static_cast<unsigned char>(b)) == u) {
            held = true;
            return std::string(1, static_cast<char>(b));
        }
    }
    return "?";
}

std::u16string to_wide(std::string_view ansi)
{
    std::u16string out;
    if (current == 65001)
        return utf16_of_utf8(ansi);
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        const auto b = static_cast<unsigned char>(ansi[i]);
        if (current != 932)
            out += single_byte(b);
        else if (b < 0x80)
            out += b;
        else if (is_lead_byte(b) && i + 1 < ansi.size())
            out += from_932(b, static_cast<unsigned char>(ansi[++i]));
        else
            out += u'?';
    }
    return out;
}
