// Finding the player's main window and cutting the title out of its
// caption, which the player sets to "<title> - <its name>": "VLC media
// player" in English, its name in the player's language elsewhere.
#pragma once

#include <optional>
#include <string_view>

#include "common/text.h"
#include "nowplaying/window_list.h"

// The result of one search for the player's window, fresh for every search.
struct player_window {
    window_handle window = 0;  // the window found; 0 = none
    text caption;              // its caption, at most 254 characters
};

// Whether a window's class qualifies under a class pattern: alternatives
// separated by '|', any of which may match; in an alternative '*' stands
// for any run of characters, none included, and every other character for
// itself, case-sensitively, over the whole class name. An empty
// alternative matches nothing. Allocates nothing.
bool class_matches(std::string_view pattern, std::string_view window_class);

// The first top-level window, in the window system's order, whose class
// qualifies under win_class and whose caption contains any of the
// '|'-separated player names (case-sensitive; blanks around a name are
// dropped, and empty names skipped).
player_window find_player_window(const text& win_class, const text& player_names);

// The caption without " - " and the first of the player names, in the
// list's order, that ends it; nothing when none does. For the one name
// "VLC media player" that is group 1 of "^(.*) - VLC media player$"
// (case-sensitive, "." matching every byte, anchors only at the very ends).
std::optional<text> extract_title(std::string_view caption, std::string_view player_names);
