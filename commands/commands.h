// The chat commands the module answers: @VLC-AutoEnable, @vlc, @VLC-Reload
// and @VLC-Check.
#pragma once

#include <cstdint>

using command_action = void (*)();

// The action for on_command's word list (argv[0] is the command word
// without its "@"; further words are ignored), or null when the word is
// not one of the module's. Finding it allocates nothing and never fails.
command_action find_command(std::int32_t argc, char** argv);
