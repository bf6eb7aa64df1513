// A freshly loaded module for each test: zeroed state, a stand-in host
// with no calls, an empty desktop of our own and a document folder of its
// own, all removed again afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "host/furn2_standin_log.h"
#include "module/hooks.h"
#include "module/module_state.h"
#include "settings/ini.h"
#include "tools/desk/desk.h"

using lines = std::vector<std::string>;

// A file's bytes, all of them.
inline std::string file_content(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A table row's name as a test name: letters and digits, '_' for the rest.
inline std::string row_name(std::string name)
{
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

inline std::filesystem::path make_test_folder()
{
    std::random_device rd;
    for (;;) {
        auto p = std::filesystem::temp_directory_path() /
                 ("tunecrier-test-" + std::to_string(rd() % 1000000000u));
        std::error_code ec;
        if (std::filesystem::create_directory(p, ec))
            return p;
    }
}

struct module_fixture : ::testing::Test {
    std::filesystem::path folder;
    std::string docroot;

    void SetUp() override
    {
        reset_module_state();
        standin_reset();
        desk_close_all();
        folder = make_test_folder();
        docroot = folder.string();
        standin_set_docroot(docroot.c_str());
    }

    void TearDown() override
    {
        desk_close_all();
        reset_module_state();
        standin_reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // A freshly loaded library and a fresh host, as for a new test, in the
    // same document folder.
    void restart()
    {
        reset_module_state();
        standin_reset();
        standin_set_docroot(docroot.c_str());
    }

    // The host calls since the last clear, as readable lines.
    lines calls() const { return standin_lines(docroot); }
    // The calls so far, forgetting them.
    lines take_calls() const
    {
        lines l = calls();
        standin_clear_calls();
        return l;
    }

    void load(std::int32_t id = 7)
    {
        std::int32_t record[4] = {id, 0, 0, 0};
        on_module(0, record);
    }
    void unload() { on_module(1, nullptr); }
    void enable() { on_module(2, nullptr); }
    void disable() { on_module(3, nullptr); }

    std::int32_t command(std::vector<std::string> words)
    {
        std::vector<char*> argv;
        for (auto& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        return on_command(static_cast<std::int32_t>(words.size()), argv.data());
    }

    std::filesystem::path ini_file() const { return folder / "ROVIriv.ini"; }
    // The settings file as the module names it.
    std::string settings_path() const { return docroot + "\\ROVIriv.ini"; }
    void write_ini(const std::string& content) const
    {
        std::ofstream(ini_file(), std::ios::binary) << content;
    }
    // The settings file's lines, without their line breaks.
    lines ini_lines() const
    {
        std::ifstream in(ini_file(), std::ios::binary);
        lines out;
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            out.push_back(l);
        }
        return out;
    }

    // The six settings keys as the file holds them, each read on its own
    // through the INI layer: "KEY=value", or "KEY absent".
    lines stored_settings() const
    {
        lines out;
        for (const char* key : {"AA", "DescTag", "Say", "DescNone", "SayNone", "WinClass"}) {
            const std::string v = ini_read(settings_path(), "Main", key, "\x01");
            out.push_back(std::string(key) + (v == "\x01" ? " absent" : "=" + v));
        }
        return out;
    }
};

// A settings record in the same form as module_fixture::stored_settings.
inline lines setting_lines(const settings_record& s)
{
    return {std::string("AA=") + (s.auto_enable ? "1" : "0"), "DescTag=" + s.desc_tag,
            "Say=" + s.say, "DescNone=" + s.desc_none, "SayNone=" + s.say_none,
            "WinClass=" + s.win_class};
}
