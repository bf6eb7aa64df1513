// Texts and the title template helpers shared by every part of the module.
#pragma once

#include <string>
#include <string_view>

#include "common/code_page.h"

// A counted 8-bit string in the system's ANSI code page. Handed to the host
// as a NUL-terminated pointer that is valid only during the call.
using text = std::string;

// The template with its first "{title}" replaced by title. Later
// occurrences stay as written; a template without the slot comes back
// unchanged; the inserted title is not searched again.
text fill_title(const text& tmpl, const text& title);

// The title as it may appear inside a line or a tag: every control byte
// (0x01 to 0x1F and 0x7F) becomes one blank, so a caption holding CR or LF
// can never split what the module sends into several lines.
text printable_title(const text& title);

// Calls at(offset) for each '|' of a list that is a character of its own
// in the ANSI code page: the second byte of a double-byte letter (0x7C in
// the Japanese "\x83\x7C") is part of that letter and separates nothing.
template <class At>
void for_each_separator(std::string_view list, At&& at)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto b = static_cast<unsigned char>(list[i]);
        if (b >= 0x80 && is_lead_byte(b))  // every lead byte is above 0x80
            ++i;  // the letter's second byte
        else if (list[i] == '|')
            at(i);
    }
}

// Calls visit(item) for each item of a '|'-separated list, in the list's
// order, with the blanks around it dropped and empty items skipped, until
// visit returns true; returns whether it did. A player may write
// "QWidget | Qt*QWindowIcon" or "VLC media player | VLC Media Player".
// Allocates nothing.
template <class Visit>
bool any_listed(std::string_view list, Visit&& visit)
{
    bool done = false;
    std::size_t from = 0;
    auto item = [&](std::size_t end) {
        if (done)
            return;
        std::string_view it = list.substr(from, end - from);
        from = end + 1;
        const std::size_t first = it.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return;
        it = it.substr(first, it.find_last_not_of(' ') + 1 - first);
        done = visit(it);
    };
    for_each_separator(list, item);
    item(list.size());
    return done;
}
