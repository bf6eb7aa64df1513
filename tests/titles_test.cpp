// Titles as players' files carry them: decomposed letters (a letter, then
// its combining marks, as file names made on another system arrive),
// cuts that never part a letter from its marks, each Cyrillic word in one
// script, and names matched at whole characters of a double-byte caption.
// Every expected byte is spelled out. Each code page runs natively and
// where a Windows run is started with it (vlc3_vi_VN: 1258, vlc3_hi_IN:
// 65001, vlc3_ja_JP: 932, vlc3_ko_KR: 949; the main run: 1252).
#include <optional>

#include "common/code_page.h"
#include "tests/system.h"
#include "tests/code_page_fixture.h"
#include "tests/utf8.h"

namespace {

// VLC playing a title, its caption set as Unicode, with Romanize on or
// off: what the tag, @vlc and @VLC-Check's line show.
struct shown {
    std::string tag, line, check;
};

struct titles_on_code_page : on_code_page {
    using on_code_page::on_code_page;
    shown play(std::u16string_view title, bool romanize)
    {
        restart();
        play_title(title, std::string("[Main]\r\nRomanize=") + (romanize ? "1" : "0") + "\r\n");
        command({"vlc"});
        command({"VLC-Check"});
        const lines l = calls();
        shown s;
        for (const std::string& line : l) {
            if (line.rfind("desctag_set #1: ", 0) == 0)
                s.tag = line.substr(16);
            if (line.rfind("netoutline (", 0) == 0)
                s.line = line.substr(line.find(": ") + 2);
            if (line.rfind("speak: [VLC] VLC plays", 0) == 0)
                s.check = line.substr(7);
        }
        return s;
    }
    // The three as they must be for a title of these bytes: the tag and
    // the line whole, @VLC-Check's line cut to the host's 254 bytes.
    static shown expected(const std::string& title, const std::string& check_title)
    {
        return {escaped("[#SM" + title + "#SM]"), escaped(":is now playing <i>" + title + "</i>#SM"),
                escaped("[VLC] VLC plays in vlc.exe: " + check_title)};
    }
    static std::string escaped(const std::string& s) { return standin_escape(s.data(), s.size()); }
};

std::string times(int n, const std::string& s)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// A title written composed and decomposed (a letter, then its marks, as
// a file name made on another system arrives), and its bytes with Romanize
// on: on 1252, which holds the western letters and ê but no tone; on
// 1258, which writes a tone as a byte of its own after the letter (acute
// 0xEC, dot below 0xF2); and on Windows' UTF-8 code page, composed.
struct composed_row {
    const char* name;
    std::u16string composed, decomposed;
    std::string on_1252, on_1258, on_65001;
};

const std::u16string viet = u"Vi\u1EC7t Ti\u1EBFng", tieng = u"Ti\u1EBFng Vi\u1EC7t";
const composed_row composed_rows[] = {
    {"Viet Tieng", viet, u"Vie\u0323\u0302t Tie\u0302\u0301ng", "Vi\xEAt Ti\xEAng", "Vi\xEA\xF2t Ti\xEA\xECng",
     "Vi\xE1\xBB\x87t Ti\xE1\xBA\xBFng"},
    {"dot below and circumflex in the other order", viet, u"Vie\u0302\u0323t Tie\u0302\u0301ng", "Vi\xEAt Ti\xEAng",
     "Vi\xEA\xF2t Ti\xEA\xECng", "Vi\xE1\xBB\x87t Ti\xE1\xBA\xBFng"},
    {"Beyonce", u"Beyonc\u00E9", u"Beyonce\u0301", "Beyonc\xE9", "Beyonc\xE9", "Beyonc\xC3\xA9"},
    {"Motley Crue", u"M\u00F6tley Cr\u00FCe", u"Mo\u0308tley Cru\u0308e", "M\xF6tley Cr\xFC" "e",
     "M\xF6tley Cr\xFC" "e", "M\xC3\xB6tley Cr\xC3\xBC" "e"},
    {"Sigur Ros", u"Sigur R\u00F3s", u"Sigur Ro\u0301s", "Sigur R\xF3s", "Sigur R\xF3s", "Sigur R\xC3\xB3s"},
    {"Tieng Viet", tieng, u"Tie\u0302\u0301ng Vie\u0323\u0302t", "Ti\xEAng Vi\xEAt", "Ti\xEA\xECng Vi\xEA\xF2t",
     "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t"},
};

template <unsigned page>
struct titles : titles_on_code_page {
    titles() : titles_on_code_page(page) {}
    // Each row, composed and decomposed, gives its bytes on this code page.
    void expect_composed(std::string composed_row::*bytes)
    {
        for (const composed_row& r : composed_rows) {
            for (const auto& [form, title] : {std::pair{"composed", r.composed}, std::pair{"decomposed", r.decomposed}}) {
                SCOPED_TRACE(std::string(r.name) + ", " + form);
                play(title, true);
                EXPECT_EQ(module_state.current_title, r.*bytes);
            }
        }
    }
};

}  // namespace

using titles_1252 = titles<1252>;

TEST_F(titles_1252, a_decomposed_title_keeps_the_marks_the_code_page_holds)
{
    expect_composed(&composed_row::on_1252);
}

using titles_1258 = titles<1258>;

TEST_F(titles_1258, vietnamese_windows_keeps_every_letter_of_a_decomposed_title)
{
    expect_composed(&composed_row::on_1258);
}

using titles_65001 = titles<65001>;

TEST_F(titles_65001, windows_utf8_code_page_shows_a_decomposed_title_composed)
{
    expect_composed(&composed_row::on_65001);
}

namespace {

// A title of "a" and many copies of one letter, too long for the 254 bytes
// the host takes: the tag and the line keep `kept` whole letters, and
// @VLC-Check's line, after "[VLC] VLC plays in vlc.exe: ", `in_check`, then
// "...". Each code page's widest letter: a letter and its marks where the
// code page writes them as bytes of their own, a double-byte letter, or a
// romanized letter of four Latin ones.
struct cut_row {
    const char* name;
    unsigned code_page;
    bool romanize;
    std::u16string letter;
    int copies;
    std::string bytes;  // the letter as shown
    int kept, in_check;
};

const cut_row cut_rows[] = {
    {"1252, a letter and a mark it shows as ?", 1252, false, u"e\u0323", 127, "e?", 126, 111},
    {"1252, romanized shch", 1252, true, u"\u0449", 64, "shch", 63, 55},
    {"1250, a letter and a mark it shows as ?", 1250, false, u"e\u0323", 127, "e?", 126, 111},
    {"1250, romanized shch", 1250, true, u"\u0449", 64, "shch", 63, 55},
    {"1251, a letter and a mark it shows as ?", 1251, false, u"e\u0323", 127, "e?", 126, 111},
    {"1251, a romanized Hangul syllable of six letters", 1251, true, u"쨍", 50, "jjaeng", 42, 37},
    {"1258, e, a circumflex it lacks and an acute", 1258, false, u"e\u0302\u0301", 127, "e?\xEC", 84, 74},
    {"1258, the same composed: e-circumflex and its tone", 1258, true, u"e\u0302\u0301", 127, "\xEA\xEC", 126, 111},
    {"65001, e and a combining acute", 65001, false, u"e\u0301", 200, "e\xCC\x81", 84, 74},
    {"65001, the same composed", 65001, true, u"e\u0301", 200, "\xC3\xA9", 126, 111},
    {"932, a kana", 932, false, u"\u3042", 130, "\x82\xA0", 126, 111},
    {"932, a kana, Romanize on", 932, true, u"\u3042", 130, "\x82\xA0", 126, 111},
    {"949, a Hangul syllable", 949, false, u"\uAC00", 130, "\xB0\xA1", 126, 111},
    {"949, a Hangul syllable, Romanize on", 949, true, u"\uAC00", 130, "\xB0\xA1", 126, 111},
};

class cut : public titles_on_code_page, public ::testing::WithParamInterface<cut_row> {
public:
    cut() : titles_on_code_page(GetParam().code_page) {}
};

void PrintTo(const cut_row& r, std::ostream* os) { *os << r.name; }

}  // namespace

TEST_P(cut, takes_whole_letters_with_their_marks)
{
    const cut_row& r = GetParam();
    std::u16string title = u"a";
    for (int i = 0; i < r.copies; ++i)
        title += r.letter;
    const shown s = play(title, r.romanize);
    const std::string kept = "a" + times(r.kept, r.bytes);
    EXPECT_EQ(module_state.current_title, kept);
    const shown want = expected(kept, "a" + times(r.in_check, r.bytes) + "...");
    EXPECT_EQ(s.tag, want.tag);
    EXPECT_EQ(s.line, want.line);
    EXPECT_EQ(s.check, want.check);
}

INSTANTIATE_TEST_SUITE_P(rows, cut, ::testing::ValuesIn(cut_rows),
                         [](const auto& info) { return row_name(info.param.name); });

using titles_932 = titles<932>;

TEST_F(titles_932, a_name_is_never_matched_inside_a_letter)
{
    // "シ" is the two bytes 83 56 on 932, and 56 is "V": "シLC" holds no
    // "VLC".
    write_ini("[Main]\r\nPlayerName=VLC\r\n");
    const desk_window w = desk_open_player("Other", "placeholder", "chat.exe");
    desk_retitle_wide(w, "\xE3\x82\xB7LC");  // シLC, in UTF-8
    load();
    enable();
    EXPECT_EQ(command({"VLC-Check"}), -1);
    const lines l = calls();
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[l.size() - 3].rfind("speak: [VLC] No window looks like VLC.", 0), 0u) << l[l.size() - 3];
}

namespace {

// Titles at the edges of what can be written: a letter with more marks
// than the host's 254 bytes take keeps the letter and the marks that fit
// (with Romanize on, Unicode's stream-safe 30 at most), so the title never
// vanishes.
struct edge_row {
    const char* name;
    unsigned code_page;
    bool romanize;
    std::u16string title;
    std::string bytes;
};

std::u16string letter_and_marks(char16_t letter, int marks, char16_t mark = u'\u0301')
{
    return std::u16string(1, letter) + std::u16string(static_cast<std::size_t>(marks), mark);
}

const edge_row edge_rows[] = {
    {"65001, a letter whose marks pass the limit", 65001, false, letter_and_marks(u'a', 200),
     "a" + times(126, "\xCC\x81")},
    {"65001, the same romanized: composed, and 29 marks more", 65001, true, letter_and_marks(u'a', 200),
     "\xC3\xA1" + times(29, "\xCC\x81")},
    {"65001, 8000 marks romanized", 65001, true, letter_and_marks(u'a', 8000), "\xC3\xA1" + times(29, "\xCC\x81")},
    {"1258, a letter and 300 tones of its own", 1258, false, letter_and_marks(u'e', 300), "e" + times(253, "\xEC")},
    {"1258, a second letter whose tones pass the limit goes whole", 1258, false,
     u"ab" + letter_and_marks(u'e', 300), "ab"},
};

class edges : public titles_on_code_page, public ::testing::WithParamInterface<edge_row> {
public:
    edges() : titles_on_code_page(GetParam().code_page) {}
};

void PrintTo(const edge_row& r, std::ostream* os) { *os << r.name; }

}  // namespace

TEST_P(edges, a_title_is_never_lost_to_its_marks)
{
    const edge_row& r = GetParam();
    const shown s = play(r.title, r.romanize);
    EXPECT_EQ(module_state.current_title, r.bytes);
    EXPECT_EQ(s.tag, escaped("[#SM" + r.bytes + "#SM]"));
}

INSTANTIATE_TEST_SUITE_P(edges, edges, ::testing::ValuesIn(edge_rows),
                         [](const auto& info) { return row_name(info.param.name); });

using titles_65001_text = titles<65001>;

TEST_F(titles_65001_text, utf8_that_is_not_well_formed_reads_as_windows_reads_it)
{
    // Each maximal part that begins a well-formed character, or else each
    // byte, is one U+FFFD: never U+0000, a surrogate or a code point past
    // U+10FFFF. Wine's reader counts some parts otherwise.
    struct row {
        const char* name;
        std::string bytes;
        std::u16string windows;
        std::optional<std::u16string> wine = {};
    };
    const std::u16string r = u"\uFFFD";
    const row rows[] = {
        {"well-formed", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5", u"a\u00E9\u20AC\U0001F3B5"},
        {"overlong NUL, two bytes", "\xC0\x80", r + r},
        {"overlong NUL, three bytes", "\xE0\x80\x80", r + r + r, r + r},
        {"overlong NUL, four bytes", "\xF0\x80\x80\x80", r + r + r + r, r + r + r},
        {"a surrogate", "\xED\xA0\x80", r + r + r, r + r},
        {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r, r + r + r},
        {"cut short", "\xE0\xA0", r},
        {"cut short before a letter", "\xE0\xA0" "A", r + u"A"},
        {"a continuation byte alone", "\x80", r},
        {"a five-byte form", "\xF8\x88\x80\x80\x80", r + r + r + r + r},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(to_wide(w.bytes), under_wine() && w.wine ? *w.wine : w.windows);
    }
}

TEST_F(titles_65001_text, a_lone_surrogate_is_written_as_windows_writes_it)
{
    const std::u16string caption = u"A" + std::u16string(1, char16_t(0xD800)) + u"B";
    EXPECT_EQ(to_ansi_text(caption), "A\xEF\xBF\xBD" "B");
}
