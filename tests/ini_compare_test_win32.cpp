// Our INI text core against Windows' own profile functions, key by key, on
// a corpus of files: the settings table's files, the fuzz seeds and the
// cases in tests/ini_corpus. Windows is the model, with the exceptions
// written down in the core.
#include <windows.h>

#include "settings/ini_text.h"
#include "tests/module_fixture.h"
#include "tests/settings_files.h"

namespace {

struct corpus_file {
    std::string name;
    std::string content;
};

std::string program_folder()
{
    char exe[MAX_PATH];
    const std::string path(exe, GetModuleFileNameA(nullptr, exe, MAX_PATH));
    return path.substr(0, path.find_last_of("\\/") + 1);
}

std::vector<corpus_file> corpus()
{
    std::vector<corpus_file> files;
    for (const settings_file_row& r : settings_file_rows())
        if (r.file)
            files.push_back({std::string("settings table: ") + r.name, *r.file});
    // Copied beside this program by the build. A fuzz seed's file is what
    // comes before its first 0xFF byte, a first byte 0x01 standing for the
    // UTF-16LE byte-order mark.
    for (const auto& entry : std::filesystem::directory_iterator(program_folder() + "ini_corpus")) {
        std::string content = file_content(entry.path());
        const std::string name = entry.path().filename().string();
        if (name.rfind("fuzz-", 0) == 0) {
            content = content.substr(0, content.find('\xFF'));
            if (!content.empty() && content[0] == '\x01')
                content.replace(0, 1, "\xFF\xFE");
        }
        files.push_back({name, content});
    }
    return files;
}

std::string windows_read(const std::string& path, const std::string& section,
                         const std::string& key, const char* def)
{
    char buffer[ini_value_limit + 1];
    const DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), def, buffer,
                                             sizeof buffer, path.c_str());
    return std::string(buffer, n);
}

// A list of NUL-separated names, as the profile functions enumerate them.
std::vector<std::string> names(const char* list, DWORD size)
{
    std::vector<std::string> out;
    for (DWORD at = 0; at < size && list[at];) {
        out.emplace_back(list + at);
        at += static_cast<DWORD>(out.back().size()) + 1;
    }
    return out;
}

// Every section and key Windows sees in the file, and the settings keys.
std::vector<std::pair<std::string, std::string>> lookups(const std::string& path)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* key : {"AA", "DescTag", "Say", "DescNone", "SayNone", "WinClass", "aa"})
        out.emplace_back("Main", key);
    out.emplace_back("MAIN", "winclass");
    static char list[65536];
    const DWORD n = GetPrivateProfileSectionNamesA(list, sizeof list, path.c_str());
    for (const std::string& section : names(list, n)) {
        static char keys[65536];
        const DWORD k = GetPrivateProfileStringA(section.c_str(), nullptr, "", keys, sizeof keys,
                                                 path.c_str());
        for (const std::string& key : names(keys, k))
            out.emplace_back(section, key);
    }
    return out;
}

struct ini_compare : module_fixture {
    int written = 0;

    // A file of its own for each content, so no cached copy is ever read.
    std::string put(const std::string& content)
    {
        const std::filesystem::path p = folder / ("file" + std::to_string(written++) + ".ini");
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }

    void SetUp() override
    {
        module_fixture::SetUp();
        if (GetACP() != 1252)
            GTEST_SKIP() << "the INI core takes the ANSI code page as 1252; this system's is "
                         << GetACP();
    }
};

std::string shown(const std::string& s) { return standin_escape(s.data(), s.size()); }

// The byte-order mark a file starts with.
std::string mark(const std::string& content)
{
    if (content.rfind("\xEF\xBB\xBF", 0) == 0)
        return "UTF-8";
    if (content.rfind("\xFF\xFE", 0) == 0)
        return "UTF-16LE";
    return "none";
}

}  // namespace

TEST_F(ini_compare, every_key_reads_as_windows_reads_it)
{
    const std::vector<corpus_file> files = corpus();
    ASSERT_GT(files.size(), 30u);
    for (const corpus_file& f : files) {
        const std::string path = put(f.content);
        for (const auto& [section, key] : lookups(path)) {
            const std::string ours = ini_lookup(f.content, section, key).value_or("<default>");
            EXPECT_EQ(shown(ours), shown(windows_read(path, section, key, "<default>")))
                << f.name << ": [" << section << "] " << key;
        }
    }
}

TEST_F(ini_compare, a_write_reads_back_as_windows_own_write)
{
    const std::string value = "Caf\xE9 = \"new\"";
    for (const corpus_file& f : corpus()) {
        for (const char* section : {"Main", "Added"}) {
            const std::string theirs = put(f.content);
            ASSERT_TRUE(WritePrivateProfileStringA(section, "Say", value.c_str(), theirs.c_str()));
            const std::string ours = put(ini_rewrite(f.content, section, "Say", value));
            for (const auto& [s, key] : lookups(theirs))
                EXPECT_EQ(shown(windows_read(ours, s, key, "<default>")),
                          shown(windows_read(theirs, s, key, "<default>")))
                    << f.name << ", Say written to [" << section << "]: [" << s << "] " << key;
            // The file keeps its encoding.
            EXPECT_EQ(mark(file_content(ours)), mark(file_content(theirs))) << f.name;
        }
    }
}
