// Cyrillic in Latin letters, by the title's language where its own letters
// tell it, each by its country's own system, and every other Cyrillic
// title by ICAO's:
//   ICAO Doc 9303, part 3 (the passports' transliteration): Moskva, Zhukov;
//   Ukrainian (і ї є ґ): Cabinet of Ministers resolution No. 55 of
//     27 January 2010: Kyiv, Yizhachok, Zghorany, Znamianka;
//   Belarusian (ў): the national transliteration of geographical names
//     (2007), which the UN adopted: Mahilioŭ, Homieĺ;
//   Serbian (ђ ћ џ љ њ ј): its Latin alphabet (Gaj's): Đorđe Balašević;
//   Macedonian (ѓ ќ ѕ): North Macedonia's official transliteration in
//     digraphs, as its passports write names: Gjorgje, Kjerka, Dzvezda.
// A Latin letter with marks that the code page lacks loses them (ž is z on
// 1251), but Serbian writes đ as dj and ć and č as c, as Serbs do without
// those letters.
#include <string_view>

#include "common/code_page.h"
#include "nowplaying/romanize/scripts.h"

namespace {

// One Cyrillic small letter in each system: a column for ICAO's and one
// for each language's own, in the order of cyrillic_language. A cell is
// the letter's Latin letters, or "first/second" where the language writes
// it two ways: the second at a word's start in Ukrainian (є ї й ю я), and
// in Belarusian for a vowel after a vowel, a soft or hard sign, ў, an
// apostrophe or at a word's start (е ё ю я), and for a consonant softened
// by the soft sign after it (з л н с ц). "-": not a letter of that
// language, which then takes ICAO's.
struct cyrillic_row {
    char16_t letter;
    char16_t systems[5][6];
};

constexpr cyrillic_row cyrillic_rows[] = {
    //           ICAO      Ukrainian   Belarusian  Serbian     Macedonian
    {u'а', {u"a",    u"a",     u"a",     u"a",      u"a"}},
    {u'б', {u"b",    u"b",     u"b",     u"b",      u"b"}},
    {u'в', {u"v",    u"v",     u"v",     u"v",      u"v"}},
    {u'г', {u"g",    u"h",     u"h",     u"g",      u"g"}},
    {u'д', {u"d",    u"d",     u"d",     u"d",      u"d"}},
    {u'е', {u"e",    u"e",     u"ie/je", u"e",      u"e"}},
    {u'ж', {u"zh",   u"zh",    u"ž",     u"ž",      u"zh"}},
    {u'з', {u"z",    u"z",     u"z/ź",   u"z",      u"z"}},
    {u'и', {u"i",    u"y",     u"-",     u"i",      u"i"}},
    {u'й', {u"i",    u"i/y",   u"j",     u"-",      u"-"}},
    {u'к', {u"k",    u"k",     u"k",     u"k",      u"k"}},
    {u'л', {u"l",    u"l",     u"l/ĺ",   u"l",      u"l"}},
    {u'м', {u"m",    u"m",     u"m",     u"m",      u"m"}},
    {u'н', {u"n",    u"n",     u"n/ń",   u"n",      u"n"}},
    {u'о', {u"o",    u"o",     u"o",     u"o",      u"o"}},
    {u'п', {u"p",    u"p",     u"p",     u"p",      u"p"}},
    {u'р', {u"r",    u"r",     u"r",     u"r",      u"r"}},
    {u'с', {u"s",    u"s",     u"s/ś",   u"s",      u"s"}},
    {u'т', {u"t",    u"t",     u"t",     u"t",      u"t"}},
    {u'у', {u"u",    u"u",     u"u",     u"u",      u"u"}},
    {u'ф', {u"f",    u"f",     u"f",     u"f",      u"f"}},
    {u'х', {u"kh",   u"kh",    u"ch",    u"h",      u"h"}},
    {u'ц', {u"ts",   u"ts",    u"c/ć",   u"c",      u"c"}},
    {u'ч', {u"ch",   u"ch",    u"č",     u"č",      u"ch"}},
    {u'ш', {u"sh",   u"sh",    u"š",     u"š",      u"sh"}},
    {u'щ', {u"shch", u"shch",  u"-",     u"-",      u"-"}},
    {u'ъ', {u"ie",   u"-",     u"-",     u"-",      u"-"}},
    {u'ы', {u"y",    u"-",     u"y",     u"-",      u"-"}},
    {u'ь', {u"",     u"",      u"",      u"-",      u"-"}},
    {u'э', {u"e",    u"-",     u"e",     u"-",      u"-"}},
    {u'ю', {u"iu",   u"iu/yu", u"iu/ju", u"-",      u"-"}},
    {u'я', {u"ia",   u"ia/ya", u"ia/ja", u"-",      u"-"}},
    {u'ѐ', {u"e",    u"-",     u"-",     u"-",      u"-"}},
    {u'ё', {u"e",    u"-",     u"io/jo", u"-",      u"-"}},
    {u'ђ', {u"d",    u"-",     u"-",     u"đ",      u"-"}},
    {u'ѓ', {u"g",    u"-",     u"-",     u"-",      u"gj"}},
    {u'є', {u"ie",   u"ie/ye", u"-",     u"-",      u"-"}},
    {u'ѕ', {u"dz",   u"-",     u"-",     u"-",      u"dz"}},
    {u'і', {u"i",    u"i",     u"i",     u"-",      u"-"}},
    {u'ї', {u"i",    u"i/yi",  u"-",     u"-",      u"-"}},
    {u'ј', {u"j",    u"-",     u"-",     u"j",      u"j"}},
    {u'љ', {u"lj",   u"-",     u"-",     u"lj",     u"lj"}},
    {u'њ', {u"nj",   u"-",     u"-",     u"nj",     u"nj"}},
    {u'ћ', {u"c",    u"-",     u"-",     u"ć",      u"-"}},
    {u'ќ', {u"k",    u"-",     u"-",     u"-",      u"kj"}},
    {u'ѝ', {u"i",    u"-",     u"-",     u"-",      u"-"}},
    {u'ў', {u"u",    u"-",     u"ŭ",     u"-",      u"-"}},
    {u'џ', {u"dz",   u"-",     u"-",     u"dž",     u"dzh"}},
    {u'ґ', {u"g",    u"g",     u"g",     u"-",      u"-"}},
};

const cyrillic_row& row_of(char32_t small)
{
    for (const cyrillic_row& row : cyrillic_rows)
        if (row.letter == small)
            return row;
    return cyrillic_rows[0];  // cyrillic_small gives only letters of the table
}

bool is_cyrillic_letter(const character* c)
{
    bool capital = false;
    return c && cyrillic_small(c->code, capital) != 0;
}

char32_t small_at(const std::vector<character>& cs, std::size_t i)
{
    bool capital = false;
    return i < cs.size() ? cyrillic_small(cs[i].code, capital) : 0;
}

// Whether letter i begins a word: no letter, nor an apostrophe inside a
// word (Знам'янка), before it.
bool starts_a_word(const std::vector<character>& cs, std::size_t i)
{
    return i == 0 || !(is_cyrillic_letter(&cs[i - 1]) || is_apostrophe(&cs[i - 1]));
}

// Whether character i belongs to the Cyrillic word it stands in: a
// Cyrillic letter, or an apostrophe between two (Знам'янка).
bool in_word(const std::vector<character>& cs, std::size_t i)
{
    return is_cyrillic_letter(&cs[i]) ||
           (is_apostrophe(&cs[i]) && i > 0 && is_cyrillic_letter(&cs[i - 1]) && is_cyrillic_letter(at(cs, i + 1)));
}

bool belarusian_vowel(char32_t small) { return std::u32string_view(U"аеёіоуыэюя").find(small) != std::u32string_view::npos; }

// Whether the language writes letter i in the second form of its cell.
bool second_form(const std::vector<character>& cs, std::size_t i, char32_t small, cyrillic_language language)
{
    if (language == cyrillic_language::ukrainian)
        return starts_a_word(cs, i);
    if (language != cyrillic_language::belarusian)
        return false;
    if (!belarusian_vowel(small))
        return small_at(cs, i + 1) == U'ь';  // softened
    const char32_t before = i > 0 ? small_at(cs, i - 1) : 0;
    return starts_a_word(cs, i) || belarusian_vowel(before) || before == U'ь' || before == U'ў' ||
           is_apostrophe(i > 0 ? &cs[i - 1] : nullptr);
}

// Whether the code page holds a Latin letter of a national system in both
// its cases: one it holds only in one case (Korean Windows has đ, not Đ)
// is written as if it held neither, so that a word never mixes two
// spellings of one letter.
bool held_in_both_cases(char16_t c)
{
    const char16_t capital = latin_upper(c);
    const char16_t small = capital == c && latin_upper(static_cast<char16_t>(c + 1)) == c ? c + 1 : c;
    bool held = false, other_held = false;
    to_ansi(std::u16string_view(&capital, 1), held);
    to_ansi(std::u16string_view(&small, 1), other_held);
    return held && other_held;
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
        if (held && held_in_both_cases(c)) {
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

}  // namespace

cyrillic_language cyrillic_language_of(const std::vector<character>& cs)
{
    bool i = false, ukrainian = false, russian_and_belarusian = false, short_u = false, serbian = false,
         macedonian = false;
    for (const character& c : cs) {
        bool capital = false;
        switch (cyrillic_small(c.code, capital)) {
        case U'ў': short_u = true; break;
        case U'і': i = true; break;
        case U'ї': case U'є': case U'ґ': ukrainian = true; break;
        case U'ё': case U'ы': case U'э': russian_and_belarusian = true; break;
        case U'ѓ': case U'ќ': case U'ѕ': macedonian = true; break;
        case U'ђ': case U'ћ': case U'џ': case U'љ': case U'њ': case U'ј': serbian = true; break;
        default: break;
        }
    }
    // Belarusian alone has ў, and it alone has і with ё, ы or э: Ukrainian
    // has none of those three, Russian no і. љ, њ, џ, ј are Macedonian too.
    if (short_u || (i && russian_and_belarusian)) return cyrillic_language::belarusian;
    if (macedonian) return cyrillic_language::macedonian;
    if (i || ukrainian) return cyrillic_language::ukrainian;
    if (serbian) return cyrillic_language::serbian;
    return cyrillic_language::other;
}

bool cyrillic_word_in_latin(const std::vector<character>& cs, std::size_t at)
{
    for (std::size_t i = at; i < cs.size() && in_word(cs, i); ++i)
        if (is_cyrillic_letter(&cs[i]) && !cs[i].held && !held_base_letter(cs[i].code))
            return true;
    return false;
}

std::size_t write_cyrillic_word(const std::vector<character>& cs, std::size_t at, cyrillic_language language,
                                writer& w)
{
    std::size_t i = at;
    while (i < cs.size() && in_word(cs, i)) {
        if (is_cyrillic_letter(&cs[i])) {
            i = write_cyrillic(cs, i, language, w);
        } else {
            // An apostrophe, which Ukraine's and Belarus's tables do not write.
            if (language != cyrillic_language::ukrainian && language != cyrillic_language::belarusian)
                w.put(cs[i].ansi);
            ++i;
        }
    }
    return i;
}

bool unwritten_apostrophe(const std::vector<character>& cs, std::size_t i, cyrillic_language language)
{
    return (language == cyrillic_language::ukrainian || language == cyrillic_language::belarusian) &&
           is_apostrophe(&cs[i]) && i > 0 && is_cyrillic_letter(at(cs, i - 1)) && is_cyrillic_letter(at(cs, i + 1)) &&
           !at(cs, i + 1)->held;
}

std::size_t write_cyrillic(const std::vector<character>& cs, std::size_t i, cyrillic_language language, writer& w)
{
    bool capital = false;
    const char32_t small = cyrillic_small(cs[i].code, capital);
    const cyrillic_row& row = row_of(small);
    std::u16string_view cell = row.systems[static_cast<int>(language)];
    if (cell == u"-") {
        language = cyrillic_language::other;
        cell = row.systems[0];
    }
    const std::size_t slash = cell.find(u'/');
    if (slash != std::u16string_view::npos)
        cell = second_form(cs, i, small, language) ? cell.substr(slash + 1) : cell.substr(0, slash);
    // Ukraine's table writes зг as zgh, so it is not read as zh.
    if (language == cyrillic_language::ukrainian && small == U'г' && i > 0 && small_at(cs, i - 1) == U'з')
        cell = u"gh";
    // All capitals beside another capital (KYIV), else only the first (Kyiv).
    const bool beside_a_capital = is_capital_letter(at(cs, i + 1)) || (i > 0 && is_capital_letter(at(cs, i - 1)));
    std::u16string cased(cell);
    if (capital)
        for (std::size_t k = 0; k < (beside_a_capital ? cased.size() : std::min<std::size_t>(1, cased.size())); ++k)
            cased[k] = latin_upper(cased[k]);
    w.put(latin_in_code_page(cased, language == cyrillic_language::serbian, capital && beside_a_capital));
    return i + 1;
}
