// The settings file through the Windows profile functions.
#include <windows.h>

#include "settings/ini.h"

text ini_read(const text& path, const char* section, const char* key, const text& def)
{
    char buffer[ini_value_limit + 1];  // the value and its terminator
    const DWORD n = GetPrivateProfileStringA(section, key, def.c_str(), buffer, sizeof buffer,
                                             path.c_str());
    return text(buffer, n);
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
