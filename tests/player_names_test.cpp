// VLC's name in each of its languages: the module knows every one, for a
// window of VLC's program, whatever the settings file lists, and a VLC
// named after this release is found by its last " - ". PlayerName's
// names, for a window of any program: a Unicode file's are matched as
// Unicode, so a name in a script no ANSI code page holds is found, and a
// caption that only looks the same to the code page is not; an ANSI
// file's are matched as the ANSI read gives them. Code page 1252 natively
// and in the main Windows run; the long kana title on 932 natively and in
// vlc3_ja_JP.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "nowplaying/probe.h"
#include "tests/code_page_fixture.h"
#include "tests/utf8.h"
#include "tests/settings_files.h"
#include "tests/system.h"

namespace {


// The same letters count, each one not ASCII swapped for a Cyrillic zhe:
// to an ANSI read on 1252 both are question marks in the same places.
std::u16string look_alike(std::u16string_view name)
{
    std::u16string out(name);
    for (char16_t& c : out)
        if (c >= 0x80)
            c = u'\u0436';
    return out;
}

template <unsigned page>
struct names_on_code_page : on_code_page {
    names_on_code_page() : on_code_page(page) {}

    // The release's sample settings, as a player installs them, with
    // Romanize as given.
    void install_sample(bool romanize)
    {
        std::filesystem::copy_file(program_folder() + "sample/ROVIriv.ini", ini_file(),
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(ini_write(settings_path(), "Main", "Romanize", romanize ? "1" : "0"));
    }

    // VLC 3 with its caption set as Unicode; what @vlc sends.
    std::string play(const std::u16string& caption) { return play_utf8(utf8_of(caption)); }
    // One player for the whole test, given each caption in turn: VLC's
    // program, or the one named before the first caption.
    desk_window player = 0;
    std::string program = "vlc.exe";
    std::string window_class = "Qt5QWindowIcon";
    std::string play_utf8(const std::string& caption)
    {
        if (!player)
            player = desk_open_player(window_class, "placeholder", program);
        desk_retitle_wide(player, caption);
        restart();
        load();
        enable();
        EXPECT_EQ(command({"vlc"}), -1);
        return calls().back();
    }
};

std::string sent(const std::string& line)
{
    return "netoutline (" + std::to_string(line.size()) + "): " + standin_escape(line.data(), line.size());
}

struct script_name {
    const char* language;
    std::u16string name;
};

// VLC's own names in the 13 languages whose letters no ANSI code page holds.
const script_name names_in_no_code_page[] = {
    {"Amharic", u"የ ቪኤልሲ መገናኛ ማጫወቻ"},
    {"Assamese", u"VLC মিডিয়া প্লেয়াৰ"},
    {"Bengali", u"VLC মিডিয়া প্লেয়ার"},
    {"Hindi", u"वीएलसी मीडिया प्लेयर"},
    {"Georgian", u"VLC მედიადამკვრელი"},
    {"Kabyle", u"Imeɣri n umidya VLC"},
    {"Khmer", u"កម្មវិធីចាក់មេឌៀ VLC"},
    {"Malayalam", u"VLC മീഡിയ പ്ലെയർ"},
    {"Marathi", u"VLC मीडिया प्लेअर"},
    {"Burmese", u"VLC မီဒီယာ ပြစက်"},
    {"Nepali", u"VLC मिडिया प्लेयर"},
    {"Punjabi", u"VLC ਮੀਡਿਆ ਪਲੇਅਰ"},
    {"Telugu", u"VLC మాధ్యమ ప్రదర్శకం"},
};

}  // namespace

using names_1252 = names_on_code_page<1252>;

TEST_F(names_1252, each_name_in_another_script_is_found_and_no_look_alike)
{
    // In VLC's program, through the sample, which lists no name: the
    // module's own names.
    for (const bool romanize : {true, false}) {
        for (const script_name& n : names_in_no_code_page) {
            SCOPED_TRACE(std::string(n.language) + (romanize ? ", Romanize=1" : ", Romanize=0"));
            install_sample(romanize);
            EXPECT_EQ(play(u"Song - " + n.name), sent(":is now playing <i>Song</i>#SM"));
            EXPECT_EQ(module_state.current_title, "Song");
            // A Russian title: in letters, or as the ANSI read gives it.
            EXPECT_EQ(play(u"Кино - " + n.name), sent(romanize ? ":is now playing <i>Kino</i>#SM"
                                                                : ":is now playing <i>\?\?\?\?</i>#SM"));
            EXPECT_EQ(play(n.name), sent(":is currently playing nothing.")) << "the name alone: idle";
        }
    }
}

TEST_F(names_1252, a_unicode_player_name_finds_its_name_in_any_program_and_no_look_alike)
{
    // In another program's window only PlayerName's names apply: listed in
    // a Unicode file, each is found, and the same shape in other letters,
    // which the ANSI read makes the same question marks, is not.
    program = "chat.exe";
    for (const script_name& n : names_in_no_code_page) {
        SCOPED_TRACE(n.language);
        write_ini(utf16le_file(u"[Main]\r\nWinClass=Qt*QWindowIcon\r\nPlayerName=VLC media player|" + n.name + u"\r\n"));
        EXPECT_EQ(play(u"Song - " + n.name), sent(":is now playing <i>Song</i>#SM"));
        EXPECT_EQ(play(n.name), sent(":is currently playing nothing.")) << "the name alone: idle";
        EXPECT_EQ(play(u"Song - " + look_alike(n.name)), sent(":is currently playing nothing."))
            << "the same shape in other letters is not VLC";
    }
}

TEST_F(names_1252, every_name_of_every_release_is_found_whatever_the_file_lists)
{
    // VLC's names table, as the release ships it beside the guide: each
    // language's names, exact to the code point, in UTF-8, with the VLC 3
    // releases that use each.
    struct name_row {
        std::string language, name, releases;
    };
    std::ifstream table(program_folder() + "guide/vlc-player-names.tsv", std::ios::binary);
    std::vector<name_row> rows;
    for (std::string l; std::getline(table, l);) {
        if (l.empty() || l[0] == '#' || l.rfind("language\t", 0) == 0)
            continue;
        const auto a = l.find('\t'), b = l.find('\t', a + 1), c = l.find('\t', b + 1);
        rows.push_back({l.substr(0, a), l.substr(a + 1, b - a - 1), l.substr(b + 1, c - b - 1)});
    }
    ASSERT_EQ(rows.size(), 136u);
    // The files players have: this release's, 1.1.0's (which lists the
    // names of VLC 3 up to 3.0.24 in 73 languages), and 1.0.3's, which the
    // module wrote with its six keys and no PlayerName, and whose WinClass
    // finds VLC 2's kind of window alone.
    struct file {
        const char* name;
        std::string settings;
        std::string window_class;
    };
    const file files[] = {
        {"this release's file", file_content(program_folder() + "sample/ROVIriv.ini"), "Qt5QWindowIcon"},
        {"1.1.0's file", file_content(program_folder() + "earlier/ROVIriv-1.1.0.ini"), "Qt5QWindowIcon"},
        {"1.0.3's file", "[Main]\r\nAA=0\r\nDescTag=[#SM{title}#SM]\r\nSay=:is now playing <i>{title}</i>#SM\r\n"
                         "DescNone=[Nothing playing]\r\nSayNone=:is currently playing nothing.\r\nWinClass=QWidget\r\n",
         "QWidget"},
    };
    for (const file& f : files) {
        write_ini(f.settings);
        desk_close_all();
        player = 0;
        window_class = f.window_class;
        std::map<std::string, std::string> found;  // release: the languages found in it
        for (const name_row& r : rows) {
            SCOPED_TRACE(std::string(f.name) + ", " + r.language + " (" + r.releases + "): " + r.name);
            EXPECT_EQ(play_utf8("Song - " + r.name), sent(":is now playing <i>Song</i>#SM"));
            const bool plays = module_state.current_title == "Song";
            EXPECT_EQ(play_utf8(r.name), sent(":is currently playing nothing.")) << "the name alone: idle";
            EXPECT_NE(module_state.current_title, "Song");
            if (!plays)
                continue;
            std::istringstream releases(r.releases);
            for (std::string release; releases >> release;)
                found[release] += (found[release].empty() ? "" : " ") + r.language;
        }
        for (const auto& [release, languages] : found)
            std::printf("[ figures  ] %s: VLC %s found in: %s\n", f.name, release.c_str(), languages.c_str());
    }
}

TEST_F(names_1252, a_vlc_named_after_this_release_is_found_by_its_program)
{
    // A VLC whose name no table holds: its title is what comes before the
    // last " - ", in VLC's program alone.
    struct row {
        const char* name;
        std::string program;
        std::u16string caption;
        std::string title;  // empty: nothing plays
    };
    const row rows[] = {
        {"a new name, in VLC's program", "vlc.exe", u"Pjesma - Sasvim novo ime VLC", "Pjesma"},
        {"the same caption in another program's window", "chat.exe", u"Pjesma - Sasvim novo ime VLC", ""},
        {"a tagged file: Artist - Title - name", "vlc.exe", u"Autor - Pjesma - Sasvim novo ime VLC", "Autor - Pjesma"},
        {"the new name alone: nothing to show", "vlc.exe", u"Sasvim novo ime VLC", ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        desk_close_all();
        player = 0;
        program = r.program;
        install_sample(false);
        EXPECT_EQ(play(r.caption), sent(r.title.empty() ? ":is currently playing nothing."
                                                        : ":is now playing <i>" + r.title + "</i>#SM"));
    }
}

TEST_F(names_1252, languages_of_one_script_are_told_apart)
{
    // PlayerName's names, in another program's window, where the module's
    // own names do not apply.
    program = "chat.exe";
    struct row {
        const char* name;
        std::u16string listed, caption;
        bool found;
    };
    const row rows[] = {
        {"Bengali is not Assamese", u"VLC মিডিয়া প্লেয়াৰ", u"VLC মিডিয়া প্লেয়ার", false},
        {"Assamese", u"VLC মিডিয়া প্লেয়াৰ", u"VLC মিডিয়া প্লেয়াৰ", true},
        {"Marathi is not Nepali", u"VLC मिडिया प्लेयर", u"VLC मीडिया प्लेअर", false},
        {"Nepali", u"VLC मिडिया प्लेयर", u"VLC मिडिया प्लेयर", true},
        {"blanks around a name dropped", u"  VLC मिडिया प्लेयर | x", u"VLC मिडिया प्लेयर", true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        write_ini(utf16le_file(u"[Main]\r\nWinClass=Qt*QWindowIcon\r\nPlayerName=" + r.listed + u"\r\n"));
        EXPECT_EQ(play(u"Song - " + r.caption),
                  sent(r.found ? ":is now playing <i>Song</i>#SM" : ":is currently playing nothing."));
    }
}

TEST_F(names_1252, an_ansi_files_names_match_as_the_ansi_read_gives_them)
{
    // What an ANSI save leaves of the Hindi name: its letters as "?". It
    // still matches the shape, as it always did; the Unicode file above
    // does not.
    std::string hindi_as_ansi;
    for (const char16_t c : std::u16string(u"वीएलसी मीडिया प्लेयर"))
        hindi_as_ansi += c < 0x80 ? static_cast<char>(c) : '?';
    write_ini("[Main]\r\nWinClass=Qt*QWindowIcon\r\nPlayerName=Lecteur multim\xE9" "dia VLC|" + hindi_as_ansi + "\r\n");
    EXPECT_EQ(play(u"Chanson - Lecteur multimédia VLC"), sent(":is now playing <i>Chanson</i>#SM"));
    EXPECT_EQ(play(u"Song - वीएलसी मीडिया प्लेयर"), sent(":is now playing <i>Song</i>#SM"));
    EXPECT_EQ(play(u"Song - " + look_alike(u"वीएलसी मीडिया प्लेयर")), sent(":is now playing <i>Song</i>#SM"));
    EXPECT_TRUE(module_state.settings.player_name_unicode.empty());
}

using names_932 = names_on_code_page<932>;

TEST_F(names_932, a_long_kana_title_is_cut_within_254_bytes_at_a_letter)
{
    // "a" and 130 kana: 261 bytes of title; 126 kana after the "a" fit
    // in 253 bytes, and the 127th would split.
    const std::u16string kana(130, u'\u3042');
    const std::string a126 = [] {
        std::string s = "a";
        for (int i = 0; i < 126; ++i)
            s += "\x82\xA0";
        return s;
    }();
    write_ini("[Main]\r\nWinClass=Qt*QWindowIcon\r\n");
    play(u"a" + kana + u" - VLC media player");
    EXPECT_EQ(module_state.current_title, a126);
    EXPECT_EQ(calls().back(), sent(":is now playing <i>" + a126 + "</i>#SM"));
}

using names_65001 = names_on_code_page<65001>;

TEST_F(names_65001, a_long_title_is_cut_within_254_bytes_between_letters_on_utf8)
{
    // Windows' UTF-8 code page: "a" and 200 e-acute are 401 bytes; 126 of
    // the letters fit after the "a" in 253 bytes, the 127th would split.
    const std::u16string title = u"a" + std::u16string(200, u'\u00E9');
    std::string a126 = "a";
    for (int i = 0; i < 126; ++i)
        a126 += "\xC3\xA9";
    for (const bool romanize : {false, true}) {
        SCOPED_TRACE(romanize ? "Romanize=1" : "Romanize=0");
        write_ini(std::string("[Main]\r\nWinClass=Qt*QWindowIcon\r\nRomanize=") + (romanize ? "1" : "0") + "\r\n");
        EXPECT_EQ(play(title + u" - VLC media player"), sent(":is now playing <i>" + a126 + "</i>#SM"));
        EXPECT_EQ(module_state.current_title, a126);
        EXPECT_EQ(take_calls().at(3), "desctag_set #1: [#SM" + standin_escape(a126.data(), a126.size()) + "#SM]");
        // @VLC-Check's line, cut to 254 bytes too, ends between letters.
        EXPECT_EQ(command({"VLC-Check"}), -1);
        standin_call c{};
        standin_get_call(standin_call_count() - 1, &c);
        const std::string cut(c.text, static_cast<std::size_t>(c.text_size));
        EXPECT_EQ(cut.substr(cut.size() - 3), "...");
        EXPECT_LE(cut.size(), 254u);
        EXPECT_EQ(cut.substr(cut.size() - 5, 2), "\xC3\xA9") << "the last letter before the dots is whole";
    }
}
