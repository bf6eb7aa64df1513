#include "nowplaying/title.h"

#include "common/code_page.h"
#include "common/cut.h"
#include "common/utf8.h"
#include "nowplaying/romanize.h"
#include "nowplaying/romanize/compose.h"

text title_text(std::u16string_view title, bool romanize_it, std::size_t most)
{
    if (romanize_it)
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
