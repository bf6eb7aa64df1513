// Random Unicode captions against random Unicode name lists, as a Unicode
// settings file gives them, on each code page the stand-in models, with
// Romanize on and off. Whatever the caption: the title is at most 254
// bytes, holds no control byte, and ends between two characters of the
// code page (UTF-8 too). A caption that ends in " - " and a listed name,
// and that the read takes whole, is found and has a title. In a window of
// VLC's program, a caption that holds " - " and does not fill the read is
// found too, whatever the list names.
//
// Input: one byte of choices, then UTF-16LE units: the name list, a unit
// 0xFFFF, the caption's start; the listed name that ends the caption, and
// whether the window is VLC's program's, are picked by the choices.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/code_page.h"
#include "common/code_page_standin.h"
#include "nowplaying/desktop_standin.h"
#include "nowplaying/probe.h"
#include "nowplaying/window_list.h"
#include "tests/fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const unsigned code_pages[] = {1252, 1251, 932, 65001};
    const unsigned choices = data[0];
    standin_set_code_page(code_pages[choices & 3]);
    const bool romanize = choices & 4;

    std::u16string names, start;
    bool in_caption = false;
    for (std::size_t i = 1; i + 1 < size; i += 2) {
        const auto u = static_cast<char16_t>(data[i] | data[i + 1] << 8);
        if (u == 0xFFFF && !in_caption)
            in_caption = true;
        else
            (in_caption ? start : names) += u;
    }
    // The names as the module reads them.
    std::vector<std::u16string_view> listed;
    any_name_in(std::u16string_view(names), [&](std::u16string_view name) {
        listed.push_back(name);
        return false;
    });
    const bool ends_in_a_name = !listed.empty() && (choices & 8);
    const std::u16string caption =
        ends_in_a_name ? start + u" - " + std::u16string(listed[(choices >> 4) % listed.size()]) : start;
    // What the read takes of it: a caption longer than the read lost its
    // end, and the name with it; one that fills the read may have, so the
    // last " - " says nothing of it.
    const bool read_whole = caption.size() <= caption_read_limit;
    const bool fills_the_read = caption.size() >= caption_read_limit;

    const bool vlcs_program = data[0] & 0x80;
    const window_handle w = standin_desktop_open("QWidget", "");
    standin_desktop_retitle_wide(w, caption);
    if (vlcs_program)
        standin_desktop_set_program(w, "vlc.exe");
    const text ansi_names = to_ansi_text(names);
    const player_names both(ansi_names, names);
    const player_window found = find_player_window("QWidget", both);
    if (ends_in_a_name && read_whole && found.window != w)
        std::abort();
    // A caption that is itself a listed name is an idle player, title or not.
    bool caption_is_a_name = false;
    for (const std::u16string_view name : listed)
        caption_is_a_name = caption_is_a_name || name == caption;
    // In VLC's program, a caption that does not fill the read is found by
    // its last " - ".
    if (vlcs_program && !fills_the_read && caption.find(u" - ") != std::u16string::npos &&
        !caption_is_a_name && (found.window != w || found.naming.is != caption_naming::titled))
        std::abort();
    if (found.window != 0) {
        const std::optional<text> title = player_title(found, romanize);
        if (ends_in_a_name && read_whole && !title && !caption_is_a_name)
            std::abort();
        if (title) {
            if (title->size() > 254 || !ends_between_characters(*title))
                std::abort();
            for (const char c : *title) {
                const auto b = static_cast<unsigned char>(c);
                if (b <= 0x1F || b == 0x7F)
                    std::abort();
            }
        }
    }
    standin_desktop_close_all();
    standin_set_code_page(1252);
    return 0;
}
