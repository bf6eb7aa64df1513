// A title in any script, romanized: random UTF-16 (lone surrogates and
// control characters included) on each code page the stand-in models. The
// result never holds a control byte, never runs past 254 bytes, and reads
// back unchanged through the code page (every byte is one the code page's
// round trip keeps). A caption the code page holds whole keeps its title
// byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/code_page.h"
#include "common/code_page_standin.h"
#include "nowplaying/romanize.h"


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

    // Through the caption: a title the code page holds whole is kept as the
    // ANSI read gives it; any other is romanized.
    const std::u16string caption = title + u" - VLC media player";
    const std::string ansi_caption = to_ansi_text(caption);
    const std::optional<text> cut = romanized_title(ansi_caption, ansi_caption.size() - 19, caption);
    if (!cut)
        std::abort();  // the two reads are of the same caption
    if (to_ansi_text(to_wide(*cut)) != *cut)
        std::abort();
    if (romanized_title(ansi_caption + "x", ansi_caption.size() - 19, caption))
        std::abort();  // reads of different captions are never matched
    standin_set_code_page(1252);
    return 0;
}
