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

// Whether the caption ends in " - " and the name, at whole characters of
// an ANSI caption.
bool ends_in(std::u16string_view caption, std::u16string_view ending)
{
    return caption.size() >= ending.size() && caption.substr(caption.size() - ending.size()) == ending;
}

bool ends_in(std::string_view caption, std::string_view ending) { return ends_whole(caption, ending); }

// The length of the title before " - " and the name, when the caption
// ends so.
template <class Ch>
std::optional<std::size_t> title_before(std::basic_string_view<Ch> caption, std::basic_string_view<Ch> name)
{
    const std::basic_string<Ch> ending =
        std::basic_string<Ch>(title_separator.begin(), title_separator.end()) + std::basic_string<Ch>(name);
    if (!ends_in(caption, ending))
        return std::nullopt;
    return caption.size() - ending.size();
}

// How a list of names names a caption of the same kind (ANSI or Unicode):
// the first name, in the list's order, that is the caption or ends it
// after " - ", and the length of the title before it.
template <class Ch>
struct naming_by_list {
    caption_naming::state is = caption_naming::unnamed;
    std::basic_string_view<Ch> name;
    std::size_t title_length = 0;
};

template <class Ch>
naming_by_list<Ch> name_by_list(std::basic_string_view<Ch> caption, std::basic_string_view<Ch> names)
{
    naming_by_list<Ch> n;
    any_name_in(names, [&](std::basic_string_view<Ch> name) {
        if (caption == name) {
            n = {caption_naming::idle, name, 0};
            return true;
        }
        const std::optional<std::size_t> length = title_before(caption, name);
        if (length)
            n = {caption_naming::titled, name, *length};
        return length.has_value();
    });
    return n;
}

// The number of UTF-16 units of the caption whose ANSI read is the first
// ansi_size bytes of it; nothing when no character ends there.
std::optional<std::size_t> units_of_ansi_start(std::u16string_view wide, std::size_t ansi_size)
{
    std::size_t bytes = 0, i = 0;
    bool held = false;
    while (bytes < ansi_size && i < wide.size()) {
        const std::size_t n = character_at(wide, i).units;
        bytes += wide[i] < 0x80 ? 1 : to_ansi(wide.substr(i, n), held).size();
        i += n;
    }
    if (bytes != ansi_size)
        return std::nullopt;
    return i;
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

caption_naming name_in_caption(std::u16string_view caption, std::string_view ansi_caption,
                               const player_names& names)
{
    caption_naming naming;
    if (!names.unicode.empty()) {
        const naming_by_list<char16_t> n = name_by_list(caption, names.unicode);
        naming.is = n.is;
        naming.title_units = n.title_length;
        naming.name = n.name;
        return naming;
    }
    const naming_by_list<char> n = name_by_list(ansi_caption, names.ansi);
    if (n.is == caption_naming::unnamed)
        return naming;
    const std::optional<std::size_t> units = units_of_ansi_start(caption, n.title_length);
    if (!units)
        return naming;  // no character ends there (never: names match at whole characters)
    naming.is = n.is;
    naming.title_units = *units;
    naming.name = to_wide(n.name);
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
        w.class_ok = w.class_by_vlc = is_vlc_program(w.program);
    }
    if (how == reading::search && !w.class_ok)
        return w;
    w.owned = window_is_owned(window);
    if (how == reading::search && w.owned)
        return w;
    w.wide = window_caption(window);
    w.caption = to_ansi_text(w.wide);
    if (w.class_ok && !w.owned) {
        w.naming = name_in_caption(w.wide, w.caption, names);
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

