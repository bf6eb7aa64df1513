#include "nowplaying/title.h"

#include "common/code_page.h"
#include "common/utf8.h"
#include "nowplaying/romanize.h"
#include "nowplaying/romanize/compose.h"

text title_text(std::u16string_view title, bool romanize_it, std::size_t most)
{
    if (romanize_it)
        return romanize(title, most);
    text out;
    std::size_t letter = 0;  // where the last letter begins
    bool held = false;
    for (std::size_t i = 0; i < title.size();) {
        if (title[i] < 0x80) {  // ASCII, the same in every code page, and no mark
            if (out.size() + 1 > most)
                break;
            letter = out.size();
            out += static_cast<char>(title[i++]);
            continue;
        }
        const utf16_character c = character_at(title, i);
        const std::string bytes = to_ansi(title.substr(i, c.units), held);
        i += c.units;
        const bool mark = is_combining_mark(c.code) && !out.empty();
        if (!mark)
            letter = out.size();
        if (out.size() + bytes.size() > most) {
            if (mark)
                out.resize(letter);  // the letter goes with its marks
            break;
        }
        out += bytes;
    }
    return out;
}
