// Texts, the title template and the walks over '|'-separated lists, shared
// by every part of the module.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "common/code_page.h"

// A counted 8-bit string in the system's ANSI code page. Handed to the host
// as a NUL-terminated pointer that is valid only during the call.
using text = std::string;

// The most bytes of a title, and of each line @VLC-Check speaks: what a
// caption read into a 256-character buffer with a limit of 255 holds, and
// so the most of a title the host has always been given. A tag or an @vlc
// line is its template with the title in it, so it may be longer: 262 and
// 280 bytes with the default templates.
constexpr std::size_t text_limit = 254;

// The template with its first "{title}" replaced by title. Later
// occurrences stay as written; a template without the slot comes back
// unchanged; the inserted title is not searched again.
text fill_title(const text& tmpl, const text& title);

// A control byte: NUL, 0x01 to 0x1F, or 0x7F. No text the module passes to
// the host holds one: each is written as one blank, so a caption holding
// CR or LF can never split a line in two, and a NUL never cuts a tag or a
// line short of the length the host is given.
constexpr bool is_control_byte(unsigned char b) { return b < 0x20 || b == 0x7F; }

// A text read from a window (its class, its program) as it may appear
// inside a line: every control byte a blank. A title needs none: it comes
// from title_text with its control bytes blanked.
text printable_title(const text& title);

// Calls at(offset) for each '|' of a list that is a character of its own
// in the ANSI code page: the second byte of a double-byte letter (0x7C in
// the Japanese "\x83\x7C") is part of that letter and separates nothing.
// A UTF-16 list has no such bytes, nor has UTF-8, whose letters are all
// bytes of 0x80 and above.
template <class Ch, class At>
void for_each_separator_in(std::basic_string_view<Ch> list, At&& at)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto c = static_cast<std::make_unsigned_t<Ch>>(list[i]);
        if constexpr (sizeof(Ch) == 1) {
            if (c >= 0x80) {  // every lead byte is above 0x80
                i += character_size(list, i) - 1;  // the letter's other bytes
                continue;
            }
        }
        if (c == '|')
            at(i);
    }
}

// Calls visit(item) for each item of a '|'-separated list, in the list's
// order, with the blanks around it dropped and empty items skipped, until
// visit returns true; returns whether it did. A player may write
// "QWidget | Qt*QWindowIcon" or "VLC media player | VLC Media Player".
// Allocates nothing.
template <class Ch, class Visit>
bool any_listed_in(std::basic_string_view<Ch> list, Visit&& visit)
{
    bool done = false;
    std::size_t from = 0;
    auto item = [&](std::size_t end) {
        if (done)
            return;
        std::basic_string_view<Ch> it = list.substr(from, end - from);
        from = end + 1;
        const std::size_t first = it.find_first_not_of(Ch(' '));
        if (first == std::basic_string_view<Ch>::npos)
            return;
        it = it.substr(first, it.find_last_not_of(Ch(' ')) + 1 - first);
        done = visit(it);
    };
    for_each_separator_in(list, item);
    item(list.size());
    return done;
}

template <class Visit>
bool any_listed(std::string_view list, Visit&& visit)
{
    return any_listed_in(list, visit);
}

template <class Visit>
bool any_listed(std::u16string_view list, Visit&& visit)
{
    return any_listed_in(list, visit);
}

// Calls visit(name) for each name of a '|'-separated list of names (the
// player's, PlayerName), in the list's order, until visit returns true;
// returns whether it did. The blanks around an item are dropped, and an
// item in double quotes is the text between them, blanks included
// ("ቪኤልሲ ማጫወቻ ", Amharic's name). An empty
// item, quoted or not, names nothing and is skipped. The one reader of
// such lists: the settings, the search and the commands all read names
// through it. Allocates nothing.
template <class Ch, class Visit>
bool any_name_in(std::basic_string_view<Ch> list, Visit&& visit)
{
    return any_listed_in(list, [&](std::basic_string_view<Ch> item) {
        if (item.size() >= 2 && item.front() == Ch('"') && item.back() == Ch('"'))
            item = item.substr(1, item.size() - 2);
        return !item.empty() && visit(item);
    });
}

// Whether a list of names names anything at all.
template <class Ch>
bool names_anything(std::basic_string_view<Ch> list)
{
    return any_name_in(list, [](std::basic_string_view<Ch>) { return true; });
}
