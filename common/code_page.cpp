#include "common/code_page.h"

std::string to_ansi_text(std::u16string_view wide)
{
    std::string out;
    bool held = false;
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (wide[i] < 0x80) {  // ASCII is the same in every ANSI code page
            out += static_cast<char>(wide[i]);
            continue;
        }
        const bool pair = wide[i] >= 0xD800 && wide[i] <= 0xDBFF && i + 1 < wide.size() &&
                          wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF;
        out += to_ansi(wide.substr(i, pair ? 2 : 1), held);
        i += pair ? 1 : 0;
    }
    return out;
}
