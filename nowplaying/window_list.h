// The window-system operations the player probe needs: enumerate the
// desktop's top-level windows and read a window's class name and caption.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/text.h"

using window_handle = std::uintptr_t;  // 0 = no window

// Longest class name read: a 256-character buffer with a limit of 255
// holds at most 254 characters.
constexpr std::size_t class_name_limit = 254;

// Longest caption read, in UTF-16 units: a caption is read whole up to
// here, so that a long title still ends in the player's name.
constexpr std::size_t caption_read_limit = 8192;

// Called for each top-level window in the window system's order; return
// true to go on, false to stop.
using window_visitor = bool (*)(window_handle window, void* context);

// Visits the windows. An exception thrown by the visitor stops the
// enumeration and is thrown again from here, never through the window
// system.
void enumerate_windows(window_visitor visit, void* context);
// The caption as the window system stores it, in UTF-16, at most
// caption_read_limit units. No message goes to the window, so a hung
// window, of this very process too, cannot hold the caller up; a window
// that answers gives what a message would give.
std::u16string window_caption(window_handle window);

// Whether the window has an owner window: a dialog made with a parent,
// which the window system keeps above its owner. A main window has none.
bool window_is_owned(window_handle window);

// The file name of the program whose process owns the window ("vlc.exe"),
// as the window system names it; empty where it cannot be had (a process
// this one may not ask). Asks the process with the least rights that give
// the name, and never the window; within one enumeration, a process once.
text window_program(window_handle window);

// A class name as read, held in a buffer of its own: reading one, as the
// probe does for every window, allocates nothing.
struct class_name {
    char chars[class_name_limit + 2] = {};
    std::size_t size = 0;
    std::string_view view() const { return {chars, size}; }
};
class_name window_class(window_handle window);
