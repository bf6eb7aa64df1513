// Settings files and what the module reads from them: the settings table's
// cases, which the settings tests load through the module and the INI
// comparison reads through both INI layers.
#pragma once

#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "settings/settings.h"

struct settings_file_row {
    const char* name;
    std::optional<std::string> file;  // nothing: no file at all
    text settings_record::*field;
    std::string expected;                 // as Windows reads it
    std::optional<std::string> wine = {}; // where Wine reads it otherwise
};

// Any text as UTF-16LE bytes with their byte-order mark.
inline std::string utf16le_file(std::u16string_view units)
{
    std::string out = "\xFF\xFE";
    for (char16_t u : units) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

// The same for a text that is ASCII but for Latin-1 letters given as \xHH.
inline std::string utf16le_file(const std::string& latin1)
{
    std::u16string units;
    for (char c : latin1)
        units += static_cast<char16_t>(static_cast<unsigned char>(c));
    return utf16le_file(units);
}

inline std::vector<settings_file_row> settings_file_rows()
{
    using s = settings_record;
    return {
        {"no file: DescTag default", std::nullopt, &s::desc_tag, "[#SM{title}#SM]"},
        {"no file: Say default", std::nullopt, &s::say, ":is now playing <i>{title}</i>#SM"},
        {"no file: DescNone default", std::nullopt, &s::desc_none, "[Nothing playing]"},
        {"no file: SayNone default", std::nullopt, &s::say_none, ":is currently playing nothing."},
        {"no file: WinClass default", std::nullopt, &s::win_class, "QWidget"},
        {"empty value is empty, not the default", "[Main]\r\nDescNone=\r\n", &s::desc_none, ""},
        {"other section only", "[Other]\r\nDescTag=x\r\n", &s::desc_tag, "[#SM{title}#SM]"},
        {"names without regard to case", "[mAIN]\r\nwinclass=Qt5QWindowIcon\r\n", &s::win_class, "Qt5QWindowIcon"},
        {"blanks around names and values", "  [ Main ]  \r\n  Say  =  hello there  \r\n", &s::say, "hello there"},
        {"double quotes dropped", "[Main]\r\nDescTag=\" x \"\r\n", &s::desc_tag, " x "},
        {"single quotes dropped", "[Main]\r\nDescTag='y'\r\n", &s::desc_tag, "y"},
        {"unmatched quotes kept", "[Main]\r\nDescTag=\"y'\r\n", &s::desc_tag, "\"y'"},
        {"lone quote kept", "[Main]\r\nDescTag=\"\r\n", &s::desc_tag, "\""},
        {"line feeds alone", "[Main]\nSayNone=lf\n", &s::say_none, "lf"},
        {"carriage returns alone", "[Main]\rSayNone=cr\r", &s::say_none, "cr"},
        {"first section of that name", "[Main]\r\nSay=one\r\n[Main]\r\nSay=two\r\nDescTag=t\r\n", &s::desc_tag, "[#SM{title}#SM]"},
        {"header without its bracket", "[Main\r\nSay=x\r\n", &s::say, ":is now playing <i>{title}</i>#SM"},
        {"comment is no key", "[Main]\r\n;Say=x\r\n", &s::say, ":is now playing <i>{title}</i>#SM"},
        {"a 3000-character value is cut", "[Main]\r\nSay=" + std::string(3000, 'v') + "\r\n", &s::say, std::string(2047, 'v')},
        // Windows takes a UTF-8 mark for three ANSI letters of the first
        // line, and reads the rest as ANSI; Wine reads the file as UTF-8.
        {"UTF-8 mark before the section: no section", "\xEF\xBB\xBF[Main]\r\nDescNone=Caf\xC3\xA9\r\n",
         &s::desc_none, "[Nothing playing]", "Caf\xE9"},
        {"UTF-8 mark, section on a later line: ANSI", "\xEF\xBB\xBF; mine\r\n[Main]\r\nDescNone=Caf\xC3\xA9\r\n",
         &s::desc_none, "Caf\xC3\xA9", "Caf\xE9"},
        {"UTF-8 without a mark: ANSI", "[Main]\r\nDescNone=Caf\xC3\xA9\r\n", &s::desc_none, "Caf\xC3\xA9"},
        {"PlayerName default", std::nullopt, &s::player_name, "VLC media player"},
        {"PlayerName list as written", "[Main]\r\nPlayerName=VLC media player|VLC Media Player\r\n",
         &s::player_name, "VLC media player|VLC Media Player"},
        {"PlayerName empty: the default", "[Main]\r\nPlayerName=\r\n", &s::player_name, "VLC media player"},
        {"PlayerName without a name: the default", "[Main]\r\nPlayerName= | |\r\n", &s::player_name, "VLC media player"},
        {"PlayerName cut to 2047", "[Main]\r\nPlayerName=" + std::string(3000, 'p') + "\r\n",
         &s::player_name, std::string(2047, 'p')},
        {"UTF-16LE byte-order mark", utf16le_file("[Main]\r\nDescNone=Caf\xE9\r\n"), &s::desc_none, "Caf\xE9"},
    };
}
