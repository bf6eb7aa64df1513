// The window-system operations over the stand-in desktop.
#include <algorithm>
#include <vector>

#include "common/code_page.h"
#include "nowplaying/desktop_standin.h"

namespace {

struct standin_window {
    window_handle handle;
    text window_class;
    std::u16string caption;  // as the window system stores it
    text program = {};       // its process's program file; empty: unknown
    window_handle owner = 0;  // the window that owns it; 0: none
};

// Kept with the top of the order first: standin_desktop_open inserts at the front, so the newest
// window is the first one enumerate_windows visits.
std::vector<standin_window> windows;  // top of the order first
// Handles count up from 0x100 and are never given again after a close, so 0 keeps meaning no
// window and a closed handle finds nothing.
window_handle next_handle = 0x100;

standin_window* find(window_handle h)
{
    for (auto& w : windows)
        if (w.handle == h)
            return &w;
    return nullptr;
}

}  // namespace

window_handle standin_desktop_open(const text& window_class, const text& caption)
{
    const window_handle h = next_handle++;
    windows.insert(windows.begin(), {.handle = h, .window_class = window_class, .caption = to_wide(caption)});
    return h;
}

void standin_desktop_retitle(window_handle window, const text& caption)
{
    if (standin_window* w = find(window))
        w->caption = to_wide(caption);
}

void standin_desktop_retitle_wide(window_handle window, const std::u16string& caption)
{
    if (standin_window* w = find(window))
        w->caption = caption;
}

void standin_desktop_set_program(window_handle window, const text& program)
{
    if (standin_window* w = find(window))
        w->program = program;
}

void standin_desktop_set_owner(window_handle window, window_handle owner)
{
    if (standin_window* w = find(window))
        w->owner = owner;
}

void standin_desktop_close(window_handle window)
{
    // Erase-remove: closing a handle that is not open leaves the list as it was.
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [&](const standin_window& w) { return w.handle == window; }),
                  windows.end());
}

void standin_desktop_close_all() { windows.clear(); }

void enumerate_windows(window_visitor visit, void* context)
{
    // A copy of the handles, so a visitor may open or close windows.
    std::vector<window_handle> order;
    order.reserve(windows.size());
    for (const auto& w : windows)
        order.push_back(w.handle);
    for (window_handle h : order)
        if (find(h) && !visit(h, context))
            return;
}

std::u16string window_caption(window_handle window)
{
    const standin_window* w = find(window);
    // The caption is cut to caption_read_limit units, the bound window_caption promises.
    return w ? w->caption.substr(0, caption_read_limit) : std::u16string();
}

bool window_is_owned(window_handle window)
{
    const standin_window* w = find(window);
    return w && w->owner != 0;
}

text window_program(window_handle window)
{
    const standin_window* w = find(window);
    return w ? w->program : text();
}

class_name window_class(window_handle window)
{
    class_name name;
    // copy takes at most class_name_limit characters, so a 300-character class reads as its first
    // 254; chars was zeroed, so the name stays terminated.
    if (const standin_window* w = find(window))
        name.size = w->window_class.copy(name.chars, class_name_limit);
    return name;
}
