// The ANSI code page through the Windows code page functions.
#include <windows.h>

#include "common/code_page.h"

bool is_lead_byte(unsigned char b) { return IsDBCSLeadByteEx(CP_ACP, b) != 0; }

bool ansi_is_utf8() { return GetACP() == CP_UTF8; }

std::string to_ansi(std::u16string_view one_character, bool& held)
{
    const auto* wide = reinterpret_cast<const wchar_t*>(one_character.data());
    const int n = static_cast<int>(one_character.size());
    char bytes[16];
    if (GetACP() == CP_UTF8) {  // Windows' "UTF-8 for worldwide language support" holds everything
        held = true;
        const int k = WideCharToMultiByte(CP_UTF8, 0, wide, n, bytes, sizeof bytes, nullptr, nullptr);
        return std::string(bytes, k > 0 ? static_cast<std::size_t>(k) : 0);
    }
    BOOL used_default = FALSE;
    int k = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, n, bytes, sizeof bytes, nullptr,
                                &used_default);
    held = k > 0 && !used_default;
    if (!held)  // as a caption is converted: a look-alike where there is one
        k = WideCharToMultiByte(CP_ACP, 0, wide, n, bytes, sizeof bytes, nullptr, nullptr);
    return std::string(bytes, k > 0 ? static_cast<std::size_t>(k) : 0);
}

std::u16string to_wide(std::string_view ansi)
{
    const int n = static_cast<int>(ansi.size());
    const int k = MultiByteToWideChar(CP_ACP, 0, ansi.data(), n, nullptr, 0);
    std::u16string out(static_cast<std::size_t>(k > 0 ? k : 0), u'\0');
    if (k > 0)
        MultiByteToWideChar(CP_ACP, 0, ansi.data(), n, reinterpret_cast<wchar_t*>(out.data()), k);
    return out;
}
