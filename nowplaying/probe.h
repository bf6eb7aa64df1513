// Finding the player's main window and cutting the title out of its
// caption, which the player sets to "<title> - <its name>": "VLC media
// player" in English, its name in the player's language elsewhere, and
// the name alone while nothing plays.
#pragma once

#include <optional>
#include <vector>
#include <string_view>

#include "common/text.h"
#include "nowplaying/window_list.h"

// The player's names, '|'-separated, as the settings give them: in the
// ANSI code page, and as Unicode where the settings file is Unicode (empty
// otherwise). A Unicode list is matched against the caption as Unicode,
// so a name in a script the code page lacks is found, and only that name;
// an ANSI list is matched against the caption as the ANSI read gives it.
// Blanks around a name are dropped, unless the name is written in double
// quotes ("ቪኤልሲ ማጫወቻ "): then it is the text between them, exactly.
struct player_names {
    std::string_view ansi;
    std::u16string_view unicode;

    player_names(const text& ansi_names) : ansi(ansi_names) {}
    player_names(const char* ansi_names) : ansi(ansi_names) {}
    player_names(std::string_view ansi_names, std::u16string_view unicode_names)
        : ansi(ansi_names), unicode(unicode_names)
    {
    }
};

// The result of one search for the player's window, fresh for every search.
struct player_window {
    window_handle window = 0;  // the window found; 0 = none
    std::u16string wide;       // its caption, whole, as the window system stores it
    text caption;              // the same in the ANSI code page, as the ANSI read gives it
};

// Whether a window's class qualifies under a class pattern: alternatives
// separated by '|', any of which may match; in an alternative '*' stands
// for any run of characters, none included, and every other character for
// itself, case-sensitively, over the whole class name. An empty
// alternative matches nothing. Allocates nothing.
bool class_matches(std::string_view pattern, std::string_view window_class);
// The first alternative of the pattern that the class matches; empty for
// none.
std::string_view matching_alternative(std::string_view pattern, std::string_view window_class);

// The player's main window: the first top-level window, in the window
// system's order, whose class qualifies under win_class, that has no owner
// window (a dialog has its main window as owner), and whose caption is one
// of the player's names (an idle player) or ends in " - " and one of them
// (a playing one); case-sensitive. A window whose title is one of VLC's
// own window titles ("Preferences", "Meldungen": VLC 4 ends every window's
// caption with its name) is passed over while a later window qualifies,
// and taken when none does, so a song called "Messages" still plays. The
// caption is read whole, however long, without asking the window.
player_window find_player_window(const text& win_class, const player_names& names);

// The caption without " - " and the first of the player names, in the
// list's order, that ends it; nothing when none does. For the one name
// "VLC media player" that is group 1 of "^(.*) - VLC media player$"
// (case-sensitive, "." matching every byte, anchors only at the very ends).
std::optional<text> extract_title(std::string_view caption, std::string_view player_names);
// The same over a Unicode caption and list: the title's length in UTF-16
// units.
std::optional<std::size_t> extract_title(std::u16string_view caption, std::u16string_view player_names);

// The title of a found window, as the module passes it on: nothing when no
// name ends its caption. Each character the code page holds is as the ANSI
// read gives it, every other one as the ANSI read gives it, or in Latin
// letters with `romanize` (see romanize.h). At most text_limit
// (254) bytes, cut between two characters.
std::optional<text> player_title(const player_window& found, const player_names& names, bool romanize);

// Whether a title is one of VLC's own window titles, in any of VLC's
// languages, and whether a name is one VLC itself gives itself.
bool is_vlc_window_title(std::u16string_view title);
bool is_vlc_player_name(std::u16string_view name);

// What @VLC-Check reports of a window that looks like VLC's: a class that
// qualifies, or a caption that holds "VLC" or one of the player's names.
struct window_look {
    enum verdict {
        plays,              // the search finds it, VLC's (or a program that cannot be known), and it plays `title`
        nothing_plays,      // the search finds it, and its caption is a name alone
        empty_title,        // the search finds it, and its title before " - " and the name is empty
        idle_above_playing, // the search finds it idle, and a VLC behind it plays
        other_by_class,     // the search finds it, but it is another program's; a VLC name lets it in
        other_by_name,      // the search finds it, another program's, let in by a name that is not VLC's
        behind_plays,       // it would play `title`, but the search stops at a window above it
        behind_idle,        // it qualifies, plays nothing, and a window above it is found first
        vlc_window,         // one of VLC's own windows: a dialog, or a title of VLC's own windows
        wrong_class,        // its class does not qualify under the class pattern
        no_name,            // its caption does not end in a name of the player's; `ending` is what it ends in
        name_unshowable,    // the same, in VLC's program, and its ending has letters the code page lacks
        no_ending,          // its caption holds a name, but is neither the name nor ends in " - " and it
        not_vlc,            // a window of another program than VLC's, which no setting should find
    };
    window_handle window;
    text program;  // the program file of its process ("vlc.exe"); empty when unknown
    text window_class;
    text caption;  // whole, in the ANSI code page
    verdict why;
    text title;   // for plays and behind_plays, as player_title gives it
    text ending;  // for no_name in VLC's program: what its caption ends with, a name to add
    text let_in;  // for other_by_class and other_by_name: the WinClass alternative or the name
};

// The program file of VLC's own process.
inline bool is_vlc_program(std::string_view program)
{
    constexpr std::string_view vlc = "vlc.exe";
    if (program.size() != vlc.size())
        return false;
    for (std::size_t i = 0; i < vlc.size(); ++i) {
        const char c = program[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != vlc[i])
            return false;
    }
    return true;
}

struct player_survey {
    std::vector<window_look> shown;  // the most telling first
    std::size_t more = 0;            // windows that look like VLC's, not shown
};

// Every top-level window that looks like VLC's, the `most` most telling of
// them first: the window the search finds; one that would play but a
// window above it hides; VLC's own windows passed over; other windows of
// VLC's program; windows whose caption holds "VLC" or a player name; other
// windows whose class qualifies. In the window system's order within each.
// Reads every window's class and caption once, asking no window, the
// program of each that looks like VLC's, and keeps nothing.
player_survey survey_player_windows(const text& win_class, const player_names& names, bool romanize,
                                    std::size_t most);
