// A fresh module under one ANSI code page: the tests run only where that
// code page can be had (always natively; on Windows, where the run was
// started with it), and the stand-in's default comes back afterwards.
#pragma once

#include <string>
#include <string_view>

#include "tests/module_fixture.h"
#include "tests/system.h"
#include "tests/utf8.h"

// A title and its bytes under the fixture's code page with Romanize=1.
struct romanized_row {
    const char* name;
    std::u16string title;
    std::string bytes;
};

struct on_code_page : module_fixture {
    explicit on_code_page(unsigned code_page) : code_page(code_page) {}
    void SetUp() override
    {
        module_fixture::SetUp();
        if (!use_ansi_code_page(code_page))
            GTEST_SKIP() << "runs where the ANSI code page is " << code_page;
    }
    void TearDown() override
    {
        restore_ansi_code_page();
        module_fixture::TearDown();
    }
    const unsigned code_page;

    // VLC playing a title, its caption "<title> - VLC media player" set as
    // Unicode the way VLC sets it, and the module loaded and enabled with
    // the settings given. One player for the whole test, given each title
    // in turn.
    desk_window player = 0;
    desk_window play_title(std::u16string_view title, const std::string& settings)
    {
        write_ini(settings);
        if (!player)
            player = desk_open_player("QWidget", "placeholder");
        desk_retitle_wide(player, utf8_of(title) + " - VLC media player");
        load();
        enable();
        return player;
    }

    // Each row's title, played afresh with Romanize=1 and announced by
    // @vlc, gives the row's bytes.
    template <class Rows>
    void expect_romanized(const Rows& rows)
    {
        for (const romanized_row& r : rows) {
            SCOPED_TRACE(r.name);
            restart();
            play_title(r.title, "[Main]\r\nRomanize=1\r\n");
            command({"vlc"});
            EXPECT_EQ(module_state.current_title, r.bytes);
        }
    }
};
