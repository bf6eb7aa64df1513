// Finding the player's main window and cutting the title out of its
// caption, which the player sets to "<title> - <its name>": "VLC media
// player" in English, its name in the player's language elsewhere.
#pragma once

#include <optional>
#include <vector>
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

// The title found in a window's caption, in Latin letters where the ANSI
// code page cannot show it (see romanize.h): the window's caption is read
// once more, as Unicode. The title as it is when the two reads disagree.
text romanized_found_title(const player_window& found, const text& title);

// What @VLC-Check reports of a window that looks like VLC's: a class that
// qualifies, or a caption that holds "VLC" or one of the player's names.
struct window_look {
    enum verdict {
        wrong_class,    // its class does not qualify under the class pattern
        no_name,        // its caption holds none of the player's names
        nothing_plays,  // the search finds it, and its caption has no title
        plays,          // the search finds it, and it plays `title`
        behind,         // it qualifies, but the search stops at a window before it
    };
    window_handle window;
    text window_class;
    text caption;
    verdict why;
    text title;  // for plays
};

// Up to `most` windows that look like VLC's, in the window system's order,
// always with the one the search finds, if any; reads every window's class
// and caption once, asking no window (window_caption_unasked), and keeps
// nothing.
std::vector<window_look> survey_player_windows(const text& win_class, const text& player_names,
                                               std::size_t most);
