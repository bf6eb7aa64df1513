// A stand-in for the system's ANSI code page where there is none: code
// page 1252 (western European, the default), 1251 (Cyrillic), 1250
// (Central European) or 1258 (Vietnamese), UTF-8 (65001, which holds every
// character), a model of 949 (Korean Windows: its Hangul, kana, Greek and
// Russian letters in Windows' own places, but no long-vowel mark), or a
// model of 932, the double-byte code page of Japanese Windows, that knows
// its plain ASCII, its kana and long-vowel mark, its Greek and Russian
// letters in Windows' own places, and gives every other double-byte letter
// a Han character of its own. Where the code page lacks a character,
// Windows may give a look-alike; the stand-in gives "?".
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/code_page.h"
#include "common/code_page_standin.h"
#include "common/utf8.h"

namespace {

unsigned current = 1252;

#include "common/code_page_tables_single_byte.inc"

// A single-byte code page's byte 0x80 + i is table[i].
char16_t single_byte(unsigned char b)
{
    if (b < 0x80)
        return b;
    if (current == 1251)
        return cp1251_high[b - 0x80];
    if (current == 1250)
        return cp1250_high[b - 0x80];
    if (current == 1258)
        return cp1258_high[b - 0x80];
    return cp1252_high[b - 0x80];
}

bool double_byte() { return current == 932 || current == 949; }

// Every other double-byte letter of code page 932 (a lead byte, then a
// trail byte 0x40 to 0xFC but 0x7F) stands here for a Han character of
// its own, from U+4E00 on: not Windows' table, but like it, each letter
// round-trips through Unicode.
constexpr unsigned han_base = 0x4E00;
constexpr unsigned trails = 0xFC - 0x40 + 1;
constexpr unsigned han_count = 60 * trails;  // 31 lead bytes 0x81-0x9F and 29 0xE0-0xFC

unsigned lead_index(unsigned char lead) { return lead <= 0x9F ? lead - 0x81 : 31 + (lead - 0xE0); }

// A letter of a double-byte code page that the stand-in knows by its real
// bytes.
struct known_letter {
    char16_t unit;
    unsigned pair;
};
using known_letters = std::vector<known_letter>;

// Letters first to last in a row from the bytes `pair` on; a trail byte
// never is 0x7F.
void run_of(known_letters& out, char16_t first, char16_t last, unsigned pair)
{
    for (char16_t u = first; u <= last; ++u, ++pair) {
        if ((pair & 0xFF) == 0x7F)
            ++pair;
        out.push_back({u, pair});
    }
}

// The bytes of a known letter, 0 for none; the letter of two bytes, 0 for
// none.
unsigned pair_of(const known_letters& letters, char16_t u)
{
    for (const known_letter& l : letters)
        if (l.unit == u)
            return l.pair;
    return 0;
}
char16_t unit_of(const known_letters& letters, unsigned pair)
{
    for (const known_letter& l : letters)
        if (l.pair == pair)
            return l.unit;
    return 0;
}

// Code page 932's kana, long-vowel mark, Greek and Russian letters, in
// Windows' own places.
const known_letters& letters_932()
{
    static const known_letters letters = [] {
        known_letters out;
        auto run = [&](char16_t first, char16_t last, unsigned pair) { run_of(out, first, last, pair); };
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

// Code page 949's kana, Greek and Russian letters in Windows' own
// places; unlike 932, it lacks the long-vowel mark (U+30FC).
const known_letters& letters_949()
{
    static const known_letters letters = [] {
        known_letters out;
        auto run = [&](char16_t first, char16_t last, unsigned pair) { run_of(out, first, last, pair); };
        run(0x3041, 0x3093, 0xAAA1);  // hiragana
        run(0x30A1, 0x30F6, 0xABA1);  // katakana
        run(0x0391, 0x03A1, 0xA5C1);  // Greek capitals, Alpha to Rho
        run(0x03A3, 0x03A9, 0xA5D2);  // Sigma to Omega
        run(0x03B1, 0x03C1, 0xA5E1);  // small alpha to rho
        run(0x03C3, 0x03C9, 0xA5F2);  // sigma to omega
        run(0x0410, 0x0415, 0xACA1);  // Russian capitals, A to Ye
        out.push_back({0x0401, 0xACA7});  // Yo
        run(0x0416, 0x042F, 0xACA8);  // Zhe to Ya
        run(0x0430, 0x0435, 0xACD1);  // small a to ye
        out.push_back({0x0451, 0xACD7});  // yo
        run(0x0436, 0x044F, 0xACD8);  // zhe to ya
        return out;
    }();
    return letters;
}

#include "common/code_page_standin_949.inc"

// Every Hangul syllable, which code page 949 holds all of, in Windows' own
// place: the 2,350 of KS X 1001 in its rows (lead bytes 0xB0 to 0xC8, trail
// bytes 0xA1 to 0xFE), the rest in Windows' extension, from lead byte 0x81
// (178 trail bytes to a lead byte: 0x41 to 0x5A, 0x61 to 0x7A and 0x81 to
// 0xFE; from lead byte 0xA1 on only the first 84 of them), each group in
// code point order.
constexpr unsigned hangul_first = 0xAC00, hangul_count = 11172, trails_949 = 178;
constexpr unsigned ks_trails = 94, wide_rows = 32, narrow_trails = 84;

unsigned trail_949(unsigned k) { return k < 26 ? 0x41 + k : k < 52 ? 0x61 + (k - 26) : 0x81 + (k - 52); }

// The index of a trail byte, or trails_949 for a byte that is none.
unsigned trail_index_949(unsigned char b)
{
    if (b >= 0x41 && b <= 0x5A) return b - 0x41;
    if (b >= 0x61 && b <= 0x7A) return 26 + (b - 0x61);
    if (b >= 0x81 && b <= 0xFE) return 52 + (b - 0x81);
    return trails_949;
}

// The syllables of each group, in code point order.
struct hangul_groups {
    std::vector<char16_t> ks, extension;
};

const hangul_groups& hangul_949()
{
    static const hangul_groups groups = [] {
        hangul_groups g;
        for (unsigned k = 0; k < hangul_count; ++k)
            (ks_x_1001_hangul[k / 32] >> (k % 32) & 1 ? g.ks : g.extension).push_back(static_cast<char16_t>(hangul_first + k));
        return g;
    }();
    return groups;
}

unsigned letter_949(char16_t u)
{
    if (const unsigned pair = pair_of(letters_949(), u))
        return pair;
    if (u < hangul_first || u >= hangul_first + hangul_count)
        return 0;
    const hangul_groups& g = hangul_949();
    const unsigned k = u - hangul_first;
    if (ks_x_1001_hangul[k / 32] >> (k % 32) & 1) {
        const unsigned rank = static_cast<unsigned>(std::lower_bound(g.ks.begin(), g.ks.end(), u) - g.ks.begin());
        return (0xB0 + rank / ks_trails) << 8 | (0xA1 + rank % ks_trails);
    }
    const unsigned rank =
        static_cast<unsigned>(std::lower_bound(g.extension.begin(), g.extension.end(), u) - g.extension.begin());
    if (rank < wide_rows * trails_949)
        return (0x81 + rank / trails_949) << 8 | trail_949(rank % trails_949);
    const unsigned later = rank - wide_rows * trails_949;
    return (0xA1 + later / narrow_trails) << 8 | trail_949(later % narrow_trails);
}

char16_t from_949(unsigned char lead, unsigned char trail)
{
    if (const char16_t unit = unit_of(letters_949(), lead << 8 | trail))
        return unit;
    const hangul_groups& g = hangul_949();
    if (lead >= 0xB0 && trail >= 0xA1 && trail <= 0xFE) {
        const unsigned rank = (lead - 0xB0) * ks_trails + (trail - 0xA1);
        if (rank < g.ks.size())
            return g.ks[rank];
    }
    const unsigned t = trail_index_949(trail);
    if (lead >= 0x81 && lead <= 0xA0 && t < trails_949)
        return g.extension[(lead - 0x81) * trails_949 + t];
    if (lead >= 0xA1 && t < narrow_trails) {
        const unsigned rank = wide_rows * trails_949 + (lead - 0xA1) * narrow_trails + t;
        if (rank < g.extension.size())
            return g.extension[rank];
    }
    return u'?';
}

// Code page 932's two bytes for a letter it holds, or a stand-in Han
// character; 0 for none.
unsigned kana_932(char16_t u)
{
    if (const unsigned pair = pair_of(letters_932(), u))
        return pair;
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
    if (const char16_t unit = unit_of(letters_932(), lead << 8 | trail))
        return unit;
    if (trail < 0x40 || trail > 0xFC || trail == 0x7F)
        return u'?';
    return static_cast<char16_t>(han_base + lead_index(lead) * trails + (trail - 0x40));
}

}  // namespace

void standin_set_code_page(unsigned code_page) { current = code_page; }

unsigned standin_code_page() { return current; }

bool ansi_is_utf8() { return current == 65001; }

bool is_lead_byte(unsigned char b)
{
    // Shift JIS: a lead byte is 0x81 to 0x9F or 0xE0 to 0xFC; Korean's
    // (949): 0x81 to 0xFE.
    if (current == 949)
        return b >= 0x81 && b <= 0xFE;
    return current == 932 && ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC));
}

std::string to_ansi(std::u16string_view one_character, bool& held)
{
    held = false;
    if (one_character.size() == 2 && current == 65001) {
        held = true;
        return utf8_of(one_character);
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
        // A lone surrogate is no character: Windows writes U+FFFD for it.
        return u >= 0xD800 && u <= 0xDFFF ? std::string("\xEF\xBF\xBD") : utf8_of(one_character);
    }
    if (double_byte()) {
        const unsigned pair = current == 932 ? kana_932(u) : letter_949(u);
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
        if (!double_byte())
            out += single_byte(b);
        else if (b < 0x80)
            out += b;
        else if (is_lead_byte(b) && i + 1 < ansi.size())
            out += current == 932 ? from_932(b, static_cast<unsigned char>(ansi[++i]))
                                  : from_949(b, static_cast<unsigned char>(ansi[++i]));
        else
            out += u'?';
    }
    return out;
}
