#include "nowplaying/probe.h"

#include "nowplaying/romanize.h"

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

text romanized_found_title(const player_window& found, const text& title)
{
    std::optional<text> letters = romanized_title(found.caption, title.size(), window_caption_wide(found.window));
    return letters ? std::move(*letters) : title;
}

namespace {

struct survey {
    const text* win_class;
    const text* player_names;
    std::size_t most;
    std::vector<window_look>* looks;
    bool found = false;  // a window qualified: the search stops there
};

bool survey_window(window_handle window, void* context)
{
    auto* s = static_cast<survey*>(context);
    const class_name cls = window_class(window);
    text caption = window_caption_unasked(window);
    const bool class_ok = class_matches(*s->win_class, cls.view());
    const bool named = any_listed(*s->player_names, [&](std::string_view name) {
        return caption.find(name) != text::npos;
    });
    if (!class_ok && !named && caption.find("VLC") == text::npos)
        return true;
    window_look look{window, text(cls.view()), std::move(caption), window_look::wrong_class, {}};
    if (class_ok && !named) {
        look.why = window_look::no_name;
    } else if (class_ok && s->found) {
        look.why = window_look::behind;
    } else if (class_ok) {
        s->found = true;
        const std::optional<text> title = extract_title(look.caption, *s->player_names);
        look.why = title && !title->empty() ? window_look::plays : window_look::nothing_plays;
        if (look.why == window_look::plays)
            look.title = *title;
    }
    // Room for the found window stays free until it is seen.
    const bool is_found = look.why == window_look::plays || look.why == window_look::nothing_plays;
    if (s->looks->size() + (s->found || is_found ? 0 : 1) < s->most || is_found)
        s->looks->push_back(std::move(look));
    return !(s->found && s->looks->size() >= s->most);
}

}  // namespace

std::vector<window_look> survey_player_windows(const text& win_class, const text& player_names,
                                               std::size_t most)
{
    std::vector<window_look> looks;
    survey s{&win_class, &player_names, most, &looks};
    enumerate_windows(survey_window, &s);
    return looks;
}
