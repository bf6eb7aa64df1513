// Forced into our build of GoogleTest on Windows. GoogleTest hands every
// failure to OutputDebugStringA as well as printing it; where Wine's 32-bit
// side runs under qemu, the exception that call raises is never handled
// and ends the test program at its first failure, before the summary.
// Here the call does nothing: the failure is still printed.
#pragma once

#include <windows.h>

inline void gtest_quiet_debug_output(const char*) {}
#define OutputDebugStringA gtest_quiet_debug_output
