#include "tools/desk/desk.h"

#include "nowplaying/desktop_standin.h"

namespace {

std::u16string utf16_of_utf8(const std::string& s)
{
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < s.size(); ++k)
            c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace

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
