// What the module itself knows of VLC: every name VLC gives itself and the
// titles of VLC's own windows, in every language it ships
// (vlc_tables.inc, made by scripts/vlc-tables.py), its main window's
// classes, and the name of its program file.
#pragma once

#include <cstddef>
#include <string_view>

// The classes VLC's main window has, as a class pattern (WinClass): QWidget
// in VLC 2, Qt5QWindowIcon or a versioned one (Qt5152QWindowIcon) in VLC 3
// and Qt 6's in VLC 4, Qt*QWindowOwnDCIcon where Qt draws with OpenGL, and
// SkinWindowClass with skins. They qualify a window of VLC's program
// whatever WinClass says (judge_window); the release's settings file gives
// them as its WinClass too, for a window whose program Windows does not
// tell (scripts/sample-settings.sh takes them from here).
constexpr std::string_view vlc_window_classes = "QWidget|Qt*QWindowIcon|Qt*QWindowOwnDCIcon|SkinWindowClass";

// Whether a name is one VLC gives itself, in any language and release.
bool is_vlc_player_name(std::u16string_view name);
// The longest name VLC gives itself, in UTF-16 units: no caption needs to
// be searched for one further from its end than this.
std::size_t longest_vlc_player_name();

// Whether a title is one of VLC's own window titles ("Messages",
// "Meldungen"), in any of VLC's languages.
bool is_vlc_window_title(std::u16string_view title);

// Whether a program file is VLC's own ("vlc.exe", in any letter case).
bool is_vlc_program(std::string_view program);
