#include "module/lifecycle.h"

#include <cstring>

#include "host/furn2.h"
#include "module/module_state.h"
#include "module/version.h"
#include "module/publisher.h"
#include "settings/settings.h"

state_record module_state;

void reset_module_state() { module_state = {}; }

namespace {

enum module_code : std::uint32_t {
    MODULE_LOAD = 0,
    MODULE_UNLOAD = 1,
    MODULE_ENABLE = 2,
    MODULE_DISABLE = 3,
    MODULE_ABOUT = 4,
};

// The settings file in the host's document folder for this module.
text settings_path(std::int32_t module_id)
{
    const char* folder = f2_moddocroot(module_id);
    return text(folder ? folder : "") + "\\" + settings_file_name;
}

void module_load(const void* data)
{
    // Without the host's record there is no id to load for.
    if (data == nullptr)
        return;
    std::int32_t id;
    std::memcpy(&id, data, sizeof id);
    module_state.module_id = id;
    module_state.tick_total = 0;
    module_state.tag_id = 0;
    module_state.ini_path = settings_path(id);
    module_state.settings = load_settings(module_state.ini_path);
    module_state.settings_as_read = module_state.settings;
    f2_modenable(id, module_state.settings.auto_enable ? flag_true : flag_false);
}

void module_unload()
{
    // The tag goes first, so that no tag outlives the module even when the
    // settings cannot be written; the host sees the same calls either way.
    // A save that fails stops at that key and ends the unload's work.
    unregister_tag();
    save_settings(module_state.ini_path, module_state.settings, module_state.settings_as_read);
}

void module_enable()
{
    module_state.enabled = flag_true;
    refresh_now_playing();
    module_state.tick_total = 0;
}

void module_disable()
{
    module_state.enabled = flag_false;
    unregister_tag();
}

void show_about()
{
    f2_speak("Tunecrier V" TUNECRIER_VERSION);
    f2_speak("Tunecrier: now playing from VLC, written by the Tunecrier team.");
    f2_speak("[VLC] <a href=\"https://tunecrier.invalid/support\">Support Website</a>");
    f2_speak("Commands: @VLC-AutoEnable, @VLC-Reload, @VLC-Check, @vlc");
}

}  // namespace

void dispatch_module(std::int32_t code, const void* data)
{
    switch (static_cast<std::uint32_t>(code)) {
    case MODULE_LOAD: module_load(data); break;
    case MODULE_UNLOAD: module_unload(); break;
    case MODULE_ENABLE: module_enable(); break;
    case MODULE_DISABLE: module_disable(); break;
    case MODULE_ABOUT: show_about(); break;
    default: break;
    }
}
