// The one rule that cuts a text to what the host takes: whole pieces
// only, never past `most` bytes, every control byte a blank. A title is
// written through it, romanized (romanize.h) or as the ANSI read gives it
// (title.h), and so is every line of @VLC-Check.
#pragma once

#include <cstddef>
#include <string_view>

#include "common/text.h"

// A text being written. A letter's piece begins a letter; a combining
// mark's piece belongs to the letter before it, and where it does not
// fit, that letter goes too, so a letter is never shown without a mark it
// has. The text's first letter alone, which would leave nothing, keeps the
// marks that fit.
struct writer {
    std::size_t most = text_limit;
    text out;
    bool full = false;
    std::size_t letter = 0;  // where the last letter begins
    void put(std::string_view piece);
    void put_mark(std::string_view piece);
    // One byte that is a letter of its own (ASCII): put, without the walk.
    void put_byte(char b)
    {
        if (full)
            return;
        if (out.size() + 1 > most) {
            full = true;
            return;
        }
        letter = out.size();
        out += is_control_byte(static_cast<unsigned char>(b)) ? ' ' : b;
    }
};

// An ANSI text cut through the writer, each of its characters (a
// double-byte or UTF-8 letter whole) a letter: at most `most` bytes.
text cut_between_characters(std::string_view s, std::size_t most);
