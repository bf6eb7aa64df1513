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
    bool held = false;
    for (std::size_t i = 0; i < title.size() && !w.full;) {
        if (title[i] < 0x80) {  // ASCII, the same in every code page, and no mark
            w.put_byte(static_cast<char>(title[i++]));
            continue;
        }
        const utf16_character c = character_at(title, i);
        const std::string bytes = to_ansi(title.substr(i, c.units), held);
        i += c.units;
        if (is_combining_mark(c.code))
            w.put_mark(bytes);
        else
            w.put(bytes);
    }
    return w.out;
}
