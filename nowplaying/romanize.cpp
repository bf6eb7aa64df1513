#include "nowplaying/romanize.h"

#include <algorithm>
#include <vector>

#include "common/code_page.h"
#include "nowplaying/window_list.h"

namespace {

struct latin_row {
    char32_t code;
    const char* letters;
};
struct greek_row {
    char32_t code;
    char32_t plain;  // the small letter without accents (a diaeresis kept)
    bool capital;
};
#include "nowplaying/romanize_tables.inc"

// One character of the title: its UTF-16 units, its code point, and how
// the code page writes it.
struct character {
    std::u16string_view units;
    char32_t code;
    bool held;         // the code page holds it
    std::string ansi;  // as the code page writes it (its bytes, a look-alike or "?")
};

std::vector<character> characters_of(std::u16string_view s)
{
    std::vector<character> out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = 1;
        char32_t code = s[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            n = 2;
        }
        character c{s.substr(i, n), code, false, {}};
        c.ansi = to_ansi(c.units, c.held);
        out.push_back(std::move(c));
        i += n;
    }
    return out;
}

// The text being written: whole pieces only, never past the limit.
struct writer {
    text out;
    bool full = false;
    void put(std::string_view piece)
    {
        if (full || out.size() + piece.size() > window_text_limit) {
            full = true;
            return;
        }
        for (const char c : piece) {
            const auto b = static_cast<unsigned char>(c);
            out += (b < 0x20 || b == 0x7F) ? ' ' : c;
        }
    }
};

std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A capital's letters: all capitals beside another capital (MOSKVA,
// ZHUK), else only the first (Zhukov).
std::string in_case(std::string letters, bool capital, bool beside_a_capital)
{
    if (!capital || letters.empty())
        return letters;
    if (beside_a_capital)
        return upper(letters);
    letters[0] = upper(letters.substr(0, 1))[0];
    return letters;
}

// ---- Cyrillic: ICAO Doc 9303 ---------------------------------------------

// The small letter of a Cyrillic capital, or 0 for no Cyrillic letter.
char32_t cyrillic_small(char32_t c, bool& capital)
{
    capital = (c >= 0x0400 && c <= 0x042F) || c == 0x0490;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    if (c == 0x0490) return 0x0491;
    if ((c >= 0x0430 && c <= 0x045F) || c == 0x0491) return c;
    return 0;
}

const char* cyrillic_letters(char32_t small)
{
    static const char* const basic[32] = {"a", "b", "v", "g", "d", "e", "zh", "z", "i", "i", "k",
                                          "l", "m", "n", "o", "p", "r", "s", "t", "u", "f", "kh",
                                          "ts", "ch", "sh", "shch", "ie", "y", "", "e", "iu", "ia"};
    static const char* const more[16] = {"e", "e", "d", "g", "ie", "dz", "i", "i",
                                         "j", "lj", "nj", "c", "k", "i", "u", "dz"};
    if (small >= 0x0430 && small <= 0x044F) return basic[small - 0x0430];
    if (small >= 0x0450 && small <= 0x045F) return more[small - 0x0450];
    return "g";  // 0x0491, the Ukrainian ge
}

// ---- Greek: ELOT 743 / ISO 843 transcription ---------------------------

// The plain small letter of a Greek letter, or 0 for none.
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

const char* greek_letters(char32_t plain)
{
    static const char* const letters[27] = {"a", "v", "g", "d", "e", "z", "i", "th", "i",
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

// Whether c is a capital letter: Latin, Cyrillic or Greek.
bool is_capital_letter(const character* c)
{
    if (!c)
        return false;
    bool capital = false;
    if (cyrillic_small(c->code, capital) || greek_plain(c->code, capital))
        return capital;
    return c->code >= 'A' && c->code <= 'Z';
}

// ---- Kana: modified Hepburn ----------------------------------------------

bool is_kana(char32_t c)
{
    return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC;
}

// A kana's syllable, katakana read as hiragana.
std::string kana_syllable(char32_t c)
{
    static const char* const hiragana[86] = {
        "a",  "a",  "i",  "i",  "u",  "u",  "e",  "e",  "o",  "o",  "ka", "ga", "ki", "gi", "ku",
        "gu", "ke", "ge", "ko", "go", "sa", "za", "shi", "ji", "su", "zu", "se", "ze", "so", "zo",
        "ta", "da", "chi", "ji", "tsu", "tsu", "zu", "te", "de", "to", "do", "na", "ni", "nu", "ne",
        "no", "ha", "ba", "pa", "hi", "bi", "pi", "fu", "bu", "pu", "he", "be", "pe", "ho", "bo",
        "po", "ma", "mi", "mu", "me", "mo", "ya", "ya", "yu", "yu", "yo", "yo", "ra", "ri", "ru",
        "re", "ro", "wa", "wa", "i",  "e",  "o",  "n",  "vu", "ka", "ke"};
    if (c >= 0x30F7 && c <= 0x30FA)
        return std::string("v") + "aieo"[c - 0x30F7];
    if (c >= 0x30A1)
        c -= 0x60;
    return hiragana[c - 0x3041];
}

bool small_y(char32_t c) { c = c >= 0x30A1 ? c - 0x60 : c; return c == 0x3083 || c == 0x3085 || c == 0x3087; }
bool small_vowel(char32_t c) { c = c >= 0x30A1 ? c - 0x60 : c; return c == 0x3041 || c == 0x3043 || c == 0x3045 || c == 0x3047 || c == 0x3049; }
bool small_tsu(char32_t c) { return c == 0x3063 || c == 0x30C3; }
bool kana_n(char32_t c) { return c == 0x3093 || c == 0x30F3; }
bool vowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

// A run of kana from `at`; returns where it ends.
std::size_t write_kana(const std::vector<character>& cs, std::size_t at, writer& w)
{
    bool doubled = false;    // a small tsu waits for the next syllable
    bool after_n = false;    // the last syllable was n
    char last_vowel = 0;
    std::size_t i = at;
    for (; i < cs.size() && is_kana(cs[i].code) && !cs[i].held; ++i) {
        const char32_t c = cs[i].code;
        if (small_tsu(c)) {
            doubled = true;
            continue;
        }
        if (c == 0x30FC) {  // the long-vowel mark: the vowel once more
            if (last_vowel)
                w.put(std::string(1, last_vowel));
            continue;
        }
        std::string syllable = kana_syllable(c);
        const char32_t next = i + 1 < cs.size() && !cs[i + 1].held ? cs[i + 1].code : 0;
        if (small_y(next) && syllable.size() >= 2 && syllable.back() == 'i') {
            syllable.pop_back();  // ki + small ya = kya; shi + small ya = sha
            const std::string y = kana_syllable(next);
            syllable += (syllable == "sh" || syllable == "ch" || syllable == "j") ? y.substr(1) : y;
            ++i;
        } else if (small_y(next) && (syllable == "te" || syllable == "de" || syllable == "fu" || syllable == "vu")) {
            syllable.pop_back();  // te + small yu = tyu; fu + small yu = fyu
            syllable += kana_syllable(next);
            ++i;
        } else if (small_vowel(next) && syllable.size() >= 1 && !small_vowel(c)) {
            const std::string v = kana_syllable(next);
            if (syllable == "i" && v == "e") {
                syllable = "ye";  // i + small e
            } else if ((syllable == "ku" || syllable == "gu") && v != "u") {
                syllable.pop_back();  // ku + small a = kwa; gu + small a = gwa
                syllable += "w" + v;
            } else {
                syllable.pop_back();  // fu + small a = fa; u + small i = wi; te + small i = ti
                syllable += (syllable.empty() ? "w" : "") + v;
            }
            ++i;
        }
        if (doubled && !syllable.empty() && !vowel(syllable[0]))
            syllable.insert(0, syllable.rfind("ch", 0) == 0 ? "t" : syllable.substr(0, 1));
        doubled = false;
        if (after_n && (vowel(syllable[0]) || syllable[0] == 'y'))
            syllable.insert(0, "'");
        after_n = kana_n(c);
        if (vowel(syllable.back()))
            last_vowel = syllable.back();
        w.put(syllable);
    }
    return i;
}

// ---- Hangul: the Revised Romanization ------------------------------------

bool is_hangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

const char* const hangul_initials[19] = {"g", "kk", "n", "d", "tt", "r", "m", "b", "pp", "s",
                                         "ss", "", "j", "jj", "ch", "k", "t", "p", "h"};
const char* const hangul_vowels[21] = {"a", "ae", "ya", "yae", "eo", "e", "yeo", "ye", "o", "wa", "wae",
                                       "oe", "yo", "u", "wo", "we", "wi", "yu", "eu", "ui", "i"};
// A final consonant's sound at the end of a word or before a consonant
// with no sound change.
const char* const hangul_finals[28] = {"", "k", "k", "k", "n", "n", "n", "t", "l", "k", "m", "l", "l", "l",
                                       "p", "l", "m", "p", "p", "t", "t", "ng", "t", "t", "k", "t", "p", "t"};

// Initials and finals by their place in the Unicode syllable.
enum : unsigned { ini_g = 0, ini_n = 2, ini_d = 3, ini_r = 5, ini_m = 6, ini_s = 9, ini_none = 11, ini_j = 12,
                  ini_h = 18 };
enum : unsigned { fin_n = 4, fin_nh = 6, fin_d = 7, fin_lt = 13, fin_lh = 15, fin_t = 25, fin_h = 27 };
constexpr unsigned vowel_i = 20;

// Where one syllable meets the next: what the first's final is written as,
// and what the next one's initial is written as. The Revised Romanization
// writes the sound changes between syllables:
//   - before a vowel, the final is sounded as the next syllable's first
//     (a cluster keeps its first letter; a final h falls silent);
//   - palatalization: d and t before i are j and ch; d before hi is ch;
//   - aspiration: h (and nh, lh) before g, d, j is k, t, ch;
//   - liquids: n and l before r, and l before n, are ll;
//   - nasals: k, t, p before n or m are ng, n, m; r after any other final
//     is n, and makes k, t, p before it ng, n, m.
// A final k, t or p before h keeps the h (mukho), as the standard writes
// nouns; tense consonants are not written.
struct junction {
    std::string final_letters;
    std::string initial;
};

junction join(unsigned tail, unsigned next_lead, unsigned next_vowel)
{
    // Before a vowel: what stays, and the initial that moves (-1: none).
    struct liaison {
        const char* stays;
        int moves;
    };
    static const liaison carried[28] = {{"", -1}, {"", 0}, {"", 1}, {"k", 9}, {"", 2}, {"n", 12}, {"n", -1},
                                        {"", 3}, {"", 5}, {"l", 0}, {"l", 6}, {"l", 7}, {"l", 9}, {"l", 16},
                                        {"l", 17}, {"", 5}, {"", 6}, {"", 7}, {"p", 9}, {"", 9}, {"", 10},
                                        {"ng", 11}, {"", 12}, {"", 14}, {"", 15}, {"", 16}, {"", 17}, {"", -1}};
    const std::string sound = hangul_finals[tail];
    const bool to_i = next_vowel == vowel_i;
    if (next_lead == ini_none) {
        if (tail == fin_d && to_i) return {"", "j"};
        if (tail == fin_t && to_i) return {"", "ch"};
        if (tail == fin_lt && to_i) return {"l", "ch"};
        const liaison& l = carried[tail];
        return {l.stays, l.moves < 0 ? "" : hangul_initials[l.moves]};
    }
    if (tail == fin_h || tail == fin_nh || tail == fin_lh) {
        const std::string before = tail == fin_nh ? "n" : tail == fin_lh ? "l" : "";
        if (next_lead == ini_g) return {before, "k"};
        if (next_lead == ini_d) return {before, "t"};
        if (next_lead == ini_j) return {before, "ch"};
        if (next_lead == ini_s) return {before, "ss"};
        if (next_lead == ini_n) return tail == fin_lh ? junction{"l", "l"} : junction{"n", "n"};
    }
    if (tail == fin_d && next_lead == ini_h && to_i) return {"", "ch"};
    if ((sound == "n" && next_lead == ini_r) || (sound == "l" && (next_lead == ini_n || next_lead == ini_r)))
        return {"l", "l"};
    auto nasal = [](const std::string& s) { return s == "k" ? "ng" : s == "t" ? "n" : s == "p" ? "m" : s; };
    if (next_lead == ini_r && !sound.empty())
        return {nasal(sound), "n"};
    if (next_lead == ini_n || next_lead == ini_m)
        return {nasal(sound), hangul_initials[next_lead]};
    return {sound, hangul_initials[next_lead]};
}

std::size_t write_hangul(const std::vector<character>& cs, std::size_t at, writer& w)
{
    std::string initial;  // the syllable's initial as the one before it left it
    bool joined = false;
    std::size_t i = at;
    for (; i < cs.size() && is_hangul(cs[i].code) && !cs[i].held; ++i) {
        const unsigned index = cs[i].code - 0xAC00;
        const unsigned lead = index / 588, vowel_index = index % 588 / 28, tail = index % 28;
        std::string syllable = joined ? initial : hangul_initials[lead];
        syllable += hangul_vowels[vowel_index];
        joined = i + 1 < cs.size() && is_hangul(cs[i + 1].code) && !cs[i + 1].held;
        if (joined) {
            const unsigned next = cs[i + 1].code - 0xAC00;
            junction j = join(tail, next / 588, next % 588 / 28);
            syllable += j.final_letters;
            initial = std::move(j.initial);
        } else {
            syllable += hangul_finals[tail];
        }
        w.put(syllable);
    }
    return i;
}

// ---- Latin letters with marks --------------------------------------------

const char* latin_letters(char32_t c)
{
    if (c >= 0x0300 && c <= 0x036F)
        return "";  // a combining mark on its own: the letter before it stays plain
    const auto* end = std::end(latin_rows);
    const auto* row = std::lower_bound(std::begin(latin_rows), end, c,
                                       [](const latin_row& r, char32_t code) { return r.code < code; });
    return row != end && row->code == c ? row->letters : nullptr;
}

// ---- Base letters --------------------------------------------------------

// A Greek or Cyrillic letter without its marks (accents, breathings, a
// diaeresis, a breve), where that is another letter; 0 for none.
char32_t base_letter(char32_t c)
{
    static const std::pair<char32_t, char32_t> cyrillic[] = {
        {0x0400, 0x0415}, {0x0401, 0x0415}, {0x0403, 0x0413}, {0x0407, 0x0406}, {0x040C, 0x041A},
        {0x040D, 0x0418}, {0x040E, 0x0423}, {0x0450, 0x0435}, {0x0451, 0x0435}, {0x0453, 0x0433},
        {0x0457, 0x0456}, {0x045C, 0x043A}, {0x045D, 0x0438}, {0x045E, 0x0443},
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

// The base letter's bytes, when the code page holds it.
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

}  // namespace

text romanize(std::u16string_view title)
{
    const std::vector<character> cs = characters_of(title);
    writer w;
    auto at = [&](std::size_t i) { return i < cs.size() ? &cs[i] : nullptr; };
    for (std::size_t i = 0; i < cs.size() && !w.full;) {
        const character& c = cs[i];
        if (c.held) {
            w.put(c.ansi);
            ++i;
            continue;
        }
        // A letter the code page lacks, but not without its marks: that
        // letter, in the script the title is written in around it.
        if (const std::optional<std::string> base = held_base_letter(c.code)) {
            w.put(*base);
            ++i;
            continue;
        }
        const bool beside_a_capital = is_capital_letter(at(i + 1)) || (i > 0 && is_capital_letter(at(i - 1)));
        bool capital = false;
        if (const char32_t small = cyrillic_small(c.code, capital)) {
            w.put(in_case(cyrillic_letters(small), capital, beside_a_capital));
            ++i;
        } else if (const char32_t plain = greek_plain(c.code, capital)) {
            bool next_capital = false, ignored = false;
            const char32_t next = i + 1 < cs.size() ? greek_plain(cs[i + 1].code, next_capital) : 0;
            const char32_t third = i + 2 < cs.size() ? greek_plain(cs[i + 2].code, ignored) : 0;
            const bool word_start = i == 0 || !greek_plain(cs[i - 1].code, ignored);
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
            i += used;
        } else if (is_kana(c.code)) {
            i = write_kana(cs, i, w);
        } else if (is_hangul(c.code)) {
            i = write_hangul(cs, i, w);
        } else if (const char* letters = latin_letters(c.code)) {
            w.put(letters);
            ++i;
        } else {
            // One mark for one character, a pair of UTF-16 units included.
            w.put(c.code >= 0x10000 ? "?" : c.ansi);
            ++i;
        }
    }
    return w.out;
}

std::optional<text> romanized_title(std::string_view ansi_caption, std::size_t title_size,
                                    std::u16string_view wide_caption)
{
    // Where the title, as the code page writes each character, ends in the
    // Unicode caption; the whole caption must read as the ANSI read gave it.
    const std::vector<character> cs = characters_of(wide_caption);
    std::string as_ansi;
    std::size_t title_units = std::u16string_view::npos;
    bool all_held = true;
    for (const character& c : cs) {
        if (as_ansi.size() == title_size && title_units == std::u16string_view::npos)
            title_units = static_cast<std::size_t>(c.units.data() - wide_caption.data());
        if (title_units == std::u16string_view::npos)
            all_held = all_held && c.held;
        as_ansi += c.ansi;
    }
    if (as_ansi.size() == title_size && title_units == std::u16string_view::npos)
        title_units = wide_caption.size();
    if (as_ansi != ansi_caption || title_units == std::u16string_view::npos)
        return std::nullopt;
    if (all_held)
        return text(ansi_caption.substr(0, title_size));
    return romanize(wide_caption.substr(0, title_units));
}
