// The settings file through the Windows profile functions.
#include <windows.h>

#include <cstring>
#include <string>

#include "settings/ini.h"

text ini_read(const text& path, const char* section, const char* key, const text& def)
{
    char buffer[ini_value_limit + 1];  // the value and its terminator
    const DWORD n = GetPrivateProfileStringA(section, key, def.c_str(), buffer, sizeof buffer,
                                             path.c_str());
    return text(buffer, n);
}

namespace {

// Whether the file starts with UTF-16LE's byte-order mark, the one mark
// the profile functions know.
bool is_unicode_file(const text& path)
{
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    unsigned char mark[2] = {};
    DWORD n = 0;
    const bool read = ReadFile(file, mark, sizeof mark, &n, nullptr) && n == sizeof mark;
    CloseHandle(file);
    return read && mark[0] == 0xFF && mark[1] == 0xFE;
}

std::wstring wide_of(const char* ascii) { return std::wstring(ascii, ascii + strlen(ascii)); }

std::wstring wide_path(const text& path)
{
    const int n = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n > 0 ? n : 1), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, out.data(), n);
    return out;
}

}  // namespace

std::optional<std::u16string> ini_read_unicode(const text& path, const char* section, const char* key)
{
    if (!is_unicode_file(path))
        return std::nullopt;
    const std::wstring file = wide_path(path);
    // Two different defaults tell an absent key from one that holds either.
    wchar_t buffer[ini_value_limit + 1];
    std::u16string values[2];
    const wchar_t* defaults[2] = {L"0", L"1"};
    for (int i = 0; i < 2; ++i) {
        const DWORD n = GetPrivateProfileStringW(wide_of(section).c_str(), wide_of(key).c_str(), defaults[i], buffer,
                                                 ini_value_limit + 1,
                                                 file.c_str());
        values[i].assign(reinterpret_cast<const char16_t*>(buffer), n);
    }
    if (values[0] != values[1])
        return std::nullopt;
    return values[0];
}

bool ini_write(const text& path, const char* section, const char* key, const text& value)
{
    // Windows writes no file with the read-only attribute. Asked first, so
    // that the rule holds wherever these functions run: Wine run as root,
    // for one, would write it.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    return WritePrivateProfileStringA(section, key, value.c_str(), path.c_str()) != 0;
}
