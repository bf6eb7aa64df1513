// Finding the player's main window and cutting the title out of its
// caption, which the player sets to "<title> - <its name>": "VLC media
// player" in English, its name in the player's language elsewhere, and
// the name alone while nothing plays.
//
// One judgement of a window (judge_window) and one choice among the
// windows judged (search_choice) decide which window is found: the
// refresh's search runs them and stops at the window taken; @VLC-Check's
// survey (survey.h) runs the same two over every window and says why each
// is or is not taken.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "nowplaying/window_list.h"

// What separates a title from the player's name in a caption.
constexpr std::u16string_view title_separator = u" - ";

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
caption_naming name_in_caption(std::u16string_view caption, const player_names& names);

// By VLC's own names: the caption is one of them, or ends in " - " and one
// of them (the title is the shortest such start). Looks only as far from
// the caption's end as VLC's longest name reaches.
caption_naming name_by_vlc(std::u16string_view caption);

// For a window of VLC's program: by VLC's own names; else, for a VLC named
// after this release, the title is what comes before the caption's last
// " - ", unless the caption filled the read (caption_read_limit), whose
// end, VLC's name with it, was lost.
caption_naming name_by_vlc_program(std::u16string_view caption);

// One top-level window as the search judges it, fresh for every search.
struct player_window {
    window_handle window = 0;    // 0: no window
    bool class_ok = false;       // its class qualifies: under the class pattern, or as VLC's in VLC's program
    bool owned = false;          // it has an owner window: a dialog, which stays above its main window
    std::u16string wide;         // its caption, whole, as the window system stores it (when read)
    text caption;                // the same in the ANSI code page, as the ANSI read gives it (the survey's only)
    text window_class;           // its class (the survey's only)
    bool program_read = false;   // whether its program was asked for
    text program;                // its process's program file ("vlc.exe"); empty when unknown
    caption_naming naming;       // how its caption names the player (class_ok and not owned)
    bool vlc_title = false;      // titled, and the title is one of VLC's own windows' ("Preferences")

    // The player's main window: a class that qualifies, no owner, and a
    // caption that names the player.
    bool qualifies() const { return class_ok && !owned && naming.is != caption_naming::unnamed; }
};

// How much of a window the judgement reads: the search reads an owner and
// a caption only where the class qualifies, and a caption only where the
// window has no owner, as most windows are not the player's; the survey
// reads every window's owner and caption.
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
