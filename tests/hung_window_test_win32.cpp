// A window of the host's own process that no longer answers messages: its
// thread waits on something and pumps nothing. A caption request
// (WM_GETTEXT, what GetWindowTextA and GetWindowTextW send to a window of
// their own process) would wait for good; the module reads what the
// window system stores, so the refresh, @vlc and @VLC-Check each return at
// once, Romanize on, and still read the title.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "nowplaying/probe.h"
#include "tests/module_fixture.h"
#include "tools/desk/desk_win32.h"

namespace {

struct hung_window {
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HWND window = nullptr;
    HANDLE thread = nullptr;

    static DWORD WINAPI run(void* param)
    {
        auto* h = static_cast<hung_window*>(param);
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "TunecrierHungPlayer";
        RegisterClassA(&wc);
        h->window = CreateWindowExA(0, "TunecrierHungPlayer", "Song - VLC media player", WS_OVERLAPPEDWINDOW, 0,
                                    0, 200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        SetEvent(h->ready);
        WaitForSingleObject(h->release, INFINITE);  // hung: no message is handled here
        DestroyWindow(h->window);
        return 0;
    }

    hung_window()
    {
        thread = CreateThread(nullptr, 0, run, this, 0, nullptr);
        WaitForSingleObject(ready, 10000);
    }
    ~hung_window()
    {
        SetEvent(release);
        WaitForSingleObject(thread, 10000);
        CloseHandle(thread);
        CloseHandle(ready);
        CloseHandle(release);
        UnregisterClassA("TunecrierHungPlayer", GetModuleHandleA(nullptr));
    }
};

// Some calls, run on a thread of their own.
struct job {
    std::function<void()> calls;
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);

    static DWORD WINAPI run(void* param)
    {
        auto* j = static_cast<job*>(param);
        j->calls();
        SetEvent(j->done);
        return 0;
    }
};

}  // namespace

struct hung_window_test : module_fixture {
    // Runs the module's calls on a thread of their own and waits at most
    // five seconds for them; true when they returned.
    bool return_at_once(std::function<void()> calls)
    {
        job j{std::move(calls)};
        HANDLE t = CreateThread(nullptr, 0, job::run, &j, 0, nullptr);
        const bool returned = WaitForSingleObject(j.done, 5000) == WAIT_OBJECT_0;
        hung.reset();  // lets a call that waited on the window go on, so the thread ends
        WaitForSingleObject(t, INFINITE);
        CloseHandle(t);
        CloseHandle(j.done);
        return returned;
    }
    std::unique_ptr<hung_window> hung = std::make_unique<hung_window>();
};

TEST_F(hung_window_test, never_holds_up_the_refresh_vlc_or_the_check)
{
    ASSERT_NE(hung->window, nullptr);
    DWORD_PTR ignored = 0;
    ASSERT_EQ(SendMessageTimeoutA(hung->window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 300, &ignored), 0)
        << "the window does not answer";

    write_ini("[Main]\r\nWinClass=TunecrierHungPlayer\r\nRomanize=1\r\n");
    lines spoken;
    const bool returned = return_at_once([&] {
        load();
        enable();  // a refresh
        on_client(6, 6000);  // a timed one
        command({"vlc"});
        command({"VLC-Check"});
        spoken = calls();
    });
    EXPECT_TRUE(returned) << "a call waited on the hung window";
    EXPECT_EQ(module_state.current_title, "Song");
    EXPECT_NE(std::find(spoken.begin(), spoken.end(), "netoutline (30): :is now playing <i>Song</i>#SM"),
              spoken.end());
    // The window is this very process's, so @VLC-Check says it is another program's.
    EXPECT_NE(std::find_if(spoken.begin(), spoken.end(),
                           [](const std::string& l) { return l.rfind("speak: [VLC] Another program's window is found first", 0) == 0; }),
              spoken.end());
}

// Windows of this process that answer: the module asks none of them for
// its caption either. Only a window system with messages can count them.
using asked = module_fixture;

TEST_F(asked, no_window_is_asked_for_its_caption)
{
    // A window of this process answers a caption request (WM_GETTEXT) on
    // its own thread; the module reads what the window system holds.
    // The decoys open last, so they are on top and met first.
    const desk_window player = desk_open("QWidget", "Song - VLC media player");
    std::vector<desk_window> others{desk_open("QWidget", "Notepad")};  // the player's class, but no marker
    for (int i = 0; i < 20; ++i)
        others.push_back(desk_open("Other" + std::to_string(i % 4), "Decoy - VLC media player"));

    EXPECT_EQ(find_player_window("QWidget", "VLC media player").window, player);
    load();
    enable();
    EXPECT_EQ(command({"vlc"}), -1);
    EXPECT_EQ(command({"VLC-Check"}), -1);
    EXPECT_EQ(module_state.current_title, "Song");
    EXPECT_EQ(desk_caption_requests(player), 0u);
    for (std::size_t i = 0; i < others.size(); ++i)
        EXPECT_EQ(desk_caption_requests(others[i]), 0u) << "decoy " << i;
}
