#include "nowplaying/probe.h"

namespace {

constexpr std::string_view separator = " - ";  // between the title and the player's name

// One alternative of a class pattern over the whole class name. The usual
// wildcard walk: on a mismatch, go back to the last '*' and let it take
// one more character. At most pattern length times name length steps.
bool alternative_matches(std::string_view pattern, std::string_view name)
{
    constexpr std::size_t none = std::string_view::npos;
    std::size_t p = 0, n = 0;
    std::size_t star = none, resume = 0;  // the last '*' met, and where its run ends
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != none) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

struct search {
    const text* win_class;
    const text* player_names;
    player_window* found;
};

bool visit(window_handle window, void* context)
{
    auto* s = static_cast<search*>(context);
    // The class first: most windows are not the player's, and they are
    // then never asked for their caption.
    if (!class_matches(*s->win_class, window_class(window).view()))
        return true;
    text caption = window_caption(window);
    const bool named = any_listed(*s->player_names, [&](std::string_view name) {
        return caption.find(name) != text::npos;
    });
    if (!named)
        return true;
    s->found->window = window;
    s->found->caption = std::move(caption);
    return false;
}

}  // namespace

bool class_matches(std::string_view pattern, std::string_view window_class)
{
    return any_listed(pattern, [&](std::string_view alternative) {
        return alternative_matches(alternative, window_class);
    });
}

player_window find_player_window(const text& win_class, const text& player_names)
{
    player_window found;
    search s{&win_class, &player_names, &found};
    enumerate_windows(visit, &s);
    return found;
}

std::optional<text> extract_title(std::string_view caption, std::string_view player_names)
{
    std::optional<text> title;
    any_listed(player_names, [&](std::string_view name) {
        const std::size_t suffix = separator.size() + name.size();
        if (caption.size() < suffix || caption.substr(caption.size() - name.size()) != name ||
            caption.substr(caption.size() - suffix, separator.size()) != separator)
            return false;
        title = text(caption.substr(0, caption.size() - suffix));
        return true;
    });
    return title;
}
