// The native INI layer where the file system does its worst: a settings
// path that is a FIFO or a device, and a disk that refuses a write part of
// the way through a save. Windows has no such files in a document folder,
// and its profile functions give no place to fail between two keys.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "tests/module_fixture.h"

namespace {

const lines defaults = {"AA=0", "DescTag=[#SM{title}#SM]", "Say=:is now playing <i>{title}</i>#SM",
                        "DescNone=[Nothing playing]", "SayNone=:is currently playing nothing.",
                        "WinClass=QWidget"};

}  // namespace

struct special_file : module_fixture {
    // Loads, enables and unloads; fails the test instead of hanging when
    // the load blocks.
    void load_enable_unload()
    {
        auto loading = std::async(std::launch::async, [this] { load(); });
        if (loading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Opening the FIFO's other end lets a blocked read go on.
            close(open(ini_file().c_str(), O_RDWR | O_NONBLOCK));
            loading.wait();
            FAIL() << "the load blocked on the settings path";
        }
        enable();
        take_calls();
        unload();
    }
};

TEST_F(special_file, gives_the_defaults_at_once_and_is_never_written)
{
    struct row {
        const char* name;
        void (*make)(const std::string& path);
    };
    const row rows[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"device, through a link", [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        std::filesystem::remove(ini_file());
        restart();
        r.make(ini_file().string());
        load_enable_unload();
        EXPECT_EQ(setting_lines(module_state.settings), defaults);
        EXPECT_EQ(calls(), lines{"desctag_unreg #1"}) << "the tag goes even though the save fails";
        EXPECT_FALSE(std::filesystem::is_regular_file(ini_file())) << "the path is as it was";
    }
}

// A disk that takes no more than the file held after k - 1 keys: the k-th
// write fails, through the process's file size limit.
TEST_F(special_file, a_save_that_fails_at_key_k_keeps_the_keys_before_it)
{
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);

    for (std::size_t k : {1u, 3u, 6u}) {
        SCOPED_TRACE("the write of key " + std::to_string(k) + " fails");
        std::filesystem::remove(ini_file());
        restart();
        load();
        enable();
        take_calls();

        std::size_t fits = 0;  // "[Main]" and the first k - 1 keys, each line with CR LF
        for (std::size_t i = 0; i < k; ++i)
            fits += (i == 0 ? std::string("[Main]") : defaults[i - 1]).size() + 2;
        rlimit limit = unlimited;
        limit.rlim_cur = k == 1 ? 0 : fits;
        setrlimit(RLIMIT_FSIZE, &limit);
        unload();
        setrlimit(RLIMIT_FSIZE, &unlimited);

        EXPECT_EQ(calls(), lines{"desctag_unreg #1"});
        lines expected = k == 1 ? lines{} : lines{"[Main]"};
        expected.insert(expected.end(), defaults.begin(), defaults.begin() + (k - 1));
        EXPECT_EQ(ini_lines(), expected);
    }
    sigaction(SIGXFSZ, &before, nullptr);
}
