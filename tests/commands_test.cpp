// The chat commands, through on_command as the host calls it.
#include "nowplaying/window_list.h"
#include "tests/desktops.h"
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
    EXPECT_EQ(module_state.current_title, "Evil  :quit  ") << "blanked once, where the title is written";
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

// What @VLC-Check says of each desktop (tests/desktops.h): one window, or
// none, under various settings; and desktops of VLC and other programs,
// where the line about the window found names its program and is true
// for it, and the telling windows come first.
TEST_F(check_command, tells_what_the_module_sees_on_each_desktop)
{
    for (auto desktops : {one_window_desktops(), many_window_desktops()}) {
        for (const desktop& d : desktops) {
            SCOPED_TRACE(d.name);
            restart();
            desk_close_all();
            std::filesystem::remove(ini_file());
            if (!d.settings.empty())
                write_ini(d.settings);
            ASSERT_TRUE(open_desktop(d.windows));
            load();
            enable();
            lines expected = {enabled_line};
            expected.insert(expected.end(), d.check.begin(), d.check.end());
            EXPECT_EQ(check(), expected);
        }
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

TEST_F(check_command, a_long_caption_is_cut_to_the_line_after_the_reason)
{
    desk_open_player("Qt5QWindowIcon", std::string(4000, 'x') + suffix, "chat.exe");
    load();
    const lines l = check();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].size(), 254u);
    EXPECT_EQ(l[1].substr(0, 52), "[VLC] Not VLC's window: chat.exe, Qt5QWindowIcon \"xx");
    EXPECT_EQ(l[1].substr(251), "...");
}

TEST_F(check_command, with_no_vlc_shows_the_names_this_windows_can_show_and_counts_the_others)
{
    // 1.1.0's file, which listed VLC's names itself, 44 of them in scripts
    // code page 1252 lacks.
    std::filesystem::copy_file(program_folder() + "earlier/ROVIriv-1.1.0.ini", ini_file());
    load();
    enable();
    const lines l = check();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1], "[VLC] No window looks like VLC. Is VLC running, with \"Show playing item name in window title\" on?");
    EXPECT_EQ(l[2], "[VLC] WinClass=QWidget|Qt*QWindowIcon|SkinWindowClass");
    EXPECT_EQ(l[3].rfind("[VLC] PlayerName=VLC media player|VLC-mediaspeler|Reproductor multimedia VLC|", 0), 0u) << l[3];
    EXPECT_EQ(l[3].find('?'), std::string::npos) << "no name of question marks: " << l[3];
    const std::string tail = ", and 31 in scripts this Windows cannot show";
    ASSERT_GT(l[3].size(), tail.size());
    EXPECT_EQ(l[3].substr(l[3].size() - tail.size()), tail) << "on code page 1252: " << l[3];
}

TEST_F(check_command, a_window_whose_program_cannot_be_known_is_judged_by_the_settings_alone)
{
    // As for a process this one may not ask: WinClass and PlayerName alone
    // say whether it is VLC's, and the line names no program. The zip's
    // WinClass is advised only where it would find the window.
    const programs_unknown unknown;
    struct row {
        const char* name;
        std::string window_class, caption;
        std::string line;
    };
    const row rows[] = {
        {"plays under the defaults", "QWidget", "Song" + suffix, "[VLC] VLC plays: Song"},
        {"VLC 3's class, which the zip's WinClass lets in", "Qt5QWindowIcon", "Song" + suffix,
         "[VLC] Class not in WinClass, but in the zip's: Qt5QWindowIcon \"Song - VLC media player\""},
        {"VLC 3's class, but no PlayerName name ends it", "Qt5QWindowIcon", "Lied - VLC Media Player",
         "[VLC] No name from PlayerName in the title: Qt5QWindowIcon \"Lied - VLC Media Player\""},
        {"VLC 3's class, and a name inside", "Qt5QWindowIcon", "VLC media player fans",
         "[VLC] The title holds a name, but is neither the name nor ends in \" - \" and it: Qt5QWindowIcon "
         "\"VLC media player fans\""},
        {"a tooltip's class", "Qt5QWindowToolTipSaveBits", "VLC media player",
         "[VLC] Not VLC's main window, by its class: Qt5QWindowToolTipSaveBits \"VLC media player\""},
        {"the default class, no name", "QWidget", "Lied - VLC Media Player",
         "[VLC] No name from PlayerName in the title: QWidget \"Lied - VLC Media Player\""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        restart();
        desk_close_all();
        const desk_window w = desk_open(r.window_class, r.caption);
        ASSERT_EQ(window_program(w), "");
        load();
        enable();
        EXPECT_EQ(check(), (lines{enabled_line, r.line}));
    }
}
