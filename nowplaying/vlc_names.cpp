#include "nowplaying/vlc_names.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/utf8.h"

namespace {

#include "nowplaying/vlc_tables.inc"

// Whether a table of vlc_tables.inc (its texts one after another in
// UTF-8, sorted by their bytes, and where each ends) holds s.
template <std::size_t N, std::size_t M>
bool in_table(const char (&texts)[N], const std::uint32_t (&ends)[M], std::u16string_view s)
{
    const auto entry = [&](std::size_t i) {
        const std::uint32_t start = i == 0 ? 0 : ends[i - 1];
        return std::string_view(texts + start, ends[i] - start);
    };
    const std::string key = utf8_of(s);  // in UTF-8, whose byte order is the table's
    std::size_t low = 0, high = M;  // the first entry not less than key is in [low, high]
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (entry(middle) < key)
            low = middle + 1;
        else
            high = middle;
    }
    return low < M && entry(low) == key;
}

}  // namespace

bool is_vlc_player_name(std::u16string_view name)
{
    return in_table(vlc_player_names_text, vlc_player_names_ends, name);
}

std::size_t longest_vlc_player_name()
{
    static const std::size_t longest = [] {
        std::size_t most = 0, start = 0;
        for (const std::uint32_t end : vlc_player_names_ends) {
            most = std::max(most, utf16_of_utf8(std::string_view(vlc_player_names_text + start, end - start)).size());
            start = end;
        }
        return most;
    }();
    return longest;
}

bool is_vlc_window_title(std::u16string_view title)
{
    return in_table(vlc_window_titles_text, vlc_window_titles_ends, title);
}

bool is_vlc_program(std::string_view program)
{
    constexpr std::string_view vlc = "vlc.exe";
    if (program.size() != vlc.size())
        return false;
    for (std::size_t i = 0; i < vlc.size(); ++i) {
        const char c = program[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != vlc[i])
            return false;
    }
    return true;
}
