// Our INI text core against the profile functions of Wine, which the
// Windows targets run on, on a corpus of files: the settings table's
// files, the fuzz seeds and the cases in tests/ini_corpus. Key by key for
// reading; byte for byte for writing. Wine differs from Windows in two
// ways, each named where it is met:
// - A UTF-8 byte-order mark: Wine reads the file as UTF-8, Windows as ANSI
//   text whose first line starts with three letters. Wine is then asked
//   for the same file with three plain letters in the mark's place.
// - A write: Wine lays the whole file out again, Windows changes the one
//   line. The bytes are compared on files already in Wine's layout, where
//   the two agree.
#include <windows.h>

#include "settings/ini_text.h"
#include "tests/module_fixture.h"
#include "tests/settings_files.h"
#include "tests/system.h"

namespace {

struct corpus_file {
    std::string name;
    std::string content;
};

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

const std::string utf8_mark = "\xEF\xBB\xBF";
const std::string letters = "BOM";  // three letters with no meaning to an INI file

bool has_utf8_mark(const std::string& content) { return content.rfind(utf8_mark, 0) == 0; }

// The file as Windows sees it, for Wine to read: a UTF-8 mark becomes
// three plain letters of the first line.
std::string as_windows_sees_it(const std::string& content)
{
    return has_utf8_mark(content) ? letters + content.substr(utf8_mark.size()) : content;
}

// And back, after Wine wrote it.
std::string with_the_mark_again(const std::string& original, std::string written)
{
    if (has_utf8_mark(original) && written.rfind(letters, 0) == 0)
        written.replace(0, letters.size(), utf8_mark);
    return written;
}

// Where the compared behaviours part, for the failure message.
std::string named_difference(const std::string& content)
{
    return has_utf8_mark(content) ? " (UTF-8 mark: compared as Windows reads it)" : "";
}

}  // namespace

TEST_F(ini_compare, every_key_reads_as_windows_reads_it)
{
    const std::vector<corpus_file> files = corpus();
    ASSERT_GT(files.size(), 30u);
    for (const corpus_file& f : files) {
        const std::string path = put(as_windows_sees_it(f.content));
        for (const auto& [section, key] : lookups(path)) {
            const std::string ours = ini_lookup(f.content, section, key).value_or("<default>");
            EXPECT_EQ(shown(ours), shown(windows_read(path, section, key, "<default>")))
                << f.name << named_difference(f.content) << ": [" << section << "] " << key;
        }
    }
}

// The writes each file gets, through both.
struct write_case {
    const char* section;
    const char* key;
    std::string value;
};

const write_case write_cases[] = {
    {"Main", "Say", "Caf\xE9 = \"new\""},
    {"Main", "Say", ":np {title} "},
    {"Main", "Say", "  two blanks before"},
    {"Main", "DescNone", ""},
    {"Main", "Added", "v"},
    {"Added", "Say", "s"},
};

std::string describe(const write_case& w)
{
    return std::string(w.key) + "=" + shown(w.value) + " written to [" + w.section + "]";
}

TEST_F(ini_compare, a_write_reads_back_as_windows_own_write)
{
    for (const corpus_file& f : corpus()) {
        for (const write_case& w : write_cases) {
            const std::string theirs = put(as_windows_sees_it(f.content));
            ASSERT_TRUE(WritePrivateProfileStringA(w.section, w.key, w.value.c_str(), theirs.c_str()));
            const std::string ours = put(as_windows_sees_it(ini_rewrite(f.content, w.section, w.key, w.value)));
            for (const auto& [s, key] : lookups(theirs))
                EXPECT_EQ(shown(windows_read(ours, s, key, "<default>")),
                          shown(windows_read(theirs, s, key, "<default>")))
                    << f.name << named_difference(f.content) << ", " << describe(w) << ": [" << s
                    << "] " << key;
        }
    }
}

// Wine's layout of a file: what it writes after any change. A section
// added and taken away again leaves the file's content as it was.
std::string wine_layout(const std::string& path)
{
    WritePrivateProfileStringA("LayoutOnly", "k", "1", path.c_str());
    WritePrivateProfileStringA("LayoutOnly", nullptr, nullptr, path.c_str());
    return file_content(path);
}

TEST_F(ini_compare, a_write_gives_the_bytes_windows_own_write_gives)
{
    int compared = 0;
    for (const corpus_file& f : corpus()) {
        const std::string laid_out = with_the_mark_again(f.content, wine_layout(put(as_windows_sees_it(f.content))));
        for (const write_case& w : write_cases) {
            const std::string theirs = put(as_windows_sees_it(laid_out));
            ASSERT_TRUE(WritePrivateProfileStringA(w.section, w.key, w.value.c_str(), theirs.c_str()));
            EXPECT_EQ(shown(ini_rewrite(laid_out, w.section, w.key, w.value)),
                      shown(with_the_mark_again(f.content, file_content(theirs))))
                << f.name << named_difference(f.content) << " in Wine's layout, " << describe(w);
            ++compared;
        }
    }
    EXPECT_GT(compared, 200);
}
