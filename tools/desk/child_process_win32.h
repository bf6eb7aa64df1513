// A helper program of ours, started from the folder of this one and driven
// through pipes: it reads one command a line on its standard input and
// answers each with one line on its standard output.
#pragma once

#include <windows.h>

#include <string>

struct child_process {
    HANDLE process = nullptr;
    HANDLE input = nullptr;   // its standard input, our end
    HANDLE output = nullptr;  // its standard output, our end
};

// Starts program (a file name beside this program) with the arguments.
bool start_child(const std::string& program, const std::string& arguments, child_process& child);
// Sends line (with its line break) unless it is empty, then returns the
// next line the child answers, or "" when it is gone or has not answered
// within a minute.
std::string ask_child(const child_process& child, const std::string& line);
// Closes its input, which tells it to end, and waits until it has (ended
// by force after 30 s).
void end_child(child_process& child);
