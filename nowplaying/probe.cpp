#include "nowplaying/probe.h"

#include "nowplaying/romanize.h"

namespace {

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

// Whether the caption holds one of the names: as Unicode for a Unicode
// list, else as the ANSI read gives it.
bool holds_a_name(const std::u16string& wide, const text& ansi, const player_names& names)
{
    if (!names.unicode.empty())
        return any_listed(names.unicode, [&](std::u16string_view name) {
            return wide.find(name) != std::u16string::npos;
        });
    return any_listed(names.ansi, [&](std::string_view name) { return ansi.find(name) != text::npos; });
}

struct search {
    const text* win_class;
    const player_names* names;
    player_window* found;
};

bool visit(window_handle window, void* context)
{
    auto* s = static_cast<search*>(context);
    // The class first: most windows are not the player's, and their
    // captions are then never read.
    if (!class_matches(*s->win_class, window_class(window).view()))
        return true;
    std::u16string wide = window_caption(window);
    text caption = to_ansi_text(wide);
    if (!holds_a_name(wide, caption, *s->names))
        return true;
    s->found->window = window;
    s->found->wide = std::move(wide);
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

player_window find_player_window(const text& win_class, const player_names& names)
{
    player_window found;
    search s{&win_class, &names, &found};
    enumerate_windows(visit, &s);
    return found;
}

namespace {

// The length of the title before " - " and the first listed name that
// ends the caption.
template <class Ch>
std::optional<std::size_t> title_length(std::basic_string_view<Ch> caption, std::basic_string_view<Ch> names)
{
    const Ch separator_units[] = {' ', '-', ' '};
    const std::basic_string_view<Ch> sep(separator_units, 3);
    std::optional<std::size_t> length;
    any_listed_in(names, [&](std::basic_string_view<Ch> name) {
        const std::size_t suffix = sep.size() + name.size();
        if (caption.size() < suffix || caption.substr(caption.size() - name.size()) != name ||
            caption.substr(caption.size() - suffix, sep.size()) != sep)
            return false;
        length = caption.size() - suffix;
        return true;
    });
    return length;
}

}  // namespace

std::optional<text> extract_title(std::string_view caption, std::string_view player_names)
{
    const std::optional<std::size_t> length = title_length(caption, player_names);
    if (!length)
        return std::nullopt;
    return text(caption.substr(0, *length));
}

std::optional<std::size_t> extract_title(std::u16string_view caption, std::u16string_view player_names)
{
    return title_length(caption, player_names);
}

std::optional<text> player_title(const player_window& found, const player_names& names, bool romanize_it)
{
    std::optional<text> title;
    if (!names.unicode.empty()) {
        const std::optional<std::size_t> units = extract_title(std::u16string_view(found.wide), names.unicode);
        if (!units)
            return std::nullopt;
        const std::u16string_view wide_title = std::u16string_view(found.wide).substr(0, *units);
        title = romanize_it ? romanize(wide_title) : to_ansi_text(wide_title);
    } else {
        title = extract_title(found.caption, names.ansi);
        if (!title)
            return std::nullopt;
        if (romanize_it) {
            // Both are of one read, so they always agree.
            if (std::optional<text> letters = romanized_title(found.caption, title->size(), found.wide))
                title = std::move(letters);
        }
    }
    // The tag, the line and the check's line each take no more.
    return cut_between_characters(*title, window_text_limit);
}

namespace {

struct survey {
    const text* win_class;
    const player_names* names;
    bool romanize;
    std::vector<window_look> looks;
    std::vector<int> ranks;  // each look's place in the telling order
    bool found = false;      // a window qualified: the search stops there
};

// What a window's caption ends with: after its last " - ", or all of it.
text caption_ending(const text& caption)
{
    const std::size_t at = caption.rfind(" - ");
    return at == text::npos ? caption : caption.substr(at + 3);
}

bool survey_window(window_handle window, void* context)
{
    auto* s = static_cast<survey*>(context);
    const class_name cls = window_class(window);
    std::u16string wide = window_caption(window);
    text caption = to_ansi_text(wide);
    const bool class_ok = class_matches(*s->win_class, cls.view());
    const bool named = holds_a_name(wide, caption, *s->names);
    const bool says_vlc = caption.find("VLC") != text::npos;
    if (!class_ok && !named && !says_vlc)
        return true;
    window_look look{window, window_program(window), text(cls.view()), {}, window_look::wrong_class, {}, {}};
    const bool vlc = is_vlc_program(look.program);
    const bool other_program = !look.program.empty() && !vlc;
    int rank = 4;  // a class that qualifies, and nothing more telling
    if (class_ok && named) {
        const player_window found{window, std::move(wide), caption};
        const std::optional<text> title = player_title(found, *s->names, s->romanize);
        const bool plays = title && !title->empty();
        if (plays)
            look.title = *title;
        if (!s->found) {
            s->found = true;
            look.why = plays ? window_look::plays : window_look::nothing_plays;
            rank = 0;
        } else {
            look.why = plays ? window_look::behind_plays : window_look::behind_idle;
            rank = plays ? 1 : vlc ? 2 : 3;
        }
    } else {
        if (other_program)
            look.why = window_look::not_vlc;
        else if (class_ok)
            look.why = window_look::no_name;
        else
            look.why = window_look::wrong_class;
        if (look.why == window_look::no_name && vlc)
            look.ending = caption_ending(caption);
        rank = vlc ? 2 : (named || says_vlc) ? 3 : 4;
    }
    look.caption = std::move(caption);
    s->looks.push_back(std::move(look));
    s->ranks.push_back(rank);
    return true;
}

}  // namespace

player_survey survey_player_windows(const text& win_class, const player_names& names, bool romanize,
                                    std::size_t most)
{
    survey s{&win_class, &names, romanize, {}, {}};
    enumerate_windows(survey_window, &s);
    player_survey result;
    for (int rank = 0; rank <= 4; ++rank)
        for (std::size_t i = 0; i < s.looks.size(); ++i)
            if (s.ranks[i] == rank && result.shown.size() < most)
                result.shown.push_back(std::move(s.looks[i]));
    result.more = s.looks.size() - result.shown.size();
    return result;
}
