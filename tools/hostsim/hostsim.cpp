// hostsim: the stand-in host as a program. It loads the module, keeps a
// document folder, plays a script of host events and chat lines, and
// prints every call the module makes to the host as one readable line.
//
//   hostsim                      plays the built-in default scenario
//   hostsim SCRIPT | -           plays a script file, or standard input
//   hostsim --check SCRIPT...    plays each script and compares the output
//                                with SCRIPT's .expected file beside it
//   hostsim --help               the options and the script lines
//   options: --docroot DIR (default: a fresh temporary folder),
//            --module PATH (Windows: the DLL to load),
//            --settings FILE (copied into the document folder as ROVIriv.ini)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/furn2_standin_log.h"
#include "settings/ini.h"
#include "tools/desk/desk.h"
#include "tools/hostsim/module_hooks.h"
#include "tools/unescape.h"

namespace fs = std::filesystem;

namespace {

const char* const default_scenario = R"(# The whole module at work, as the host drives it.
load 7
about
ini
enable
player Song - VLC media player
tick 3000
tick 2999
tick 1
@vlc
player Another Song - VLC media player
@vlc
close
tick 6000
@vlc
@VLC-AutoEnable
edit DescTag=<{title}>
@vlc-reload
player Back Again - VLC media player
tick 6000
@hello
disable
tick 6000
unload
ini
)";

struct session {
    module_hooks hooks;
    std::string docroot;
    desk_window player = 0;
    std::string player_class = "QWidget";
    std::string player_caption;
    std::vector<std::string> out;
    bool echo = true;
};

void emit(session& s, const std::string& line)
{
    s.out.push_back(line);
    if (s.echo)
        std::cout << line << '\n';
}

// The calls the module made since the last look, one line each.
void flush_calls(session& s)
{
    for (const std::string& l : standin_lines(s.docroot))
        emit(s, "  " + l);
    standin_clear_calls();
}

std::vector<std::string> split_words(const std::string& s)
{
    std::vector<std::string> words;
    std::istringstream in(s);
    for (std::string w; in >> w;)
        words.push_back(unescape(w));
    return words;
}

std::string ini_file(const session& s) { return (fs::path(s.docroot) / "ROVIriv.ini").string(); }

// One line of a Unicode (UTF-16LE) file as hostsim prints it: ASCII
// escaped as any text, every other letter as \uXXXX.
std::string shown_utf16le(std::u16string_view line)
{
    std::string out;
    for (const char16_t unit : line) {
        if (unit < 0x80) {
            const char c = static_cast<char>(unit);
            out += standin_escape(&c, 1);
        } else {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04X", static_cast<unsigned>(unit));
            out += u;
        }
    }
    return out;
}

void show_ini(session& s)
{
    std::ifstream in(ini_file(s), std::ios::binary);
    if (!in) {
        emit(s, "  (no settings file)");
        return;
    }
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (content.rfind("\xFF\xFE", 0) == 0) {
        emit(s, "  (Unicode, UTF-16LE)");
        std::u16string units;
        for (std::size_t i = 2; i + 1 < content.size(); i += 2)
            units += static_cast<char16_t>(static_cast<unsigned char>(content[i]) |
                                           static_cast<unsigned char>(content[i + 1]) << 8);
        for (std::size_t at = 0; at < units.size();) {
            std::size_t end = units.find(u'\n', at);
            if (end == std::u16string::npos)
                end = units.size();
            std::u16string_view line(units.data() + at, end - at);
            if (!line.empty() && line.back() == u'\r')
                line.remove_suffix(1);
            emit(s, "  | " + shown_utf16le(line));
            at = end + 1;
        }
        return;
    }
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        emit(s, "  | " + standin_escape(line.data(), line.size()));
    }
}

// The player's window shows its caption as VLC does, set as Unicode: a
// script's text is UTF-8, so "player Москва - VLC media player" plays a
// Russian title whatever the ANSI code page.
void open_player(session& s)
{
    if (s.player)
        desk_close(s.player);
    s.player = desk_open_player(s.player_class, "");
    if (!s.player)
        emit(s, "  (cannot start the player; vlc.exe belongs beside hostsim)");
    else
        desk_retitle_wide(s.player, s.player_caption);
}

// A host notification; nothing when the module lacks the hook.
bool notify(session& s, std::int32_t code, void* data = nullptr)
{
    if (s.hooks.on_module)
        s.hooks.on_module(code, data);
    return true;
}

bool play_load(session& s, const std::string& rest)
{
    const std::vector<std::string> args = split_words(rest);
    std::int32_t record[4] = {args.empty() ? 1 : std::atoi(args[0].c_str()), 0, 0, 0};
    return notify(s, 0, record);
}

bool play_tick(session& s, const std::string& rest)
{
    const std::vector<std::string> args = split_words(rest);
    if (args.empty())
        return false;
    const auto value = static_cast<std::int32_t>(std::strtoll(args[0].c_str(), nullptr, 10));
    const std::int32_t event = args.size() > 1 ? std::atoi(args[1].c_str()) : 6;
    s.hooks.on_client(event, value);
    return true;
}

bool play_player(session& s, const std::string& rest)
{
    s.player_caption = unescape(rest);
    if (s.player)
        desk_retitle_wide(s.player, s.player_caption);
    else
        open_player(s);
    return true;
}

bool play_player_class(session& s, const std::string& rest)
{
    const std::vector<std::string> args = split_words(rest);
    if (args.empty())
        return false;
    s.player_class = args[0];
    if (s.player)
        open_player(s);
    return true;
}

bool play_close(session& s, const std::string&)
{
    if (s.player)
        desk_close(s.player);
    s.player = 0;
    return true;
}

bool play_edit(session& s, const std::string& rest)
{
    const auto eq = rest.find('=');
    if (eq == std::string::npos)
        return false;
    const std::string key = rest.substr(0, eq);
    if (!ini_write(s.docroot + "\\ROVIriv.ini", "Main", key.c_str(), unescape(rest.substr(eq + 1))))
        emit(s, "  (cannot write the settings file)");
    return true;
}

// A script line's first word, what follows it, what it plays (for
// --help) and how; the play is false when the rest of the line is not
// what the verb takes.
struct verb {
    const char* name;
    const char* arguments;
    const char* meaning;
    bool (*play)(session& s, const std::string& rest);
};

const verb verbs[] = {
    {"load", "[ID]", "loads the module (module id, default 1); it reads its settings", play_load},
    {"unload", "", "the host's unload notification: the module saves its settings",
     [](session& s, const std::string&) { return notify(s, 1); }},
    {"enable", "", "the host enables the module", [](session& s, const std::string&) { return notify(s, 2); }},
    {"disable", "", "the host disables the module", [](session& s, const std::string&) { return notify(s, 3); }},
    {"about", "", "the host asks for the about text", [](session& s, const std::string&) { return notify(s, 4); }},
    {"tick", "VALUE [EVENT]", "a client event, by default the tick (6)", play_tick},
    {"player", "CAPTION", "opens the player's window, or gives it a new caption (UTF-8, set as Unicode)",
     play_player},
    {"player-class", "NAME", "the class of the player's window (default QWidget)", play_player_class},
    {"close", "", "closes the player's window", play_close},
    {"edit", "KEY=VALUE", "changes one key of the settings file, as a player editing it would", play_edit},
    {"ini", "", "prints the settings file", [](session& s, const std::string&) { show_ini(s); return true; }},
    {"code-page", "", "prints the ANSI code page the module's texts are in",
     [](session& s, const std::string&) {
         emit(s, "  code page " + std::to_string(ansi_code_page()));
         return true;
     }},
};

const char* const usage =
    "usage: hostsim [--docroot DIR] [--module PATH] [--settings FILE] [SCRIPT | - | --check SCRIPT...]\n";

void print_help(std::ostream& out)
{
    out << usage
              << "\nPlays a script of host events against the module and prints every call the\n"
                 "module makes to the host, one line each. Without a script it plays the\n"
                 "default scenario; \"-\" reads the script from standard input.\n\n"
                 "  --docroot DIR    the module's document folder (default: a fresh temporary one)\n"
                 "  --module PATH    the module's DLL (Windows; default: Tunecrier.dll beside hostsim)\n"
                 "  --settings FILE  copied into the document folder as ROVIriv.ini first\n"
                 "  --check SCRIPT...  plays each script and compares it with SCRIPT's .expected\n\n"
                 "Script lines ('#' starts a comment):\n";
    for (const verb& v : verbs) {
        std::string head = std::string(v.name) + (*v.arguments ? " " : "") + v.arguments;
        head.resize(std::max<std::size_t>(head.size(), 22), ' ');
        out << "  " << head << " " << v.meaning << '\n';
    }
    out << "  @WORD [WORDS...]       a chat command: the module gets the words without the '@'\n"
                 "Texts in player, edit and @ lines may hold \\r, \\n, \\t, \\\\ and \\xHH (a byte).\n"
                 "A player line's caption is UTF-8, set as Unicode as VLC sets its caption, so\n"
                 "'player \u041c\u043e\u0441\u043a\u0432\u0430 - VLC media player' plays a Russian title on any code page;\n"
                 "edit and @ lines hand their bytes over as they stand, as the ANSI text a\n"
                 "player's file and chat would hold.\n";
}

// A chat line: "@word more words" hands the module its words.
void play_command(session& s, const std::string& line)
{
    std::vector<std::string> words = split_words(line.substr(1));
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::int32_t r = s.hooks.on_command(static_cast<std::int32_t>(words.size()), argv.data());
    flush_calls(s);
    emit(s, r ? "  (handled)" : "  (not the module's)");
}

// Plays one script line. false for a line hostsim does not know.
bool play_line(session& s, const std::string& raw)
{
    std::string line = raw;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#')
        return true;
    line = line.substr(first);
    emit(s, "> " + line);
    if (line[0] == '@') {
        play_command(s, line);
        return true;
    }

    const auto space = line.find(' ');
    const std::string name = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    for (const verb& v : verbs) {
        if (name == v.name) {
            if (!v.play(s, rest))
                break;
            flush_calls(s);
            return true;
        }
    }
    emit(s, "  (unknown line)");
    return false;
}

std::string fresh_folder()
{
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path p = fs::temp_directory_path() / ("hostsim-" + std::to_string(rd() % 1000000000u));
        std::error_code ec;
        if (fs::create_directory(p, ec))
            return p.string();
    }
    throw std::runtime_error("cannot make a temporary document folder");
}

// Plays a whole script against a freshly loaded module and closes it all.
bool play(session& s, std::istream& script, const std::string& module_path)
{
    standin_reset();
    standin_set_docroot(s.docroot.c_str());
    std::string error;
    if (!load_module_library(module_path, s.hooks, error)) {
        std::cerr << "hostsim: " << error << '\n';
        return false;
    }
    bool ok = true;
    for (std::string line; std::getline(script, line);)
        ok = play_line(s, line) && ok;
    unload_module_library(s.hooks);
    desk_close_all();
    s.player = 0;
    return ok;
}

std::vector<std::string> read_lines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

// Starts the document folder off with a settings file of the user's.
void seed_settings(const std::string& docroot, const std::string& settings_file)
{
    if (!settings_file.empty())
        fs::copy_file(settings_file, fs::path(docroot) / "ROVIriv.ini",
                      fs::copy_options::overwrite_existing);
}

int check(const std::vector<std::string>& scripts, const std::string& module_path,
          const std::string& settings_file)
{
    int failed = 0;
    for (const std::string& script : scripts) {
        session s;
        s.echo = false;
        s.docroot = fresh_folder();
        seed_settings(s.docroot, settings_file);
        std::ifstream in(script);
        const std::string expected_path = fs::path(script).replace_extension(".expected").string();
        const std::vector<std::string> expected = read_lines(expected_path);
        const bool played = in && play(s, in, module_path);
        std::error_code ec;
        fs::remove_all(s.docroot, ec);
        if (played && s.out == expected && !expected.empty()) {
            std::cout << "ok     " << script << '\n';
            continue;
        }
        ++failed;
        std::cout << "FAILED " << script << (played ? "" : " (did not play)") << '\n';
        const std::size_t n = std::max(s.out.size(), expected.size());
        for (std::size_t i = 0; i < n; ++i) {
            const std::string got = i < s.out.size() ? s.out[i] : "<none>";
            const std::string want = i < expected.size() ? expected[i] : "<none>";
            if (got != want) {
                std::cout << "  line " << i + 1 << "\n    expected: " << want
                          << "\n    actual:   " << got << '\n';
                break;
            }
        }
        std::cout << "  --- actual transcript ---\n";
        for (const std::string& l : s.out)
            std::cout << "  " << l << '\n';
    }
    std::cout << scripts.size() - failed << " passed, " << failed << " failed\n";
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string docroot, module_path, script, settings_file;
    std::vector<std::string> checks;
    bool checking = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            print_help(std::cout);
            return 0;
        }
        const bool takes_a_value = a == "--docroot" || a == "--module" || a == "--settings";
        if (takes_a_value && i + 1 >= argc) {
            std::cerr << "hostsim: " << a << " needs a value\n" << usage;
            return 2;
        }
        if (a == "--docroot") docroot = argv[++i];
        else if (a == "--module") module_path = argv[++i];
        else if (a == "--settings") settings_file = argv[++i];
        else if (a == "--check") checking = true;
        else if (a.size() > 1 && a[0] == '-') {
            // Refused before anything is made: an option is never a script.
            std::cerr << "hostsim: unknown option " << a << "\n\n";
            print_help(std::cerr);
            return 2;
        } else if (checking) checks.push_back(a);
        else if (script.empty()) script = a;
        else {
            std::cerr << usage;
            return 2;
        }
    }
    try {
        if (checking)
            return check(checks, module_path, settings_file);

        // The script first, so that one that cannot be read leaves nothing.
        std::istringstream default_in(default_scenario);
        std::ifstream file_in;
        std::istream* in = &default_in;
        if (script == "-") {
            in = &std::cin;
        } else if (!script.empty()) {
            file_in.open(script);
            if (!file_in) {
                std::cerr << "hostsim: cannot read " << script << '\n';
                return 2;
            }
            in = &file_in;
        }
        if (!docroot.empty() && !fs::is_directory(docroot)) {
            std::cerr << "hostsim: --docroot " << docroot << " is not a folder\n";
            return 2;
        }
        session s;
        const bool own_folder = docroot.empty();
        s.docroot = own_folder ? fresh_folder() : docroot;
        seed_settings(s.docroot, settings_file);
        std::cerr << "hostsim: document folder " << s.docroot << '\n';
        const bool ok = play(s, *in, module_path);
        if (own_folder) {
            std::error_code ec;
            fs::remove_all(s.docroot, ec);
        }
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "hostsim: " << e.what() << '\n';
        return 2;
    }
}
