// What the host's lifecycle notifications (on_module) do.
#pragma once

#include <cstdint>

// Runs one notification: 0 MODULE_LOAD, 1 MODULE_UNLOAD, 2 MODULE_ENABLE,
// 3 MODULE_DISABLE, 4 MODULE_ABOUT. Codes are compared unsigned, so every
// other code does nothing. data, the host's module record, is read only
// for MODULE_LOAD.
void dispatch_module(std::int32_t code, const void* data);
