// A title as the module passes it on: the tag, @vlc's line and
// @VLC-Check's lines all take it from here.
#pragma once

#include <string_view>

#include "common/text.h"

// The title in the ANSI code page: each character as the ANSI read gives
// it, or, with `romanize`, brought to its composed form and written in
// Latin letters where the code page lacks it (romanize.h). At most `most`
// bytes, cut between whole letters: a letter keeps the combining marks
// after it (a tone byte of Vietnamese Windows, 1258; a mark's bytes in
// UTF-8, 65001), and a double-byte or UTF-8 letter stays whole. Every
// control byte is a blank: the one place a title's control bytes become
// blanks, so the title is the same with Romanize on or off.
text title_text(std::u16string_view title, bool romanize, std::size_t most = text_limit);
