// What the tests ask of the system they run on.
#pragma once

#include <cstddef>

// Bytes of memory the process holds for itself, as the system counts them.
std::size_t memory_in_use();

// Whether the profile functions are Wine's, which differ from Windows' own
// on a file that starts with a UTF-8 byte-order mark. The native INI layer
// follows Windows.
bool under_wine();
