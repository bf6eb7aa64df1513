// The settings file: the same cases against the Windows profile functions
// (under Wine) and against our own INI layer.
#include <functional>

#include "settings/ini.h"
#include "settings/settings.h"
#include "tests/module_fixture.h"
#include "tests/settings_files.h"
#include "tests/system.h"

struct aa_row {
    const char* value;
    bool expected;
};

// Google Test calls this to show the parameter in failure output; the quotes make leading blanks
// and an empty value visible.
void PrintTo(const aa_row& r, std::ostream* os) { *os << "'" << r.value << "'"; }

class auto_enable_parse : public ::testing::TestWithParam<aa_row> {};

TEST_P(auto_enable_parse, reads_as_expected)
{
    // parse_auto_enable takes the raw AA text and returns only on or off; the trailing message
    // repeats the value so a failing row can be found.
    EXPECT_EQ(parse_auto_enable(GetParam().value), GetParam().expected)
        << "AA='" << GetParam().value << "'";
}

// The table fixes the accepted syntax: optional leading spaces (a tab is refused), one optional
// sign, an optional 0x, 0X, x, X or $ before hexadecimal digits, and nothing after the digits.
// Decimal must fit a signed 32-bit number, and any non-zero result is on. For example, "$FFFFFFFF"
// is 4294967295, which wraps to -1 and reads as on, while "$100000000" has nine significant digits
// and reads as off.
INSTANTIATE_TEST_SUITE_P(
    values, auto_enable_parse,
    ::testing::ValuesIn(std::vector<aa_row>{
        {"1", true}, {"0x10", true}, {"$10", true}, {"-1", true}, {"0X1f", true},
        {"x1", true}, {"X1", true}, {"+7", true}, {"   1", true}, {"-$1", true},
        {"2147483647", true}, {"-2147483648", true},
        {"FFFFFFFF", false},          // hexadecimal needs its prefix
        {"$FFFFFFFF", true},          // -1 as an unsigned 32-bit number
        {"$000000001", true},         // leading zeros are not significant
        {"$100000000", false},        // nine significant digits
        {"2147483648", false}, {"-2147483649", false}, {"99999999999999999999", false},
        {"0", false}, {"", false}, {"-0", false}, {"$0", false}, {"1.0", false},
        {"1x", false}, {"yes", false}, {"true", false}, {"+", false}, {"-", false},
        {"$", false}, {"0x", false}, {"\t1", false}, {"1 ", false}, {"--1", false},
        {"+-1", false}, {"0x-1", false}, {"$G", false}}));

struct settings_file : module_fixture {
    // Loads the module, then drops the calls recorded so far, so that later checks see only what
    // follows the load.
    void load_quietly()
    {
        load();
        take_calls();
    }
};

TEST_F(settings_file, reads_each_case_as_the_profile_functions_do)
{
    // Each row first removes the file, so a row without one gets the defaults rather than what the
    // previous row wrote.
    for (const settings_file_row& r : settings_file_rows()) {
        SCOPED_TRACE(r.name);
        std::filesystem::remove(ini_file());
        if (r.file)
            write_ini(*r.file);
        // Clears the settings that the previous row loaded, so a key the current file lacks cannot
        // keep an old value.
        reset_module_state();
        load_quietly();
        // Under Wine, a row with a wine value expects that value; every other row expects the
        // Windows reading on both platforms.
        EXPECT_EQ(module_state.settings.*r.field, under_wine() && r.wine ? *r.wine : r.expected);
    }
}

TEST_F(settings_file, auto_enable_through_the_file)
{
    // The flag sent to the host is -1 for on and 0 for off; these are some of the parser's rows,
    // read this time through a real file.
    const std::pair<const char*, std::int32_t> rows[] = {
        {"1", -1}, {"0x10", -1}, {"$10", -1}, {"-1", -1}, {"0", 0}, {"", 0},
        {"1.0", 0}, {"1x", 0}, {"yes", 0}, {"true", 0},
    };
    for (const auto& [value, flag] : rows) {
        SCOPED_TRACE(std::string("AA=") + value);
        write_ini(std::string("[Main]\r\nAA=") + value + "\r\n");
        reset_module_state();
        load();
        // The last call that load makes is the enable request, so its number shows how AA was
        // read.
        EXPECT_EQ(take_calls().back(), "modenable module 7: " + std::to_string(flag));
    }
}

TEST_F(settings_file, the_release_sample_turns_the_module_on_and_titles_into_letters)
{
    write_ini(file_content(program_folder() + "sample/ROVIriv.ini"));
    load();
    EXPECT_EQ(take_calls().back(), "modenable module 7: -1");
    EXPECT_TRUE(module_state.settings.romanize);
    // The sample's WinClass is a '|' list whose items may hold '*' patterns.
    EXPECT_EQ(module_state.settings.win_class, "QWidget|Qt*QWindowIcon|Qt*QWindowOwnDCIcon|SkinWindowClass");
}

TEST_F(settings_file, ini_path_is_the_document_folder_a_backslash_and_the_name)
{
    load_quietly();
    // The path is joined with a backslash on every platform.
    EXPECT_EQ(module_state.ini_path, docroot + "\\ROVIriv.ini");
    // An empty docroot and a null docroot both leave only the backslash and the file name.
    for (const char* root : {"", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(root ? "empty folder" : "null folder");
        standin_set_docroot(root);
        reset_module_state();
        load();
        EXPECT_EQ(module_state.ini_path, "\\ROVIriv.ini");
    }
}

TEST_F(settings_file, unload_writes_all_six_keys_in_order)
{
    load_quietly();
    unload();
    // With no file, unload creates [Main] and the six keys in this fixed order; PlayerName is not
    // among them.
    EXPECT_EQ(ini_lines(), (lines{"[Main]", "AA=0", "DescTag=[#SM{title}#SM]",
                                  "Say=:is now playing <i>{title}</i>#SM",
                                  "DescNone=[Nothing playing]",
                                  "SayNone=:is currently playing nothing.", "WinClass=QWidget"}));
}

TEST_F(settings_file, six_values_survive_a_save_and_a_load)
{
    load_quietly();
    settings_record& s = module_state.settings;
    // The values exercise quoting on a round trip: quotes of both kinds inside Say, an empty
    // DescNone, and a SayNone exactly at the 2047-character limit.
    s.auto_enable = true;
    s.desc_tag = "<{title}> {title}";
    s.say = ":plays 'x' \"{title}\" now";
    s.desc_none = "";
    s.say_none = std::string(2047, 'n');
    s.win_class = "Qt5QWindowIcon";
    // Takes the six values as key=value lines before the save, to compare with what the next load
    // reads.
    const lines saved = setting_lines(s);
    unload();
    reset_module_state();
    load();
    EXPECT_EQ(take_calls().back(), "modenable module 7: -1");
    // s still refers to module_state.settings, which now holds what the second load read from the
    // file.
    EXPECT_EQ(setting_lines(s), saved);
    const lines file = ini_lines();
    EXPECT_NE(std::find(file.begin(), file.end(), "DescNone="), file.end())
        << "an empty text keeps its key";
}

TEST_F(settings_file, a_save_keeps_other_sections_keys_and_comments)
{
    // Hand-written content around [Main] (comments, other sections, an unknown key and a lowercase
    // key) that the save must leave in place.
    write_ini("; written by hand\r\n[Before]\r\nkeep=1\r\n[Main]\r\n; about the module\r\n"
              "Extra=stay\r\nsay=old\r\n[After]\r\nalso=2\r\n");
    load_quietly();
    EXPECT_EQ(module_state.settings.say, "old");
    unload();
    const lines l = ini_lines();
    auto has = [&](const std::string& line) {
        return std::find(l.begin(), l.end(), line) != l.end();
    };
    EXPECT_TRUE(has("; written by hand"));
    EXPECT_TRUE(has("; about the module"));
    const std::string path = settings_path();
    EXPECT_EQ(ini_read(path, "Before", "keep", "-"), "1");
    EXPECT_EQ(ini_read(path, "Main", "Extra", "-"), "stay");
    EXPECT_EQ(ini_read(path, "After", "also", "-"), "2");
    EXPECT_EQ(ini_read(path, "Main", "Say", "-"), "old");
    EXPECT_EQ(ini_read(path, "Main", "WinClass", "-"), "QWidget");
    // Say is replaced where the file already had it, still spelled "say", and no second Say line
    // is added.
    EXPECT_TRUE(has("say=old")) << "a key keeps its name as written and its place";
    // Exactly three section headers, so the save added no second [Main].
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& x) { return x.rfind("[", 0) == 0; }), 3);
}

TEST_F(settings_file, toggled_auto_enable_reaches_the_file_only_at_unload)
{
    // One toggle turns AA on and two turn it back off; in both cases the file appears only at
    // unload.
    for (const auto& [toggles, stored] : {std::pair{1, "AA=1"}, std::pair{2, "AA=0"}}) {
        SCOPED_TRACE(std::to_string(toggles) + " toggles");
        std::filesystem::remove(ini_file());
        reset_module_state();
        load_quietly();
        for (int i = 0; i < toggles; ++i)
            command({"VLC-AutoEnable"});
        // The toggle itself writes nothing.
        EXPECT_FALSE(std::filesystem::exists(ini_file()));
        unload();
        // Index 1 is the line right after [Main], where AA is written first.
        EXPECT_EQ(ini_lines().at(1), stored);
    }
}

// What a save at unload leaves of a file that was there: its permissions
// and its encoding. A file its owner may not write (read-only, on Windows)
// is not written at all, yet the tag is still removed.
TEST_F(settings_file, a_save_keeps_the_files_permissions_and_encoding)
{
    namespace fs = std::filesystem;
    // No write bit for anyone.
    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms owner_only = fs::perms::owner_read | fs::perms::owner_write;
    struct row {
        const char* name;
        std::string file;
        fs::perms perms;
        bool written;
        std::string starts_with;  // the first bytes of the file afterwards
    };
    // é here is the single Latin-1 byte \xE9.
    const std::string edited = "[Main]\r\nDescNone=Caf\xE9\r\n";
    const row rows[] = {
        {"read-only: not written", edited, read_only, false, edited},
        {"owner only: written, still owner only", edited, owner_only, true, "[Main]\r\n"},
        {"UTF-8 mark: kept", "\xEF\xBB\xBF; mine\r\n[Main]\r\nDescNone=Caf\xE9\r\n", owner_only,
         true, "\xEF\xBB\xBF; mine\r\n"},
        {"UTF-16LE mark: written in UTF-16LE", utf16le_file(edited), owner_only, true,
         std::string("\xFF\xFE[\0M\0", 6)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        fs::remove(ini_file());
        restart();
        write_ini(r.file);
        // Sets the row's permissions, and "before" records them as the file system reports them.
        fs::permissions(ini_file(), r.perms);
        const fs::perms before = fs::status(ini_file()).permissions();
        load();
        // Enabling registers tag #1, which unload must then unregister.
        enable();
        const std::string desc_none = module_state.settings.desc_none;
        // Turning AA on gives the save a key that differs from the file (these files have no AA),
        // so a writable file is always written.
        module_state.settings.auto_enable = true;
        take_calls();
        unload();

        // Whether or not the file was written, the only host call at unload is the tag's removal.
        EXPECT_EQ(calls(), lines{"desctag_unreg #1"});
        EXPECT_EQ(fs::status(ini_file()).permissions(), before);
        // Restores the owner's write bit before the file is read and, in the next row, removed.
        fs::permissions(ini_file(), fs::perms::owner_write, fs::perm_options::add);
        const std::string content = file_content(ini_file());
        EXPECT_EQ(content.substr(0, r.starts_with.size()), r.starts_with);
        // Written rows must read back all six keys; the read-only row must be byte for byte what
        // was written.
        if (r.written) {
            EXPECT_EQ(stored_settings(), (lines{"AA=1", "DescTag=[#SM{title}#SM]",
                                                "Say=:is now playing <i>{title}</i>#SM",
                                                "DescNone=" + desc_none,
                                                "SayNone=:is currently playing nothing.",
                                                "WinClass=QWidget"}));
        } else {
            EXPECT_EQ(content, r.file);
        }
    }
}

// A save writes only the keys that do not already read as the module holds
// them, so a file that reads right keeps every byte the player gave it.
struct kept_file_row {
    const char* name;
    std::string file;
    // Index 0 is AA in every row.
    lines stored;   // every saved key as it reads
    // Empty means the row has no such text to check.
    std::u16string kept;  // a text that must survive a save that writes AA
};

void PrintTo(const kept_file_row& r, std::ostream* os) { *os << r.name; }

std::vector<kept_file_row> kept_file_rows()
{
    // In the Unicode row, stored shows ? for letters outside the ANSI code page, such as ♪, but
    // keeps « and » as their Latin-1 bytes; the file itself must still hold the real letters.
    return {
        {"Unicode, letters beyond the code page",
         utf16le_file(u"[Main]\r\nAA=0\r\nDescTag=\u266a {title} \u266b\r\nSay=:hears \u00ab{title}\u00bb\r\n"
                      u"DescNone=\u266a\r\nSayNone=:is quiet\r\nWinClass=QWidget|Qt*QWindowIcon\r\n"
                      u"PlayerName=VLC media player|\u041c\u0435\u0434\u0438\u0430\u043f\u043b\u0435\u0435\u0440 VLC\r\n"),
         {"AA=0", "DescTag=? {title} ?", "Say=:hears \xAB{title}\xBB", "DescNone=?", "SayNone=:is quiet",
          "WinClass=QWidget|Qt*QWindowIcon"},
         u"DescTag=\u266a {title} \u266b"},
        {"ANSI with quotes, blanks, comments and the player's spelling",
         "; my settings\r\n[main]\r\n  aa = 0 \r\nDescTag=\" {title} \"\r\n; what @vlc says\r\n"
         "say = 'x {title}'\r\nDescNone=\"\"\r\nSAYNONE=quiet\r\nWinClass = QWidget\r\n\r\n[Other]\r\nk=v\r\n",
         {"AA=0", "DescTag= {title} ", "Say=x {title}", "DescNone=", "SayNone=quiet", "WinClass=QWidget"},
         u""},
    };
}

// Combines the module fixture with a row parameter, so each row runs as its own named test.
class kept_file : public module_fixture, public ::testing::WithParamInterface<kept_file_row> {};

TEST_P(kept_file, keeps_every_byte_when_nothing_changed)
{
    const kept_file_row& r = GetParam();
    namespace fs = std::filesystem;
    // A file that already reads as the module holds it must stay untouched whether or not it could
    // be written.
    for (const bool read_only : {false, true}) {
        SCOPED_TRACE(read_only ? "read-only" : "writable");
        restart();
        fs::remove(ini_file());
        write_ini(r.file);
        // Removes every write bit.
        if (read_only)
            fs::permissions(ini_file(), fs::perms::owner_write | fs::perms::group_write |
                                            fs::perms::others_write, fs::perm_options::remove);
        load();
        enable();
        take_calls();
        unload();
        EXPECT_EQ(calls(), lines{"desctag_unreg #1"});
        fs::permissions(ini_file(), fs::perms::owner_write, fs::perm_options::add);
        // Compares the whole byte string, since the Unicode row holds zero bytes.
        EXPECT_TRUE(file_content(ini_file()) == r.file) << r.name << ": the file changed";
        EXPECT_EQ(stored_settings(), r.stored) << r.name;
    }
}

// The toggle changes AA from 0 to on, so AA must be written as AA=1 while every other key reads as
// it did before.
TEST_P(kept_file, a_toggle_writes_aa_and_the_rest_reads_as_before)
{
    const kept_file_row& r = GetParam();
    write_ini(r.file);
    load();
    command({"VLC-AutoEnable"});
    unload();
    lines expected = r.stored;
    expected[0] = "AA=1";
    EXPECT_EQ(stored_settings(), expected) << r.name;
    if (!r.kept.empty()) {
        const std::string content = file_content(ini_file());
        // substr(2) drops the byte-order mark, so the search finds the line's UTF-16LE bytes in
        // the middle of the file; they are there only if the save kept the file in UTF-16LE.
        const std::string kept = utf16le_file(r.kept).substr(2);
        EXPECT_NE(content.find(kept), std::string::npos)
            << r.name << ": letters beyond the code page are lost";
    }
}

// row_name turns each row's description into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(rows, kept_file, ::testing::ValuesIn(kept_file_rows()),
                         [](const auto& info) { return row_name(info.param.name); });

// What the player does to the file while the module is loaded is theirs:
// at unload the module writes only the keys the file lacks and the ones it
// changed itself (AA, through @VLC-AutoEnable).
TEST_F(settings_file, a_save_keeps_the_players_edits_and_fills_in_what_is_missing)
{
    struct row {
        const char* name;
        std::string file;                  // before the load
        std::function<void()> while_loaded;
        lines stored;
    };
    const lines defaults = {"AA=0", "DescTag=[#SM{title}#SM]", "Say=:is now playing <i>{title}</i>#SM",
                            "DescNone=[Nothing playing]", "SayNone=:is currently playing nothing.",
                            "WinClass=QWidget"};
    // Returns the defaults with line i replaced; for example, with(0, "AA=1") changes only the AA
    // line.
    auto with = [&](std::size_t i, const std::string& line) {
        lines l = defaults;
        l[i] = line;
        return l;
    };
    const std::string full = "[Main]\r\nAA=0\r\nDescTag=[#SM{title}#SM]\r\nSay=:is now playing <i>{title}</i>#SM\r\n"
                             "DescNone=[Nothing playing]\r\nSayNone=:is currently playing nothing.\r\n"
                             "WinClass=QWidget\r\n";
    auto edit = [&](const char* key, const char* value) {
        // key and value are copied into the closure because it runs after edit returns; the ASSERT
        // inside fails the test and leaves only the closure.
        return [=, this] { ASSERT_TRUE(ini_write(settings_path(), "Main", key, value)); };
    };
    const row rows[] = {
        {"absent keys are written", "[Main]\r\nSay=x\r\n", [] {}, with(2, "Say=x")},
        {"AA=$1, unchanged, stays as written", "[Main]\r\nAA=$1\r\n", [] {}, with(0, "AA=$1")},
        {"AA edited while loaded survives", full, edit("AA", "1"), with(0, "AA=1")},
        {"a text edited and not reloaded survives", full, edit("DescTag", "edited {title}"),
         with(1, "DescTag=edited {title}")},
        {"WinClass edited while loaded survives", full, edit("WinClass", "Qt5QWindowIcon"),
         with(5, "WinClass=Qt5QWindowIcon")},
        {"a toggle still writes AA over an edit", full,
         [&] {
             // The player sets AA to off through the file, but the toggle afterwards is the
             // module's own change: off (from the load) becomes on, so AA=1 is written over the
             // edit.
             edit("AA", "0x0")();
             command({"VLC-AutoEnable"});
         },
         with(0, "AA=1")},
        {"a file deleted while loaded gets all six keys back", full,
         [&] { std::filesystem::remove(ini_file()); }, defaults},
        {"a key deleted while loaded is written again", "[Main]\r\nSay=x\r\nSayNone=y\r\n",
         [&] { write_ini("[Main]\r\nSay=x\r\n"); },
         [&] {
             // SayNone, removed by the player, is written back with the value the module loaded
             // (y), not the default.
             lines l = with(2, "Say=x");
             l[4] = "SayNone=y";
             return l;
         }()},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        restart();
        std::filesystem::remove(ini_file());
        write_ini(r.file);
        load();
        // Runs the edit between load and unload, standing in for the player changing the file
        // while the module is loaded.
        r.while_loaded();
        unload();
        EXPECT_EQ(stored_settings(), r.stored);
    }
    // After the last row, the section header is still the file's first line.
    EXPECT_EQ(ini_lines().at(0), "[Main]");
}

// A list longer than a value may be is cut at the limit, most likely in
// the middle of an item: that fragment is dropped with its '|'.
TEST_F(settings_file, a_list_cut_at_the_limit_drops_its_cut_off_item)
{
    // Items up to where a final one crosses the limit: prefix + "|" + last
    // reads as prefix + "|" + the first letters of last.
    auto cut_list = [](const std::string& first, const std::string& last, std::size_t letters_left) {
        // Builds a list exactly 2047 - 1 - letters_left characters long, so that the bar lands
        // just before the limit and only letters_left letters of last fit. For example, with
        // letters_left 1, the prefix is 2045 characters, the bar is character 2046, and only "V"
        // of the last item is read.
        std::string prefix = first;
        // Adds numbered items until the prefix is long enough; resize then cuts off the overshoot.
        for (int i = 0; prefix.size() < 2047 - 1 - letters_left; ++i)
            prefix += "|Name" + std::to_string(i);
        prefix.resize(2047 - 1 - letters_left);
        return std::pair{prefix, prefix + "|" + last};
    };
    const auto [names_kept, names] = cut_list("VLC media player", "VLC Media Player", 1);
    const auto [classes_kept, classes] = cut_list("QWidget", "Qt*QWindowIcon", 3);
    struct row {
        const char* name;
        const char* key;
        std::string value;  // as written
        std::string read;   // as the module holds it
        text settings_record::*field;
    };
    // A value that fits is kept whole ("A|" plus 2044 b is 2046 characters); DescTag is not a
    // list, so only the cut at 2047 applies to it.
    const row rows[] = {
        {"PlayerName ending in a fragment", "PlayerName", names, names_kept, &settings_record::player_name},
        {"WinClass ending in a fragment", "WinClass", classes, classes_kept, &settings_record::win_class},
        {"a list that fits keeps its last item", "PlayerName", "A|" + std::string(2044, 'b'),
         "A|" + std::string(2044, 'b'), &settings_record::player_name},
        {"a value without a bar is only cut", "PlayerName", std::string(3000, 'x'),
         std::string(2047, 'x'), &settings_record::player_name},
        {"a text is only cut", "DescTag", "A|" + std::string(3000, 'x'),
         "A|" + std::string(2045, 'x'), &settings_record::desc_tag},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        write_ini(std::string("[Main]\r\n") + r.key + "=" + r.value + "\r\n");
        restart();
        load_quietly();
        EXPECT_EQ(module_state.settings.*r.field, r.read);
        // Reload reads through the same path, so the fragment must be dropped there too.
        command({"VLC-Reload"});
        EXPECT_EQ(module_state.settings.*r.field, r.read) << "read again";
    }

    // The fragment "V" would find a Qt window above VLC whose caption holds
    // a capital V, such as VLC's own "Video Effects".
    write_ini("[Main]\r\nPlayerName=" + names + "\r\n");
    restart();
    // Two QWidget windows: VLC's, and one whose caption holds a capital V, which a leftover "V"
    // item would match.
    ASSERT_NE(desk_open("QWidget", "Song - VLC media player"), 0u);
    ASSERT_NE(desk_open("QWidget", "Video Effects"), 0u);
    load_quietly();
    EXPECT_EQ(command({"vlc"}), -1);
    // The title comes from the VLC window, with " - VLC media player" removed.
    EXPECT_EQ(module_state.current_title, "Song");
}

TEST_F(settings_file, a_player_name_of_empty_items_means_the_default)
{
    // An empty item names no player, quoted or not; a list with no name
    // left is the default, and VLC is found as the default finds it.
    struct row {
        const char* name;
        std::string file;
    };
    const row rows[] = {
        {"empty quotes, then a bar", "[Main]\r\nPlayerName=\"\"|\r\n"},
        {"a bar, then empty quotes", "[Main]\r\nPlayerName=|\"\"\r\n"},
        {"empty quotes twice, with blanks", "[Main]\r\nPlayerName= \"\" | \"\" | \r\n"},
        {"a Unicode file", utf16le_file(u"[Main]\r\nPlayerName=\"\"|\r\n")},
    };
    // Opens a VLC window that the check reports as running in vlc.exe.
    const desk_window vlc = desk_open_player("QWidget", "Song - VLC media player");
    ASSERT_NE(vlc, 0u);
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        restart();
        write_ini(r.file);
        load_quietly();
        EXPECT_EQ(module_state.settings.player_name, "VLC media player");
        // No Unicode player name is kept when every item is empty.
        EXPECT_EQ(module_state.settings.player_name_unicode, u"");
        EXPECT_EQ(command({"vlc"}), -1);
        EXPECT_EQ(module_state.current_title, "Song");
        // Clears the recorded calls, so that the last one is what the check says.
        standin_clear_calls();
        EXPECT_EQ(command({"VLC-Check"}), -1);
        EXPECT_EQ(calls().back(), "speak: [VLC] VLC plays in vlc.exe: Song");
    }
}

TEST_F(settings_file, player_name_is_read_at_load_and_by_reload_and_never_written)
{
    write_ini("[Main]\r\nPlayerName=VLC media player|VLC Media Player\r\n");
    load_quietly();
    EXPECT_EQ(module_state.settings.player_name, "VLC media player|VLC Media Player");
    // The literal is split after \xE9 so that the following "d" is not read as part of the
    // hexadecimal escape.
    ASSERT_TRUE(ini_write(settings_path(), "Main", "PlayerName", "Lecteur multim\xE9" "dia VLC"));
    command({"VLC-Reload"});
    EXPECT_EQ(module_state.settings.player_name, "Lecteur multim\xE9" "dia VLC");
    // Changed only in memory, to show that unload does not write PlayerName.
    module_state.settings.player_name = "held in memory";
    unload();
    EXPECT_EQ(ini_read(settings_path(), "Main", "PlayerName", "-"), "Lecteur multim\xE9" "dia VLC")
        << "the file keeps its own PlayerName";

    std::filesystem::remove(ini_file());
    restart();
    load_quietly();
    unload();
    EXPECT_EQ(ini_read(settings_path(), "Main", "PlayerName", "absent"), "absent")
        << "a file without the key does not gain it";
    // Seven lines: [Main] and the six keys that unload writes.
    EXPECT_EQ(ini_lines().size(), 7u) << "[Main] and the six keys it always held";
}

TEST_F(settings_file, missing_folder_unload_returns_writes_nothing_and_drops_the_tag)
{
    // A docroot that does not exist, so the settings path points into a missing folder.
    const std::string gone = (folder / "not-there").string();
    standin_set_docroot(gone.c_str());
    load();
    enable();
    ASSERT_NE(module_state.tag_id, 0);
    take_calls();
    // Code 1 is unload: it returns 0, unregisters the tag, and neither writes the file nor creates
    // the folder.
    EXPECT_EQ(on_module(1, nullptr), 0);
    EXPECT_EQ(calls(), lines{"desctag_unreg #1"});
    EXPECT_EQ(module_state.tag_id, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "not-there"));
    // Code 4 still answers; five calls are the tag's removal plus the four About lines.
    EXPECT_EQ(on_module(4, nullptr), 0);
    EXPECT_EQ(calls().size(), 5u) << "the module still answers";
}

TEST_F(settings_file, reload_takes_edited_texts_but_not_auto_enable)
{
    load_quietly();
    unload();
    write_ini("[Main]\r\nAA=1\r\nDescTag=T {title}\r\nSay=S {title}\r\nDescNone=N\r\n"
              "SayNone=SN\r\nWinClass=W\r\n");
    // Calls the reload directly: the five texts are taken from the file, and AA keeps the value
    // from the load, 0.
    reload_settings(settings_path(), module_state.settings);
    EXPECT_EQ(setting_lines(module_state.settings),
              (lines{"AA=0", "DescTag=T {title}", "Say=S {title}", "DescNone=N", "SayNone=SN",
                     "WinClass=W"}));
    unload();
    // The module never changed AA, so the save leaves the file's AA=1 in place.
    EXPECT_EQ(ini_lines().at(1), "AA=1") << "the edit to AA, which the module did not change, stays";
}

// The INI layer itself: what a write leaves behind.
using ini_layer = module_fixture;

TEST_F(ini_layer, writes_replace_add_and_create_where_they_belong)
{
    const std::string path = settings_path();
    // Blank lines separate the sections, and new keys must not land after them in the next
    // section.
    write_ini("[A]\r\nx=1\r\n\r\n[Main]\r\nk=old\r\n\r\n[B]\r\ny=2\r\n");
    struct row {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
    };
    const row rows[] = {
        {"replace in place", "Main", "K", "new"},
        {"add to the end of its section", "Main", "added", "v"},
        {"add a section at the end", "C", "z", "3"},
        {"empty value", "A", "x", ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(ini_write(path, r.section, r.key, r.value));
        // Each write is read back through the reading side.
        EXPECT_EQ(ini_read(path, r.section, r.key, "-"), r.value);
    }
    EXPECT_EQ(ini_read(path, "B", "y", "-"), "2");
    EXPECT_EQ(ini_read(path, "B", "added", "-"), "-") << "stays in its own section";
    const lines l = ini_lines();
    std::vector<std::string> non_blank;
    for (const auto& x : l)
        if (!x.empty())
            non_blank.push_back(x);
    EXPECT_EQ(non_blank, (lines{"[A]", "x=", "[Main]", "k=new", "added=v", "[B]", "y=2", "[C]", "z=3"}));
    // The folder holds only the settings file after the writes.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "ROVIriv.ini") << "no temporary file left behind";
}

TEST_F(ini_layer, a_file_without_its_folder_is_never_created)
{
    const std::string path = (folder / "missing").string() + "\\ROVIriv.ini";
    // The write fails rather than creating the missing folder, and the read then gives the
    // default.
    EXPECT_FALSE(ini_write(path, "Main", "AA", "1"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_EQ(ini_read(path, "Main", "AA", "def"), "def");
}
