// What the module itself knows of VLC: every name VLC gives itself and the
// titles of VLC's own windows, in every language it ships
// (vlc_tables.inc, made by scripts/vlc-tables.py), and the name of its
// program file.
#pragma once

#include <string_view>

// Whether a name is one VLC gives itself, in any language and release.
bool is_vlc_player_name(std::u16string_view name);

// Whether a title is one of VLC's own window titles ("Messages",
// "Meldungen"), in any of VLC's languages.
bool is_vlc_window_title(std::u16string_view title);

// Whether a program file is VLC's own ("vlc.exe", in any letter case).
bool is_vlc_program(std::string_view program);
