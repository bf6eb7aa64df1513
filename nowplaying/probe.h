// Finding the player's main window and cutting the title out of its
// caption, which the player sets to "<title> - <its name>": "VLC media
// player" in English, its name in the player's language elsewhere, and
// the name alone while nothing plays.
//
// One judgement of a window (judge_window) and one choice among the
// windows judged (search_choice) decide which window is found: the
// refresh's search runs them and stops at the window taken; @VLC-Check's
// survey runs the same two over every window and says why each is or is
// not taken.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "nowplaying/window_list.h"

// The player's names, '|'-separated, as the settings give them: in the
// ANSI code page, and as Unicode where the settings file is Unicode (empty
// otherwise). Names are read with any_name_in. A Unicode list is matched
// against the caption as Unicode, so a name in a script the code page
// lacks is found, and only that name; an ANSI list is matched against the
// caption as the ANSI read gives it.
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

// Whether a window's class qualifies under a class pattern: alternatives
// separated by '|', any of which may match; in an alternative '*' stands
// for any run of characters, none included, and every other character for
// itself, case-sensitively, over the whole class name. An empty
// alternative matches nothing. Allocates nothing.
bool class_matches(std::string_view pattern, std::string_view window_class);
// The first alternative of the pattern that the class matches; empty for
// none.
std::string_view matching_alternative(std::string_view pattern, std::string_view window_class);

// How a caption names the player: as one of its names alone (an idle
// player), or as a title, " - " and a name (a playing one); case-sensitive.
struct caption_naming {
    enum state { unnamed, idle, titled };
    enum source {
        player_name,      // a name of the player's names (PlayerName), for a window of any program
        vlc_name,         // a name VLC gives itself, for a window of VLC's program
        unknown_vlc_name, // for a window of VLC's program: a name the module does not know, after the last " - "
    };
    state is = unnamed;
    source by = player_name;
    std::size_t title_units = 0;  // titled: the title is the caption's first title_units UTF-16 units
    std::u16string name;          // the name that names it, as Unicode
};

// By the player's names: the first, in the list's order, that is the whole
// caption or ends it after " - ". For the one name "VLC media player" the
// title is group 1 of "^(.*) - VLC media player$" ("." matching every
// character, anchors only at the very ends).
caption_naming name_in_caption(std::u16string_view caption, std::string_view ansi_caption,
                               const player_names& names);

// By VLC's own names, for a window of VLC's program: the caption is one of
// them, or ends in " - " and one of them (the title is the shortest such
// start); else, for a VLC named after this release, the title is what
// comes before its last " - ".
caption_naming name_by_vlc(std::u16string_view caption);

// One top-level window as the search judges it, fresh for every search.
struct player_window {
    window_handle window = 0;    // 0: no window
    bool class_ok = false;       // its class qualifies: under the class pattern, or as VLC's in VLC's program
    bool class_by_vlc = false;   // let in as VLC's main window class in VLC's program, not by the pattern
    bool owned = false;          // it has an owner window: a dialog, which stays above its main window
    std::u16string wide;         // its caption, whole, as the window system stores it (when read)
    text caption;                // the same in the ANSI code page, as the ANSI read gives it
    bool program_read = false;   // whether its program was asked for
    text program;                // its process's program file ("vlc.exe"); empty when unknown
    caption_naming naming;       // how its caption names the player (class_ok and not owned)
    bool vlc_title = false;      // titled, and the title is one of VLC's own windows' ("Preferences")

    // The player's main window: a class that qualifies, no owner, and a
    // caption that names the player.
    bool qualifies() const { return class_ok && !owned && naming.is != caption_naming::unnamed; }
};

// How much of a window the judgement reads: the search reads a caption
// only where the class qualifies and the window has no owner, as most
// windows are not the player's; the survey reads every window.
enum class reading { search, survey };

// The one judgement of a window: its class first, and its program only
// where VLC's main window classes (vlc_window_classes) take a class the
// pattern does not, for they let it in only in VLC's program; then its
// owner; then its caption, read whole, however long, without asking the
// window, matched against the player's names; and only where they do not name it and VLC's names
// might, its program, for a window of VLC's program is named by VLC's
// names too (name_by_vlc). Where the program cannot be known, only the
// class pattern and the player's names apply.
player_window judge_window(window_handle window, const text& win_class, const player_names& names, reading how);

// The one choice among the windows judged, offered in the window system's
// order: the first that qualifies is taken, but one whose title is one of
// VLC's own window titles (VLC 4 ends every window's caption with its
// name, its dialogs' too) is passed over while a later one qualifies, and
// taken when none does, so a song called "Messages" still plays.
struct search_choice {
    enum outcome { not_taken, passed_over, taken };
    // What becomes of the window offered; once one is taken, the search is
    // over, and nothing more is offered.
    outcome offer(const player_window& w);
    // The window found: the one taken, else the first passed over; 0 for
    // none.
    window_handle found() const { return taken_window ? taken_window : passed_over_window; }

    window_handle taken_window = 0, passed_over_window = 0;
};

// The player's main window, as judge_window and search_choice find it.
player_window find_player_window(const text& win_class, const player_names& names);

// The title of a found window, as the module passes it on: nothing when
// its caption is a name alone (or names no player). Each character the code
// page holds is as the ANSI read gives it, every other one as the ANSI
// read gives it, or in Latin letters with `romanize` (see romanize.h). At
// most text_limit bytes, cut between two characters.
std::optional<text> player_title(const player_window& found, bool romanize);

// What @VLC-Check reports of a window that looks like VLC's: a class that
// qualifies, or a caption that holds "VLC", one of the player's names or
// one of VLC's.
struct window_look {
    enum verdict {
        plays,              // the search finds it, VLC's (or a program that cannot be known), and it plays `title`
        plays_unknown_name, // the same, VLC's, found by its last " - ": its `name` is none the module knows
        nothing_plays,      // the search finds it, and its caption is a name alone
        empty_title,        // the search finds it, and its title before " - " and the name is empty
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
