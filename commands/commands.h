// The chat commands the module answers: @VLC-AutoEnable, @vlc, @VLC-Reload
// and @VLC-Check.
#pragma once

#include <cstdint>
#include <span>

using command_action = void (*)();

struct command {
    const char* word;  // upper case, without the "@"
    command_action action;
};

// The module's commands, in the order the first word is compared against
// them; read-only, for the players' guide's test.
std::span<const command> commands();

// The reasons @VLC-Check gives for a window, each the start of its line;
// read-only, for the players' guide's test, which holds the guide's advice
// to them.
std::span<const char* const> check_reasons();

// The action for on_command's word list (argv[0] is the command word
// without its "@"; further words are ignored), or null when the word is
// not one of the module's. Finding it allocates nothing and never fails.
command_action find_command(std::int32_t argc, char** argv);
