// A long session costs the host no memory: refreshes of a playing title
// leave the process holding what it held after the first thousand.
#include "tests/system.h"
#include "tests/module_fixture.h"

namespace {

// Memory after `cycles` timed refreshes, measured after `warm_up` of them.
struct growth_of {
    std::size_t before, after;
};

growth_of after_refreshes(int warm_up, int cycles)
{
    auto refresh = [](int n) {
        for (int i = 0; i < n; ++i) {
            on_client(6, 6000);
            // The stand-in's own record of the calls, emptied often enough
            // that it stays well inside what the warm-up made it hold.
            if (i % 100 == 99)
                standin_clear_calls();
        }
    };
    refresh(warm_up);
    const std::size_t before = memory_in_use();
    refresh(cycles);
    return {before, memory_in_use()};
}

}  // namespace

using growth = module_fixture;

TEST_F(growth, refresh_cycles_hold_no_more_memory)
{
    desk_open("QWidget", "A rather long song title that will not fit in a small string"
                         " - VLC media player");
    load();
    enable();
    const growth_of g = after_refreshes(1000, 100000);
    EXPECT_LE(g.after, g.before + 64 * 1024) << "before " << g.before << " bytes, after " << g.after;
    EXPECT_EQ(module_state.current_title,
              "A rather long song title that will not fit in a small string");
}

TEST_F(growth, refreshes_that_ask_for_programs_hold_no_more_memory)
{
    // VLC 3 plays a Russian title, written in Latin letters, under a chat
    // program's window of VLC's class, so each refresh asks for two
    // programs. Fewer cycles, as each asks two other processes: a leak of
    // more than 32 bytes a refresh would still show.
    const desk_window player = desk_open_player("Qt5QWindowIcon", "placeholder");
    ASSERT_NE(player, 0u);
    desk_retitle_wide(player, "Rather long, Москва - VLC media player");
    ASSERT_NE(desk_open_player("Qt5QWindowIcon", "Chat room", "chat.exe"), 0u);
    load();
    enable();
    const growth_of g = after_refreshes(300, 2000);
    EXPECT_LE(g.after, g.before + 64 * 1024) << "before " << g.before << " bytes, after " << g.after;
    EXPECT_EQ(module_state.current_title, "Rather long, Moskva");
}
