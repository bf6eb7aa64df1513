#include "nowplaying/romanize/compose.h"

#include <algorithm>
#include <iterator>

#include "common/utf8.h"

namespace {

#include "nowplaying/romanize/unicode_tables.inc"

unsigned combining_class(char32_t c)
{
    if (c > 0xFFFF)
        return 0;
    const auto* end = std::end(combining_classes);
    const auto* row = std::lower_bound(std::begin(combining_classes), end, c,
                                       [](const combining_class_row& r, char32_t code) { return r.code < code; });
    return row != end && row->code == c ? row->combining_class : 0;
}

void decompose(char32_t c, std::u32string& out)
{
    const auto* end = std::end(decompositions);
    const auto* row = std::lower_bound(std::begin(decompositions), end, c,
                                       [](const decomposition_row& r, char32_t code) { return r.code < code; });
    if (c > 0xFFFF || row == end || row->code != c) {
        out += c;
        return;
    }
    decompose(row->first, out);
    if (row->second)
        decompose(row->second, out);
}

// Hangul: a leading and a vowel jamo, or a syllable of the two and a
// trailing jamo, make one syllable.
constexpr char32_t syllable_first = 0xAC00, syllable_last = 0xD7A3;
constexpr char32_t lead_first = 0x1100, vowel_first = 0x1161, trail_before = 0x11A7;

// The letter a starter and the character after it make; 0 for none.
char32_t composite(char32_t first, char32_t second)
{
    if (first >= lead_first && first < lead_first + 19 && second >= vowel_first && second < vowel_first + 21)
        return syllable_first + ((first - lead_first) * 21 + (second - vowel_first)) * 28;
    if (first >= syllable_first && first <= syllable_last && (first - syllable_first) % 28 == 0 &&
        second > trail_before && second <= trail_before + 27)
        return first + (second - trail_before);
    if (first > 0xFFFF || second > 0xFFFF)
        return 0;
    const auto* end = std::end(compositions);
    const auto* row = std::lower_bound(std::begin(compositions), end, std::pair<char32_t, char32_t>(first, second),
                                       [](const composition_row& r, std::pair<char32_t, char32_t> pair) {
                                           return std::pair<char32_t, char32_t>(r.first, r.second) < pair;
                                       });
    return row != end && row->first == first && row->second == second ? row->composite : 0;
}

}  // namespace

bool is_combining_mark(char32_t c)
{
    // Nothing below U+0300 is a mark, and the Combining Diacritical Marks
    // (U+0300 to U+036F) all are: the marks titles carry most, at once.
    if (c < 0x0300)
        return false;
    if (c <= 0x036F)
        return true;
    const auto* end = std::end(combining_marks);
    const auto* run = std::upper_bound(std::begin(combining_marks), end, c,
                                       [](char32_t code, const mark_run& r) { return code < r.first; });
    return run != std::begin(combining_marks) && c <= (run - 1)->last;
}

std::u16string writable_start(std::u16string_view title, std::size_t most)
{
    constexpr std::size_t marks_a_letter = 30;
    const std::size_t letters = 4 * (most + 1);
    std::u16string out;
    std::size_t letters_seen = 0, marks = 0;
    for (std::size_t i = 0; i < title.size();) {
        const utf16_character c = character_at(title, i);
        if (is_combining_mark(c.code)) {
            if (++marks <= marks_a_letter)
                out.append(title.substr(i, c.units));
        } else {
            if (++letters_seen > letters)
                break;
            marks = 0;
            out.append(title.substr(i, c.units));
        }
        i += c.units;
    }
    return out;
}

std::u16string composed(std::u16string_view text)
{
    std::u32string d;
    for (std::size_t i = 0; i < text.size();) {
        const utf16_character c = character_at(text, i);
        decompose(c.code, d);
        i += c.units;
    }
    // The marks after a letter in their canonical order: by combining
    // class, those of one class as they came.
    for (std::size_t i = 1; i < d.size(); ++i) {
        const unsigned cc = combining_class(d[i]);
        for (std::size_t j = i; cc != 0 && j > 0 && combining_class(d[j - 1]) > cc; --j)
            std::swap(d[j - 1], d[j]);
    }
    // Each character composed with the last starter before it, unless a
    // character between them blocks it: one of the same or a higher class,
    // or a starter.
    std::size_t kept = 0, starter = 0;
    unsigned last_class = 256;  // nothing yet: no starter to compose with
    for (std::size_t i = 0; i < d.size(); ++i) {
        const unsigned cc = combining_class(d[i]);
        if (last_class != 256 && (last_class < cc || last_class == 0) && kept > 0) {
            if (const char32_t c = composite(d[starter], d[i])) {
                d[starter] = c;
                continue;
            }
        }
        if (cc == 0) {
            starter = kept;
            last_class = 0;
        } else if (last_class != 256) {
            last_class = cc;
        }
        d[kept++] = d[i];
    }
    d.resize(kept);
    std::u16string out;
    for (const char32_t c : d)
        append_utf16(out, c);
    return out;
}
