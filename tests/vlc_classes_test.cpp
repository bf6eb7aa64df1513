// A player who copies the DLL alone finds VLC: a window of VLC's program
// qualifies by any class VLC's main window has, whatever WinClass says,
// and a title in a script the code page lacks is written in Latin letters
// unless the file says Romanize=0. The settings files players have: none,
// the one the module writes itself at its first unload, 1.0.3's, 1.1.0's
// and this release's sample. Another program's windows, and Qt's other
// windows of VLC's program, are judged as before. Code page 1252 natively
// and in the main Windows run.
#include <cstdio>
#include <filesystem>
#include <map>

#include "tests/code_page_fixture.h"
#include "tests/settings_files.h"
#include "tests/system.h"
#include "tests/utf8.h"

namespace {

struct settings_kind {
    const char* name;
    std::string file;  // empty: no file at all
};

struct language {
    const char* name;
    std::u16string title, vlc_name;
    std::string shown;  // the title as the tag and @vlc show it on 1252
};

// VLC's main window: VLC 2, VLC 3 (Qt 5, versioned or not, drawn with
// OpenGL), VLC 4 (Qt 6) and VLC with skins.
const char* const vlc_classes[] = {"QWidget",           "Qt5QWindowIcon",      "Qt5152QWindowIcon",
                                   "Qt51512QWindowIcon", "Qt5QWindowOwnDCIcon", "Qt6QWindowIcon",
                                   "SkinWindowClass"};

const language languages[] = {
    {"English", u"Song", u"VLC media player", "Song"},
    {"German, VLC 3.0.21", u"Lied", u"VLC Media Player", "Lied"},
    {"French", u"Chanson d'été", u"Lecteur multimédia VLC", "Chanson d'\xE9t\xE9"},
    {"Russian, in Latin letters", u"Москва", u"Медиапроигрыватель VLC", "Moskva"},
    {"Japanese, in Latin letters", u"さくら", u"VLCメディアプレイヤー", "sakura"},
};

std::string sent(const std::string& line)
{
    return "netoutline (" + std::to_string(line.size()) + "): " + standin_escape(line.data(), line.size());
}

const std::string nothing = sent(":is currently playing nothing.");

struct vlc_found : on_code_page {
    vlc_found() : on_code_page(1252) {}

    // The settings files players have. The module's own is the one it
    // writes at its first unload, where there was none.
    std::vector<settings_kind> settings_kinds()
    {
        std::filesystem::remove(ini_file());
        restart();
        load();
        unload();
        const std::string own = file_content(ini_file());
        EXPECT_NE(own.find("WinClass=QWidget"), std::string::npos) << "the module's own default class";
        return {
            {"no file", ""},
            {"the module's own file", own},
            {"1.0.3's file", "[Main]\r\nAA=0\r\nDescTag=[#SM{title}#SM]\r\nSay=:is now playing <i>{title}</i>#SM\r\n"
                             "DescNone=[Nothing playing]\r\nSayNone=:is currently playing nothing.\r\n"
                             "WinClass=QWidget\r\n"},
            {"1.1.0's file", file_content(program_folder() + "earlier/ROVIriv-1.1.0.ini")},
            {"this release's sample", file_content(program_folder() + "sample/ROVIriv.ini")},
        };
    }

    // The caption set as Unicode, as VLC sets it, under the settings
    // given; what @vlc sends.
    std::string play(desk_window player, const settings_kind& settings, const std::u16string& caption)
    {
        std::filesystem::remove(ini_file());
        if (!settings.file.empty())
            write_ini(settings.file);
        desk_retitle_wide(player, utf8_of(caption));
        restart();
        load();
        enable();
        EXPECT_EQ(command({"vlc"}), -1);
        return calls().back();
    }
};

}  // namespace

TEST_F(vlc_found, by_each_of_its_classes_in_each_language_whatever_the_settings_file)
{
    const std::vector<settings_kind> kinds = settings_kinds();
    std::map<std::string, std::string> found;  // settings kind: the classes VLC plays in, in every language
    for (const char* window_class : vlc_classes) {
        desk_close_all();
        const desk_window player = desk_open_player(window_class, "placeholder", "vlc.exe");
        ASSERT_NE(player, 0u);
        for (const settings_kind& k : kinds) {
            bool every_language = true;
            for (const language& l : languages) {
                SCOPED_TRACE(std::string(k.name) + ", " + window_class + ", " + l.name);
                EXPECT_EQ(play(player, k, l.title + u" - " + l.vlc_name),
                          sent(":is now playing <i>" + l.shown + "</i>#SM"));
                EXPECT_EQ(module_state.current_title, l.shown);
                every_language = every_language && module_state.current_title == l.shown;
                EXPECT_EQ(play(player, k, l.vlc_name), nothing) << "VLC's name alone: idle";
            }
            if (every_language)
                found[k.name] += std::string(found[k.name].empty() ? "" : " ") + window_class;
        }
    }
    for (const settings_kind& k : kinds)
        std::printf("[ figures  ] %s: VLC plays, in 5 languages, in %s\n", k.name, found[k.name].c_str());
}

TEST_F(vlc_found, another_programs_qt_window_is_not_vlc_under_the_defaults)
{
    // A chat program on VLC 3's toolkit, captioned as VLC: the module's own
    // classes count only in VLC's program. (QWidget, the default WinClass,
    // lets in a window of any program, as it always did.)
    std::vector<settings_kind> kinds = settings_kinds();
    kinds.resize(3);  // no file, the module's own and 1.0.3's: WinClass=QWidget
    for (const char* window_class : vlc_classes) {
        if (std::string_view(window_class) == "QWidget")
            continue;
        desk_close_all();
        const desk_window chat = desk_open_player(window_class, "placeholder", "chat.exe");
        ASSERT_NE(chat, 0u);
        for (const settings_kind& k : kinds) {
            SCOPED_TRACE(std::string(k.name) + ", " + window_class);
            EXPECT_EQ(play(chat, k, u"Song - VLC media player"), nothing);
            EXPECT_EQ(play(chat, k, u"Lied - VLC Media Player"), nothing);
        }
    }
}

TEST_F(vlc_found, qts_other_windows_of_vlcs_program_are_never_taken)
{
    // Tooltips, menus and popups: Qt names their classes otherwise, and no
    // settings file players have lets them in.
    const std::vector<settings_kind> kinds = settings_kinds();
    for (const char* window_class : {"Qt5QWindowToolSaveBits", "Qt5QWindowToolTipSaveBits",
                                     "Qt5QWindowPopupDropShadowSaveBits", "Qt6QWindowToolSaveBits"}) {
        desk_close_all();
        const desk_window tooltip = desk_open_player(window_class, "placeholder", "vlc.exe");
        ASSERT_NE(tooltip, 0u);
        for (const settings_kind& k : kinds) {
            SCOPED_TRACE(std::string(k.name) + ", " + window_class);
            EXPECT_EQ(play(tooltip, k, u"Song - VLC media player"), nothing);
        }
    }
}
