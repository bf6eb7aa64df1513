// The chat commands, through on_command as the host calls it.
#include "nowplaying/window_list.h"
#include "tests/module_fixture.h"
#include "tests/system.h"
#include "tests/utf8.h"
#include "tests/settings_files.h"

namespace {
const std::string suffix = " - VLC media player";

}

using commands = module_fixture;

TEST_F(commands, vlc_announces_the_title_enabled_or_not)
{
    desk_open("QWidget", "Song" + suffix);
    load();
    take_calls();
    EXPECT_EQ(command({"vlc"}), -1);
    EXPECT_EQ(take_calls(), (lines{"desctag_reg -> #1",
                                   "netoutline (30): :is now playing <i>Song</i>#SM"}))
        << "disabled: the refresh registers a tag but sets no text";
    enable();
    take_calls();
    EXPECT_EQ(command({"Vlc", "ignored", "words"}), -1);
    EXPECT_EQ(take_calls(), (lines{"desctag_set #1: [#SMSong#SM]",
                                   "netoutline (30): :is now playing <i>Song</i>#SM"}));
}

TEST_F(commands, vlc_with_no_player_says_nothing_is_playing)
{
    load();
    enable();
    take_calls();
    EXPECT_EQ(command({"VLC"}), -1);
    EXPECT_EQ(calls(), (lines{"desctag_set #1: [Nothing playing]",
                              "netoutline (30): :is currently playing nothing."}));
}

TEST_F(commands, vlc_sends_the_templates_as_they_stand)
{
    struct row {
        const char* name;
        const char* say;
        const char* say_none;
        bool playing;
        std::string expected;
    };
    const row rows[] = {
        {"Say without a slot", "no slot here", "-", true, "netoutline (12): no slot here"},
        {"only the first slot", "{title}/{title}", "-", true, "netoutline (12): Song/{title}"},
        {"empty SayNone", "-", "", false, "netoutline (0): "},
        {"SayNone is not filled", "-", "none {title}", false, "netoutline (12): none {title}"},
    };
    const desk_window w = desk_open("QWidget", "Song" + suffix);
    load();
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        desk_retitle(w, r.playing ? "Song" + suffix : "VLC media player");
        module_state.settings.say = r.say;
        module_state.settings.say_none = r.say_none;
        take_calls();
        EXPECT_EQ(command({"vlc"}), -1);
        EXPECT_EQ(calls().back(), r.expected);
    }
}

TEST_F(commands, control_bytes_of_a_title_reach_the_line_as_blanks)
{
    desk_open("QWidget", "Evil\r\n:quit\x01\x7F" + suffix);
    load();
    take_calls();
    command({"vlc"});
    EXPECT_EQ(calls().back(), "netoutline (39): :is now playing <i>Evil  :quit  </i>#SM");
    EXPECT_EQ(module_state.current_title, "Evil\r\n:quit\x01\x7F") << "the raw title is kept";
    module_state.settings.say = "{title}\r\n";
    take_calls();
    command({"vlc"});
    EXPECT_EQ(calls().back(), "netoutline (15): Evil  :quit  \\r\\n") << "the template's own bytes stay";
}

TEST_F(commands, reload_reads_speaks_and_then_refreshes)
{
    const desk_window player = desk_open("QWidget", "Song" + suffix);
    load();
    enable();
    unload();
    write_ini("[Main]\r\nAA=1\r\nDescTag=<{title}>\r\nSay=:hears {title}\r\n"
              "DescNone=<none>\r\nSayNone=:hears nothing\r\n");
    take_calls();
    EXPECT_EQ(command({"vlc-reload", "x"}), -1);
    EXPECT_EQ(take_calls(), (lines{"speak: [VLC] Messages reloaded.", "desctag_reg -> #2",
                                   "desctag_set #2: <Song>"}));
    EXPECT_FALSE(module_state.settings.auto_enable);

    // The texts for nothing playing were read again too.
    desk_close(player);
    EXPECT_EQ(command({"vlc"}), -1);
    EXPECT_EQ(take_calls(), (lines{"desctag_set #2: <none>", "netoutline (14): :hears nothing"}));
}

TEST_F(commands, auto_enable_toggles_in_memory_only)
{
    load();
    take_calls();
    EXPECT_EQ(command({"VLC-AutoEnable"}), -1);
    EXPECT_EQ(take_calls(), lines{"speak: Tunecrier: Auto-Init is now On"});
    EXPECT_TRUE(module_state.settings.auto_enable);
    EXPECT_EQ(command({"vlc-autoenable"}), -1);
    EXPECT_EQ(take_calls(), lines{"speak: Tunecrier: Auto-Init is now Off"});
    EXPECT_FALSE(module_state.settings.auto_enable);
    EXPECT_FALSE(std::filesystem::exists(ini_file()));
}

TEST_F(commands, other_words_and_bad_input_return_zero_and_call_nothing)
{
    load();
    enable();
    take_calls();
    for (const char* word : {"vlcx", "VLC ", " VLC", "", "VLC-", "VLC-RELOADX", "\xF6vlc", "v\xEC" "c"}) {
        SCOPED_TRACE(std::string("word '") + word + "'");
        EXPECT_EQ(command({word}), 0);
    }
    char vlc[] = "vlc";
    char* argv[] = {vlc, nullptr};
    char* null_first[] = {nullptr, vlc};
    EXPECT_EQ(on_command(0, argv), 0) << "argc 0";
    EXPECT_EQ(on_command(-1, argv), 0) << "argc -1";
    EXPECT_EQ(on_command(1, null_first), 0) << "null first word";
    EXPECT_EQ(on_command(1, nullptr), 0) << "null word list";
    EXPECT_EQ(calls(), lines{});
}

// @VLC-Check: what the module sees, told to the player alone.
struct check_command : module_fixture {
    // The texts the module spoke for one @VLC-Check, checked for what
    // every answer holds to: it is handled, it only speaks, at most 8
    // lines, each "[VLC] " and at most 254 bytes with no control byte, and
    // it changes nothing the module keeps.
    lines check(const char* word = "VLC-Check")
    {
        standin_clear_calls();
        const state_record before = module_state;
        EXPECT_EQ(command({word}), -1);
        lines spoken;
        for (std::int32_t i = 0; i < standin_call_count(); ++i) {
            standin_call c{};
            standin_get_call(i, &c);
            EXPECT_STREQ(c.function, "speak") << "it only speaks to the player";
            const std::string t(c.text, static_cast<std::size_t>(c.text_size));
            EXPECT_EQ(t.rfind("[VLC] ", 0), 0u) << t;
            EXPECT_LE(t.size(), 254u) << t;
            for (const char ch : t)
                EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) << "a control byte in " << t;
            spoken.push_back(t);
        }
        EXPECT_LE(spoken.size(), 8u);
        EXPECT_EQ(module_state.tag_id, before.tag_id);
        EXPECT_EQ(module_state.current_title, before.current_title);
        EXPECT_EQ(module_state.tick_total, before.tick_total);
        EXPECT_EQ(setting_lines(module_state.settings), setting_lines(before.settings));
        EXPECT_EQ(module_state.settings.player_name, before.settings.player_name);
        return spoken;
    }
};

const std::string enabled_line = "[VLC] Tunecrier is enabled: the tag shows what VLC plays.";

TEST_F(check_command, tells_what_the_module_sees)
{
    struct row {
        const char* name;
        const char* window_class;  // null: no window
        std::string caption;
        lines after_the_first;
        std::string program = "vlc.exe";
        std::string settings = "";  // the settings file; empty: none
    };
    const std::string long_title(281, 'c');
    const std::u16string bengali = u"VLC মিডিয়া প্লেয়ার";
    const row rows[] = {
        {"VLC 2 playing", "QWidget", "Song" + suffix, {"[VLC] VLC plays in vlc.exe: Song"}},
        {"a title too long for the line", "QWidget", long_title + suffix,
         {"[VLC] VLC plays in vlc.exe: " + std::string(223, 'c') + "..."}},
        {"a German VLC 3 under the defaults", "Qt5QWindowIcon", "Lied - VLC Media Player",
         {"[VLC] Class not in WinClass: vlc.exe, Qt5QWindowIcon \"Lied - VLC Media Player\""}},
        {"nothing at all", nullptr, "",
         {"[VLC] No window looks like VLC. Is VLC running, with \"Show playing item name in window title\" on?",
          "[VLC] WinClass=QWidget", "[VLC] PlayerName=VLC media player"}},
        {"a name the defaults do not know, in VLC's program", "QWidget", "Lied - VLC Media Player",
         {"[VLC] No name from PlayerName in the title, which ends in \"VLC Media Player\": vlc.exe, QWidget "
          "\"Lied - VLC Media Player\""}},
        {"another program with VLC's class is not VLC", "QWidget", "Telegram",
         {"[VLC] Not VLC's window: chat.exe, QWidget \"Telegram\""}, "chat.exe"},
        {"another program that names VLC is not VLC", "Browser", "VLC media player - Download",
         {"[VLC] Not VLC's window: chat.exe, Browser \"VLC media player - Download\""}, "chat.exe"},
        {"an idle VLC", "QWidget", "VLC media player",
         {"[VLC] Nothing playing, the title is VLC's name alone: vlc.exe, QWidget \"VLC media player\""}},
        {"an empty title", "QWidget", suffix,
         {"[VLC] Nothing to show, the title before VLC's name is empty: vlc.exe, QWidget \"" + suffix + "\""}},
        {"another program's window found first, let in by its class", "QWidget", "Some chat" + suffix,
         {"[VLC] Another program's window is found first, let in by WinClass (QWidget): chat.exe, QWidget "
          "\"Some chat - VLC media player\""},
         "chat.exe"},
        {"another program's window found first, let in by a name", "QWidget", "Telegram",
         {"[VLC] Another program's window is found first, let in by PlayerName (Telegram): chat.exe, QWidget "
          "\"Telegram\""},
         "chat.exe", "[Main]\r\nPlayerName=VLC media player|Telegram\r\n"},
        {"a caption with control bytes", "Qt5QWindowIcon", "A\r\nB\x7F" + suffix,
         {"[VLC] Class not in WinClass: vlc.exe, Qt5QWindowIcon \"A  B " + suffix + "\""}},
        {"VLC in Bengali, with a Unicode settings file", "QWidget", "", {"[VLC] VLC plays in vlc.exe: Song"}, "vlc.exe",
         utf16le_file(u"[Main]\r\nPlayerName=" + bengali + u"\r\n")},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        restart();
        desk_close_all();
        if (!r.settings.empty())
            write_ini(r.settings);
        if (r.window_class) {
            const desk_window w = desk_open_player(r.window_class, r.caption, r.program);
            ASSERT_NE(w, 0u);
            if (r.caption.empty())
                desk_retitle_wide(w, "Song - " + utf8_of(bengali));
        }
        load();
        enable();
        lines expected = {enabled_line};
        expected.insert(expected.end(), r.after_the_first.begin(), r.after_the_first.end());
        EXPECT_EQ(check(), expected);
    }
}

TEST_F(check_command, advice_to_turn_it_on_fits_how_it_was_loaded)
{
    const std::string off = "[VLC] Tunecrier is disabled: the tag shows nothing. ";
    write_ini("[Main]\r\nAA=1\r\n");
    load();
    EXPECT_EQ(check("vlc-check").at(0), off + "It asked the client to turn it on when it loaded; turn it on in the "
                                              "client's module list.")
        << "AA on: nothing to type, which would switch it off";
    restart();
    write_ini("[Main]\r\nAA=0\r\n");
    load();
    EXPECT_EQ(check("VLC-CHECK").at(0),
              off + "Turn it on in the client's module list (@VLC-AutoEnable turns it on at every load).");
    command({"VLC-AutoEnable"});
    EXPECT_EQ(check().at(0),
              off + "Turn it on in the client's module list; from the next load on, it asks the client itself.");
    enable();
    EXPECT_EQ(check().at(0), enabled_line);
}

TEST_F(check_command, on_a_busy_desktop_the_telling_windows_come_first)
{
    // Back to front, as a player has them: a playing VLC, an idle one on
    // top of it, a chat program on VLC 3's toolkit, a browser whose title
    // names VLC, and VLC's own Playlist and Effects windows.
    write_ini("[Main]\r\nWinClass=QWidget|Qt*QWindowIcon\r\n");
    desk_open_player("Qt5QWindowIcon", "Song" + suffix);
    desk_open_player("Qt5QWindowIcon", "VLC media player");
    desk_open_player("Qt5QWindowIcon", "Telegram", "chat.exe");
    desk_open_player("MozillaWindowClass", "How to use VLC media player - Browser", "chat.exe");
    desk_open_player("Qt5QWindowIcon", "Adjustments and Effects");
    desk_open_player("Qt5QWindowIcon", "Playlist");
    load();
    enable();
    EXPECT_EQ(check(), (lines{
                           enabled_line,
                           "[VLC] Idle, and hides a VLC behind it that plays; close this one: vlc.exe, "
                           "Qt5QWindowIcon \"VLC media player\"",
                           "[VLC] Plays, but a window above it is found first: vlc.exe, Qt5QWindowIcon \"Song" +
                               suffix + "\"",
                           "[VLC] No name from PlayerName in the title, which ends in \"Playlist\": vlc.exe, "
                           "Qt5QWindowIcon \"Playlist\"",
                           "[VLC] No name from PlayerName in the title, which ends in \"Adjustments and Effects\": "
                           "vlc.exe, Qt5QWindowIcon \"Adjustments and Effects\"",
                           "[VLC] Not VLC's window: chat.exe, MozillaWindowClass \"How to use VLC media player - "
                           "Browser\"",
                           "[VLC] And 1 more window looks like VLC, not shown.",
                       }));
    for (const std::string& l : check())
        EXPECT_EQ(l.find("Telegram"), std::string::npos) << "never offered as a name: " << l;
}

TEST_F(check_command, lists_at_most_five_windows_with_the_one_the_search_finds)
{
    // Top of the order first: six look-alikes, then the idle VLC the
    // search finds, then another one behind it.
    desk_open_player("QWidget", "Other" + suffix);
    desk_open_player("QWidget", "VLC media player");
    for (int i = 0; i < 6; ++i)
        desk_open_player("Qt5QWindowIcon", "Clip " + std::to_string(i) + suffix);
    load();
    enable();
    const lines l = check();
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[1], "[VLC] Idle, and hides a VLC behind it that plays; close this one: vlc.exe, QWidget "
                    "\"VLC media player\"");
    EXPECT_EQ(l[2], "[VLC] Plays, but a window above it is found first: vlc.exe, QWidget \"Other" + suffix + "\"");
    EXPECT_EQ(l[3], "[VLC] Class not in WinClass: vlc.exe, Qt5QWindowIcon \"Clip 5" + suffix + "\"");
    EXPECT_EQ(l[5], "[VLC] Class not in WinClass: vlc.exe, Qt5QWindowIcon \"Clip 3" + suffix + "\"");
    EXPECT_EQ(l[6], "[VLC] And 3 more windows look like VLC, not shown.");
}

TEST_F(check_command, a_long_caption_is_cut_to_the_line_after_the_reason)
{
    desk_open_player("Qt5QWindowIcon", std::string(4000, 'x') + suffix);
    load();
    const lines l = check();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].size(), 254u);
    EXPECT_EQ(l[1].substr(0, 50), "[VLC] Class not in WinClass: vlc.exe, Qt5QWindowIc");
    EXPECT_EQ(l[1].substr(251), "...");
}

// Desktops of VLC and other programs, each window with its program: the
// line about the window found names its program and is true for it.
TEST_F(check_command, tells_the_truth_about_each_window)
{
    struct window {
        std::string window_class, caption;  // the caption in UTF-8
        std::string program = "vlc.exe";
        bool owned_by_the_first = false;
    };
    struct row {
        const char* name;
        std::string settings;        // empty: none
        std::vector<window> windows;  // bottom to top
        lines after_the_first;
    };
    const std::string sample = file_content(program_folder() + "sample/ROVIriv.ini");
    const std::string vlc4 = "Qt680QWindowIcon";
    const row rows[] = {
        {"another program's window above a playing VLC", "[Main]\r\nWinClass=QWidget|Qt*QWindowIcon\r\n",
         {{"Qt5QWindowIcon", "Song" + suffix}, {"Qt5QWindowIcon", "Some chat" + suffix, "chat.exe"}},
         {"[VLC] Another program's window is found first, let in by WinClass (Qt*QWindowIcon): chat.exe, "
          "Qt5QWindowIcon \"Some chat - VLC media player\"",
          "[VLC] Plays, but a window above it is found first: vlc.exe, Qt5QWindowIcon \"Song - VLC media player\""}},
        {"a chat window VLC media player fans above a playing VLC", "",
         {{"QWidget", "Song" + suffix}, {"QWidget", "VLC media player fans", "chat.exe"}},
         {"[VLC] VLC plays in vlc.exe: Song"}},
        {"VLC's name in a script this Windows cannot show, as an ANSI file has it", "",
         {{"QWidget", "Song - VLC মিডিয়া প্লেয়ার"}},
         {"[VLC] VLC names itself in a script this Windows cannot show, so take the PlayerName line of the zip's "
          "ROVIriv.ini, kept as UTF-16: vlc.exe, QWidget \"Song - VLC ??????? ????????\""}},
        {"a stopped VLC 4 under its dialogs", sample,
         {{vlc4, "VLC media player"}, {vlc4, "Messages" + suffix}, {vlc4, "Preferences" + suffix, "vlc.exe", true}},
         {"[VLC] Nothing playing, the title is VLC's name alone: vlc.exe, " + vlc4 + " \"VLC media player\"",
          "[VLC] VLC's own window, not a title: vlc.exe, " + vlc4 + " \"Preferences - VLC media player\"",
          "[VLC] VLC's own window, not a title: vlc.exe, " + vlc4 + " \"Messages - VLC media player\""}},
        {"VLC 4 playing under its dialogs", sample,
         {{vlc4, "Song" + suffix}, {vlc4, "Messages" + suffix}, {vlc4, "Preferences" + suffix, "vlc.exe", true}},
         {"[VLC] VLC plays in vlc.exe: Song"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        restart();
        desk_close_all();
        std::filesystem::remove(ini_file());
        if (!r.settings.empty())
            write_ini(r.settings);
        desk_window first = 0;
        for (const window& w : r.windows) {
            desk_window opened = 0;
            if (first && w.program == "vlc.exe") {
                opened = desk_open_beside(first, w.window_class, w.caption, w.owned_by_the_first);
            } else {
                opened = desk_open_player(w.window_class, "placeholder", w.program);
                desk_retitle_wide(opened, w.caption);
            }
            ASSERT_NE(opened, 0u);
            first = first ? first : opened;
        }
        load();
        enable();
        lines expected = {enabled_line};
        expected.insert(expected.end(), r.after_the_first.begin(), r.after_the_first.end());
        EXPECT_EQ(check(), expected);
    }
}

TEST_F(check_command, with_no_vlc_shows_the_names_this_windows_can_show_and_counts_the_others)
{
    std::filesystem::copy_file(program_folder() + "sample/ROVIriv.ini", ini_file());
    load();
    enable();
    const lines l = check();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1], "[VLC] No window looks like VLC. Is VLC running, with \"Show playing item name in window title\" on?");
    EXPECT_EQ(l[2], "[VLC] WinClass=QWidget|Qt*QWindowIcon|Qt*QWindowOwnDCIcon|SkinWindowClass");
    EXPECT_EQ(l[3].rfind("[VLC] PlayerName=VLC media player|VLC-mediaspeler|Reproductor multimedia VLC|", 0), 0u) << l[3];
    EXPECT_EQ(l[3].find('?'), std::string::npos) << "no name of question marks: " << l[3];
    const std::string tail = ", and 44 in scripts this Windows cannot show";
    ASSERT_GT(l[3].size(), tail.size());
    EXPECT_EQ(l[3].substr(l[3].size() - tail.size()), tail) << "on code page 1252: " << l[3];
}

TEST_F(check_command, a_window_whose_program_cannot_be_known_may_be_vlcs)
{
    // As on Windows XP, or for another user's process: the line says VLC
    // plays, and names no program.
    const desk_window w = desk_open("QWidget", "Song" + suffix);
    if (!window_program(w).empty())
        GTEST_SKIP() << "runs where a window's program cannot be known (the stand-in desktop)";
    load();
    enable();
    EXPECT_EQ(check(), (lines{enabled_line, "[VLC] VLC plays: Song"}));
}
