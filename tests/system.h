// What the tests ask of the system they run on.
#pragma once

#include <cstddef>
#include <string>

// Bytes of memory the process holds for itself, as the system counts them.
std::size_t memory_in_use();

// Whether the profile functions are Wine's, which differ from Windows' own
// on a file that starts with a UTF-8 byte-order mark. The native INI layer
// follows Windows.
bool under_wine();

// The folder this test program is in, ending with its separator: the build
// copies the files the tests read beside it.
std::string program_folder();

// Makes code_page the ANSI code page where the tests can choose it (the
// native stand-in) and says whether it now is: on Windows it is what the
// run was started with (Wine takes it from LANG), and restore does nothing.
bool use_ansi_code_page(unsigned code_page);
void restore_ansi_code_page();

// While it lives, no window's program can be known, as for a process this
// one may not ask: on Windows the module's program query is none; on the
// stand-in desktop a window opened with desk_open has no program anyway.
struct programs_unknown {
    programs_unknown();
    ~programs_unknown();
    programs_unknown(const programs_unknown&) = delete;
    programs_unknown& operator=(const programs_unknown&) = delete;
};
