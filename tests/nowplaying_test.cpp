// Finding the player's window, cutting out the title and keeping the
// description tag in step. On Windows the windows are real top-level
// windows that each test opens and closes; the caption table runs against
// a window of the test's own process and one of a player process.
#include "common/code_page.h"
#include "nowplaying/probe.h"
#include "module/publisher.h"
#include "tests/module_fixture.h"
#include "tests/system.h"

namespace {

// The separator and the English name that end a playing player's caption; the lambdas below
// subtract its 19 characters from a caption's length to get the title's length.
const std::string suffix = " - VLC media player";
// The name list handed to find_player_window: a single name with no '|', so only the English
// caption counts in the rows below.
const std::string english = "VLC media player";

// One caption scenario, run once for a window of the module's process and once for a player's. In
// the player's run, a row that sets in_vlcs_program has its expectations replaced before anything
// is checked.
struct caption_row {
    std::string name;
    std::string caption;
    bool found;         // find_player_window picks the window
    bool matches;       // its caption names the player with a title
    std::string title;  // as passed on: group 1, cut to 254 bytes
    std::string tag;    // the tag text once enabled
    // Where a window of VLC's program shows another title: it is VLC's
    // whatever name follows its last " - ".
    std::optional<std::string> in_vlcs_program = std::nullopt;
};

// googletest calls this when printing a failing parameter, so failures show the row's name rather
// than the bytes of its strings.
void PrintTo(const caption_row& r, std::ostream* os) { *os << r.name; }

std::vector<caption_row> caption_rows()
{
    // Bytes at and above 0x80, which the row expects to reach the title and the tag byte for byte.
    const std::string high = "Caf\xE9 \xFC" "ber \x80";
    // A caption of n characters ending in the suffix: its title, and that
    // title as passed on, cut to 254 bytes.
    auto long_caption = [&](std::size_t n, char c) { return std::string(n - suffix.size(), c) + suffix; };
    // Worked numbers: for n = 300 the title is 300 - 19 = 281 characters, cut to 254; for n = 254
    // it is 235, below the cut, so the 254 and 255 rows are not cut at all.
    auto cut = [&](std::size_t n, char c) { return std::string(std::min<std::size_t>(n - suffix.size(), 254), c); };
    // The "suffix twice" row shows that only the last suffix is cut off. The "marker alone" row is
    // found but yields no title. A trailing line feed or blank, or a lower-case suffix, stops the
    // caption from ending in the name, except in VLC's program, where the name after the last " -
    // " is taken. CR and LF inside the title each become one blank.
    return {
        {"plain", "Song" + suffix, true, true, "Song", "[#SMSong#SM]"},
        {"suffix twice", "A" + suffix + suffix, true, true, "A" + suffix, "[#SMA - VLC media player#SM]"},
        {"empty title", suffix, true, true, "", "[Nothing playing]"},
        {"marker alone", "VLC media player", true, false, "", "[Nothing playing]"},
        {"trailing line feed", "Song" + suffix + "\n", false, false, "", "[Nothing playing]", "Song"},
        {"trailing blank", "Song" + suffix + " ", false, false, "", "[Nothing playing]", "Song"},
        {"the marker inside, not at the end", "VLC media player fans", false, false, "", "[Nothing playing]"},
        {"lower-case suffix", "Song - vlc media player", false, false, "", "[Nothing playing]", "Song"},
        {"no marker", "Notepad", false, false, "", "[Nothing playing]"},
        {"bytes of 0x80 and above", high + suffix, true, true, high, "[#SM" + high + "#SM]"},
        {"CR LF inside: a blank each", "Line1\r\nSong" + suffix, true, true, "Line1  Song", "[#SMLine1  Song#SM]"},
        {"254 characters", long_caption(254, 'a'), true, true, cut(254, 'a'), "[#SM" + cut(254, 'a') + "#SM]"},
        {"255 characters", long_caption(255, 'b'), true, true, cut(255, 'b'), "[#SM" + cut(255, 'b') + "#SM]"},
        {"300 characters, title cut", long_caption(300, 'c'), true, true, cut(300, 'c'), "[#SM" + cut(300, 'c') + "#SM]"},
        {"1000 characters, title cut", long_caption(1000, 'd'), true, true, cut(1000, 'd'),
         "[#SM" + cut(1000, 'd') + "#SM]"},
        {"4000 characters, title cut", long_caption(4000, 'e'), true, true, cut(4000, 'e'),
         "[#SM" + cut(4000, 'e') + "#SM]"},
        {"8192 characters, all the read takes", long_caption(8192, 'f'), true, true, cut(8192, 'f'),
         "[#SM" + cut(8192, 'f') + "#SM]"},
        // Past the read, VLC's name is lost: in VLC's program too, the
        // caption's last " - " is no guess at it.
        {"8193 characters: the name is past the read", long_caption(8193, 'g'), false, false, "",
         "[Nothing playing]"},
        {"an artist, and the name past the read", "Artist - " + long_caption(8200, 'h'), false, false, "",
         "[Nothing playing]"},
    };
}

}  // namespace

// Where the window lives: a window of the module's own process is asked
// for its caption by a message, a player's is read from the window system.
enum class window_owner { this_process, player_process };

// Each test gets a row paired with the kind of process that owns the window.
class caption : public module_fixture,
                public ::testing::WithParamInterface<std::tuple<caption_row, window_owner>> {};

TEST_P(caption, is_found_cut_and_shown)
{
    // The structured binding copies the parameter, so the row can be rewritten for the
    // player-process case without touching the shared table.
    auto [r, owner] = GetParam();
    // In VLC's program, a caption whose suffix is spoiled is still taken. Its title is what
    // follows the last " - ", and the tag is built in the default form the other rows use.
    if (owner == window_owner::player_process && r.in_vlcs_program) {
        r.found = r.matches = true;
        r.title = *r.in_vlcs_program;
        r.tag = "[#SM" + r.title + "#SM]";
    }
    // The window is opened in this process or in a player process, according to the parameter.
    const desk_window w = owner == window_owner::this_process ? desk_open("QWidget", r.caption)
                                                              : desk_open_player("QWidget", r.caption);
    // Without a window the checks below would test nothing, so the test stops here.
    ASSERT_NE(w, 0u);

    const player_window found = find_player_window("QWidget", english);
    EXPECT_EQ(found.window != 0, r.found);
    if (r.found) {
        EXPECT_EQ(found.window, w);
        // The wide caption must be the caption's first caption_read_limit bytes widened. A caption
        // shorter than the limit is kept whole, because substr stops at the end.
        EXPECT_EQ(found.wide, to_wide(r.caption.substr(0, caption_read_limit))) << "read whole, up to the read's limit";
        const std::optional<text> title = player_title(found, false);
        EXPECT_EQ(title.has_value(), r.matches);
        if (title) {
            EXPECT_EQ(*title, r.title);
        }
    }

    // Probing comes first; enabling then reads the same window and must reach the same title.
    load();
    enable();
    EXPECT_EQ(module_state.current_title, r.title);
    // Enabling logs four calls in this order: the document root, the enable, the tag registration
    // that gives id #1, and the tag text. The tag text is escaped the same way the call log
    // escapes bytes.
    EXPECT_EQ(take_calls(), (lines{"moddocroot module 7 -> <docroot>", "modenable module 7: 0",
                                   "desctag_reg -> #1",
                                   "desctag_set #1: " + standin_escape(r.tag.data(), r.tag.size())}));
    // The line the command sends: a fixed line when nothing plays, else the title inside the
    // playing template.
    const std::string line = r.title.empty() ? ":is currently playing nothing."
                                             : ":is now playing <i>" + r.title + "</i>#SM";
    EXPECT_EQ(command({"vlc"}), -1);
    // The log gives the line's length in bytes. For example, ":is currently playing nothing." is
    // 30 bytes, the "netoutline (30)" seen in another test.
    EXPECT_EQ(calls().back(), "netoutline (" + std::to_string(line.size()) + "): " +
                                  standin_escape(line.data(), line.size()));
}

// Combine runs every row of caption_rows against both owners.
INSTANTIATE_TEST_SUITE_P(rows, caption,
                         ::testing::Combine(::testing::ValuesIn(caption_rows()),
                                            ::testing::Values(window_owner::this_process,
                                                              window_owner::player_process)),
                         [](const auto& info) {
                             // Each test name is the row's name plus the owner, so the two runs of
                             // a row get different names.
                             return row_name(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == window_owner::this_process
                                         ? "_in_this_process"
                                         : "_in_a_player_process");
                         });

using probe = module_fixture;

// Exercises player_title on captions built in memory, where no window read limits their length.
TEST_F(probe, captions_no_window_can_hold_are_cut_as_any_other)
{
    // The module's cut, over captions that no window of the tests holds.
    auto title_of = [](const std::string& caption) {
        // The window handle stays unset; only the caption, its wide form and the name match are
        // filled before the cut.
        player_window w;
        w.caption = caption;
        w.wide = to_wide(caption);
        w.naming = name_in_caption(w.wide, english);
        return player_title(w, false);
    };
    // An empty caption holds no name, so there is no title.
    EXPECT_EQ(title_of(""), std::nullopt);
    // Without the blank before '-', the caption neither ends in " - " and the name nor is the name
    // alone.
    EXPECT_EQ(title_of("- VLC media player"), std::nullopt);
    // The length argument keeps the NUL; a plain literal would end the string at it.
    EXPECT_EQ(title_of(std::string("A\0B", 3) + suffix), "A B") << "a NUL is a blank, as every control byte";
    // The 5000-byte title keeps only its first 254 bytes.
    EXPECT_EQ(title_of(std::string(5000, 'x') + suffix), std::string(254, 'x'));
}

TEST_F(probe, class_must_match_exactly)
{
    // The class is compared with letter case, so this lower-case class is passed over.
    desk_open("qwidget", "Song" + suffix);
    EXPECT_EQ(find_player_window("QWidget", english).window, 0u);
    // Closing first leaves only the next window, so the two lookups below test that one class
    // alone.
    desk_close_all();
    const desk_window w = desk_open("Qt5QWindowIcon", "Song" + suffix);
    EXPECT_EQ(find_player_window("Qt5QWindowIcon", english).window, w);
    EXPECT_EQ(find_player_window("QWidget", english).window, 0u);
}

TEST_F(probe, an_idle_player_ahead_ends_the_search)
{
    desk_open("QWidget", "Playing" + suffix);
    // Each window opened goes on top, so the search meets the idle player before the playing one
    // and stops there.
    const desk_window idle = desk_open("QWidget", "VLC media player");  // now on top
    EXPECT_EQ(find_player_window("QWidget", english).window, idle);
    load();
    enable();
    EXPECT_EQ(module_state.current_title, "");
    // An idle player shows the nothing-playing tag, not the title of the window beneath it.
    EXPECT_EQ(take_calls().back(), "desctag_set #1: [Nothing playing]");
}

TEST_F(probe, the_first_qualifying_window_wins)
{
    // Opening order puts "First" on top and the wrong-class decoy between, so the top window of
    // the right class wins.
    desk_open("QWidget", "Second" + suffix);
    desk_open("Other", "Decoy" + suffix);
    desk_open("QWidget", "First" + suffix);
    load();
    enable();
    EXPECT_EQ(module_state.current_title, "First");
}

// Timed refreshes. Each row plays ticks on an enabled module with a player
// and counts the refreshes that follow.
struct tick_row {
    const char* name;
    // Each pair is handed to on_client in order, as its event and value.
    std::vector<std::pair<std::int32_t, std::int32_t>> ticks;  // {event, value}
    // The number of tag updates the ticks must cause.
    int refreshes;
    // The expected tick_total after the last tick.
    std::int32_t total_after;
};

void PrintTo(const tick_row& r, std::ostream* os) { *os << r.name; }

class ticks : public module_fixture, public ::testing::WithParamInterface<tick_row> {};

TEST_P(ticks, add_up_to_timed_refreshes)
{
    const tick_row& r = GetParam();
    desk_open("QWidget", "Song" + suffix);
    load();
    enable();
    // Drops the calls made by enabling, so only the refreshes caused by the ticks are counted.
    take_calls();
    for (const auto& [event, value] : r.ticks)
        EXPECT_EQ(on_client(event, value), 0);
    const lines l = take_calls();
    // Builds r.refreshes copies of the one tag line; any other call fails the comparison.
    EXPECT_EQ(l, lines(static_cast<std::size_t>(r.refreshes), "desctag_set #1: [#SMSong#SM]"));
    EXPECT_EQ(module_state.tick_total, r.total_after);
}

// Only event 6 counts. For example, five ticks of 1000 reach 5000 without a refresh, and a sixth
// reaches 6000, refreshes and resets the total to 0. A tick of 20000 refreshes once and leaves 0,
// so the following 5999 is simply added. Negative values are added: -4000 + 9999 = 5999. A sum
// past INT32_MAX is held at the top and still refreshes, while INT32_MIN plus -1 stays INT32_MIN.
INSTANTIATE_TEST_SUITE_P(
    rows, ticks,
    ::testing::ValuesIn(std::vector<tick_row>{
        {"five_of_1000", {{6, 1000}, {6, 1000}, {6, 1000}, {6, 1000}, {6, 1000}}, 0, 5000},
        {"six_of_1000", {{6, 1000}, {6, 1000}, {6, 1000}, {6, 1000}, {6, 1000}, {6, 1000}}, 1, 0},
        {"exactly_6000", {{6, 6000}}, 1, 0},
        {"one_of_20000_drops_the_rest", {{6, 20000}, {6, 5999}}, 1, 5999},
        {"other_events_ignored", {{5, 6000}, {7, 6000}, {0, 6000}, {-6, 6000}}, 0, 0},
        {"negative_values_added", {{6, -4000}, {6, 9999}}, 0, 5999},
        {"huge_value_clamped_and_refreshes", {{6, INT32_MAX}, {6, INT32_MAX}}, 2, 0},
        {"overflow_past_the_top_still_refreshes", {{6, 5999}, {6, INT32_MAX}}, 1, 0},
        {"underflow_clamped", {{6, INT32_MIN}, {6, -1}}, 0, INT32_MIN},
    }),
    [](const auto& info) { return std::string(info.param.name); });

using tag = module_fixture;

// Loaded but never enabled: ticks neither add to the total nor cause any call.
TEST_F(tag, ticks_while_disabled_are_not_counted)
{
    desk_open("QWidget", "Song" + suffix);
    load();
    take_calls();
    // 6000 would refresh an enabled module; here it must be ignored.
    on_client(6, 6000);
    on_client(6, 5000);
    EXPECT_EQ(module_state.tick_total, 0);
    EXPECT_EQ(calls(), lines{});
}

// With no player window, every tag text is the nothing-playing text.
TEST_F(tag, registered_once_and_unregistered_once)
{
    load();
    enable();
    on_client(6, 6000);
    command({"vlc"});
    // Three tag updates follow in turn: one from enabling, one from the 6000 tick, and one from
    // the command, which then sends its line.
    EXPECT_EQ(take_calls(), (lines{"moddocroot module 7 -> <docroot>", "modenable module 7: 0",
                                   "desctag_reg -> #1", "desctag_set #1: [Nothing playing]",
                                   "desctag_set #1: [Nothing playing]",
                                   "desctag_set #1: [Nothing playing]",
                                   "netoutline (30): :is currently playing nothing."}));
    disable();
    // A second disable must not unregister again.
    disable();
    EXPECT_EQ(take_calls(), lines{"desctag_unreg #1"});
    // Enabling again registers anew and gets a new id.
    enable();
    EXPECT_EQ(take_calls(), (lines{"desctag_reg -> #2", "desctag_set #2: [Nothing playing]"}));
}

TEST_F(tag, a_refused_registration_is_asked_again_at_the_next_refresh)
{
    // Queues a result of 0 for the next registration, which the module treats as refused.
    standin_queue_desctag_reg(0);
    load();
    enable();
    // A refused registration leaves no tag id.
    EXPECT_EQ(module_state.tag_id, 0);
    // The refresh this tick causes asks for the tag again and sets its text on the new id.
    on_client(6, 6000);
    EXPECT_EQ(take_calls(), (lines{"moddocroot module 7 -> <docroot>", "modenable module 7: 0",
                                   "desctag_reg -> 0 (refused)", "desctag_reg -> #1",
                                   "desctag_set #1: [Nothing playing]"}));
}

// A refresh while only loaded reads the title and registers the tag, but sets no text.
TEST_F(tag, a_refresh_while_disabled_registers_but_sets_no_text)
{
    desk_open("QWidget", "Song" + suffix);
    load();
    take_calls();
    refresh_now_playing();
    EXPECT_EQ(module_state.current_title, "Song");
    EXPECT_EQ(take_calls(), lines{"desctag_reg -> #1"});
    // Unloading unregisters the tag that refresh registered.
    unload();
    EXPECT_EQ(take_calls(), lines{"desctag_unreg #1"});
}

// The template is changed after load and before enable, so the first tag text already uses it.
TEST_F(tag, follows_the_player_and_uses_the_templates)
{
    load();
    module_state.settings.desc_tag = "[{title}] {title}";
    enable();
    const desk_window w = desk_open("QWidget", "One" + suffix);
    on_client(6, 6000);
    // Retitling the same window stands for the player changing songs.
    desk_retitle(w, "Two" + suffix);
    on_client(6, 6000);
    desk_close(w);
    on_client(6, 6000);
    // A template with no {title} slot is shown as it stands at the next refresh.
    module_state.settings.desc_tag = "no slot";
    desk_open("QWidget", "Three" + suffix);
    on_client(6, 6000);
    const lines l = take_calls();
    // The first three calls are the document root, the enable and the registration. Only the first
    // {title} of the template is filled; the second stays literal.
    EXPECT_EQ(lines(l.begin() + 3, l.end()),
              (lines{"desctag_set #1: [Nothing playing]", "desctag_set #1: [One] {title}",
                     "desctag_set #1: [Two] {title}", "desctag_set #1: [Nothing playing]",
                     "desctag_set #1: no slot"}));
}

// The class pattern: '|' between alternatives, '*' for any run, the rest
// exact and over the whole class name.
struct class_row {
    const char* name;
    const char* pattern;
    const char* window_class;
    bool matches;
};

void PrintTo(const class_row& r, std::ostream* os) { *os << r.name; }

// class_matches depends only on its two strings, so no module fixture is needed.
class class_pattern : public ::testing::TestWithParam<class_row> {};

TEST_P(class_pattern, matches_whole_class_names)
{
    const class_row& r = GetParam();
    EXPECT_EQ(class_matches(r.pattern, r.window_class), r.matches)
        << r.name << ": '" << r.pattern << "' against '" << r.window_class << "'";
}

// The backtracking rows need the second star to stretch past the false start "ab" to reach the
// "abc" at the end. A class containing '|' matches neither half of a split pattern. An empty
// pattern, or one of bars only, matches nothing, not even an empty class, while "*" alone does.
// Blanks are trimmed around alternatives but kept inside one.
INSTANTIATE_TEST_SUITE_P(
    rows, class_pattern,
    ::testing::ValuesIn(std::vector<class_row>{
        {"plain, as before", "QWidget", "QWidget", true},
        {"plain is not a prefix", "QWidget", "QWidgetX", false},
        {"plain is not a suffix", "QWidget", "XQWidget", false},
        {"letter case counts", "QWidget", "qwidget", false},
        {"star in the middle", "Qt*QWindowIcon", "Qt5QWindowIcon", true},
        {"star with Qt's version", "Qt*QWindowIcon", "Qt5152QWindowIcon", true},
        {"star for no character", "Qt*QWindowIcon", "QtQWindowIcon", true},
        {"star in the middle, case counts", "Qt*QWindowIcon", "qt5qwindowicon", false},
        {"star, whole name", "Qt*QWindowIcon", "Qt5QWindowToolSaveBits", false},
        {"star, nothing may follow", "Qt*QWindowIcon", "Qt5QWindowIconX", false},
        {"star at the start", "*WindowIcon", "Qt5QWindowIcon", true},
        {"star at the start, the end fixed", "*WindowIcon", "Qt5QWindowIcons", false},
        {"star at the end", "Qt5*", "Qt5QWindowToolSaveBits", true},
        {"star at the end, the start fixed", "Qt5*", "Qt6QWindowIcon", false},
        {"doubled star", "Qt**Icon", "Qt5QWindowIcon", true},
        {"stars around", "*QWindow*", "Qt5QWindowIcon", true},
        {"star alone", "*", "AnyClass", true},
        {"star alone, empty class", "*", "", true},
        {"backtracking past a false start", "*ab*abc", "xabxxabab_abc", true},
        {"backtracking, no match", "*ab*abc", "xabxxabab_ab", false},
        {"first alternative", "QWidget|Qt*QWindowIcon|SkinWindowClass", "QWidget", true},
        {"middle alternative", "QWidget|Qt*QWindowIcon|SkinWindowClass", "Qt5152QWindowIcon", true},
        {"last alternative", "QWidget|Qt*QWindowIcon|SkinWindowClass", "SkinWindowClass", true},
        {"no alternative", "QWidget|Qt*QWindowIcon|SkinWindowClass", "Notepad", false},
        {"alternatives are whole", "QWidget|Skin", "QWidget|Skin", false},
        {"empty pattern", "", "", false},
        {"empty alternatives match nothing", "||", "", false},
        {"empty alternatives are skipped", "|QWidget|", "QWidget", true},
        {"blanks around alternatives are dropped", " QWidget | Qt*QWindowIcon ", "Qt5QWindowIcon", true},
        {"blanks around alternatives, whole name", " QWidget ", "QWidget ", false},
        {"a blank inside a class is a character", "Winamp v1.x", "Winamp v1.x", true},
        {"a blank inside a class, not elsewhere", "Winamp v1.x", "Winampv1.x", false},
    }),
    [](const auto& info) { return row_name(info.param.name); });

TEST_F(probe, the_release_pattern_finds_vlc_3_among_look_alikes)
{
    const std::string pattern = "QWidget|Qt*QWindowIcon|SkinWindowClass";
    // The player's class matches only the pattern's middle alternative.
    const desk_window player = desk_open("Qt5152QWindowIcon", "Song" + suffix);
    // On top of it, windows whose class is almost VLC's.
    for (const char* look_alike : {"qt5qwindowicon", "Qt5QWindowToolSaveBits", "QWidgetX", "Skin"})
        desk_open(look_alike, "Decoy" + suffix);
    // Every look-alike lies above the player and fails the pattern, so the search must pass them
    // all.
    EXPECT_EQ(find_player_window(pattern, english).window, player);
    // The player's class is not "QWidget", so the plain default finds nothing.
    EXPECT_EQ(find_player_window("QWidget", english).window, 0u) << "the default finds VLC 2 only";
}

// The player's names: a window qualifies when its caption is one of them
// or ends in " - " and one of them, and the first name in the list's order
// that ends the caption, after " - ", cuts the title.
struct name_row {
    const char* name;
    std::string names;
    std::string caption;
    bool found;
    // std::nullopt when the caption yields no title, whether the window is idle or not found.
    std::optional<std::string> title;
};

void PrintTo(const name_row& r, std::ostream* os) { *os << r.name; }

class name_list : public module_fixture, public ::testing::WithParamInterface<name_row> {};

TEST_P(name_list, find_the_window_and_cut_the_title)
{
    const name_row& r = GetParam();
    const desk_window w = desk_open("QWidget", r.caption);
    ASSERT_NE(w, 0u);
    const player_window found = find_player_window("QWidget", r.names);
    EXPECT_EQ(found.window != 0, r.found) << r.name;
    // player_title is checked even when no window was found; such rows expect no title.
    EXPECT_EQ(player_title(found, false), r.title) << r.name;
}

// List order decides between overlapping names. With "B|A - B", B ends "Song - A - B" first and
// leaves "Song - A", while "A - B|B" leaves "Song". Quotes keep a name's blanks; unquoted names
// are trimmed, so "Spiller " becomes "Spiller" and no longer ends "Sang - Spiller ". A name must
// follow " - " exactly: "Song-VLC media player" is not found.
INSTANTIATE_TEST_SUITE_P(
    rows, name_list,
    ::testing::ValuesIn(std::vector<name_row>{
        {"French in the ANSI code page's bytes", "VLC media player|Lecteur multim\xE9" "dia VLC",
         "Chanson - Lecteur multim\xE9" "dia VLC", true, "Chanson"},
        {"German", "VLC media player|VLC Media Player", "Lied - VLC Media Player", true, "Lied"},
        {"German is not English", "VLC media player", "Lied - VLC Media Player", false, std::nullopt},
        {"letter case counts", "vlc media player", "Song - VLC media player", false, std::nullopt},
        {"first name in the list's order: the shorter", "B|A - B", "Song - A - B", true, "Song - A"},
        {"first name in the list's order: the longer", "A - B|B", "Song - A - B", true, "Song"},
        {"a name that does not end it is passed over", "Lecteur|VLC media player",
         "Lecteur - VLC media player", true, "Lecteur"},
        {"contained, not ending: not found", "VLC Media Player", "VLC Media Player - paused", false,
         std::nullopt},
        {"a short name inside another caption: not found", "VLC", "VLC fans", false, std::nullopt},
        {"the name alone: an idle player", "Reproductor multimedia VLC",
         "Reproductor multimedia VLC", true, std::nullopt},
        {"the separator belongs to the suffix", "VLC media player", "Song-VLC media player", false,
         std::nullopt},
        {"a quoted name keeps its blanks", "VLC|\"Spiller \"", "Sang - Spiller ", true, "Sang"},
        {"a quoted name alone: idle", "\" Spiller \"|VLC", " Spiller ", true, std::nullopt},
        {"a quoted name is exact", "\"Spiller \"", "Sang - Spiller", false, std::nullopt},
        {"unquoted, the blanks go", "Spiller |VLC", "Sang - Spiller ", false, std::nullopt},
        {"empty names skipped", "||VLC Media Player|", "Lied - VLC Media Player", true, "Lied"},
        {"blanks around names dropped", "VLC media player | VLC Media Player ",
         "Lied - VLC Media Player", true, "Lied"},
        {"no name at all finds nothing", "", "Song - VLC media player", false, std::nullopt},
        {"only bars and blanks find nothing", "| |  |", "Song - VLC media player", false, std::nullopt},
        {"an empty title", "VLC Media Player", " - VLC Media Player", true, ""},
    }),
    [](const auto& info) { return row_name(info.param.name); });

// On a double-byte code page (932, Japanese) a '|' can be the second byte
// of a letter: "\x84\x7C" is the Cyrillic l, "\x83\x7C" the katakana po.
// Such a byte is part of its letter and splits no list.
struct double_byte : module_fixture {
    // The test is skipped unless the ANSI code page can be made 932.
    void SetUp() override
    {
        module_fixture::SetUp();
        if (!use_ansi_code_page(932))
            GTEST_SKIP() << "runs where the ANSI code page is 932 (natively, and as vlc3_ja_JP)";
    }
    void TearDown() override
    {
        // Runs after every test, including skipped ones, and puts the code page back.
        restore_ansi_code_page();
        module_fixture::TearDown();
    }
};

TEST_F(double_byte, a_bar_inside_a_letter_splits_no_list)
{
    // In code page 932: the Russian name, a song, a name ending in po, a song.
    const std::string russian = "\x84M\x84u\x84t\x84y\x84p\x84\x81\x84\x7C\x84u\x84u\x84\x82 VLC";
    const std::string russian_song = "\x84P\x84u\x84\x83\x84~\x84\x91";
    // Its last byte is the same byte as '|', so splitting the list by bytes would cut this name
    // there.
    const std::string ending_in_po = "VLC\x83\x7C";
    const std::string song = "\x8B\xC8";
    struct row {
        const char* name;
        std::string names;
        std::string caption;
        std::string title;
    };
    // In the last row the plain bars still split the list, and the blanks around the second name
    // are trimmed.
    const row rows[] = {
        {"Russian, after English", "VLC media player|" + russian, russian_song + " - " + russian, russian_song},
        {"Russian, first", russian + "|VLC media player", russian_song + " - " + russian, russian_song},
        {"a name ending in po, then another", ending_in_po + "|VLC media player", song + " - " + ending_in_po, song},
        {"a name ending in po, last", "VLC media player|" + ending_in_po, song + " - " + ending_in_po, song},
        {"a plain bar still splits", "A|" + ending_in_po + " | B", song + " - " + ending_in_po, song},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts over with no open windows, so an earlier row's window cannot be found.
        restart();
        desk_close_all();
        // Written before load, so the module reads this row's PlayerName.
        write_ini("[Main]\r\nPlayerName=" + r.names + "\r\n");
        ASSERT_NE(desk_open("QWidget", r.caption), 0u);
        load();
        // The command makes the module read the window; the check is on the title it stored.
        EXPECT_EQ(command({"vlc"}), -1);
        EXPECT_EQ(module_state.current_title, r.title);
    }
}
