// @VLC-Check's survey: every top-level window that looks like VLC's,
// judged and chosen as the refresh's search judges and chooses them
// (probe.h), each with the verdict that says why it is or is not taken.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/text.h"
#include "nowplaying/probe.h"

// What @VLC-Check reports of a window that looks like VLC's: a class that
// qualifies, or a caption that holds "VLC", one of the player's names or
// one of VLC's.
struct window_look {
    enum verdict {
        plays,              // the search finds it, VLC's (or a program that cannot be known), and it plays `title`
        plays_unknown_name, // the same, VLC's, found by its last " - ": its `name` is none the module knows
        nothing_plays,      // the search finds it, and its caption is a name alone
        empty_title,        // the search finds it, and its title, as the tag would show it, is empty
        idle_above_playing, // the search finds it idle, and a VLC behind it plays
        other_by_class,     // the search finds it, but it is another program's; a VLC name lets it in
        other_by_name,      // the search finds it, another program's, let in by a name that is not VLC's
        behind_plays,       // it would play `title`, but the search stops at a window above it
        behind_idle,        // it qualifies, plays nothing, and a window above it is found first
        vlc_window,         // one of VLC's own windows: a dialog, a title of VLC's own windows, or not of a main window's class
        vlc_untitled,       // VLC's, of a main window's class, with no " - " and no name the module knows
        class_in_the_zips,  // its program cannot be known, its class is not in WinClass but is in the release's, and a player's name names it
        not_main_window,    // its program cannot be known, and its class is none VLC's main window has
        no_name,            // its program cannot be known, and no player's name ends its caption
        no_ending,          // the same, and a player's name stands in its caption, but does not end it
        not_vlc,            // a window of another program than VLC's, which no setting should find
    };
    window_handle window;
    text program;  // the program file of its process ("vlc.exe"); empty when unknown
    text window_class;
    std::u16string caption;  // whole, as the window system stores it
    verdict why;
    std::u16string title;  // for plays, plays_unknown_name and behind_plays: the title (title_text gives its bytes)
    text name;    // for plays_unknown_name: the name after the last " - "
    text let_in;  // for other_by_class and other_by_name: the WinClass alternative or the name
};

struct player_survey {
    std::vector<window_look> shown;  // the most telling first
    std::size_t more = 0;            // windows that look like VLC's, not shown
    bool romanize = false;           // titles are shown romanized, as the tag shows them
};

// Every top-level window that looks like VLC's, the `most` most telling of
// them first: the window the search finds; one that would play but a
// window above it hides; VLC's own windows passed over; other windows of
// VLC's program; windows whose caption holds "VLC" or a player name; other
// windows whose class qualifies. In the window system's order within each.
// Judges every window as the search does, reading each one's class and
// caption once, asking no window, the program of each that looks like
// VLC's, and keeps nothing.
player_survey survey_player_windows(const text& win_class, const player_names& names, bool romanize,
                                    std::size_t most);
