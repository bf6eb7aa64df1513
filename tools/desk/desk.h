// Player windows for tests and hostsim: real top-level windows where there
// is a window system, the stand-in desktop elsewhere. A new window opens on
// top of the others, so it is the first one enumerated.
#pragma once

#include <cstdint>
#include <string>

using desk_window = std::uintptr_t;

// A window of this process.
desk_window desk_open(const std::string& window_class, const std::string& caption);
// A window in a player process of its own, as VLC's is on a player's
// machine: the module reads its caption from the window system, without a
// message. The process runs the program file named (vlc.exe, or chat.exe
// for a program that is not VLC), a copy of the stand-in player beside
// this program. On the stand-in desktop, a window with that program.
desk_window desk_open_player(const std::string& window_class, const std::string& caption,
                             const std::string& program = "vlc.exe");
// Another window of a player's process, as VLC's dialogs are: its caption
// from UTF-8, set as Unicode; owned by the player's window when `owned`
// (a dialog made with a parent, which stays above its owner). It opens on
// top and closes with the player.
desk_window desk_open_beside(desk_window player, const std::string& window_class, const std::string& utf8_caption,
                             bool owned);
void desk_retitle(desk_window window, const std::string& caption);
// Sets a player window's caption from UTF-8 as Unicode, so it may hold
// letters beyond the ANSI code page, the way VLC sets its caption.
void desk_retitle_wide(desk_window player, const std::string& utf8_caption);
// Closes the window; a player process ends with its window.
void desk_close(desk_window window);
// Closes every window opened here, ends every player process and forgets
// the classes.
void desk_close_all();
