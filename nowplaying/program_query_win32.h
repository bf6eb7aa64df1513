// How the module asks Windows which program a process runs. From Vista
// on: QueryFullProcessImageNameW, opened with the least right that gives
// the name. Windows XP has neither that function nor that right; there
// psapi's GetProcessImageFileNameW, with PROCESS_QUERY_INFORMATION, gives
// the program's path (as a device path, whose last part is the file name
// all the same).
#pragma once

#include <windows.h>

#include "common/text.h"

struct program_query {
    using full_name_function = BOOL(WINAPI*)(HANDLE, DWORD, LPWSTR, PDWORD);
    using image_file_function = DWORD(WINAPI*)(HANDLE, LPWSTR, DWORD);
    full_name_function full_name = nullptr;    // QueryFullProcessImageNameW (Vista on)
    image_file_function image_file = nullptr;  // GetProcessImageFileNameW (psapi, XP on)
};

// The query of this Windows: Vista's where kernel32 has it, else XP's from
// psapi.dll (loaded from the system folder, and only then). Looked up at
// the first call, once.
program_query this_windows_program_query();
// XP's query alone, as Windows XP has it.
program_query xp_program_query();

// The query window_program uses: this Windows' at first. A test sets XP's
// here, to play Windows XP where Windows has Vista's function.
program_query& program_query_in_use();

// The file name of the program the process runs ("vlc.exe"), by the query
// given; empty where it cannot be had.
text program_of_process(DWORD process_id, const program_query& query);
