// What only a player process on a real window system can do.
#pragma once

#include "tools/desk/desk.h"

// Sets a player window's caption from UTF-8 through the wide-character
// functions, so it may hold letters beyond the ANSI code page.
void desk_retitle_wide(desk_window player, const std::string& utf8_caption);
// The player's window thread never pumps messages again, as a player that
// is "not responding". Its caption can no longer change; desk_close still
// ends it.
void desk_stop_pumping(desk_window player);
