#include "commands/commands.h"

#include <iterator>
#include <string>
#include <vector>

#include "common/code_page.h"
#include "common/cut.h"
#include "host/furn2.h"
#include "module/module_state.h"
#include "nowplaying/probe.h"
#include "nowplaying/survey.h"
#include "module/publisher.h"
#include "nowplaying/title.h"
#include "settings/settings.h"

namespace {

void toggle_auto_enable()
{
    bool& on = module_state.settings.auto_enable;
    on = !on;
    f2_speak(on ? "Tunecrier: Auto-Init is now On" : "Tunecrier: Auto-Init is now Off");
}

void announce_title()
{
    refresh_now_playing();
    const settings_record& s = module_state.settings;
    const text line = module_state.current_title.empty()
                          ? s.say_none
                          : fill_title(s.say, module_state.current_title);
    f2_netoutline(line.c_str(), static_cast<std::int32_t>(line.size()));
}

void reload()
{
    reload_settings(module_state.ini_path, module_state.settings);
    // The texts are the file's again; AA stays as it was read at load, so
    // a toggle before the reload is still the module's own change.
    const bool auto_enable_as_read = module_state.settings_as_read.auto_enable;
    module_state.settings_as_read = module_state.settings;
    module_state.settings_as_read.auto_enable = auto_enable_as_read;
    f2_speak("[VLC] Messages reloaded.");
    refresh_now_playing();
}

// One line for the player: "[VLC] ", the words and a window's text (a
// caption or a title, in Unicode) with its closing, every control byte a
// blank, within what the host takes (text_limit). Where it does not fit,
// the window's text is cut between whole letters (title_text) and "..."
// ends the line. `most` is what the window's text may take at all: a
// title no more than the tag shows of it.
text fitted_line(const text& words, std::u16string_view window_text = {}, bool romanize = false,
                 std::size_t most = SIZE_MAX, std::string_view closing = "")
{
    const text start = "[VLC] " + printable_title(words);
    const text whole = title_text(window_text, romanize, most);
    if (start.size() + whole.size() + closing.size() <= text_limit)
        return start + whole + text(closing);
    if (start.size() > text_limit - 3)
        return cut_between_characters(start, text_limit - 3) + "...";
    return start + title_text(window_text, romanize, text_limit - 3 - start.size()) + "...";
}

void say(const text& line) { f2_speak(line.c_str()); }

// The reason that begins @VLC-Check's line about a window, by verdict.
const char* const reasons[] = {
    "VLC plays",                                                            // plays
    "VLC plays under a name Tunecrier does not know",                       // plays_unknown_name
    "Nothing playing, the title is VLC's name alone",                       // nothing_plays
    "Nothing to show, the title before VLC's name is empty",                // empty_title
    "Idle, and hides a VLC behind it that plays; close this one",           // idle_above_playing
    "Another program's window is found first, let in by WinClass",          // other_by_class
    "Another program's window is found first, let in by PlayerName",        // other_by_name
    "Plays, but a window above it is found first",                          // behind_plays
    "Plays nothing, and a window above it is found first",                  // behind_idle
    "VLC's own window, not a title",                                        // vlc_window
    "VLC's window without a title: nothing plays, or it is one of VLC's own windows",  // vlc_untitled
    "Class not in WinClass, but in the zip's",                              // class_in_the_zips
    "Not VLC's main window, by its class",                                  // not_main_window
    "No name from PlayerName in the title",                                 // no_name
    "The title holds a name, but is neither the name nor ends in \" - \" and it",  // no_ending
    "Not VLC's window",                                                     // not_vlc
};
static_assert(std::size(reasons) == window_look::not_vlc + 1, "a reason for each verdict");
const char* const no_window = "No window looks like VLC";

// A count of windows: "1 more window", "3 more windows".
text more_windows(std::size_t n)
{
    return std::to_string(n) + (n == 1 ? " more window looks" : " more windows look") + " like VLC";
}

// The PlayerName line: the names the code page can show, as many as fit,
// and how many others there are.
text player_name_line(const settings_record& s)
{
    std::vector<text> shown;
    std::size_t unshowable = 0;
    if (!s.player_name_unicode.empty()) {
        any_name_in(std::u16string_view(s.player_name_unicode), [&](std::u16string_view name) {
            if (std::optional<std::string> bytes = held_whole(name))
                shown.push_back(std::move(*bytes));
            else
                ++unshowable;
            return false;
        });
    } else {
        any_name_in(std::string_view(s.player_name), [&](std::string_view name) {
            shown.emplace_back(name);
            return false;
        });
    }
    const text tail = unshowable ? ", and " + std::to_string(unshowable) + " in scripts this Windows cannot show" : "";
    constexpr std::size_t room = text_limit - 6;  // after "[VLC] "
    text line = "PlayerName=";
    std::size_t listed = 0;
    for (const text& name : shown) {
        const text more = ", and " + std::to_string(shown.size() - listed - 1) + " more";
        const text next = line + (listed ? "|" : "") + name;
        if (next.size() + (listed + 1 < shown.size() ? more.size() : 0) + tail.size() > room)
            break;
        line = next;
        ++listed;
    }
    if (listed < shown.size())
        line += ", and " + std::to_string(shown.size() - listed) + " more";
    return line + tail;
}

// The state line: enabled or not, and how to turn it on that fits how the
// module was loaded. A module that asked the client at load only waits for
// the client; @VLC-AutoEnable is offered only while it would switch
// auto-enable on.
text state_line()
{
    if (module_state.enabled)
        return "Tunecrier is enabled: the tag shows what VLC plays.";
    const text off = "Tunecrier is disabled: the tag shows nothing. ";
    if (module_state.settings_as_read.auto_enable)
        return off + "It asked the client to turn it on when it loaded; turn it on in the client's module list.";
    if (module_state.settings.auto_enable)
        return off + "Turn it on in the client's module list; from the next load on, it asks the client itself.";
    return off + "Turn it on in the client's module list (@VLC-AutoEnable turns it on at every load).";
}

// One window's line: the reason first, so that a long caption cannot cut
// it off, then the window's program where known, class and caption. A
// playing VLC's line gives its program and the title, as the tag shows it.
text look_line(const window_look& look, bool romanize)
{
    text line = reasons[look.why];
    if (look.why == window_look::plays)
        return fitted_line(line + (look.program.empty() ? "" : " in " + look.program) + ": ", look.title, romanize,
                           text_limit);
    if (look.why == window_look::plays_unknown_name)
        return fitted_line(line + " (\"" + look.name + "\"), and nothing needs changing: ", look.title, romanize,
                           text_limit);
    if (!look.let_in.empty())
        line += " (" + look.let_in + ")";
    line += ": ";
    if (!look.program.empty())
        line += look.program + ", ";
    return fitted_line(line + look.window_class + " \"", look.caption, false, SIZE_MAX, "\"");
}

// What the module sees, for a player who finds nothing in the tag: whether
// it is enabled, and the title it would show, or the windows that look
// like VLC's, the most telling first, and the first rule each one fails.
// Speaks to the player only; changes no tag and no setting, and keeps
// nothing.
void check_player()
{
    const settings_record& s = module_state.settings;
    say(fitted_line(state_line()));
    const player_survey survey =
        survey_player_windows(s.win_class, {s.player_name, s.player_name_unicode}, s.romanize, 5);
    if (!survey.shown.empty() && (survey.shown.front().why == window_look::plays ||
                                  survey.shown.front().why == window_look::plays_unknown_name)) {
        say(look_line(survey.shown.front(), survey.romanize));
        return;
    }
    if (survey.shown.empty()) {
        say(fitted_line(text(no_window) + ". Is VLC running, with \"Show playing item name in window title\" on?"));
        say(fitted_line("WinClass=" + s.win_class));
        say(fitted_line(player_name_line(s)));
        return;
    }
    for (const window_look& look : survey.shown)
        say(look_line(look, survey.romanize));
    if (survey.more > 0)
        say(fitted_line("And " + more_windows(survey.more) + ", not shown."));
}

// Compared in this order against the first word, upper-cased.
const command command_table[] = {
    {"VLC-AUTOENABLE", toggle_auto_enable},
    {"VLC", announce_title},
    {"VLC-RELOAD", reload},
    {"VLC-CHECK", check_player},
};

// Whether word, upper-cased for the ASCII letters a to z only, is name.
bool is_word(const char* word, const char* name)
{
    for (; *word && *name; ++word, ++name) {
        const char c = *word >= 'a' && *word <= 'z' ? static_cast<char>(*word - 'a' + 'A') : *word;
        if (c != *name)
            return false;
    }
    return *word == '\0' && *name == '\0';
}

}  // namespace

std::span<const char* const> check_reasons() { return reasons; }

std::span<const command> commands() { return command_table; }

command_action find_command(std::int32_t argc, char** argv)
{
    if (argc <= 0 || argv == nullptr || argv[0] == nullptr)
        return nullptr;
    for (const command& c : command_table)
        if (is_word(argv[0], c.word))
            return c.action;
    return nullptr;
}
