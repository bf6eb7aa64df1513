#include "commands/commands.h"

#include <vector>

#include "common/code_page.h"
#include "host/furn2.h"
#include "module/module_state.h"
#include "nowplaying/probe.h"
#include "nowplaying/publisher.h"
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
                          : fill_title(s.say, printable_title(module_state.current_title));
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

// One line for the player: "[VLC] " and the text, every control byte a
// blank, cut to what the host takes (254 bytes) between two characters,
// with "..." where it was cut.
text feedback_line(const text& words)
{
    constexpr std::size_t most = 254;
    const text line = "[VLC] " + printable_title(words);
    if (line.size() <= most)
        return line;
    return cut_between_characters(line, most - 3) + "...";
}

void say(const text& words) { f2_speak(feedback_line(words).c_str()); }

// What the module sees, for a player who finds nothing in the tag: whether
// it is enabled, and the title it would show, or the windows that look
// like VLC's and the first rule each one fails. Speaks to the player
// only; changes no tag and no setting, and keeps nothing.
void check_player()
{
    const settings_record& s = module_state.settings;
    say(module_state.enabled ? "Tunecrier is enabled: the tag shows what VLC plays."
                             : "Tunecrier is disabled: the tag shows nothing. Turn it on in the host's "
                               "module list (@VLC-AutoEnable turns it on at every load).");
    const std::vector<window_look> looks =
        survey_player_windows(s.win_class, {s.player_name, s.player_name_unicode}, s.romanize, 5);
    for (const window_look& look : looks) {
        if (look.why == window_look::plays) {
            say("VLC plays: " + look.title);
            return;
        }
    }
    if (looks.empty()) {
        say("No window looks like VLC. Is VLC running, with \"Show playing item name in window title\" on?");
        say("WinClass=" + s.win_class);
        say("PlayerName=" + s.player_name);
        return;
    }
    for (const window_look& look : looks) {
        const char* why = "";
        switch (look.why) {
        case window_look::wrong_class: why = "Class not in WinClass"; break;
        case window_look::no_name: why = "No name from PlayerName in the title"; break;
        case window_look::nothing_plays: why = "Nothing playing (the title does not end in \" - \" and a name)"; break;
        case window_look::behind: why = "Plays, but a window above it is found first"; break;
        case window_look::plays: break;
        }
        // The reason first, so that a long title cannot cut it off.
        say(std::string(why) + ": " + look.window_class + " \"" + look.caption + "\"");
    }
}

struct command {
    const char* word;
    command_action action;
};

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

command_action find_command(std::int32_t argc, char** argv)
{
    if (argc <= 0 || argv == nullptr || argv[0] == nullptr)
        return nullptr;
    for (const command& c : command_table)
        if (is_word(argv[0], c.word))
            return c.action;
    return nullptr;
}
