// Greek in Latin letters: the transcription of ELOT 743 / ISO 843 (Αθήνα
// is Athina, Ευρώπη Evropi), letter case as in the source.
#include <string_view>

#include "nowplaying/romanize/scripts.h"

namespace {

// A plain small letter's Latin letters, alpha to omega and the two with a
// diaeresis (final sigma is sigma).
std::string_view greek_letters(char32_t plain)
{
    static constexpr char letters[27][3] = {"a", "v", "g", "d", "e", "z", "i", "th", "i",
                                            "k", "l", "m", "n", "x", "o", "p", "r", "s",
                                            "s", "t", "y", "f", "ch", "ps", "o", "i", "y"};
    return letters[plain - 0x03B1];
}

bool greek_vowel_or_voiced(char32_t plain)
{
    return std::u32string_view(U"\u03B1\u03B5\u03B7\u03B9\u03BF\u03C5\u03C9\u03CA\u03CB"  // vowels
                               U"\u03B2\u03B3\u03B4\u03B6\u03BB\u03BC\u03BD\u03C1")         // voiced
               .find(plain) != std::u32string_view::npos;
}

}  // namespace

std::size_t write_greek(const std::vector<character>& cs, std::size_t i, writer& w)
{
    bool capital = false, next_capital = false, ignored = false;
    const char32_t plain = greek_plain(cs[i].code, capital);
    const char32_t next = i + 1 < cs.size() ? greek_plain(cs[i + 1].code, next_capital) : 0;
    const char32_t third = i + 2 < cs.size() ? greek_plain(cs[i + 2].code, ignored) : 0;
    const bool word_start = i == 0 || !greek_plain(cs[i - 1].code, ignored);
    const bool beside_a_capital = is_capital_letter(at(cs, i + 1)) || (i > 0 && is_capital_letter(at(cs, i - 1)));
    std::string letters;
    std::size_t used = 1;
    if ((plain == U'\u03B1' || plain == U'\u03B5' || plain == U'\u03B7') && next == U'\u03C5') {
        letters = std::string(greek_letters(plain)) + (greek_vowel_or_voiced(third) ? "v" : "f");
        used = 2;
    } else if (plain == U'\u03BF' && next == U'\u03C5') {
        letters = "ou";
        used = 2;
    } else if (plain == U'\u03BC' && next == U'\u03C0') {
        letters = word_start ? "b" : "mp";
        used = 2;
    } else if (plain == U'\u03BD' && next == U'\u03C4') {
        letters = word_start ? "d" : "nt";
        used = 2;
    } else if (plain == U'\u03B3' && next == U'\u03BA') {
        letters = word_start ? "g" : "nk";
        used = 2;
    } else if (plain == U'\u03B3' && (next == U'\u03B3' || next == U'\u03BE' || next == U'\u03C7')) {
        letters = "n";  // gg, gx, gch: the first gamma is n
    } else {
        letters = greek_letters(plain);
    }
    // A pair is in capitals when both its letters are (OU, Ou).
    w.put(in_case(letters, capital, used == 2 ? next_capital : beside_a_capital));
    return i + used;
}
