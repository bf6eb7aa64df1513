// Japanese kana in Latin letters: modified Hepburn (Kenkyusha's New
// Japanese-English Dictionary, 3rd edition), lower case, a long vowel
// doubled (raamen), n' before a vowel, with the table of extended katakana
// used with it for the sounds of foreign words (kana_pairs).
#include "nowplaying/romanize/scripts.h"

namespace {

// A kana's syllable, katakana read as hiragana.
std::string kana_syllable(char32_t c)
{
    static constexpr char hiragana[86][4] = {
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
    char letters[5];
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

}  // namespace

bool is_kana(char32_t c)
{
    return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC;
}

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

bool long_vowel_lost(const std::vector<character>& cs, std::size_t at)
{
    for (std::size_t i = at; i < cs.size() && is_kana(cs[i].code); ++i)
        if (cs[i].code == 0x30FC && !cs[i].held)
            return true;
    return false;
}
