#include "commands/commands.h"

#include "host/furn2.h"
#include "module/module_state.h"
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
    reload_texts(module_state.ini_path, module_state.settings);
    // The texts are the file's again; AA stays as it was read at load, so
    // a toggle before the reload is still the module's own change.
    const bool auto_enable_as_read = module_state.settings_as_read.auto_enable;
    module_state.settings_as_read = module_state.settings;
    module_state.settings_as_read.auto_enable = auto_enable_as_read;
    f2_speak("[VLC] Messages reloaded.");
    refresh_now_playing();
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
