// What only a player process on a real window system can do.
#pragma once

#include "tools/desk/desk.h"

// The player's window thread never pumps messages again, as a player that
// is "not responding". Its caption can no longer change; desk_close still
// ends it.
void desk_stop_pumping(desk_window player);

// How many times a window of this process was asked for its caption (a
// WM_GETTEXT message) since it opened.
std::size_t desk_caption_requests(desk_window window);
