#include "tools/desk/desk.h"

#include "common/utf8.h"
#include "nowplaying/desktop_standin.h"

desk_window desk_open(const std::string& window_class, const std::string& caption)
{
    return standin_desktop_open(window_class, caption);
}

desk_window desk_open_player(const std::string& window_class, const std::string& caption,
                             const std::string& program)
{
    const desk_window w = standin_desktop_open(window_class, caption);
    standin_desktop_set_program(w, program);
    return w;
}

desk_window desk_open_beside(desk_window player, const std::string& window_class, const std::string& utf8_caption,
                             bool owned)
{
    const desk_window w = standin_desktop_open(window_class, "");
    standin_desktop_retitle_wide(w, utf16_of_utf8(utf8_caption));
    standin_desktop_set_program(w, window_program(player));
    if (owned)
        standin_desktop_set_owner(w, player);
    return w;
}

void desk_retitle(desk_window window, const std::string& caption)
{
    standin_desktop_retitle(window, caption);
}

void desk_retitle_wide(desk_window player, const std::string& utf8_caption)
{
    standin_desktop_retitle_wide(player, utf16_of_utf8(utf8_caption));
}

void desk_close(desk_window window) { standin_desktop_close(window); }

void desk_close_all() { standin_desktop_close_all(); }
