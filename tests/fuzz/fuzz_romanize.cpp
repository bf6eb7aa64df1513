// A title in any script, romanized: random UTF-16 (lone surrogates and
// control characters included), as long as the whole read, on each code
// page the stand-in models; a slow input is a finding too. The
// result never holds a control byte, never runs past 254 bytes, and reads
// back unchanged through the code page (every byte is one the code page's
// round trip keeps). A title the code page holds whole once composed keeps
// the composed title's bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/code_page.h"
#include "common/code_page_standin.h"
#include "nowplaying/romanize.h"
#include "nowplaying/romanize/compose.h"
#include "nowplaying/title.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const unsigned code_pages[] = {1252, 1251, 932, 65001, 1250, 949, 1258};
    standin_set_code_page(code_pages[data[0] % 7]);
    std::u16string title;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        title += static_cast<char16_t>(data[i] | data[i + 1] << 8);

    const text letters = romanize(title);
    if (letters.size() > 254)
        std::abort();
    for (const char c : letters) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            std::abort();
    }
    if (to_ansi_text(to_wide(letters)) != letters)
        std::abort();

    // A title the code page holds whole, once composed, reads as the ANSI
    // read gives the composed title, every control character a blank, cut
    // between whole letters: the part of it that can be written.
    const std::u16string letters_composed = composed(writable_start(title, text_limit));
    if (composed(letters_composed) != letters_composed)
        std::abort();  // a composed text composes to itself
    if (held_whole(letters_composed))
        if (letters != title_text(letters_composed, false))
            std::abort();
    standin_set_code_page(1252);
    return 0;
}
