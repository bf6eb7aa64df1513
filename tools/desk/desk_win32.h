// What only a player process on a real window system can do.
#pragma once

#include "tools/desk/desk.h"

// The player's window thread never pumps messages again, as a player that
// is "not responding". Its caption can no longer change; desk_close still
// ends it.
void desk_stop_pumping(desk_window player);
