#include "nowplaying/romanize.h"

#include <algorithm>
#include <vector>

#include "common/code_page.h"
#include "common/utf8.h"
#include "nowplaying/window_list.h"

namespace {

struct latin_row {
    char32_t code;
    const char* letters;           // without its marks, in ASCII: the last resort
    const char16_t* alternatives;  // with fewer marks, best first, '|' between them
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
        const auto [code, n] = character_at(s, i);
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
        if (full || out.size() + piece.size() > text_limit) {
            full = true;
            return;
        }
        for (const char c : piece)
            out += is_control_byte(static_cast<unsigned char>(c)) ? ' ' : c;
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

// A kana as hiragana (katakana read as hiragana).
char32_t as_hiragana(char32_t c) { return c >= 0x30A1 && c <= 0x30F6 ? c - 0x60 : c; }

// The small kana that join the kana before them: small a, i, u, e, o,
// ya, yu, yo, wa.
bool is_small(char32_t c)
{
    c = as_hiragana(c);
    return c == 0x3041 || c == 0x3043 || c == 0x3045 || c == 0x3047 || c == 0x3049 || c == 0x3083 ||
           c == 0x3085 || c == 0x3087 || c == 0x308E;
}
bool small_vowel(char32_t c)
{
    c = as_hiragana(c);
    return c == 0x3041 || c == 0x3043 || c == 0x3045 || c == 0x3047 || c == 0x3049;
}
bool small_tsu(char32_t c) { return c == 0x3063 || c == 0x30C3; }
bool kana_n(char32_t c) { return c == 0x3093 || c == 0x30F3; }
bool vowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

// A kana and the small kana after it, as one syllable: modified Hepburn's
// contracted syllables (kya, sha, ja), and the extended katakana of
// foreign sounds used with it (kye, she, ti, fa, kwa, vu). In hiragana;
// vu (U+3094) stands for katakana's too.
struct kana_pair {
    char16_t first, small;
    const char* letters;
};
constexpr kana_pair kana_pairs[] = {
    // ki, gi, shi, ji, chi, dji, ni, hi, bi, pi, mi, ri with small ya, yu, yo, e
    {u'き', u'ゃ', "kya"}, {u'き', u'ゅ', "kyu"}, {u'き', u'ょ', "kyo"}, {u'き', u'ぇ', "kye"},
    {u'ぎ', u'ゃ', "gya"}, {u'ぎ', u'ゅ', "gyu"}, {u'ぎ', u'ょ', "gyo"}, {u'ぎ', u'ぇ', "gye"},
    {u'し', u'ゃ', "sha"}, {u'し', u'ゅ', "shu"}, {u'し', u'ょ', "sho"}, {u'し', u'ぇ', "she"},
    {u'じ', u'ゃ', "ja"},  {u'じ', u'ゅ', "ju"},  {u'じ', u'ょ', "jo"},  {u'じ', u'ぇ', "je"},
    {u'ち', u'ゃ', "cha"}, {u'ち', u'ゅ', "chu"}, {u'ち', u'ょ', "cho"}, {u'ち', u'ぇ', "che"},
    {u'ぢ', u'ゃ', "ja"},  {u'ぢ', u'ゅ', "ju"},  {u'ぢ', u'ょ', "jo"},  {u'ぢ', u'ぇ', "je"},
    {u'に', u'ゃ', "nya"}, {u'に', u'ゅ', "nyu"}, {u'に', u'ょ', "nyo"}, {u'に', u'ぇ', "nye"},
    {u'ひ', u'ゃ', "hya"}, {u'ひ', u'ゅ', "hyu"}, {u'ひ', u'ょ', "hyo"}, {u'ひ', u'ぇ', "hye"},
    {u'び', u'ゃ', "bya"}, {u'び', u'ゅ', "byu"}, {u'び', u'ょ', "byo"}, {u'び', u'ぇ', "bye"},
    {u'ぴ', u'ゃ', "pya"}, {u'ぴ', u'ゅ', "pyu"}, {u'ぴ', u'ょ', "pyo"}, {u'ぴ', u'ぇ', "pye"},
    {u'み', u'ゃ', "mya"}, {u'み', u'ゅ', "myu"}, {u'み', u'ょ', "myo"}, {u'み', u'ぇ', "mye"},
    {u'り', u'ゃ', "rya"}, {u'り', u'ゅ', "ryu"}, {u'り', u'ょ', "ryo"}, {u'り', u'ぇ', "rye"},
    // the extended katakana of foreign sounds
    {u'い', u'ぇ', "ye"},
    {u'う', u'ぃ', "wi"},  {u'う', u'ぇ', "we"},  {u'う', u'ぉ', "wo"},  {u'う', u'ぁ', "wa"},
    {u'ゔ', u'ぁ', "va"},  {u'ゔ', u'ぃ', "vi"},  {u'ゔ', u'ぇ', "ve"},  {u'ゔ', u'ぉ', "vo"},
    {u'ゔ', u'ゃ', "vya"}, {u'ゔ', u'ゅ', "vyu"}, {u'ゔ', u'ょ', "vyo"},
    {u'く', u'ぁ', "kwa"}, {u'く', u'ぃ', "kwi"}, {u'く', u'ぇ', "kwe"}, {u'く', u'ぉ', "kwo"}, {u'く', u'ゎ', "kwa"},
    {u'ぐ', u'ぁ', "gwa"}, {u'ぐ', u'ぃ', "gwi"}, {u'ぐ', u'ぇ', "gwe"}, {u'ぐ', u'ぉ', "gwo"}, {u'ぐ', u'ゎ', "gwa"},
    {u'す', u'ぃ', "si"},  {u'ず', u'ぃ', "zi"},
    {u'つ', u'ぁ', "tsa"}, {u'つ', u'ぃ', "tsi"}, {u'つ', u'ぇ', "tse"}, {u'つ', u'ぉ', "tso"}, {u'つ', u'ゅ', "tsyu"},
    {u'て', u'ぃ', "ti"},  {u'て', u'ゅ', "tyu"}, {u'で', u'ぃ', "di"},  {u'で', u'ゅ', "dyu"},
    {u'と', u'ぅ', "tu"},  {u'ど', u'ぅ', "du"},  {u'ほ', u'ぅ', "hu"},
    {u'ふ', u'ぁ', "fa"},  {u'ふ', u'ぃ', "fi"},  {u'ふ', u'ぇ', "fe"},  {u'ふ', u'ぉ', "fo"},
    {u'ふ', u'ゃ', "fya"}, {u'ふ', u'ゅ', "fyu"}, {u'ふ', u'ょ', "fyo"},
};

const char* pair_letters(char32_t first, char32_t small)
{
    // Katakana's vu (U+30F4) has a hiragana of its own, U+3094.
    first = first == 0x30F4 ? 0x3094 : as_hiragana(first);
    small = as_hiragana(small);
    for (const kana_pair& p : kana_pairs)
        if (p.first == first && p.small == small)
            return p.letters;
    return nullptr;
}

// A run of kana from `at`: those the code page lacks, or every one when
// `whole`; returns where it ends.
std::size_t write_kana(const std::vector<character>& cs, std::size_t at, writer& w, bool whole)
{
    auto in_run = [&](std::size_t i) { return i < cs.size() && is_kana(cs[i].code) && (whole || !cs[i].held); };
    bool doubled = false;    // a small tsu waits for the next syllable
    bool after_n = false;    // the last syllable was n
    char last_vowel = 0;
    std::size_t i = at;
    for (; in_run(i); ++i) {
        const char32_t c = cs[i].code;
        if (small_tsu(c)) {
            doubled = true;
            continue;
        }
        if (c == 0x30FC) {  // the long-vowel mark: the vowel once more; a dash where there is none
            w.put(last_vowel ? std::string(1, last_vowel) : std::string("-"));
            continue;
        }
        std::string syllable = kana_syllable(c);
        if (in_run(i + 1) && is_small(cs[i + 1].code) && !is_small(c)) {
            const char32_t small = cs[i + 1].code;
            if (const char* letters = pair_letters(c, small)) {
                syllable = letters;  // kye, sha, ti, fa
                ++i;
            } else if (small_vowel(small) && kana_syllable(small).back() == syllable.back()) {
                syllable += syllable.back();  // a small vowel of the same sound lengthens it: nee, kaa
                ++i;
            }  // any other pair: two syllables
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

// Whether the run of kana from `at` holds a long-vowel mark the code page
// lacks while it holds the kana (Korean Windows, 949): such a word is
// written in Latin letters whole, or the mark would vanish (コーヒー, not コヒ).
bool long_vowel_lost(const std::vector<character>& cs, std::size_t at)
{
    for (std::size_t i = at; i < cs.size() && is_kana(cs[i].code); ++i)
        if (cs[i].code == 0x30FC && !cs[i].held)
            return true;
    return false;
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
//   - palatalization: d and t before i are j and ch; d and t before hi
//     are ch;
//   - aspiration: h (and nh, lh) before g, d, j is k, t, ch; k, t, p, j
//     next to h are k, t, p, ch (jj, ch, t, s, ss, kk, k, p and the
//     clusters that sound so, before h: machida, anchida, motada) --
//     but after the finals g, d and b themselves the h is kept, as the
//     standard writes nouns (mukho, jiphyeonjeon), since a noun cannot be
//     told from a verb here;
//   - liquids: n and l before r, and l before n, are ll;
//   - nasals: k, t, p before n or m are ng, n, m; r after any other final
//     is n, and makes k, t, p before it ng, n, m.
// Tense consonants are not written (joso, not josso; apgujeong).
struct junction {
    std::string final_letters;
    std::string initial;
};

// Finals by their place in the Unicode syllable.
enum : unsigned {
    fin_g = 1, fin_kk = 2, fin_gs = 3, fin_nj = 5, fin_lg = 9, fin_lb = 11, fin_lp = 14,
    fin_b = 17, fin_bs = 18, fin_s = 19, fin_ss = 20, fin_j = 22, fin_ch = 23, fin_k = 24, fin_p = 26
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
        if (next_lead == ini_s) return {before, "s"};
        if (next_lead == ini_n) return tail == fin_lh ? junction{"l", "l"} : junction{"n", "n"};
    }
    if (next_lead == ini_h) {
        if ((tail == fin_d || tail == fin_t) && to_i) return {"", "ch"};  // guchida
        // ㅎ kept after ㄱ, ㄷ, ㅂ themselves, as in nouns.
        if (tail == fin_g || tail == fin_d || tail == fin_b) return {sound, "h"};
        // Next to every other final that sounds k, t or p, ㅎ aspirates it.
        switch (tail) {
        case fin_j: case fin_ch: return {"", "ch"};         // machida
        case fin_nj: return {"n", "ch"};                    // anchida
        case fin_s: case fin_ss: return {"", "t"};          // motada
        case fin_kk: case fin_k: case fin_gs: return {"", "k"};
        case fin_lg: return {"l", "k"};                     // ilkida
        case fin_lt: return {"l", "t"};
        case fin_p: case fin_bs: return {"", "p"};
        case fin_lb: case fin_lp: return {"l", "p"};        // neolpida
        default: break;
        }
    }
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

// A Latin letter the code page lacks: the first of its stand-ins, one mark
// dropped at a time, that the code page holds (ǚ is ü, ế ê, Ḉ Ç on 1252;
// ế is ê and a combining acute on Vietnamese 1258), else the letter
// without its marks in ASCII. Nothing for a character that is no such
// letter.
std::optional<std::string> latin_letters(char32_t c)
{
    if (c >= 0x0300 && c <= 0x036F)
        return "";  // a combining mark on its own: the letter before it stays plain
    const auto* end = std::end(latin_rows);
    const auto* row = std::lower_bound(std::begin(latin_rows), end, c,
                                       [](const latin_row& r, char32_t code) { return r.code < code; });
    if (row == end || row->code != c)
        return std::nullopt;
    std::u16string_view alternatives(row->alternatives);
    while (!alternatives.empty()) {
        const std::size_t bar = alternatives.find(u'|');
        if (std::optional<std::string> bytes = held_whole(alternatives.substr(0, bar)))
            return bytes;
        alternatives.remove_prefix(bar == std::u16string_view::npos ? alternatives.size() : bar + 1);
    }
    return std::string(row->letters);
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

// ---- Cyrillic by the title's language -----------------------------------

// The languages whose own letters tell them apart, each romanized by its
// country's own system; every other Cyrillic title by ICAO's.
enum class cyrillic_language { other, ukrainian, belarusian, serbian, macedonian };

cyrillic_language language_of(const std::vector<character>& cs)
{
    bool ukrainian = false, belarusian = false, serbian = false, macedonian = false;
    for (const character& c : cs) {
        bool capital = false;
        switch (cyrillic_small(c.code, capital)) {
        case U'ў': belarusian = true; break;
        case U'і': case U'ї': case U'є': case U'ґ': ukrainian = true; break;
        case U'ѓ': case U'ќ': case U'ѕ': macedonian = true; break;
        case U'ђ': case U'ћ': case U'џ': case U'љ': case U'њ': case U'ј': serbian = true; break;
        default: break;
        }
    }
    // і is Belarusian too, and љ, њ, џ, ј Macedonian too.
    if (belarusian) return cyrillic_language::belarusian;
    if (macedonian) return cyrillic_language::macedonian;
    if (ukrainian) return cyrillic_language::ukrainian;
    if (serbian) return cyrillic_language::serbian;
    return cyrillic_language::other;
}

bool is_cyrillic_letter(const character* c)
{
    bool capital = false;
    return c && cyrillic_small(c->code, capital) != 0;
}

bool is_apostrophe(const character* c) { return c && (c->code == '\'' || c->code == 0x2019 || c->code == 0x02BC); }

// Whether letter i begins a word: no letter, nor an apostrophe inside a
// word (Знам'янка), before it.
bool starts_a_word(const std::vector<character>& cs, std::size_t i)
{
    return i == 0 || !(is_cyrillic_letter(&cs[i - 1]) || is_apostrophe(&cs[i - 1]));
}

char32_t small_at(const std::vector<character>& cs, std::size_t i)
{
    bool capital = false;
    return i < cs.size() ? cyrillic_small(cs[i].code, capital) : 0;
}

// Ukraine's national transliteration (Cabinet of Ministers resolution
// No. 55, 27 January 2010): ye, yi, y, yu, ya at a word's start, ie, i, i,
// iu, ia elsewhere; zgh for зг; the soft sign and the apostrophe not
// written. Nothing for a letter Ukrainian does not have.
const char16_t* ukrainian_letters(const std::vector<character>& cs, std::size_t i, char32_t small)
{
    const bool initial = starts_a_word(cs, i);
    switch (small) {
    case U'а': return u"a";   case U'б': return u"b";   case U'в': return u"v";
    case U'г': return i > 0 && small_at(cs, i - 1) == U'з' ? u"gh" : u"h";
    case U'ґ': return u"g";   case U'д': return u"d";   case U'е': return u"e";
    case U'є': return initial ? u"ye" : u"ie";
    case U'ж': return u"zh";  case U'з': return u"z";   case U'и': return u"y";   case U'і': return u"i";
    case U'ї': return initial ? u"yi" : u"i";
    case U'й': return initial ? u"y" : u"i";
    case U'к': return u"k";   case U'л': return u"l";   case U'м': return u"m";   case U'н': return u"n";
    case U'о': return u"o";   case U'п': return u"p";   case U'р': return u"r";   case U'с': return u"s";
    case U'т': return u"t";   case U'у': return u"u";   case U'ф': return u"f";   case U'х': return u"kh";
    case U'ц': return u"ts";  case U'ч': return u"ch";  case U'ш': return u"sh";  case U'щ': return u"shch";
    case U'ь': return u"";
    case U'ю': return initial ? u"yu" : u"iu";
    case U'я': return initial ? u"ya" : u"ia";
    default: return nullptr;
    }
}

bool belarusian_vowel(char32_t small) { return std::u32string_view(U"аеёіоуыэюя").find(small) != std::u32string_view::npos; }

// Belarus's national transliteration of geographical names (2007): ie, io,
// iu, ia after a consonant, je, jo, ju, ja elsewhere; ź, ĺ, ń, ś, ć for a
// soft з, л, н, с, ц, whose soft sign is not written, nor any other.
const char16_t* belarusian_letters(const std::vector<character>& cs, std::size_t i, char32_t small)
{
    const char32_t before = i > 0 ? small_at(cs, i - 1) : 0;
    const bool iotated = starts_a_word(cs, i) || belarusian_vowel(before) || before == U'ь' || before == U'ў' ||
                         is_apostrophe(i > 0 ? &cs[i - 1] : nullptr);
    const bool soft = small_at(cs, i + 1) == U'ь';
    switch (small) {
    case U'а': return u"a";   case U'б': return u"b";   case U'в': return u"v";   case U'г': return u"h";
    case U'ґ': return u"g";   case U'д': return u"d";
    case U'е': return iotated ? u"je" : u"ie";
    case U'ё': return iotated ? u"jo" : u"io";
    case U'ж': return u"\u017E";
    case U'з': return soft ? u"\u017A" : u"z";
    case U'і': return u"i";   case U'й': return u"j";   case U'к': return u"k";
    case U'л': return soft ? u"\u013A" : u"l";
    case U'м': return u"m";
    case U'н': return soft ? u"\u0144" : u"n";
    case U'о': return u"o";   case U'п': return u"p";   case U'р': return u"r";
    case U'с': return soft ? u"\u015B" : u"s";
    case U'т': return u"t";   case U'у': return u"u";   case U'ў': return u"\u016D";
    case U'ф': return u"f";   case U'х': return u"ch";
    case U'ц': return soft ? u"\u0107" : u"c";
    case U'ч': return u"\u010D";  case U'ш': return u"\u0161";  case U'ы': return u"y";
    case U'ь': return u"";    case U'э': return u"e";
    case U'ю': return iotated ? u"ju" : u"iu";
    case U'я': return iotated ? u"ja" : u"ia";
    default: return nullptr;
    }
}

// The Serbian Latin alphabet (Gaj's), letter for letter.
const char16_t* serbian_letters(char32_t small)
{
    switch (small) {
    case U'а': return u"a";   case U'б': return u"b";   case U'в': return u"v";   case U'г': return u"g";
    case U'д': return u"d";   case U'ђ': return u"\u0111";  case U'е': return u"e";  case U'ж': return u"\u017E";
    case U'з': return u"z";   case U'и': return u"i";   case U'ј': return u"j";   case U'к': return u"k";
    case U'л': return u"l";   case U'љ': return u"lj";  case U'м': return u"m";   case U'н': return u"n";
    case U'њ': return u"nj";  case U'о': return u"o";   case U'п': return u"p";   case U'р': return u"r";
    case U'с': return u"s";   case U'т': return u"t";   case U'ћ': return u"\u0107";  case U'у': return u"u";
    case U'ф': return u"f";   case U'х': return u"h";   case U'ц': return u"c";   case U'ч': return u"\u010D";
    case U'џ': return u"d\u017E";  case U'ш': return u"\u0161";
    default: return nullptr;
    }
}

// North Macedonia's official transliteration, in digraphs, as its
// passports write names: gj, kj, dz, zh, ch, sh, dzh.
const char16_t* macedonian_letters(char32_t small)
{
    switch (small) {
    case U'а': return u"a";   case U'б': return u"b";   case U'в': return u"v";   case U'г': return u"g";
    case U'д': return u"d";   case U'ѓ': return u"gj";  case U'е': return u"e";   case U'ж': return u"zh";
    case U'з': return u"z";   case U'ѕ': return u"dz";  case U'и': return u"i";   case U'ј': return u"j";
    case U'к': return u"k";   case U'л': return u"l";   case U'љ': return u"lj";  case U'м': return u"m";
    case U'н': return u"n";   case U'њ': return u"nj";  case U'о': return u"o";   case U'п': return u"p";
    case U'р': return u"r";   case U'с': return u"s";   case U'т': return u"t";   case U'ќ': return u"kj";
    case U'у': return u"u";   case U'ф': return u"f";   case U'х': return u"h";   case U'ц': return u"c";
    case U'ч': return u"ch";  case U'џ': return u"dzh"; case U'ш': return u"sh";
    default: return nullptr;
    }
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

// Latin letters in the code page: each one it holds as it is; without it,
// đ as dj, ć and č as c where Serbs write so, else the letter with its
// marks dropped one at a time (ž is z on 1251).
std::string latin_in_code_page(std::u16string_view letters, bool serbian, bool all_capitals)
{
    std::string out;
    for (std::size_t k = 0; k < letters.size(); ++k) {
        const char16_t c = letters[k];
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        bool held = false;
        const std::string bytes = to_ansi(letters.substr(k, 1), held);
        if (held) {
            out += bytes;
        } else if (serbian && (c == 0x0111 || c == 0x0110)) {  // đ, Đ
            out += c == 0x0111 ? "dj" : all_capitals ? "DJ" : "Dj";
        } else if (serbian && (c == 0x0107 || c == 0x010D)) {  // ć, č
            out += 'c';
        } else if (serbian && (c == 0x0106 || c == 0x010C)) {  // Ć, Č
            out += 'C';
        } else if (const std::optional<std::string> plain = latin_letters(c)) {
            out += *plain;
        } else {
            out += bytes;
        }
    }
    return out;
}

// Cyrillic letter i in its language's own system; nothing where that
// language is not told or lacks the letter.
std::optional<std::string> national_letters(const std::vector<character>& cs, std::size_t i,
                                            cyrillic_language language, bool beside_a_capital)
{
    bool capital = false;
    const char32_t small = cyrillic_small(cs[i].code, capital);
    const char16_t* letters = nullptr;
    switch (language) {
    case cyrillic_language::ukrainian: letters = ukrainian_letters(cs, i, small); break;
    case cyrillic_language::belarusian: letters = belarusian_letters(cs, i, small); break;
    case cyrillic_language::serbian: letters = serbian_letters(small); break;
    case cyrillic_language::macedonian: letters = macedonian_letters(small); break;
    case cyrillic_language::other: break;
    }
    if (!letters)
        return std::nullopt;
    std::u16string cased(letters);
    if (capital && !cased.empty()) {
        // All capitals beside another capital (KYIV), else only the first (Kyiv).
        for (std::size_t k = 0; k < (beside_a_capital ? cased.size() : 1); ++k)
            cased[k] = latin_upper(cased[k]);
    }
    return latin_in_code_page(cased, language == cyrillic_language::serbian, capital && beside_a_capital);
}

}  // namespace

text romanize(std::u16string_view title)
{
    const std::vector<character> cs = characters_of(title);
    const cyrillic_language language = language_of(cs);
    writer w;
    auto at = [&](std::size_t i) { return i < cs.size() ? &cs[i] : nullptr; };
    for (std::size_t i = 0; i < cs.size() && !w.full;) {
        const character& c = cs[i];
        if (is_kana(c.code) && (i == 0 || !is_kana(cs[i - 1].code)) && long_vowel_lost(cs, i)) {
            i = write_kana(cs, i, w, true);
            continue;
        }
        // Ukraine's and Belarus's tables write no apostrophe inside a word.
        if ((language == cyrillic_language::ukrainian || language == cyrillic_language::belarusian) &&
            is_apostrophe(&c) && i > 0 && is_cyrillic_letter(at(i - 1)) && is_cyrillic_letter(at(i + 1)) &&
            !at(i + 1)->held) {
            ++i;
            continue;
        }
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
            const std::optional<std::string> national = national_letters(cs, i, language, beside_a_capital);
            w.put(national ? *national : in_case(cyrillic_letters(small), capital, beside_a_capital));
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
            i = write_kana(cs, i, w, false);
        } else if (is_hangul(c.code)) {
            i = write_hangul(cs, i, w);
        } else if (const std::optional<std::string> letters = latin_letters(c.code)) {
            w.put(*letters);
            ++i;
        } else {
            // One mark for one character, a pair of UTF-16 units included.
            w.put(c.code >= 0x10000 ? "?" : c.ansi);
            ++i;
        }
    }
    return w.out;
}
