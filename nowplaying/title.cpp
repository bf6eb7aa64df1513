#include "nowplaying/title.h"

#include <algorithm>

#include "common/code_page.h"
#include "common/cut.h"
#include "common/utf8.h"
#include "nowplaying/romanize.h"
#include "nowplaying/romanize/compose.h"

text title_text(std::u16string_view title, bool romanize_it, std::size_t most)
{
    // A title whose part that can be written is ASCII, as most are, has
    // nothing to compose or romanize: the unit after that part is looked at
    // too, as a mark there would join the letter before it.
    const std::u16string_view written = title.substr(0, most + 1);
    const bool ascii = std::all_of(written.begin(), written.end(), [](char16_t u) { return u < 0x80; });
    if (romanize_it && !ascii)
        return romanize(title, most);
    writer w;
    w.most = most;
    for_each_ansi_character(title, [&](std::size_t, utf16_character c, std::string_view bytes, bool) {
        if (c.code < 0x80)  // ASCII, and no mark
            w.put_byte(bytes[0]);
        else if (is_combining_mark(c.code))
            w.put_mark(bytes);
        else
            w.put(bytes);
        return !w.full;
    });
    return w.out;
}
