// Finding the player's main window and cutting the title out of its
// caption, which the player sets to "<title> - <its name>": "VLC media
// player" in English, its name in the player's language elsewhere.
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

// The first top-level window, in the window system's order, whose class
// qualifies under win_class and whose caption contains any of the
// '|'-separated player names (case-sensitive; blanks around a name are
// dropped, and empty names skipped). The caption is read whole, however
// long, without asking the window.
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
// letters with `romanize` (see romanize.h). At most window_text_limit
// (254) bytes, cut between two characters.
std::optional<text> player_title(const player_window& found, const player_names& names, bool romanize);

// What @VLC-Check reports of a window that looks like VLC's: a class that
// qualifies, or a caption that holds "VLC" or one of the player's names.
struct window_look {
    enum verdict {
        plays,          // the search finds it, and it plays `title`
        nothing_plays,  // the search finds it, and its caption has no title
        behind_plays,   // it would play `title`, but the search stops at a window above it
        behind_idle,    // it qualifies, plays nothing, and a window above it is found first
        wrong_class,    // its class does not qualify under the class pattern
        no_name,        // its caption holds none of the player's names
        not_vlc,        // a window of another program than VLC's, which no setting should find
    };
    window_handle window;
    text program;  // the program file of its process ("vlc.exe"); empty when unknown
    text window_class;
    text caption;  // whole, in the ANSI code page
    verdict why;
    text title;   // for plays and behind_plays, as player_title gives it
    text ending;  // for no_name in VLC's program: what its caption ends with, a name to add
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
// window above it hides; other windows of VLC's program; windows whose
// caption holds "VLC" or a player name; other windows whose class
// qualifies. In the window system's order within each. Reads every
// window's class and caption once, asking no window, the program of each
// that looks like VLC's, and keeps nothing.
player_survey survey_player_windows(const text& win_class, const player_names& names, bool romanize,
                                    std::size_t most);
