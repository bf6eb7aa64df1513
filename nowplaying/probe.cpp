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
    const Ch separator_units[] = {' ', '-', ' '};
    const std::basic_string<Ch> ending = std::basic_string<Ch>(separator_units, 3) + std::basic_string<Ch>(name);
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
    if (is_vlc_player_name(caption)) {
        naming.is = caption_naming::idle;
        naming.name = caption;
        return naming;
    }
    constexpr std::u16string_view separator = u" - ";
    std::size_t last = std::u16string_view::npos;
    for (std::size_t at = caption.find(separator); at != std::u16string_view::npos;
         at = caption.find(separator, at + 1)) {
        last = at;
        const std::u16string_view name = caption.substr(at + separator.size());
        if (is_vlc_player_name(name)) {
            naming.is = caption_naming::titled;
            naming.title_units = at;
            naming.name = name;
            return naming;
        }
    }
    if (last != std::u16string_view::npos) {
        naming.is = caption_naming::titled;
        naming.by = caption_naming::unknown_vlc_name;
        naming.title_units = last;
        naming.name = caption.substr(last + separator.size());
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
        // is asked only where they might name the caption.
        if (w.naming.is == caption_naming::unnamed &&
            (w.wide.find(u" - ") != std::u16string::npos || is_vlc_player_name(w.wide))) {
            if (!w.program_read) {
                w.program = window_program(window);
                w.program_read = true;
            }
            if (is_vlc_program(w.program))
                w.naming = name_by_vlc(w.wide);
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

namespace {

// One window that looks like VLC's, as the survey meets it.
struct met {
    window_look look;
    bool vlc = false;          // of VLC's program
    bool other = false;        // of another, known program
    bool qualifies = false;    // the search would take it, were it the first
    bool vlc_title = false;    // qualifies, but its title is one of VLC's own windows'
    bool idle = false;         // qualifies with its caption a name alone
    bool plays = false;        // qualifies with a title
    bool unknown_name = false; // qualifies by its last " - ", under a name the module does not know
    int rank = 4;              // its place in the telling order
    std::u16string name;       // the name its caption ends in, as Unicode
};

struct survey {
    const text* win_class;
    const player_names* names;
    bool romanize;
    search_choice choice;
    std::vector<met> windows;
};

// Whether the caption holds one of the names anywhere: as Unicode for a
// Unicode list, else as the ANSI read gives it.
bool holds_a_name(const std::u16string& wide, const text& ansi, const player_names& names)
{
    if (!names.unicode.empty())
        return any_name_in(names.unicode, [&](std::u16string_view name) {
            return wide.find(name) != std::u16string::npos;
        });
    return any_name_in(names.ansi, [&](std::string_view name) { return find_whole(ansi, name) != text::npos; });
}

bool survey_window(window_handle window, void* context)
{
    auto* s = static_cast<survey*>(context);
    player_window w = judge_window(window, *s->win_class, *s->names, reading::survey);
    const bool named = holds_a_name(w.wide, w.caption, *s->names);
    const caption_naming by_vlc = name_by_vlc(w.wide);
    const bool names_vlc = by_vlc.is != caption_naming::unnamed && by_vlc.by == caption_naming::vlc_name;
    const bool says_vlc = find_whole(w.caption, "VLC") != text::npos;
    if (!w.class_ok && !named && !names_vlc && !says_vlc)
        return true;
    s->choice.offer(w);  // the choice the search makes, over the same windows
    met m;
    const text program = w.program_read ? w.program : window_program(window);
    m.look = {window, program, text(window_class(window).view()), {}, window_look::not_main_window, {}, {}, {}};
    m.vlc = is_vlc_program(m.look.program);
    m.other = !m.look.program.empty() && !m.vlc;
    m.qualifies = w.qualifies();
    m.name = w.naming.name;
    m.unknown_name = w.naming.by == caption_naming::unknown_vlc_name;
    if (m.qualifies) {
        m.idle = w.naming.is == caption_naming::idle;
        m.vlc_title = w.vlc_title;
        const std::optional<text> title = player_title(w, s->romanize);
        m.plays = title && !title->empty();
        if (m.plays)
            m.look.title = w.wide.substr(0, w.naming.title_units);
    } else if (m.other) {
        m.look.why = window_look::not_vlc;
    } else if (w.owned) {
        m.look.why = window_look::vlc_window;  // a dialog over its main window, whatever its class
    } else if (m.vlc) {
        // VLC's main window classes qualify in VLC's program: a window of
        // another class is none of its main windows; one of such a class
        // has no " - " and no name the module knows, and nothing plays in it.
        m.look.why = !w.class_ok || is_vlc_window_title(w.wide) ? window_look::vlc_window : window_look::vlc_untitled;
    } else if (!w.class_ok) {
        // Its program cannot be known, so its class must be in WinClass.
        // The zip's WinClass would find it where the release's classes
        // take it and the player's names name its caption; else its caption
        // names no player, or its class is none of VLC's main windows.
        const bool vlc_class = class_matches(vlc_window_classes, m.look.window_class);
        m.look.why = !vlc_class ? window_look::not_main_window
                     : name_in_caption(w.wide, w.caption, *s->names).is != caption_naming::unnamed
                         ? window_look::class_in_the_zips
                     : named ? window_look::no_ending
                             : window_look::no_name;
    } else {
        m.look.why = named ? window_look::no_ending : window_look::no_name;
    }
    m.rank = m.vlc ? 2 : (named || names_vlc || says_vlc) ? 3 : 4;
    m.look.caption = std::move(w.wide);
    s->windows.push_back(std::move(m));
    return true;
}

// The verdicts that depend on the other windows: the one the search finds
// (the survey's search_choice), and what the others are beside it.
void give_verdicts(survey& s, const text& win_class)
{
    const window_handle found_window = s.choice.found();
    met* found = nullptr;
    for (met& m : s.windows)
        if (m.look.window == found_window && found_window != 0)
            found = &m;
    for (met& m : s.windows) {
        if (!m.qualifies || &m == found)
            continue;
        if (m.other)
            m.look.why = window_look::not_vlc;
        else if (m.vlc_title)
            m.look.why = window_look::vlc_window;
        else if (m.plays) {
            m.look.why = window_look::behind_plays;
            m.rank = 1;
        } else
            m.look.why = window_look::behind_idle;
    }
    if (!found)
        return;
    found->rank = 0;
    window_look& look = found->look;
    if (found->other) {
        // Another program's window: what let it in is a name that is not
        // VLC's, or else its class, as VLC's name is genuine.
        if (!is_vlc_player_name(found->name)) {
            look.why = window_look::other_by_name;
            look.let_in = to_ansi_text(found->name);
        } else {
            look.why = window_look::other_by_class;
            look.let_in = text(matching_alternative(win_class, look.window_class));
        }
    } else if (found->plays) {
        look.why = found->unknown_name ? window_look::plays_unknown_name : window_look::plays;
        if (found->unknown_name)
            look.name = to_ansi_text(found->name);
    } else if (!found->idle) {
        look.why = window_look::empty_title;
    } else {
        const bool vlc_behind_plays = std::any_of(s.windows.begin(), s.windows.end(), [](const met& m) {
            return m.look.why == window_look::behind_plays;
        });
        look.why = vlc_behind_plays ? window_look::idle_above_playing : window_look::nothing_plays;
    }
}

}  // namespace

player_survey survey_player_windows(const text& win_class, const player_names& names, bool romanize,
                                    std::size_t most)
{
    survey s{&win_class, &names, romanize, {}, {}};
    enumerate_windows(survey_window, &s);
    give_verdicts(s, win_class);
    player_survey result;
    result.romanize = romanize;
    for (int rank = 0; rank <= 4; ++rank)
        for (met& m : s.windows)
            if (m.rank == rank && result.shown.size() < most)
                result.shown.push_back(std::move(m.look));
    result.more = s.windows.size() - result.shown.size();
    return result;
}
