// The desktops the tests play: VLC's windows as players have them, other
// programs' windows beside them, and the settings file the player has,
// each with what the tag shows and what @VLC-Check says, where a test
// holds it to that. On Windows every window belongs to a player process:
// vlc.exe, or chat.exe for another program; on the stand-in desktop each
// window carries its program's name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/module_fixture.h"
#include "tests/settings_files.h"
#include "tests/system.h"
#include "tests/utf8.h"

// A window of a test desktop.
struct desktop_window {
    std::string window_class;
    std::string caption;              // UTF-8, set as Unicode, as VLC sets its caption
    std::string program = "vlc.exe";  // its process's program file
    bool beside_the_first = false;    // of the first window's process (a dialog or frame of VLC's), not its own
    bool owned = false;               // beside the first, and owned by it (a dialog made with a parent)
};

struct desktop {
    const char* name;
    std::string settings;                // the settings file's bytes; empty: no file
    std::vector<desktop_window> windows;  // bottom to top
    std::optional<std::string> title;    // what the tag shows, "" for nothing; where a test holds it
    lines check = {};                    // @VLC-Check's lines after the state line; where a test holds them
};

inline void PrintTo(const desktop& d, std::ostream* os) { *os << d.name; }

// Opens the desktop's windows, bottom first, so the last is on top; true
// when every one opened.
inline bool open_desktop(const std::vector<desktop_window>& windows)
{
    desk_window first = 0;
    for (const desktop_window& w : windows) {
        desk_window opened = 0;
        if (w.beside_the_first && first) {
            opened = desk_open_beside(first, w.window_class, w.caption, w.owned);
        } else {
            opened = desk_open_player(w.window_class, "placeholder", w.program);
            if (opened)
                desk_retitle_wide(opened, w.caption);
        }
        if (!opened)
            return false;
        first = first ? first : opened;
    }
    return true;
}

// Another window of VLC's: a frame of its own, or a dialog its main
// window owns.
inline desktop_window frame(const std::string& cls, const std::string& caption)
{
    return {cls, caption, "vlc.exe", true, false};
}
inline desktop_window dialog(const std::string& cls, const std::string& caption)
{
    return {cls, caption, "vlc.exe", true, true};
}

// The release's sample settings file, as a player installs it.
inline std::string sample_settings() { return file_content(program_folder() + "sample/ROVIriv.ini"); }

// VLC 4, which ends every window's caption with its name, its dialogs'
// too, and windows of other programs that merely hold one of VLC's names,
// through the release's sample settings file.
inline std::vector<desktop> vlc4_desktops()
{
    const std::string sample = sample_settings();
    const std::string vlc4 = "Qt680QWindowIcon";
    const std::string name = " - VLC media player";
    return {
        {"VLC 4 playing", sample, {{vlc4, "Song" + name}}, "Song"},
        {"an owned dialog above it", sample, {{vlc4, "Song" + name}, dialog(vlc4, "Preferences" + name)}, "Song"},
        {"an owned dialog above it, in German", sample,
         {{vlc4, "Lied" + name}, dialog(vlc4, "Einstellungen" + name)}, "Lied"},
        {"a frame of VLC's own above it", sample, {{vlc4, "Song" + name}, frame(vlc4, "Messages" + name)}, "Song"},
        {"a frame of VLC's own above it, in German", sample,
         {{vlc4, "Lied" + name}, frame(vlc4, "Meldungen" + name)}, "Lied"},
        {"both above it", sample,
         {{vlc4, "Song" + name}, frame(vlc4, "Messages" + name), dialog(vlc4, "Preferences" + name)}, "Song"},
        {"a tool window named as VLC", sample,
         {{vlc4, "Song" + name}, frame("Qt680QWindowToolSaveBits", "VLC media player")}, "Song"},
        {"a menu", sample, {{vlc4, "Song" + name}, frame("Qt680QWindowPopupDropShadowSaveBits", "")}, "Song"},
        {"the video window", sample, {{vlc4, "Song" + name}, frame("VLC video output", "VLC (Direct3D11 output)")},
         "Song"},
        {"a stopped VLC 4 under its Messages", sample, {{vlc4, "VLC media player"}, frame(vlc4, "Messages" + name)},
         ""},
        {"a song called Messages, no dialog open", sample, {{vlc4, "Messages" + name}}, "Messages"},
        {"drawn with OpenGL", sample, {{"Qt680QWindowOwnDCIcon", "Song" + name}}, "Song"},
        {"a chat window VLC fans above a Norwegian VLC 3.0.24", sample,
         {{"Qt5QWindowIcon", "Sang - VLC"}, {"Qt5QWindowIcon", "VLC fans", "chat.exe"}}, "Sang"},
        {"a chat window naming VLC above VLC 3", sample,
         {{"Qt5QWindowIcon", "Song" + name}, {"Qt5QWindowIcon", "VLC media player fans", "chat.exe"}}, "Song"},
        {"a VLC 4 named after this release, under its Messages", sample,
         {{vlc4, "Pjesma - Sasvim novo ime VLC"}, frame(vlc4, "Meldungen - Sasvim novo ime VLC")}, "Pjesma"},
    };
}

// One window, or none, under various settings: what @VLC-Check says of it.
inline std::vector<desktop> one_window_desktops()
{
    const std::string suffix = " - VLC media player";
    const std::string long_title(281, 'c');
    const std::u16string bengali = u"VLC মিডিয়া প্লেয়ার";
    return {
        {"VLC 2 playing", "", {{"QWidget", "Song" + suffix}}, "Song", {"[VLC] VLC plays in vlc.exe: Song"}},
        {"a title too long for the line", "", {{"QWidget", long_title + suffix}}, std::string(254, 'c'),
         {"[VLC] VLC plays in vlc.exe: " + std::string(223, 'c') + "..."}},
        {"a German VLC 3 under the defaults", "", {{"Qt5QWindowIcon", "Lied - VLC Media Player"}}, "Lied",
         {"[VLC] VLC plays in vlc.exe: Lied"}},
        {"an idle VLC 3 under the defaults", "", {{"Qt5QWindowIcon", "VLC media player"}}, "",
         {"[VLC] Nothing playing, the title is VLC's name alone: vlc.exe, Qt5QWindowIcon \"VLC media player\""}},
        {"VLC's tooltip, never its main window", "", {{"Qt5QWindowToolTipSaveBits", "Song" + suffix}}, "",
         {"[VLC] VLC's own window, not a title: vlc.exe, Qt5QWindowToolTipSaveBits \"Song" + suffix + "\""}},
        {"nothing at all", "", {}, "",
         {"[VLC] No window looks like VLC. Is VLC running, with \"Show playing item name in window title\" on?",
          "[VLC] WinClass=QWidget", "[VLC] PlayerName=VLC media player"}},
        {"VLC's German name, which the defaults do not list", "", {{"QWidget", "Lied - VLC Media Player"}}, "Lied",
         {"[VLC] VLC plays in vlc.exe: Lied"}},
        {"another program with VLC's class is not VLC", "", {{"QWidget", "Telegram", "chat.exe"}}, "",
         {"[VLC] Not VLC's window: chat.exe, QWidget \"Telegram\""}},
        {"another program that names VLC is not VLC", "", {{"Browser", "VLC media player - Download", "chat.exe"}}, "",
         {"[VLC] Not VLC's window: chat.exe, Browser \"VLC media player - Download\""}},
        {"an idle VLC", "", {{"QWidget", "VLC media player"}}, "",
         {"[VLC] Nothing playing, the title is VLC's name alone: vlc.exe, QWidget \"VLC media player\""}},
        {"an empty title", "", {{"QWidget", suffix}}, "",
         {"[VLC] Nothing to show, the title before VLC's name is empty: vlc.exe, QWidget \"" + suffix + "\""}},
        {"another program's window found first, let in by its class", "", {{"QWidget", "Some chat" + suffix, "chat.exe"}},
         "Some chat",
         {"[VLC] Another program's window is found first, let in by WinClass (QWidget): chat.exe, QWidget "
          "\"Some chat - VLC media player\""}},
        {"another program's window found first, let in by a name", "[Main]\r\nPlayerName=VLC media player|Telegram\r\n",
         {{"QWidget", "Telegram", "chat.exe"}}, "",
         {"[VLC] Another program's window is found first, let in by PlayerName (Telegram): chat.exe, QWidget "
          "\"Telegram\""}},
        {"a caption with control bytes", "", {{"Qt5QWindowIcon", "A\r\nB\x7F" + suffix}}, "A  B ",
         {"[VLC] VLC plays in vlc.exe: A  B "}},
        {"a caption with control bytes in another program", "", {{"Qt5QWindowIcon", "A\r\nB\x7F" + suffix, "chat.exe"}},
         "", {"[VLC] Not VLC's window: chat.exe, Qt5QWindowIcon \"A  B " + suffix + "\""}},
        {"VLC in Bengali, with a Unicode settings file", utf16le_file(u"[Main]\r\nPlayerName=" + bengali + u"\r\n"),
         {{"QWidget", "Song - " + utf8_of(bengali)}}, "Song", {"[VLC] VLC plays in vlc.exe: Song"}},
        {"a Croatian VLC 3.0.24", sample_settings(), {{"Qt5QWindowIcon", "Pjesma - Izvođač medija VLC"}}, "Pjesma",
         {"[VLC] VLC plays in vlc.exe: Pjesma"}},
        {"a VLC under a name in no table", sample_settings(), {{"Qt5QWindowIcon", "Pjesma - Sasvim novo ime VLC"}},
         "Pjesma",
         {"[VLC] VLC plays under a name Tunecrier does not know (\"Sasvim novo ime VLC\"), and nothing needs "
          "changing: Pjesma"}},
    };
}

// Desktops of VLC and other programs, each window with its program: the
// line about the window found names its program and is true for it, and
// the telling windows come first.
inline std::vector<desktop> many_window_desktops()
{
    const std::string suffix = " - VLC media player";
    const std::string sample = sample_settings();
    const std::string vlc4 = "Qt680QWindowIcon";
    const std::string qt5 = "Qt5QWindowIcon";
    std::vector<desktop_window> six_clips;  // a chat program on VLC 3's toolkit
    for (int i = 0; i < 6; ++i)
        six_clips.push_back({qt5, "Clip " + std::to_string(i) + suffix, "chat.exe"});
    std::vector<desktop_window> five = {{"QWidget", "Other" + suffix}, {"QWidget", "VLC media player"}};
    five.insert(five.end(), six_clips.begin(), six_clips.end());
    return {
        {"another program's window above a playing VLC", "[Main]\r\nWinClass=QWidget|Qt*QWindowIcon\r\n",
         {{qt5, "Song" + suffix}, {qt5, "Some chat" + suffix, "chat.exe"}}, "Some chat",
         {"[VLC] Another program's window is found first, let in by WinClass (Qt*QWindowIcon): chat.exe, "
          "Qt5QWindowIcon \"Some chat - VLC media player\"",
          "[VLC] Plays, but a window above it is found first: vlc.exe, Qt5QWindowIcon \"Song - VLC media player\""}},
        {"a chat window VLC media player fans above a playing VLC", "",
         {{"QWidget", "Song" + suffix}, {"QWidget", "VLC media player fans", "chat.exe"}}, "Song",
         {"[VLC] VLC plays in vlc.exe: Song"}},
        {"VLC's name in a script this Windows cannot show, under the defaults", "",
         {{"QWidget", "Song - VLC মিডিয়া প্লেয়ার"}}, "Song", {"[VLC] VLC plays in vlc.exe: Song"}},
        {"a stopped VLC 4 under its dialogs", sample,
         {{vlc4, "VLC media player"}, frame(vlc4, "Messages" + suffix), dialog(vlc4, "Preferences" + suffix)}, "",
         {"[VLC] Nothing playing, the title is VLC's name alone: vlc.exe, " + vlc4 + " \"VLC media player\"",
          "[VLC] VLC's own window, not a title: vlc.exe, " + vlc4 + " \"Preferences - VLC media player\"",
          "[VLC] VLC's own window, not a title: vlc.exe, " + vlc4 + " \"Messages - VLC media player\""}},
        // 1.0.3's file lets in VLC 2's class alone: VLC 4's main window is
        // found all the same, and the dialog it owns is one of VLC's own.
        {"an idle VLC 4 under a dialog it owns, with 1.0.3's file", "[Main]\r\nWinClass=QWidget\r\n",
         {{vlc4, "VLC media player"}, dialog(vlc4, "Preferences" + suffix)}, "",
         {"[VLC] Nothing playing, the title is VLC's name alone: vlc.exe, " + vlc4 + " \"VLC media player\"",
          "[VLC] VLC's own window, not a title: vlc.exe, " + vlc4 + " \"Preferences" + suffix + "\""}},
        {"VLC 4 playing under its dialogs", sample,
         {{vlc4, "Song" + suffix}, frame(vlc4, "Messages" + suffix), dialog(vlc4, "Preferences" + suffix)}, "Song",
         {"[VLC] VLC plays in vlc.exe: Song"}},
        // Back to front, as a player has them: a playing VLC, an idle one
        // on top of it, a chat program on VLC 3's toolkit, a browser whose
        // title names VLC, and VLC's own Playlist and Effects windows.
        {"a busy desktop", "[Main]\r\nWinClass=QWidget|Qt*QWindowIcon\r\n",
         {{qt5, "Song" + suffix},
          {qt5, "VLC media player"},
          {qt5, "Telegram", "chat.exe"},
          {"MozillaWindowClass", "How to use VLC media player - Browser", "chat.exe"},
          {qt5, "Adjustments and Effects"},
          {qt5, "Playlist"}},
         "",
         {"[VLC] Idle, and hides a VLC behind it that plays; close this one: vlc.exe, Qt5QWindowIcon \"VLC media "
          "player\"",
          "[VLC] Plays, but a window above it is found first: vlc.exe, Qt5QWindowIcon \"Song" + suffix + "\"",
          "[VLC] VLC's window without a title: nothing plays, or it is one of VLC's own windows: vlc.exe, "
          "Qt5QWindowIcon \"Playlist\"",
          "[VLC] VLC's window without a title: nothing plays, or it is one of VLC's own windows: vlc.exe, "
          "Qt5QWindowIcon \"Adjustments and Effects\"",
          "[VLC] Not VLC's window: chat.exe, MozillaWindowClass \"How to use VLC media player - Browser\"",
          "[VLC] And 1 more window looks like VLC, not shown."}},
        // Top of the order first: six look-alikes, then the idle VLC the
        // search finds, then another one behind it.
        {"more windows than a check shows", "", five, "",
         {"[VLC] Idle, and hides a VLC behind it that plays; close this one: vlc.exe, QWidget \"VLC media player\"",
          "[VLC] Plays, but a window above it is found first: vlc.exe, QWidget \"Other" + suffix + "\"",
          "[VLC] Not VLC's window: chat.exe, Qt5QWindowIcon \"Clip 5" + suffix + "\"",
          "[VLC] Not VLC's window: chat.exe, Qt5QWindowIcon \"Clip 4" + suffix + "\"",
          "[VLC] Not VLC's window: chat.exe, Qt5QWindowIcon \"Clip 3" + suffix + "\"",
          "[VLC] And 3 more windows look like VLC, not shown."}},
    };
}

// Every desktop of the tests.
inline std::vector<desktop> every_desktop()
{
    std::vector<desktop> all = vlc4_desktops();
    for (auto more : {one_window_desktops(), many_window_desktops()})
        all.insert(all.end(), more.begin(), more.end());
    return all;
}
