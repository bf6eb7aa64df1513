// The class pattern against a plain model: a recursive matcher that tries
// every split of the class name at each '*' (remembering what it already
// tried, so a run of stars stays quick), over each '|' alternative with
// the blanks around it dropped.
// Input: the pattern, a 0xFF byte, the class name.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "nowplaying/probe.h"

namespace {

constexpr std::size_t longest = 64;

struct model_alternative {
    std::string_view p, s;
    signed char memo[longest + 1][longest + 1];  // -1: not tried yet

    model_alternative(std::string_view pattern, std::string_view name) : p(pattern), s(name)
    {
        for (auto& row : memo)
            for (auto& m : row)
                m = -1;
    }

    // Whether p from i on matches s from j on.
    bool match(std::size_t i, std::size_t j)
    {
        signed char& m = memo[i][j];
        if (m < 0) {
            if (i == p.size())
                m = j == s.size();
            else if (p[i] == '*')
                m = match(i + 1, j) || (j < s.size() && match(i, j + 1));
            else
                m = j < s.size() && p[i] == s[j] && match(i + 1, j + 1);
        }
        return m;
    }
};

bool model(std::string_view pattern, std::string_view name)
{
    for (;;) {
        const auto bar = pattern.find('|');
        std::string_view alternative = pattern.substr(0, bar);
        while (!alternative.empty() && alternative.front() == ' ')
            alternative.remove_prefix(1);
        while (!alternative.empty() && alternative.back() == ' ')
            alternative.remove_suffix(1);
        if (!alternative.empty() && model_alternative(alternative, name).match(0, 0))
            return true;
        if (bar == std::string_view::npos)
            return false;
        pattern.remove_prefix(bar + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto cut = input.find('\xFF');
    const std::string_view pattern = input.substr(0, cut);
    const std::string_view name = cut == std::string_view::npos ? "" : input.substr(cut + 1);
    if (pattern.size() > longest || name.size() > longest)
        return 0;  // the model's table; the ways to go wrong are short
    if (class_matches(pattern, name) != model(pattern, name))
        std::abort();
    return 0;
}
