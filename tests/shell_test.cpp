// The module's boundary: the hooks, their results and the lifecycle codes.
#include "tests/module_fixture.h"

using shell = module_fixture;

// What the About code (4) speaks, one speak call per line.
const lines about_lines = {
    "speak: Tunecrier V1.4.0-dev",
    "speak: Tunecrier: now playing from VLC, written by the Tunecrier team.",
    "speak: [VLC] <a href=\"https://tunecrier.invalid/support\">Support Website</a>",
    "speak: Commands: @VLC-AutoEnable, @VLC-Reload, @VLC-Check, @vlc",
};

TEST_F(shell, unknown_codes_do_nothing)
{
    load();
    enable();
    take_calls();
    const state_record before = module_state;
    // Codes outside 0 to 4; a record with one value is passed so that a code which read it would
    // have something to read.
    for (std::int32_t code : {5, 100, -1, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE("code " + std::to_string(code));
        std::int32_t record[1] = {99};
        EXPECT_EQ(on_module(code, record), 0);
        EXPECT_EQ(calls(), lines{});
        // The id, the enabled flag and the tag are all unchanged.
        EXPECT_EQ(module_state.module_id, before.module_id);
        EXPECT_EQ(module_state.enabled, before.enabled);
        EXPECT_EQ(module_state.tag_id, before.tag_id);
    }
}

TEST_F(shell, about_speaks_four_lines_in_any_state)
{
    // About needs no load: it speaks even before the first one.
    EXPECT_EQ(on_module(4, nullptr), 0);
    EXPECT_EQ(take_calls(), about_lines) << "before any load";
    load();
    take_calls();
    EXPECT_EQ(on_module(4, nullptr), 0);
    EXPECT_EQ(take_calls(), about_lines) << "loaded, disabled";
    enable();
    take_calls();
    EXPECT_EQ(on_module(4, nullptr), 0);
    EXPECT_EQ(take_calls(), about_lines) << "enabled";
}

TEST_F(shell, hooks_without_work_return_zero_and_call_nothing)
{
    load();
    enable();
    take_calls();
    // The world and window hooks return 0, the net hooks return nothing, and none of them calls
    // the host.
    EXPECT_EQ(on_world(), 0);
    EXPECT_EQ(on_wndproc(), 0);
    on_inet();
    on_onet();
    EXPECT_EQ(calls(), lines{});
    EXPECT_EQ(module_state.enabled, -1);
}

TEST_F(shell, load_takes_the_id_from_the_record_and_asks_to_be_enabled_per_setting)
{
    struct row {
        const char* name;
        const char* ini;  // null: no file
        std::int32_t flag;
    };
    const row rows[] = {
        {"no settings file", nullptr, 0},
        {"AA absent", "[Main]\r\nSay=x\r\n", 0},
        {"AA=1", "[Main]\r\nAA=1\r\n", -1},
        {"AA=0", "[Main]\r\nAA=0\r\n", 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        reset_module_state();
        std::filesystem::remove(ini_file());
        if (r.ini)
            write_ini(r.ini);
        take_calls();
        // record[0] is the module id that load takes.
        std::int32_t record[3] = {4242, 17, 18};
        EXPECT_EQ(on_module(0, record), 0);
        EXPECT_EQ(module_state.module_id, 4242);
        // Load first asks for the document folder, then requests enabling with the AA flag: -1 on,
        // 0 off.
        EXPECT_EQ(calls(), (lines{"moddocroot module 4242 -> <docroot>",
                                  "modenable module 4242: " + std::to_string(r.flag)}));
    }
}

TEST_F(shell, load_clears_the_tick_total_and_forgets_the_tag)
{
    load();
    enable();
    on_client(6, 5000);
    ASSERT_EQ(module_state.tick_total, 5000);
    ASSERT_NE(module_state.tag_id, 0);
    take_calls();
    // A second load resets the tick total and tag id without unregistering the old tag.
    load();
    EXPECT_EQ(module_state.tick_total, 0);
    EXPECT_EQ(module_state.tag_id, 0);
    EXPECT_EQ(calls(), (lines{"moddocroot module 7 -> <docroot>", "modenable module 7: 0"}))
        << "the old tag is forgotten, not unregistered";
}

TEST_F(shell, load_without_a_record_does_nothing)
{
    // With no record, load does nothing: no calls, and no id or path is set.
    EXPECT_EQ(on_module(0, nullptr), 0);
    EXPECT_EQ(calls(), lines{});
    EXPECT_EQ(module_state.module_id, 0);
    EXPECT_EQ(module_state.ini_path, "");
}

TEST_F(shell, disable_without_a_tag_calls_nothing)
{
    load();
    take_calls();
    // Code 3 disables; with no tag, nothing needs unregistering.
    EXPECT_EQ(on_module(3, nullptr), 0);
    EXPECT_EQ(calls(), lines{});
    EXPECT_EQ(module_state.enabled, 0);
}

TEST_F(shell, enable_refreshes_then_clears_the_total)
{
    load();
    enable();
    // 5999 ticks, one short of the 6000 that trigger a refresh below; if enable kept this total,
    // the single tick at the end would reach it.
    on_client(6, 5999);
    disable();
    take_calls();
    // A total left from the earlier enabled period must not bring the
    // next timed refresh forward.
    enable();
    EXPECT_EQ(module_state.enabled, -1);
    EXPECT_EQ(module_state.tick_total, 0);
    // Enabling registers a new tag, #2, and sets it at once to the text for nothing playing.
    EXPECT_EQ(take_calls(), (lines{"desctag_reg -> #2", "desctag_set #2: [Nothing playing]"}));
    on_client(6, 1);
    EXPECT_EQ(calls(), lines{});
}

TEST_F(shell, enable_before_any_load_refreshes_with_empty_settings)
{
    desk_open("QWidget", "Song - VLC media player");
    // Code 2 enables; with no load, WinClass is empty, so no window matches and the tag text
    // (empty DescNone) is empty.
    EXPECT_EQ(on_module(2, nullptr), 0);
    EXPECT_EQ(module_state.enabled, -1);
    EXPECT_EQ(module_state.current_title, "") << "an empty class is no window's";
    EXPECT_EQ(calls(), (lines{"desctag_reg -> #1", "desctag_set #1: "}));
}

// MODULE_UNLOAD leaves the module enabled, as designed: a host that goes on
// ticking after it gets a new tag at the next timed refresh.
TEST_F(shell, ticks_after_unload_while_enabled_register_a_new_tag)
{
    load();
    enable();
    unload();
    EXPECT_EQ(module_state.enabled, -1);
    take_calls();
    // 6000 ticks reach the timed refresh; tag #1 was removed at unload, so a new tag #2 is
    // registered.
    on_client(6, 6000);
    EXPECT_EQ(calls(), (lines{"desctag_reg -> #2", "desctag_set #2: [Nothing playing]"}));
}
