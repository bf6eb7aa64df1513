// The players' guide (packaging/README.txt) says what the module does: its
// commands are the module's and the module answers each, its settings are
// the module's keys with the defaults the module reads from a file
// without them, and its names of VLC and its counts are those of VLC's
// names table.
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "commands/commands.h"
#include "tests/module_fixture.h"
#include "tests/system.h"

namespace {

// The guide's lines, without its byte-order mark and line ends.
lines guide_lines()
{
    std::string text = file_content(program_folder() + "guide/README.txt");
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    lines out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        out.push_back(l);
    }
    return out;
}

// The lines of the section whose heading starts with `heading`.
lines section(const lines& guide, const std::string& heading)
{
    lines out;
    bool in = false;
    for (std::size_t i = 0; i < guide.size(); ++i) {
        if (i + 1 < guide.size() && !guide[i + 1].empty() && guide[i + 1].find_first_not_of('-') == std::string::npos)
            in = guide[i].rfind(heading, 0) == 0;
        else if (in)
            out.push_back(guide[i]);
    }
    return out;
}

// VLC's names table: a row for each name of each language, with the VLC 3
// releases that use it and whether a code page holds it.
struct name_row {
    std::string language, name, releases;
    bool in_a_code_page;
};

std::vector<name_row> names_table()
{
    std::ifstream in(program_folder() + "guide/vlc-player-names.tsv", std::ios::binary);
    std::vector<name_row> rows;
    for (std::string l; std::getline(in, l);) {
        if (l.empty() || l[0] == '#' || l.rfind("language\t", 0) == 0)
            continue;
        const auto a = l.find('\t'), b = l.find('\t', a + 1), c = l.find('\t', b + 1);
        rows.push_back({l.substr(0, a), l.substr(a + 1, b - a - 1), l.substr(b + 1, c - b - 1), l.substr(c + 1) != "-"});
    }
    return rows;
}

}  // namespace

using guide = module_fixture;

TEST_F(guide, names_the_modules_commands_and_the_module_answers_each)
{
    const lines g = guide_lines();
    std::set<std::string> listed;
    const std::regex command_line("^    (@[A-Za-z-]+) .*");
    for (const std::string& l : section(g, "4. Commands")) {
        std::smatch m;
        if (std::regex_match(l, m, command_line))
            listed.insert(m[1]);
    }
    // The same commands as the module's own table, letter case aside.
    auto upper = [](std::string w) {
        for (char& c : w)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return w;
    };
    std::set<std::string> listed_upper, module_words;
    for (const std::string& l : listed)
        listed_upper.insert(upper(l));
    for (const ::command& c : commands())
        module_words.insert("@" + std::string(c.word));
    EXPECT_EQ(listed_upper, module_words);
    EXPECT_EQ(listed, (std::set<std::string>{"@vlc", "@VLC-AutoEnable", "@VLC-Reload", "@VLC-Check"}));

    // Every command the guide mentions anywhere is one the module answers.
    std::set<std::string> mentioned;
    const std::regex mention("(?:^|[^A-Za-z0-9])@([A-Za-z][A-Za-z-]*[A-Za-z])");  // not ca@valencia
    for (const std::string& l : g)
        for (std::sregex_iterator it(l.begin(), l.end(), mention), end; it != end; ++it)
            mentioned.insert((*it)[1]);
    load();
    for (const std::string& word : mentioned) {
        SCOPED_TRACE("@" + word);
        EXPECT_EQ(command({word}), -1);
    }
    EXPECT_GE(mentioned.size(), 4u);
}

TEST_F(guide, gives_each_key_with_the_default_the_module_reads)
{
    std::map<std::string, std::string> defaults;
    std::string key;
    const std::regex key_line("^    ([A-Za-z]+) {2,}.*"), default_line("^ {16}Default: (.*)$");
    for (const std::string& l : section(guide_lines(), "5. Settings")) {
        std::smatch m;
        if (std::regex_match(l, m, key_line))
            key = m[1];
        else if (std::regex_match(l, m, default_line) && !key.empty())
            defaults[key] = m[1];
    }
    // Every key of the module's own table, and only those.
    std::set<std::string> guide_keys, module_keys;
    for (const auto& [k, v] : defaults)
        guide_keys.insert(k);
    for (const setting_key& k : settings_keys())
        module_keys.insert(k.key);
    EXPECT_EQ(guide_keys, module_keys);

    load();  // no settings file: every key at the module's default
    const settings_record& s = module_state.settings;
    EXPECT_EQ(defaults, (std::map<std::string, std::string>{
                            {"AA", s.auto_enable ? "1" : "0"},
                            {"DescTag", s.desc_tag},
                            {"Say", s.say},
                            {"DescNone", s.desc_none},
                            {"SayNone", s.say_none},
                            {"WinClass", s.win_class},
                            {"PlayerName", s.player_name},
                            {"Romanize", s.romanize ? "1" : "0"},
                        }));
    EXPECT_EQ(defaults.at("AA"), "0");
    EXPECT_EQ(defaults.at("Romanize"), "1");
}

TEST_F(guide, gives_every_name_of_every_language_as_the_names_table_has_it)
{
    // VLC's names table, row by row: (language, releases, name).
    std::set<std::tuple<std::string, std::string, std::string>> table;
    std::set<std::string> languages;
    for (const name_row& r : names_table()) {
        table.insert({r.language, r.releases, r.name});
        languages.insert(r.language);
    }
    ASSERT_EQ(languages.size(), 107u) << "VLC's languages";

    // The guide's table: "Language (code)", the releases ("every", "3.0.21",
    // "3.0.23", "3.0.23 on", "3.0.24"), and the name, in double quotes
    // where it ends in a blank.
    const std::map<std::string, std::string> releases = {
        {"every", "3.0.21 3.0.23 3.0.24"}, {"3.0.21", "3.0.21"}, {"3.0.23", "3.0.23"},
        {"3.0.23 on", "3.0.23 3.0.24"}, {"3.0.24", "3.0.24"}};
    const std::regex row("^    .* \\(([a-zA-Z_@]+)\\) +(every|3\\.0\\.21|3\\.0\\.23 on|3\\.0\\.23|3\\.0\\.24) +(.*)$");
    std::set<std::tuple<std::string, std::string, std::string>> listed;
    for (const std::string& l : section(guide_lines(), "5. Settings")) {
        std::smatch m;
        if (!std::regex_match(l, m, row))
            continue;
        std::string name = m[3];
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        EXPECT_TRUE(listed.insert({m[1], releases.at(m[2]), name}).second) << "twice: " << l;
    }
    for (const auto& r : table)
        EXPECT_TRUE(listed.count(r)) << "not in the guide: " << std::get<0>(r) << " (" << std::get<1>(r) << "): "
                                     << std::get<2>(r);
    for (const auto& r : listed)
        EXPECT_TRUE(table.count(r)) << "not VLC's: " << std::get<0>(r) << " (" << std::get<1>(r) << "): "
                                    << std::get<2>(r);
    std::string all;
    for (const std::string& l : guide_lines())
        all += l + " ";
    EXPECT_NE(all.find("each of the " + std::to_string(languages.size()) + " languages VLC speaks"), std::string::npos);
}

TEST_F(guide, gives_safe_advice_for_each_reason_vlc_check_can_give)
{
    // Each reason the module gives has a bullet of its own in "6. Nothing
    // playing?", and the advice to add a name to PlayerName is given only
    // for a window whose program Windows does not name: the module knows
    // every name of VLC's own program.
    const lines advice = section(guide_lines(), "6. Nothing playing?");
    std::map<std::string, std::string> bullets;  // the quoted reason, and the bullet's whole text
    std::string* open = nullptr;
    for (const std::string& l : advice) {
        if (l.rfind(" - \"", 0) == 0) {
            const std::size_t end = l.find_first_of(":,\"", 4);
            open = &bullets[l.substr(4, end == std::string::npos ? std::string::npos : end - 4)];
            *open = l;
        } else if (open && l.rfind("   ", 0) == 0) {
            *open += " " + l.substr(3);
        } else {
            open = nullptr;
        }
    }
    for (const char* reason : check_reasons()) {
        SCOPED_TRACE(reason);
        std::string quoted(reason);
        quoted = quoted.substr(0, quoted.find_first_of(":,\""));
        const auto b = bullets.find(quoted);
        ASSERT_NE(b, bullets.end()) << "no advice in the guide";
        const bool adds_a_name = b->second.find("add") != std::string::npos &&
                                 b->second.find("PlayerName") != std::string::npos &&
                                 b->second.find("add nothing") == std::string::npos &&
                                 b->second.find("never add") == std::string::npos;
        if (adds_a_name) {
            EXPECT_NE(b->second.find("only when the line names no program"), std::string::npos) << b->second;
        }
    }
    EXPECT_NE(bullets["Not VLC's window"].find("never add its"), std::string::npos);
    for (const auto& [reason, text] : bullets)
        EXPECT_EQ(text.find("host"), std::string::npos) << "the guide says client: " << text;
}
