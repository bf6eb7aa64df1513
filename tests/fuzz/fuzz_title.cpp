// The title cut as the module makes it, from any caption on code page 1252
// (where every byte is a letter of its own), and the text built from it:
// the caption is titled exactly when it ends in " - VLC media player", the
// title is what comes before, cut to 254 bytes, and no control byte of a
// title ever reaches a tag or a line.
#include <cstdint>
#include <cstdlib>

#include "common/code_page.h"
#include "common/text.h"
#include "nowplaying/probe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const text caption(reinterpret_cast<const char*>(data), size);
    const text suffix = " - VLC media player";
    const bool ends = caption.size() >= suffix.size() &&
                      caption.compare(caption.size() - suffix.size(), suffix.size(), suffix) == 0;
    player_window found;
    found.wide = to_wide(caption);
    found.caption = to_ansi_text(found.wide);
    if (found.caption != caption)
        std::abort();  // 1252 reads back every byte
    found.naming = name_in_caption(found.wide, found.caption, "VLC media player");
    if ((found.naming.is == caption_naming::titled) != ends)
        std::abort();
    if ((found.naming.is == caption_naming::idle) != (caption == "VLC media player"))
        std::abort();
    const std::optional<text> title = player_title(found, false);
    if (title.has_value() != ends)
        std::abort();
    if (!title)
        return 0;
    // The caption's start, every control byte a blank.
    text expected = caption.substr(0, std::min<std::size_t>(caption.size() - suffix.size(), text_limit));
    for (char& c : expected)
        if (is_control_byte(static_cast<unsigned char>(c)))
            c = ' ';
    if (*title != expected)
        std::abort();
    for (const text& tmpl : {text("[#SM{title}#SM]"), text(":is now playing <i>{title}</i>#SM"),
                             text("{title}{title}")}) {
        const text shown = fill_title(tmpl, *title);
        for (const char c : shown)
            if (is_control_byte(static_cast<unsigned char>(c)))
                std::abort();
        if (shown.size() != tmpl.size() - 7 + title->size())
            std::abort();
    }
    return 0;
}
