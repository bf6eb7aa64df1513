#include "nowplaying/probe.h"

#include <algorithm>

#include "common/code_page.h"
#include "common/utf8.h"
#include "nowplaying/title.h"
#include "nowplaying/vlc_names.h"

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

// The length of the title before " - " and the name, when the caption
// ends so.
std::optional<std::size_t> title_before(std::u16string_view caption, std::u16string_view name)
{
    const std::size_t ending = title_separator.size() + name.size();
    if (caption.size() < ending || caption.substr(caption.size() - name.size()) != name ||
        caption.substr(caption.size() - ending, title_separator.size()) != title_separator)
        return std::nullopt;
    return caption.size() - ending;
}

// The caption's end as the ANSI read gives it: its last characters, as
// many as the longest name and " - " before it can take (a character is a
// byte at the least), each with where it starts in the caption. So an
// ANSI list of names is matched at whole characters of the read, however
// long the caption.
struct ansi_ending {
    std::string bytes;
    std::vector<std::pair<std::size_t, std::size_t>> starts;  // each character's first byte and first unit
    bool whole = false;                                        // the ending is the whole caption
};

ansi_ending ansi_ending_of(std::u16string_view caption, std::size_t characters)
{
    std::size_t from = caption.size();
    for (std::size_t n = 0; n < characters && from > 0; ++n) {
        --from;
        // A surrogate pair is one character, as character_at reads it.
        if (from > 0 && caption[from] >= 0xDC00 && caption[from] <= 0xDFFF && caption[from - 1] >= 0xD800 &&
            caption[from - 1] <= 0xDBFF)
            --from;
    }
    ansi_ending e;
    e.whole = from == 0;
    for_each_ansi_character(caption.substr(from),
                            [&](std::size_t at, utf16_character, std::string_view bytes, bool) {
                                e.starts.emplace_back(e.bytes.size(), from + at);
                                e.bytes += bytes;
                                return true;
                            });
    return e;
}

}  // namespace

bool class_matches(std::string_view pattern, std::string_view window_class)
{
    return any_listed(pattern, [&](std::string_view alternative) {
        return alternative_matches(alternative, window_class);
    });
}

std::string_view matching_alternative(std::string_view pattern, std::string_view window_class)
{
    std::string_view found;
    any_listed(pattern, [&](std::string_view alternative) {
        if (!alternative_matches(alternative, window_class))
            return false;
        found = alternative;
        return true;
    });
    return found;
}

caption_naming name_in_caption(std::u16string_view caption, const player_names& names)
{
    caption_naming naming;
    if (!names.unicode.empty()) {
        any_name_in(names.unicode, [&](std::u16string_view name) {
            if (caption == name) {
                naming.is = caption_naming::idle;
            } else if (const std::optional<std::size_t> units = title_before(caption, name)) {
                naming.is = caption_naming::titled;
                naming.title_units = *units;
            } else {
                return false;
            }
            naming.name = name;
            return true;
        });
        return naming;
    }
    std::size_t longest = 0;
    any_name_in(names.ansi, [&](std::string_view name) {
        longest = std::max(longest, name.size());
        return false;
    });
    const ansi_ending end = ansi_ending_of(caption, longest + title_separator.size());
    any_name_in(names.ansi, [&](std::string_view name) {
        const std::string ending = std::string(title_separator.begin(), title_separator.end()) + std::string(name);
        if (end.whole && end.bytes == name) {
            naming.is = caption_naming::idle;
        } else if (end.bytes.size() >= ending.size() &&
                   std::string_view(end.bytes).substr(end.bytes.size() - ending.size()) == ending) {
            // The ending starts at a character of the read, or it does not
            // end the caption.
            const std::size_t at = end.bytes.size() - ending.size();
            const auto start = std::lower_bound(end.starts.begin(), end.starts.end(), std::make_pair(at, std::size_t(0)));
            if (start == end.starts.end() || start->first != at)
                return false;
            naming.is = caption_naming::titled;
            naming.title_units = start->second;
        } else {
            return false;
        }
        naming.name = to_wide(name);
        return true;
    });
    return naming;
}

caption_naming name_by_vlc(std::u16string_view caption)
{
    caption_naming naming;
    naming.by = caption_naming::vlc_name;
    const std::size_t longest = longest_vlc_player_name();
    if (caption.size() <= longest && is_vlc_player_name(caption)) {
        naming.is = caption_naming::idle;
        naming.name = caption;
        return naming;
    }
    // No name of VLC's is longer than the longest: only the caption's last
    // units can hold " - " and one, however long the caption.
    const std::size_t reach = longest + title_separator.size();
    const std::size_t from = caption.size() > reach ? caption.size() - reach : 0;
    for (std::size_t at = caption.find(title_separator, from); at != std::u16string_view::npos;
         at = caption.find(title_separator, at + 1)) {
        const std::u16string_view name = caption.substr(at + title_separator.size());
        if (is_vlc_player_name(name)) {
            naming.is = caption_naming::titled;
            naming.title_units = at;
            naming.name = name;
            return naming;
        }
    }
    return naming;
}

caption_naming name_by_vlc_program(std::u16string_view caption)
{
    caption_naming naming = name_by_vlc(caption);
    // A caption that filled the read lost its end, and VLC's name with it.
    if (naming.is != caption_naming::unnamed || caption.size() >= caption_read_limit)
        return naming;
    const std::size_t last = caption.rfind(title_separator);
    if (last != std::u16string_view::npos) {
        naming.is = caption_naming::titled;
        naming.by = caption_naming::unknown_vlc_name;
        naming.title_units = last;
        naming.name = caption.substr(last + title_separator.size());
    }
    return naming;
}

player_window judge_window(window_handle window, const text& win_class, const player_names& names, reading how)
{
    player_window w;
    w.window = window;
    // The class first: most windows are not the player's, and their
    // captions are then never read. VLC's main window classes let in a
    // window of VLC's program whatever WinClass says: its program is asked
    // only for a window of such a class that WinClass does not let in.
    const class_name cls = window_class(window);
    w.class_ok = class_matches(win_class, cls.view());
    if (!w.class_ok && class_matches(vlc_window_classes, cls.view())) {
        w.program = window_program(window);
        w.program_read = true;
        w.class_ok = is_vlc_program(w.program);
    }
    if (how == reading::search && !w.class_ok)
        return w;
    w.owned = window_is_owned(window);
    if (how == reading::search && w.owned)
        return w;
    w.wide = window_caption(window);
    if (how == reading::survey) {
        w.caption = to_ansi_text(w.wide);
        w.window_class = text(cls.view());
    }
    if (w.class_ok && !w.owned) {
        w.naming = name_in_caption(w.wide, names);
        // VLC's own names apply to a window of VLC's program: its program
        // is asked only where they name the caption.
        if (w.naming.is == caption_naming::unnamed) {
            caption_naming by_vlc = name_by_vlc_program(w.wide);
            if (by_vlc.is != caption_naming::unnamed) {
                if (!w.program_read) {
                    w.program = window_program(window);
                    w.program_read = true;
                }
                if (is_vlc_program(w.program))
                    w.naming = std::move(by_vlc);
            }
        }
        w.vlc_title = w.naming.is == caption_naming::titled &&
                      is_vlc_window_title(std::u16string_view(w.wide).substr(0, w.naming.title_units));
    }
    return w;
}

search_choice::outcome search_choice::offer(const player_window& w)
{
    if (taken_window || !w.qualifies())
        return not_taken;
    if (w.vlc_title) {
        if (passed_over_window)
            return not_taken;
        passed_over_window = w.window;
        return passed_over;
    }
    taken_window = w.window;
    return taken;
}

namespace {

struct search {
    const text* win_class;
    const player_names* names;
    search_choice choice;
    player_window taken, passed_over;
};

bool visit(window_handle window, void* context)
{
    auto* s = static_cast<search*>(context);
    player_window w = judge_window(window, *s->win_class, *s->names, reading::search);
    switch (s->choice.offer(w)) {
    case search_choice::taken:
        s->taken = std::move(w);
        return false;
    case search_choice::passed_over:
        s->passed_over = std::move(w);
        return true;
    case search_choice::not_taken:
        break;
    }
    return true;
}

}  // namespace

player_window find_player_window(const text& win_class, const player_names& names)
{
    search s{&win_class, &names, {}, {}, {}};
    enumerate_windows(visit, &s);
    return s.choice.taken_window ? std::move(s.taken) : std::move(s.passed_over);
}

std::optional<text> player_title(const player_window& found, bool romanize_it)
{
    if (found.naming.is != caption_naming::titled)
        return std::nullopt;
    return title_text(std::u16string_view(found.wide).substr(0, found.naming.title_units), romanize_it);
}

