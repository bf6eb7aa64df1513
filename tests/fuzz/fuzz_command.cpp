// on_command with arbitrary word lists and player captions: the result is
// -1 exactly for the module's words, the line sent never holds a control
// byte that came from the title, and @VLC-Check only speaks to the player,
// in lines that start with "[VLC] ", hold at most 254 bytes and no control
// byte. The fuzzer's own list of the words must be the module's: a command
// added to the module fails it until the checks here know it.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "commands/commands.h"
#include "host/furn2_standin_log.h"
#include "module/hooks.h"
#include "nowplaying/desktop_standin.h"

namespace {
std::string folder;
window_handle player = 0;
const std::vector<std::string> words = {"VLC-AUTOENABLE", "VLC", "VLC-RELOAD", "VLC-CHECK"};
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = (std::filesystem::temp_directory_path() / ("fuzz-command-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder);
    standin_set_docroot(folder.c_str());
    std::int32_t record[1] = {1};
    on_module(0, record);
    on_module(2, nullptr);
    player = standin_desktop_open("QWidget", "Song - VLC media player");
    std::vector<std::string> module_words;
    for (const command& c : commands())
        module_words.push_back(c.word);
    if (module_words != words)
        std::abort();  // a command this fuzzer does not check
    return 0;
}

// Input: the caption, then NUL-separated words.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (;;) {
        const auto nul = input.find('\0', at);
        parts.push_back(input.substr(at, nul - at));
        if (nul == std::string::npos)
            break;
        at = nul + 1;
    }
    standin_desktop_retitle(player, parts[0] + " - VLC media player");
    std::vector<char*> argv;
    for (std::size_t i = 1; i < parts.size(); ++i)
        argv.push_back(parts[i].data());
    argv.push_back(nullptr);
    const auto argc = static_cast<std::int32_t>(argv.size() - 1);

    standin_clear_calls();
    const std::int32_t result = on_command(argc, argv.data());

    std::string word = argc > 0 ? parts[1] : std::string("-");
    for (char& c : word)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    bool ours = false;
    for (const std::string& w : words)
        ours = ours || (argc > 0 && word == w);
    if (result != (ours ? -1 : 0))
        std::abort();
    const bool check = argc > 0 && word == "VLC-CHECK";
    for (std::int32_t i = 0; i < standin_call_count(); ++i) {
        standin_call c{};
        standin_get_call(i, &c);
        if (std::string(c.function) == "netoutline" || std::string(c.function) == "desctag_set")
            for (std::int32_t j = 0; j < c.text_size; ++j) {
                const auto b = static_cast<unsigned char>(c.text[j]);
                if ((b >= 0x01 && b <= 0x1F) || b == 0x7F)
                    std::abort();
            }
        if (std::string(c.function) == "netoutline" && c.a != c.text_size)
            std::abort();
        if (check) {
            const std::string line(c.text, static_cast<std::size_t>(c.text_size));
            if (std::string(c.function) != "speak" || line.rfind("[VLC] ", 0) != 0 || line.size() > 254)
                std::abort();  // it only speaks, in the module's own lines
            for (const char ch : line)
                if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
                    std::abort();
        }
    }
    return 0;
}
