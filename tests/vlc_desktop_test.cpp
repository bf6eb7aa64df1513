// VLC's windows as players have them today and tomorrow, through the
// release's sample settings file (tests/desktops.h); and every desktop of
// the tests through both readers of the one search: the window @VLC-Check
// speaks of first is the one whose title the tag shows.
#include <filesystem>

#include "nowplaying/probe.h"
#include "nowplaying/survey.h"
#include "nowplaying/title.h"
#include "nowplaying/vlc_names.h"
#include "tests/desktops.h"
#include "tests/module_fixture.h"
#include "tests/system.h"
#include "tests/utf8.h"

namespace {

// A desktop with its settings file, and the module loaded and enabled on it.
struct on_desktop : module_fixture, ::testing::WithParamInterface<desktop> {
    void play_desktop()
    {
        const desktop& d = GetParam();
        if (!d.settings.empty())
            write_ini(d.settings);
        ASSERT_TRUE(open_desktop(d.windows));
        load();
        enable();
    }
};

using vlc_desktop = on_desktop;

TEST_P(vlc_desktop, finds_vlcs_main_window_through_the_sample)
{
    const desktop& r = GetParam();
    play_desktop();
    EXPECT_EQ(command({"vlc"}), -1);
    EXPECT_EQ(module_state.current_title, r.title);
    const std::string line = r.title->empty() ? ":is currently playing nothing." : ":is now playing <i>" + *r.title + "</i>#SM";
    EXPECT_EQ(calls().back(), "netoutline (" + std::to_string(line.size()) + "): " + line);
}

INSTANTIATE_TEST_SUITE_P(rows, vlc_desktop, ::testing::ValuesIn(vlc4_desktops()),
                         [](const auto& info) { return row_name(info.param.name); });

using search_and_check = on_desktop;

TEST_P(search_and_check, speak_of_the_same_window_first)
{
    play_desktop();
    const settings_record& s = module_state.settings;
    const player_names names(s.player_name, s.player_name_unicode);
    const player_window found = find_player_window(s.win_class, names);
    const player_survey survey = survey_player_windows(s.win_class, names, s.romanize, 5);
    if (found.window != 0) {
        ASSERT_FALSE(survey.shown.empty());
        EXPECT_EQ(survey.shown.front().window, found.window) << "the window @VLC-Check speaks of first";
    }
    for (const window_look& look : survey.shown) {
        if (look.window != found.window) {
            EXPECT_NE(look.why, window_look::plays) << "only the window found plays";
        }
    }
    if (!survey.shown.empty() && survey.shown.front().why == window_look::plays) {
        EXPECT_EQ(title_text(survey.shown.front().title, survey.romanize), module_state.current_title)
            << "the title the tag shows";
    }
    if (GetParam().title) {
        EXPECT_EQ(module_state.current_title, *GetParam().title);
    }

    // Through the module: when the tag shows nothing, no line says that VLC plays.
    standin_clear_calls();
    EXPECT_EQ(command({"VLC-Check"}), -1);
    if (module_state.current_title.empty()) {
        for (const std::string& l : calls())
            EXPECT_NE(l.rfind("speak: [VLC] VLC plays", 0), 0u) << l;
    }
}

INSTANTIATE_TEST_SUITE_P(desktops, search_and_check, ::testing::ValuesIn(every_desktop()),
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
        {"Croatian name of 3.0.23 on", u"Izvođač medija VLC", true, false},
        {"Persian name, its zero-width non-joiners", u"پخش‌کنندهٔ رسانه وی‌ال‌سی", true, false},
        {"Kazakh names of 3.0.23 and of 3.0.24", u"VLC мультимедия ойнатқышы", true, false},
        {"Kazakh name of 3.0.24", u"VLC медиа плеері", true, false},
        {"Amharic name without the blank", u"ቪኤልሲ ማጫወቻ", false, false},
        {"Khmer name with its zero-width spaces", u"កម្មវិធី​ចាក់​មេឌៀ VLC", true, false},
        {"English title", u"Messages", false, true},
        {"German title", u"Eine oder mehrere Dateien zum Öffnen wählen", false, true},
        {"the title of a dialog every VLC 4 owns, never read", u"Einstellungen zurücksetzen", false, false},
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
