// Titles in scripts the player's code page cannot show, in Latin letters
// (Romanize on, the default): the schemes, row by row, each Windows
// language's code page in one table, and the module end to end with the
// player's caption set as Unicode. Every romanization row of the tests is
// here; titles_test.cpp holds the cut and decomposed titles.
#include "nowplaying/probe.h"
#include "nowplaying/romanize.h"
#include "tests/code_page_fixture.h"
#include "tests/utf8.h"
#include "tests/system.h"

namespace {

// A fixture for one ANSI code page; the rows run only under it.
template <unsigned page>
struct romanize_on_code_page : on_code_page {
    romanize_on_code_page() : on_code_page(page) {}
};

}  // namespace

using romanize_1252 = romanize_on_code_page<1252>;

TEST_F(romanize_1252, each_scheme_row_by_row)
{
    const romanized_row rows[] = {
        // Cyrillic, ICAO Doc 9303.
        {"Russian", u"Москва", "Moskva"},
        {"Russian, capitals", u"МОСКВА", "MOSKVA"},
        {"Russian, two words", u"Кино - Группа крови", "Kino - Gruppa krovi"},
        {"zh, kh, ts, ch, sh, shch", u"Жук Хор Цой Чай Шум Щи", "Zhuk Khor Tsoi Chai Shum Shchi"},
        {"a capital with more letters beside capitals", u"ЖУК ЩИ", "ZHUK SHCHI"},
        {"hard and soft signs, yo, yu, ya", u"объём льют Юля Яна", "obieem liut Iulia Iana"},
        // Ukrainian by Ukraine's national table (2010), with its own examples.
        {"Ukrainian", u"Київ Їжачок Ґалаган Єнакієве Юрій Яготин", "Kyiv Yizhachok Galahan Yenakiieve Yurii Yahotyn"},
        {"Ukrainian: zgh, and no apostrophe", u"Згорани Знам’янка Розгін", "Zghorany Znamianka Rozghin"},
        {"Ukrainian in capitals", u"КИЇВ", "KYIV"},
        // Serbian by its Latin alphabet: what 1252 holds (š, ž), and đ as dj, ć and č as c.
        {"Serbian", u"Ђорђе Балашевић", "Djordje Bala\x9A" "evic"},
        {"Serbian: lj, nj, dž, j", u"Љубав Њива Џеп Југо Жута", "Ljubav Njiva D\x9E" "ep Jugo \x8E" "uta"},
        // Belarusian by Belarus's national table, the marks 1252 lacks dropped.
        {"Belarusian", u"Магілёў Віцебск Гомель Ўсё", "Mahiliou Viciebsk Homiel Usio"},
        // Macedonian by North Macedonia's digraphs.
        {"Macedonian", u"Ѓорѓе Ќерка Ѕвезда Џамија Жито Чаша Шума", "Gjorgje Kjerka Dzvezda Dzhamija Zhito Chasha Shuma"},
        // Greek, ELOT 743 / ISO 843 transcription.
        {"Greek", u"Αθήνα", "Athina"},
        {"Greek, capitals", u"ΑΘΗΝΑ", "ATHINA"},
        {"th, ch, ps, x", u"Θεός χαρά ψυχή ξένος", "Theos chara psychi xenos"},
        {"av, ev before a vowel or voiced", u"Ευρώπη αυγό", "Evropi avgo"},
        {"af, ef before a voiceless or at the end", u"αυτό ευχή", "afto efchi"},
        {"ou", u"Ουρανός", "Ouranos"},
        {"b, d, g at a word's start", u"μπάλα ντομάτα γκάζι", "bala domata gazi"},
        {"mp, nt, nk inside", u"λάμπα πέντε άγκυρα", "lampa pente ankyra"},
        {"gg, gx, gch", u"Άγγελος σφίγξ άγχος", "Angelos sfinx anchos"},
        {"a diaeresis parts a pair", u"Ευβοϊκός αϋπνία", "Evvoikos aypnia"},
        {"polytonic", u"Ἀθῆναι", "Athinai"},
        // Kana, modified Hepburn.
        {"hiragana", u"さくら", "sakura"},
        {"katakana", u"サクラ", "sakura"},
        {"shi, chi, tsu, fu, ji", u"しちつふじ", "shichitsufuji"},
        {"small ya, yu, yo", u"きょうと しゃしん ちゃ", "kyouto shashin cha"},
        {"small tsu doubles", u"がっこう まっちゃ", "gakkou matcha"},
        {"n, and n' before a vowel", u"しんぶん きんえん", "shinbun kin'en"},
        {"the long-vowel mark", u"ラーメン コーヒー", "raamen koohii"},
        {"katakana for foreign sounds", u"ファイル ティー ウィキ", "fairu tii wiki"},
        {"ye", u"イェス", "yesu"},
        {"fyu", u"フューチャー", "fyuuchaa"},
        {"dyu", u"デュエット", "dyuetto"},
        {"tyu, vyu", u"テュ ヴュ", "tyu vyu"},
        {"gwa, kwa", u"グァム クァルテット", "gwamu kwarutetto"},
        {"small e after an i-row kana", u"キェ ギェ ニェ ヒェ ビェ ピェ ミェ リェ", "kye gye nye hye bye pye mye rye"},
        {"a small vowel of the same sound lengthens", u"ねぇ あぁ カァ いぃ えぇ おぉ", "nee aa kaa ii ee oo"},
        {"any other pair: two syllables", u"カィ ヨォ", "kai yoo"},
        {"kwi, kwe, kwo", u"クィ クェ クォ", "kwi kwe kwo"},
        {"wi, we, wo", u"ウィ ウェ ウォ", "wi we wo"},
        {"va to vo", u"ヴァ ヴィ ヴ ヴェ ヴォ", "va vi vu ve vo"},
        {"she, je, che", u"シェ ジェ チェ", "she je che"},
        {"tsa, tsi, tse, tso", u"ツァ ツィ ツェ ツォ", "tsa tsi tse tso"},
        {"ti, di, tu, du", u"ティ ディ トゥ ドゥ", "ti di tu du"},
        {"fa, fi, fe, fo", u"ファ フィ フェ フォ", "fa fi fe fo"},
        // Hangul, the Revised Romanization.
        {"Hangul", u"사랑", "sarang"},
        {"a final carried to a vowel", u"한국어 읽어", "hangugeo ilgeo"},
        {"words", u"서울 부산 김치", "seoul busan gimchi"},
        {"l before r is ll", u"할리", "halli"},
        // The Revised Romanization's sound changes, with its own examples.
        {"assimilation: ng before r", u"종로", "jongno"},
        {"assimilation: n before r", u"신라", "silla"},
        {"assimilation: k before m", u"백마", "baengma"},
        {"assimilation: p before r", u"왕십리", "wangsimni"},
        {"assimilation: l before n", u"별내", "byeollae"},
        {"assimilation: p before n", u"감사합니다", "gamsahamnida"},
        {"palatalization: t before i", u"같이", "gachi"},
        {"palatalization: d before i", u"해돋이", "haedoji"},
        {"palatalization: d before hi", u"굳히다", "guchida"},
        {"aspiration after h: g", u"좋고", "joko"},
        {"aspiration after h: d", u"놓다", "nota"},
        {"aspiration after h: j", u"낳지", "nachi"},
        {"h kept after g and b themselves, as in nouns", u"묵호 집현전", "mukho jiphyeonjeon"},
        {"no tense consonant after h", u"좋소 많소 싫소", "joso manso silso"},
        {"h next to j aspirates", u"맞히다 앉히다", "machida anchida"},
        {"a final cluster with l before a vowel", u"싫어 잃어버린 끓여", "sireo ireobeorin kkeuryeo"},
        {"tense consonants are not written", u"압구정 낙동강 샛별", "apgujeong nakdonggang saetbyeol"},
        {"a final h falls silent before a vowel", u"좋아 많이", "joa mani"},
        // Latin letters the code page lacks: without their marks.
        {"Polish", u"Łódź", "L\xF3" "dz"},
        {"Turkish and Romanian", u"Şişli Ștefan", "Sisli Stefan"},
        {"Vietnamese: the marks 1252 holds stay", u"Nguyễn Tiếng Việt", "Nguy\xEAn Ti\xEAng Vi\xEAt"},
        {"one mark dropped at a time", u"Nǚ ế Ḉ", "N\xFC \xEA \xC7"},
        {"letters the code page holds stay", u"Café Ærø œuvre", "Caf\xE9 \xC6r\xF8 \x9Cuvre"},
        {"a decomposed letter is composed first", u"Cafe\u0301", "Caf\xE9"},
        {"a combining mark with no letter to compose with", u"Caq\u0301", "Caq"},
        // Everything else as Windows converts a caption.
        {"control characters are blanks", u"А\r\nБ", "A  B"},
        {"one mark for a character beyond the BMP", u"Song \U0001F3B5!", "Song ?!"},
    };
    for (const romanized_row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(romanize(r.title), r.bytes);
    }
}

TEST_F(romanize_1252, the_module_writes_the_title_in_letters_unless_told_not_to)
{
    struct row {
        std::u16string title;
        std::string letters;  // with Romanize=1, or no Romanize at all
        std::string as_read;  // with Romanize=0: as the ANSI read gives it, natively
        std::optional<std::string> windows = {};  // where Windows gives a look-alike instead
    };
    const row rows[] = {
        {u"Москва", "Moskva", "??????"},
        {u"Кино - Группа крови", "Kino - Gruppa krovi", "???? - ?????? ?????"},
        {u"Αθήνα", "Athina", "?????", "????a"},
        {u"さくら", "sakura", "???"},
        {u"サクラ", "sakura", "???"},
        {u"사랑", "sarang", "??"},
        {u"Łódź", "L\xF3" "dz", "?\xF3" "d?", "L\xF3" "dz"},
        {u"Café", "Caf\xE9", "Caf\xE9"},
        {u"東京", "??", "??"},
        {u"Song \U0001F3B5", "Song ?", "Song ?", "Song ??"},
    };
    struct file {
        const char* name;
        std::string settings;
        bool letters;
    };
    const file files[] = {
        {"Romanize=1", "[Main]\r\nRomanize=1\r\n", true},
        {"Romanize absent", "[Main]\r\n", true},
        {"Romanize=0", "[Main]\r\nRomanize=0\r\n", false},
    };
    for (const row& r : rows) {
        for (const file& f : files) {
            SCOPED_TRACE(utf8_of(r.title) + ", " + f.name);
            restart();
            ASSERT_NE(play_title(r.title, f.settings), 0u);
            const std::string title = f.letters ? r.letters : under_wine() && r.windows ? *r.windows : r.as_read;
            EXPECT_EQ(command({"vlc"}), -1);
            EXPECT_EQ(module_state.current_title, title);
            const std::string line = ":is now playing <i>" + title + "</i>#SM";
            EXPECT_EQ(calls().back(), "netoutline (" + std::to_string(line.size()) +
                                          "): " + standin_escape(line.data(), line.size()));
        }
    }
}

TEST_F(romanize_1252, a_long_title_stays_within_254_bytes_cut_between_letters)
{
    // 235 shch: the caption fits the read, the letters would not.
    const std::u16string title(235, u'щ');
    play_title(title, "[Main]\r\nRomanize=1\r\n");
    command({"vlc"});
    EXPECT_EQ(module_state.current_title.size(), 252u) << "63 whole shch";
    EXPECT_EQ(module_state.current_title.substr(248), "shch");
    const std::u16string mixed = u"ab" + std::u16string(232, u'Ж');
    EXPECT_EQ(romanize(mixed).size(), 254u) << "ab and 126 zh";
}

TEST_F(romanize_1252, is_read_like_aa_at_load_and_by_reload_and_never_written)
{
    write_ini("[Main]\r\nRomanize=$1\r\n");
    load();
    EXPECT_TRUE(module_state.settings.romanize);
    ASSERT_TRUE(ini_write(settings_path(), "Main", "Romanize", "0"));
    command({"VLC-Reload"});
    EXPECT_FALSE(module_state.settings.romanize) << "read again by @VLC-Reload";
    command({"VLC-AutoEnable"});
    unload();
    EXPECT_EQ(ini_read(settings_path(), "Main", "Romanize", "absent"), "0") << "a file that holds it keeps it";

    std::filesystem::remove(ini_file());
    restart();
    load();
    EXPECT_TRUE(module_state.settings.romanize) << "on where the file does not say";
    module_state.settings.romanize = false;
    unload();
    EXPECT_EQ(ini_read(settings_path(), "Main", "Romanize", "absent"), "absent")
        << "a file without it does not gain it";
}

namespace {

// Each Windows language's code page, a title on it, and its bytes with
// Romanize on: what the code page holds stays, the rest is written in
// Latin letters. Each row runs natively, and in the Windows run started
// with its code page (the main run: 1252; vlc3_ru_RU: 1251, vlc3_cs_CZ:
// 1250, vlc3_vi_VN: 1258, vlc3_ja_JP: 932, vlc3_ko_KR: 949).
struct code_page_row {
    const char* name;
    unsigned code_page;
    std::u16string title;
    std::string bytes;
};

const code_page_row code_page_rows[] = {
    // Russian Windows: Cyrillic stays Cyrillic.
    {"1251, Cyrillic stays", 1251, u"Москва", "\xCC\xEE\xF1\xEA\xE2\xE0"},
    {"1251, Greek in letters", 1251, u"Αθήνα", "Athina"},
    {"1251, Latin marks the code page lacks", 1251, u"Łódź Straße", "Lodz Strasse"},
    // Japanese Windows: Greek and Cyrillic letters it holds stay, and an
    // accented one it lacks becomes its base letter, so a word stays in
    // one script.
    {"932, Greek keeps its letters, accents dropped", 932, u"Αθήνα Ευρώπη",
     "\x83\x9F\x83\xC6\x83\xC5\x83\xCB\x83\xBF \x83\xA3\x83\xD2\x83\xCF\x83\xD6\x83\xCE\x83\xC5"},
    {"932, Cyrillic keeps its letters, marks dropped", 932, u"Ѐ", "\x84" "E"},
    {"932, hiragana stays", 932, u"さくら", "\x82\xB3\x82\xAD\x82\xE7"},
    {"932, katakana stays", 932, u"サクラ", "\x83T\x83N\x83\x89"},
    {"932, Hangul in letters", 932, u"사랑", "sarang"},
    {"932, kana stay beside Hangul", 932, u"さ사", "\x82\xB3sa"},
    {"932, the long-vowel mark stays where the code page holds it", 932, u"コーヒー", "\x83R\x81[\x83q\x81["},
    // A Cyrillic word with a letter the code page lacks is written whole
    // in Latin letters, by its language's system; a word the code page
    // holds stays Cyrillic.
    {"932, Ukrainian word in one script", 932, u"Київ", "Kyiv"},
    {"932, Serbian word in one script", 932, u"Ђорђе", "Djordje"},
    {"932, Macedonian word in one script", 932, u"Ѓорѓе", "Gjorgje"},
    {"932, Belarusian word in one script", 932, u"Магілёў", "Mahiliou"},
    {"932, Moskva stays Cyrillic beside Kyiv", 932, u"Київ Москва", "Kyiv \x84M\x84\x80\x84\x83\x84{\x84r\x84p"},
    // Korean Windows holds kana and Hangul, but not the long-vowel mark.
    {"949, the long-vowel mark is never lost", 949, u"コーヒー パーティー ラーメン", "koohii paatii raamen"},
    {"949, kana without it stay kana", 949, u"サクラ", "\xAB\xB5\xAB\xAF\xAB\xE9"},
    {"949, Hangul stays Hangul", 949, u"사랑", "\xBB\xE7\xB6\xFB"},
    {"949, Ukrainian word in one script", 949, u"Київ", "Kyiv"},
    {"949, Serbian word in one script", 949, u"Ђорђе", "Djordje"},
    {"949, Macedonian word in one script", 949, u"Ѓорѓе", "Gjorgje"},
    {"949, Belarusian word in one script", 949, u"Магілёў", "Mahiliou"},
    {"949, Moskva stays Cyrillic beside Kyiv", 949, u"Київ Москва",
     "Kyiv \xAC\xAE\xAC\xE0\xAC\xE3\xAC\xDC\xAC\xD3\xAC\xD1"},
    // Central European Windows keeps its own letters.
    {"1250, Serbian: every letter of its Latin alphabet", 1250, u"Ђорђе Балашевић Џеп",
     "\xD0or\xF0" "e Bala\x9A" "evi\xE6 D\x9E" "ep"},
    {"1250, Belarusian: the soft l", 1250, u"Магілёў Гомель", "Mahiliou Homie\xE5"},
    {"1250, Polish stays", 1250, u"Łódź", "\xA3\xF3" "d\x9F"},
    {"1250, Latin marks it lacks, one at a time", 1250, u"Nǚ Tiếng", "N\xFC Ti\xE9ng"},
    // Vietnamese Windows writes a tone as a mark of its own after the
    // letter: acute 0xEC, dot below 0xF2, tilde 0xDE.
    {"1258, Tieng Viet", 1258, u"Tiếng Việt", "Ti\xEA\xEC" "ng Vi\xEA\xF2" "t"},
    {"1258, Nguyen", 1258, u"Nguyễn", "Nguy\xEA\xDE" "n"},
    // Ukrainian's alphabet has no ё, ы or э, and Russian's no і: і with
    // any of them is Belarusian, as ў alone is.
    {"1252, Belarusian with its u with a breve", 1252, u"Магілёў", "Mahiliou"},
    {"1252, Belarusian without it: i with yo", 1252, u"Зялёны гай і рака", "Zialiony haj i raka"},
    {"1252, Belarusian without it: i with y", 1252, u"Рыба і вада", "Ryba i vada"},
    {"1252, Ukrainian: i without them", 1252, u"Київ і Львів", "Kyiv i Lviv"},
    {"1252, Russian: yo without i", 1252, u"Зелёный", "Zelenyi"},
};

struct romanized_on : on_code_page, ::testing::WithParamInterface<code_page_row> {
    romanized_on() : on_code_page(GetParam().code_page) {}
};

void PrintTo(const code_page_row& r, std::ostream* os) { *os << r.name; }

}  // namespace

TEST_P(romanized_on, its_code_page_keeps_what_it_holds_and_writes_the_rest_in_letters)
{
    const code_page_row& r = GetParam();
    const romanized_row row[] = {{r.name, r.title, r.bytes}};
    expect_romanized(row);
}

INSTANTIATE_TEST_SUITE_P(romanize_rows, romanized_on, ::testing::ValuesIn(code_page_rows),
                         [](const auto& info) { return row_name(info.param.name); });
