// The window-system operations the player probe needs: enumerate the
// desktop's top-level windows and read a window's class name and caption.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/text.h"

using window_handle = std::uintptr_t;  // 0 = no window

// Longest class name or caption read: a 256-character buffer with a limit
// of 255 holds at most 254 characters. A longer caption is cut.
constexpr std::size_t window_text_limit = 254;

// Called for each top-level window in the window system's order; return
// true to go on, false to stop.
using window_visitor = bool (*)(window_handle window, void* context);

// Visits the windows. An exception thrown by the visitor stops the
// enumeration and is thrown again from here, never through the window
// system.
void enumerate_windows(window_visitor visit, void* context);
text window_caption(window_handle window);
// The caption as Unicode (UTF-16), at most window_text_limit units.
std::u16string window_caption_wide(window_handle window);
// The caption as the window system holds it, in the ANSI code page, for
// any window, without asking the window: no message goes to it, so a hung
// window of this very process cannot hold the caller up. For looking at
// every window; the probe reads a player's caption as GetWindowTextA does.
text window_caption_unasked(window_handle window);

// A class name as read, held in a buffer of its own: reading one, as the
// probe does for every window, allocates nothing.
struct class_name {
    char chars[window_text_limit + 2] = {};
    std::size_t size = 0;
    std::string_view view() const { return {chars, size}; }
};
class_name window_class(window_handle window);
