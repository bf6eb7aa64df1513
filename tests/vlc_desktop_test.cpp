// VLC's windows as players have them today and tomorrow, through the
// release's sample settings file: VLC 4, which ends every window's
// caption with its name, its dialogs too; and a window of another program
// whose caption merely holds one of VLC's names. On Windows every window
// belongs to a player process: vlc.exe, or chat.exe for another program.
#include <filesystem>

#include "nowplaying/probe.h"
#include "tests/module_fixture.h"
#include "tests/system.h"
#include "tests/utf8.h"

namespace {

// A window above VLC's main window: of VLC's own process, owned by the
// main window or not, or of another program.
struct window_above {
    std::string window_class;
    std::string caption;  // UTF-8
    bool owned = false;
    std::string program = "vlc.exe";
};

struct desktop_row {
    const char* name;
    std::string main_class;
    std::string main_caption;  // UTF-8
    std::vector<window_above> above;  // bottom to top
    std::string title;  // what the module plays; empty: nothing
};

void PrintTo(const desktop_row& r, std::ostream* os) { *os << r.name; }

std::vector<desktop_row> desktop_rows()
{
    const std::string vlc4 = "Qt680QWindowIcon";
    const std::string name = " - VLC media player";
    return {
        {"VLC 4 playing", vlc4, "Song" + name, {}, "Song"},
        {"an owned dialog above it", vlc4, "Song" + name, {{vlc4, "Preferences" + name, true}}, "Song"},
        {"an owned dialog above it, in German", vlc4, "Lied" + name, {{vlc4, "Einstellungen" + name, true}},
         "Lied"},
        {"a frame of VLC's own above it", vlc4, "Song" + name, {{vlc4, "Messages" + name}}, "Song"},
        {"a frame of VLC's own above it, in German", vlc4, "Lied" + name, {{vlc4, "Meldungen" + name}}, "Lied"},
        {"both above it", vlc4, "Song" + name,
         {{vlc4, "Messages" + name}, {vlc4, "Preferences" + name, true}}, "Song"},
        {"a tool window named as VLC", vlc4, "Song" + name, {{"Qt680QWindowToolSaveBits", "VLC media player"}},
         "Song"},
        {"a menu", vlc4, "Song" + name, {{"Qt680QWindowPopupDropShadowSaveBits", ""}}, "Song"},
        {"the video window", vlc4, "Song" + name, {{"VLC video output", "VLC (Direct3D11 output)"}}, "Song"},
        {"a stopped VLC 4 under its Messages", vlc4, "VLC media player", {{vlc4, "Messages" + name}}, ""},
        {"a song called Messages, no dialog open", vlc4, "Messages" + name, {}, "Messages"},
        {"drawn with OpenGL", "Qt680QWindowOwnDCIcon", "Song" + name, {}, "Song"},
        {"a chat window VLC fans above a Norwegian VLC 3.0.24", "Qt5QWindowIcon", "Sang - VLC",
         {{"Qt5QWindowIcon", "VLC fans", false, "chat.exe"}}, "Sang"},
        {"a chat window naming VLC above VLC 3", "Qt5QWindowIcon", "Song" + name,
         {{"Qt5QWindowIcon", "VLC media player fans", false, "chat.exe"}}, "Song"},
    };
}

class vlc_desktop : public module_fixture, public ::testing::WithParamInterface<desktop_row> {};

TEST_P(vlc_desktop, finds_vlcs_main_window_through_the_sample)
{
    const desktop_row& r = GetParam();
    std::filesystem::copy_file(program_folder() + "sample/ROVIriv.ini", ini_file());
    const desk_window main_window = desk_open_player(r.main_class, "placeholder");
    ASSERT_NE(main_window, 0u);
    desk_retitle_wide(main_window, r.main_caption);
    for (const window_above& w : r.above) {
        desk_window opened = 0;
        if (w.program == "vlc.exe") {
            opened = desk_open_beside(main_window, w.window_class, w.caption, w.owned);
        } else {
            opened = desk_open_player(w.window_class, "placeholder", w.program);
            desk_retitle_wide(opened, w.caption);
        }
        ASSERT_NE(opened, 0u) << w.caption;
    }
    load();
    enable();
    EXPECT_EQ(command({"vlc"}), -1);
    EXPECT_EQ(module_state.current_title, r.title);
    const std::string line = r.title.empty() ? ":is currently playing nothing." : ":is now playing <i>" + r.title + "</i>#SM";
    EXPECT_EQ(calls().back(), "netoutline (" + std::to_string(line.size()) + "): " + line);
}

INSTANTIATE_TEST_SUITE_P(rows, vlc_desktop, ::testing::ValuesIn(desktop_rows()),
                         [](const auto& info) { return row_name(info.param.name); });

// The module's own tables of VLC's names and of VLC 4's window titles,
// exact to the code point, in any script.
TEST(vlc_tables, hold_vlcs_names_and_window_titles_exactly)
{
    struct row {
        const char* name;
        std::u16string text;
        bool name_of_vlc, window_title;
    };
    const row rows[] = {
        {"English name", u"VLC media player", true, false},
        {"Norwegian name of 3.0.24", u"VLC", true, false},
        {"Russian name of 3.0.24", u"Медиапроигрыватель VLC", true, false},
        {"Amharic name, its final blank", u"ቪኤልሲ ማጫወቻ ", true, false},
        {"Amharic name without the blank", u"ቪኤልሲ ማጫወቻ", false, false},
        {"Khmer name with its zero-width spaces", u"កម្មវិធី​ចាក់​មេឌៀ VLC", true, false},
        {"English title", u"Messages", false, true},
        {"German title", u"Einstellungen zurücksetzen", false, true},
        {"Japanese title", u"メッセージ", false, true},
        {"letter case counts", u"messages", false, false},
        {"a song", u"Song", false, false},
        {"nothing", u"", false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(is_vlc_player_name(r.text), r.name_of_vlc);
        EXPECT_EQ(is_vlc_window_title(r.text), r.window_title);
    }
}

}  // namespace
