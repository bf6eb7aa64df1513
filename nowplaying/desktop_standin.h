// A stand-in desktop for builds without a window system: an ordered list of
// top-level windows, each with a class name and a caption, that tests and
// hostsim fill. Like a real desktop, a new window opens on top, so it is
// the first one enumerated.
#pragma once

#include "common/text.h"
#include "nowplaying/window_list.h"

window_handle standin_desktop_open(const text& window_class, const text& caption);
// A caption set as ANSI is stored as Unicode through the stand-in code
// page, as Windows stores what SetWindowTextA sets; one set as Unicode is
// stored as it is.
void standin_desktop_retitle(window_handle window, const text& caption);
void standin_desktop_retitle_wide(window_handle window, const std::u16string& caption);
// The program file the window's process runs, as window_program gives it.
void standin_desktop_set_program(window_handle window, const text& program);
// Makes owner the window's owner, as a dialog made with a parent has.
void standin_desktop_set_owner(window_handle window, window_handle owner);
void standin_desktop_close(window_handle window);
void standin_desktop_close_all();
