#include "common/cut.h"

#include "common/code_page.h"

void writer::put(std::string_view piece)
{
    if (!full)
        letter = out.size();
    put_mark(piece);
}

void writer::put_mark(std::string_view piece)
{
    if (full)
        return;
    if (out.size() + piece.size() > most) {
        if (letter > 0)
            out.resize(letter);
        full = true;
        return;
    }
    for (const char c : piece)
        out += is_control_byte(static_cast<unsigned char>(c)) ? ' ' : c;
}

text cut_between_characters(std::string_view s, std::size_t most)
{
    writer w;
    w.most = most;
    for (std::size_t i = 0; i < s.size() && !w.full;) {
        const std::size_t n = character_size(s, i);
        w.put(s.substr(i, n));
        i += n;
    }
    return w.out;
}
