// The title in Latin letters where the code page lacks its characters: each
// character the code page holds stays; a letter it lacks, whose letter
// without marks it holds, becomes that letter; any other is handed to its
// writing system's file (scripts.h), or written as Windows converts a
// caption.
#include "nowplaying/romanize.h"

#include "nowplaying/romanize/compose.h"
#include "nowplaying/romanize/scripts.h"

text romanize(std::u16string_view title, std::size_t most)
{
    const std::u16string letters = composed(writable_start(title, most));
    const std::vector<character> cs = characters_of(letters);
    const cyrillic_language language = cyrillic_language_of(cs);
    writer w;
    w.most = most;
    for (std::size_t i = 0; i < cs.size() && !w.full;) {
        const character& c = cs[i];
        if (is_kana(c.code) && (i == 0 || !is_kana(cs[i - 1].code)) && long_vowel_lost(cs, i)) {
            i = write_kana(cs, i, w, true);
            continue;
        }
        bool capital = false;
        if (cyrillic_small(c.code, capital) && (i == 0 || !cyrillic_small(cs[i - 1].code, capital)) &&
            !(i > 1 && is_apostrophe(&cs[i - 1]) && cyrillic_small(cs[i - 2].code, capital)) &&
            cyrillic_word_in_latin(cs, i)) {
            i = write_cyrillic_word(cs, i, language, w);
            continue;
        }
        if (unwritten_apostrophe(cs, i, language)) {
            ++i;
            continue;
        }
        // A combining mark that stays one (no letter it composes with)
        // belongs to the letter before it.
        if (i > 0 && is_combining_mark(c.code)) {
            const std::optional<std::string> plain = c.held ? std::nullopt : latin_letters(c.code);
            w.put_mark(c.held ? c.ansi : plain ? *plain : c.ansi);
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
        if (cyrillic_small(c.code, capital)) {
            i = write_cyrillic(cs, i, language, w);
        } else if (greek_plain(c.code, capital)) {
            i = write_greek(cs, i, w);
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
