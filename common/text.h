// Texts and the title template helpers shared by every part of the module.
#pragma once

#include <string>
#include <string_view>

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

// Calls visit(item) for each non-empty item of a '|'-separated list, in
// the list's order, until visit returns true; returns whether it did.
// Allocates nothing.
template <class Visit>
bool any_listed(std::string_view list, Visit&& visit)
{
    for (std::size_t at = 0;;) {
        const std::size_t bar = list.find('|', at);
        const std::string_view item = list.substr(at, bar == std::string_view::npos ? bar : bar - at);
        if (!item.empty() && visit(item))
            return true;
        if (bar == std::string_view::npos)
            return false;
        at = bar + 1;
    }
}

// Calls visit(name) for each of the player's names in a '|'-separated
// list, as any_listed does, with the blanks around each name dropped: a
// player may write "VLC media player | VLC Media Player".
template <class Visit>
bool any_player_name(std::string_view names, Visit&& visit)
{
    return any_listed(names, [&](std::string_view name) {
        const std::size_t first = name.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return false;
        name = name.substr(first, name.find_last_not_of(' ') + 1 - first);
        return visit(name);
    });
}
