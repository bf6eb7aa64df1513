// The title cut as the module makes it, from any caption in any script, as
// long as the whole read, on each code page the stand-in models, with
// Romanize on and off. The caption is titled exactly when it ends in
// " - VLC media player"; its title is at most 254 bytes, holds no control
// byte, ends between two characters of the code page, and keeps its first
// letter; the tag built from it is the template with the title in it. A
// slow input is a finding too (scripts/fuzz.sh gives each a time limit).
//
// Input: one byte of choices (code page, Romanize, whether VLC's name
// ends the caption), then the caption's UTF-16LE units.
#include <cstdint>
#include <cstdlib>

#include "common/code_page.h"
#include "common/code_page_standin.h"
#include "common/text.h"
#include "nowplaying/probe.h"
#include "nowplaying/romanize/compose.h"
#include "nowplaying/window_list.h"
#include "tests/fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const unsigned code_pages[] = {1252, 1251, 932, 65001, 1250, 949, 1258};
    const unsigned choices = data[0];
    standin_set_code_page(code_pages[choices % 7]);
    const bool romanize = choices & 0x40;
    const std::u16string name = u"VLC media player", suffix = u" - " + name;
    std::u16string caption;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        caption += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    if (choices & 0x80)
        caption += suffix;
    caption = caption.substr(0, caption_read_limit);  // what the read gives
    const bool ends = caption.size() >= suffix.size() && caption.substr(caption.size() - suffix.size()) == suffix;

    player_window found;
    found.wide = caption;
    found.naming = name_in_caption(found.wide, "VLC media player");
    if ((found.naming.is == caption_naming::titled) != ends)
        std::abort();
    if ((found.naming.is == caption_naming::idle) != (caption == name))
        std::abort();
    const std::optional<text> title = player_title(found, romanize);
    if (title.has_value() != ends)
        std::abort();
    if (title) {
        if (title->size() > text_limit || !ends_between_characters(*title))
            std::abort();
        for (const char c : *title)
            if (is_control_byte(static_cast<unsigned char>(c)))
                std::abort();
        // A title whose first character is a letter shows it, with Romanize
        // off, however many marks follow it.
        if (!romanize && found.naming.title_units > 0 && !is_combining_mark(caption[0]) && title->empty())
            std::abort();
        const text tmpl = "[#SM{title}#SM]";
        if (fill_title(tmpl, *title) != "[#SM" + *title + "#SM]")
            std::abort();
    }
    standin_set_code_page(1252);
    return 0;
}
