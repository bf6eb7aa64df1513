// The player in a process of its own, as on a player's machine: the module
// reads its caption from the window system and never sends it a message,
// so a player that changes, ends or hangs is seen as it is and cannot
// stall the host.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/module_fixture.h"
#include "tests/system.h"
#include "nowplaying/program_query_win32.h"
#include "tools/desk/desk_win32.h"

namespace {

const std::string suffix = " - VLC media player";

using clock_type = std::chrono::steady_clock;

double milliseconds_since(clock_type::time_point start)
{
    return std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
}

// The system's own conversion of a wide text to a code page: CP_ACP, the
// ANSI code page, or CP_UTF8.
std::string narrow(const std::wstring& wide, UINT code_page = CP_ACP)
{
    const int n = WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

}  // namespace

using player_process = module_fixture;

TEST_F(player_process, caption_change_and_exit_are_seen_at_the_next_refresh)
{
    const desk_window player = desk_open_player("QWidget", "First" + suffix);
    ASSERT_NE(player, 0u);
    load();
    enable();
    desk_retitle(player, "Second" + suffix);
    on_client(6, 6000);
    desk_close(player);  // the player process ends with its window
    on_client(6, 6000);
    const lines l = take_calls();
    EXPECT_EQ(lines(l.begin() + 2, l.end()),
              (lines{"desctag_reg -> #1", "desctag_set #1: [#SMFirst#SM]",
                     "desctag_set #1: [#SMSecond#SM]", "desctag_set #1: [Nothing playing]"}));
    EXPECT_EQ(module_state.current_title, "");
}

TEST_F(player_process, a_player_that_stopped_pumping_stalls_neither_a_refresh_nor_vlc)
{
    const desk_window player = desk_open_player("QWidget", "Song" + suffix);
    ASSERT_NE(player, 0u);
    load();
    enable();
    take_calls();
    desk_stop_pumping(player);

    // The player really answers no message any more.
    DWORD_PTR ignored = 0;
    auto start = clock_type::now();
    EXPECT_EQ(SendMessageTimeoutA(reinterpret_cast<HWND>(player), WM_NULL, 0, 0, SMTO_BLOCK, 500,
                                  &ignored),
              0);
    const double message_ms = milliseconds_since(start);

    start = clock_type::now();
    on_client(6, 6000);
    const double refresh_ms = milliseconds_since(start);
    start = clock_type::now();
    EXPECT_EQ(command({"vlc"}), -1);
    const double vlc_ms = milliseconds_since(start);

    EXPECT_EQ(take_calls(), (lines{"desctag_set #1: [#SMSong#SM]", "desctag_set #1: [#SMSong#SM]",
                                   "netoutline (30): :is now playing <i>Song</i>#SM"}));
    EXPECT_LT(refresh_ms, 1000.0);
    EXPECT_LT(vlc_ms, 1000.0);
    std::printf("[ figures  ] hung player: a message to it gave up after %.1f ms; "
                "timed refresh %.2f ms, @vlc %.2f ms\n",
                message_ms, refresh_ms, vlc_ms);
}

TEST_F(player_process, vlc_check_is_not_held_up_by_a_hung_player)
{
    const desk_window player = desk_open_player("Qt5QWindowIcon", "Lied - VLC Media Player");
    ASSERT_NE(player, 0u);
    load();
    desk_stop_pumping(player);
    take_calls();
    const auto start = clock_type::now();
    EXPECT_EQ(command({"VLC-Check"}), -1);
    const double check_ms = milliseconds_since(start);
    const lines l = take_calls();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1], "speak: [VLC] VLC plays in vlc.exe: Lied");
    EXPECT_LT(check_ms, 1000.0);
    std::printf("[ figures  ] @VLC-Check with a hung player: %.2f ms\n", check_ms);
}

TEST_F(player_process, a_wide_caption_arrives_as_the_ansi_conversion_gives_it)
{
    // Letters in and beyond the ANSI code page: e with acute, u with
    // diaeresis, L with stroke, z with acute, three CJK letters, a snowman.
    const std::wstring wide_title = L"Caf\u00e9 \u00fcber \u0141\u00f3d\u017a \u65e5\u672c\u8a9e \u2603";
    const std::string utf8_title =
        "Caf\xC3\xA9 \xC3\xBC" "ber \xC5\x81\xC3\xB3" "d\xC5\xBA \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE2\x98\x83";
    const desk_window player = desk_open_player("QWidget", "placeholder" + suffix);
    ASSERT_NE(player, 0u);
    desk_retitle_wide(player, utf8_title + suffix);
    load();
    enable();
    command({"vlc"});

    const std::string title = narrow(wide_title);
    ASSERT_EQ(title.find('\0'), std::string::npos);
    EXPECT_EQ(module_state.current_title, title);
    const std::string tag = "[#SM" + title + "#SM]";
    const std::string line = ":is now playing <i>" + title + "</i>#SM";
    const lines l = take_calls();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[3], "desctag_set #1: " + standin_escape(tag.data(), tag.size()));
    EXPECT_EQ(l[5], "netoutline (" + std::to_string(line.size()) +
                        "): " + standin_escape(line.data(), line.size()));
    std::printf("[ figures  ] code page %u: the title reads as %s\n", GetACP(),
                standin_escape(title.data(), title.size()).c_str());
}

// A run started for a code page (vlc3_ru_RU and its kin) is under that
// code page, or its rows would test another one.
TEST(code_page, is_the_one_this_run_was_started_for)
{
    const char* wanted = std::getenv("TUNECRIER_TEST_CODE_PAGE");
    if (!wanted)
        GTEST_SKIP() << "this run asks for no code page";
    EXPECT_EQ(GetACP(), std::strtoul(wanted, nullptr, 10)) << "LANG=" << (std::getenv("LANG") ? std::getenv("LANG") : "");
}

// VLC 3 as players run it: a Qt 5 class (or the skins' class) and VLC's
// name in the player's language, set as Unicode the way Qt sets it. The
// module finds it through the release's sample settings file, installed
// as a player installs it. A row runs where the system's ANSI code page
// can hold VLC's name in that language (the ctest runs vlc3_ru_RU,
// vlc3_cs_CZ, vlc3_ja_JP and vlc3_hi_IN repeat these under code pages
// 1251, 1250, 932 and 65001).
struct vlc3_row {
    const char* language;
    const char* window_class;
    std::wstring title;
    std::wstring name;  // as VLC 3 writes it
    std::vector<unsigned> code_pages;  // that can hold the name
};

using vlc3 = module_fixture;

TEST_F(vlc3, is_found_in_the_players_language_through_the_sample_settings)
{
    const std::vector<unsigned> all = {874,  932,  936,  949,  950,  1250, 1251, 1252,
                                       1253, 1254, 1255, 1256, 1257, 1258, 65001};
    const vlc3_row rows[] = {
        {"German", "Qt5152QWindowIcon", L"Lied", L"VLC Media Player", all},
        {"English (VLC 2)", "QWidget", L"Song", L"VLC media player", all},
        {"Spanish (skins)", "SkinWindowClass", L"Canci\u00f3n", L"Reproductor multimedia VLC", all},
        {"Italian", "Qt5QWindowIcon", L"Canzone", L"Lettore multimediale VLC", all},
        {"German, VLC 3.0.24", "Qt5152QWindowIcon", L"Lied", L"VLC media player", all},
        {"Norwegian, VLC 3.0.24", "Qt5QWindowIcon", L"Sang", L"VLC", all},
        {"French", "Qt5QWindowIcon", L"Chanson d'\u00e9t\u00e9", L"Lecteur multim\u00e9" L"dia VLC",
         {936, 1250, 1252, 1254, 1256, 1257, 1258, 65001}},
        {"Russian", "Qt5151QWindowIcon", L"\u041f\u0435\u0441\u043d\u044f",
         L"\u041c\u0435\u0434\u0438\u0430\u043f\u043b\u0435\u0435\u0440 VLC", {932, 936, 949, 950, 1251, 65001}},
        {"Russian, VLC 3.0.24", "Qt5151QWindowIcon", L"\u041f\u0435\u0441\u043d\u044f", L"Медиапроигрыватель VLC",
         {932, 936, 949, 950, 1251, 65001}},
        {"Japanese", "Qt5QWindowIcon", L"\u685c", L"VLC\u30e1\u30c7\u30a3\u30a2\u30d7\u30ec\u30a4\u30e4\u30fc",
         {932, 936, 65001}},
        {"Czech", "Qt5QWindowIcon", L"P\u00edse\u0148",
         L"Multimedi\u00e1ln\u00ed p\u0159ehr\u00e1va\u010d VLC", {1250, 65001}},
        {"Hindi", "Qt5QWindowIcon", L"\u0917\u0940\u0924", L"वीएलसी मीडिया प्लेयर", {65001}},
    };
    const std::string sample = file_content(program_folder() + "sample\\ROVIriv.ini");
    ASSERT_EQ(sample.rfind("\xFF\xFE", 0), 0u) << "the sample is Unicode";
    std::string ran;
    for (const vlc3_row& r : rows) {
        SCOPED_TRACE(std::string(r.language) + ", code page " + std::to_string(GetACP()));
        if (std::find(r.code_pages.begin(), r.code_pages.end(), GetACP()) == r.code_pages.end())
            continue;
        restart();
        desk_close_all();
        write_ini(sample);
        const desk_window player = desk_open_player(r.window_class, "placeholder");
        ASSERT_NE(player, 0u);
        desk_retitle_wide(player, narrow(r.title + L" - " + r.name, CP_UTF8));
        load();
        enable();
        EXPECT_EQ(command({"vlc"}), -1);
        const std::string title = narrow(r.title);
        EXPECT_EQ(module_state.current_title, title);
        const std::string line = ":is now playing <i>" + title + "</i>#SM";
        EXPECT_EQ(calls().back(), "netoutline (" + std::to_string(line.size()) +
                                      "): " + standin_escape(line.data(), line.size()));
        unload();
        ran += std::string(ran.empty() ? "" : ", ") + r.language;
    }
    EXPECT_NE(ran, "");
    std::printf("[ figures  ] code page %u: VLC found in %s\n", GetACP(), ran.c_str());
}

// Windows XP has no QueryFullProcessImageNameW: the module then asks
// psapi's GetProcessImageFileNameW. Wine has both, so the test sets XP's
// query where the module looks, and plays a German VLC 3 with no
// settings file, whose class and name only VLC's program lets in.
TEST_F(player_process, vlcs_program_is_known_the_way_windows_xp_tells_it)
{
    const desk_window player = desk_open_player("Qt5QWindowIcon", "Lied - VLC Media Player");
    ASSERT_NE(player, 0u);
    DWORD process_id = 0;
    GetWindowThreadProcessId(reinterpret_cast<HWND>(player), &process_id);
    ASSERT_NE(process_id, 0u);

    const program_query xp = xp_program_query();
    ASSERT_NE(xp.image_file, nullptr) << "psapi's function, from the system folder";
    EXPECT_EQ(xp.full_name, nullptr);
    EXPECT_EQ(program_of_process(process_id, xp), "vlc.exe");
    EXPECT_EQ(program_of_process(process_id, this_windows_program_query()), "vlc.exe");
    EXPECT_EQ(program_of_process(process_id, program_query{}), "") << "no query: no program";
    EXPECT_EQ(program_of_process(0, xp), "") << "no process";

    const program_query before = program_query_in_use();
    program_query_in_use() = xp;
    load();
    enable();
    EXPECT_EQ(command({"vlc"}), -1);
    EXPECT_EQ(calls().back(), "netoutline (30): :is now playing <i>Lied</i>#SM");
    take_calls();
    EXPECT_EQ(command({"VLC-Check"}), -1);
    EXPECT_EQ(calls().back(), "speak: [VLC] VLC plays in vlc.exe: Lied");
    program_query_in_use() = before;
}
