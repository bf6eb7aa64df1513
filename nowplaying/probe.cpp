#include "nowplaying/probe.h"

#include <algorithm>
#include <cstdint>

#include "common/utf8.h"
#include "nowplaying/romanize.h"

namespace {

#include "nowplaying/vlc_tables.inc"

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

// Whether the caption holds one of the names anywhere: as Unicode for a
// Unicode list, else as the ANSI read gives it.
bool holds_a_name(const std::u16string& wide, const text& ansi, const player_names& names)
{
    if (!names.unicode.empty())
        return any_name_in(names.unicode, [&](std::u16string_view name) {
            return wide.find(name) != std::u16string::npos;
        });
    return any_name_in(names.ansi, [&](std::string_view name) { return ansi.find(name) != text::npos; });
}

// The length of the title before " - " and the name, when the caption
// ends so.
template <class Ch>
std::optional<std::size_t> title_before(std::basic_string_view<Ch> caption, std::basic_string_view<Ch> name)
{
    const Ch separator_units[] = {' ', '-', ' '};
    const std::basic_string_view<Ch> sep(separator_units, 3);
    const std::size_t suffix = sep.size() + name.size();
    if (caption.size() < suffix || caption.substr(caption.size() - name.size()) != name ||
        caption.substr(caption.size() - suffix, sep.size()) != sep)
        return std::nullopt;
    return caption.size() - suffix;
}

// How a caption names the player: by the first name, in the list's
// order, that is the whole caption (an idle player) or ends it after
// " - " (a playing one, whose title comes before).
template <class Ch>
struct naming {
    std::basic_string_view<Ch> name;  // empty: the caption names no player
    bool idle = false;
    std::size_t title_length = 0;
};

template <class Ch>
naming<Ch> caption_naming(std::basic_string_view<Ch> caption, std::basic_string_view<Ch> names)
{
    naming<Ch> n;
    any_name_in(names, [&](std::basic_string_view<Ch> name) {
        if (caption == name) {
            n = {name, true, 0};
            return true;
        }
        const std::optional<std::size_t> length = title_before(caption, name);
        if (length)
            n = {name, false, *length};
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

// A caption matched against the player's names.
struct caption_match {
    bool named = false;  // it is a name, or ends in " - " and one
    bool idle = false;   // it is a name alone
    std::u16string_view title;  // before " - " and the name, in the Unicode caption
    std::u16string name;        // the name, as Unicode
};

caption_match match_caption(const std::u16string& wide, const text& ansi, const player_names& names)
{
    caption_match m;
    if (!names.unicode.empty()) {
        const naming<char16_t> n = caption_naming(std::u16string_view(wide), names.unicode);
        if (n.name.empty())
            return m;
        m = {true, n.idle, std::u16string_view(wide).substr(0, n.title_length), std::u16string(n.name)};
        return m;
    }
    const naming<char> n = caption_naming(std::string_view(ansi), names.ansi);
    if (n.name.empty())
        return m;
    m.named = true;
    m.idle = n.idle;
    m.name = to_wide(n.name);
    if (const std::optional<std::size_t> units = units_of_ansi_start(wide, n.title_length))
        m.title = std::u16string_view(wide).substr(0, *units);
    return m;
}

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

// A window whose class qualifies and that has no owner: how its caption
// names the player.
struct search {
    const text* win_class;
    const player_names* names;
    player_window* found;
    player_window passed_over;  // the first of VLC's own windows met, taken when nothing else qualifies
};

bool visit(window_handle window, void* context)
{
    auto* s = static_cast<search*>(context);
    // The class first: most windows are not the player's, and their
    // captions are then never read.
    if (!class_matches(*s->win_class, window_class(window).view()) || window_is_owned(window))
        return true;
    std::u16string wide = window_caption(window);
    text caption = to_ansi_text(wide);
    const caption_match m = match_caption(wide, caption, *s->names);
    if (!m.named)
        return true;
    if (!m.idle && is_vlc_window_title(m.title)) {
        if (s->passed_over.window == 0)
            s->passed_over = {window, std::move(wide), std::move(caption)};
        return true;
    }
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

bool is_vlc_window_title(std::u16string_view title)
{
    return in_table(vlc_window_titles_text, vlc_window_titles_ends, title);
}

bool is_vlc_player_name(std::u16string_view name)
{
    return in_table(vlc_player_names_text, vlc_player_names_ends, name);
}

player_window find_player_window(const text& win_class, const player_names& names)
{
    player_window found;
    search s{&win_class, &names, &found, {}};
    enumerate_windows(visit, &s);
    if (found.window == 0)
        found = std::move(s.passed_over);
    return found;
}

namespace {

// The length of the title before " - " and the first listed name that
// ends the caption.
template <class Ch>
std::optional<std::size_t> title_length(std::basic_string_view<Ch> caption, std::basic_string_view<Ch> names)
{
    std::optional<std::size_t> length;
    any_name_in(names, [&](std::basic_string_view<Ch> name) {
        length = title_before(caption, name);
        return length.has_value();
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
        const naming<char16_t> n = caption_naming(std::u16string_view(found.wide), names.unicode);
        if (n.name.empty() || n.idle)
            return std::nullopt;
        const std::u16string_view wide_title = std::u16string_view(found.wide).substr(0, n.title_length);
        title = romanize_it ? romanize(wide_title) : to_ansi_text(wide_title);
    } else {
        const naming<char> n = caption_naming(std::string_view(found.caption), names.ansi);
        if (n.name.empty() || n.idle)
            return std::nullopt;
        title = found.caption.substr(0, n.title_length);
        if (romanize_it) {
            // Both are of one read, so they always agree.
            if (std::optional<text> letters = romanized_title(found.caption, title->size(), found.wide))
                title = std::move(letters);
        }
    }
    // The tag, the line and the check's line each take no more.
    return cut_between_characters(*title, text_limit);
}

namespace {

// One window that looks like VLC's, as the survey first meets it.
struct met {
    window_look look;
    bool vlc = false;          // of VLC's program
    bool other = false;        // of another, known program
    bool qualifies = false;    // the search would take it
    bool vlc_title = false;    // qualifies, but its title is one of VLC's own windows'
    bool idle = false;         // qualifies with its caption a name alone
    bool plays = false;        // qualifies with a title
    int rank = 4;              // its place in the telling order
    std::u16string name;       // the name its caption ends in, as Unicode
};

struct survey {
    const text* win_class;
    const player_names* names;
    bool romanize;
    std::vector<met> windows;
};

// What a window's caption ends with: after its last " - ", or all of it.
text caption_ending(const text& caption)
{
    const std::size_t at = caption.rfind(" - ");
    return at == text::npos ? caption : caption.substr(at + 3);
}

std::u16string_view caption_ending(std::u16string_view caption)
{
    const std::size_t at = caption.rfind(u" - ");
    return at == std::u16string_view::npos ? caption : caption.substr(at + 3);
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
    met m;
    m.look = {window, window_program(window), text(cls.view()), {}, window_look::wrong_class, {}, {}, {}};
    m.vlc = is_vlc_program(m.look.program);
    m.other = !m.look.program.empty() && !m.vlc;
    const bool owned = class_ok && window_is_owned(window);
    const caption_match match = class_ok ? match_caption(wide, caption, *s->names) : caption_match{};
    m.qualifies = class_ok && !owned && match.named;
    m.name = match.name;
    if (m.qualifies) {
        m.idle = match.idle;
        m.vlc_title = !match.idle && is_vlc_window_title(match.title);
        const player_window found{window, wide, caption};
        const std::optional<text> title = player_title(found, *s->names, s->romanize);
        m.plays = title && !title->empty();
        if (m.plays)
            m.look.title = *title;
    } else if (m.other) {
        m.look.why = window_look::not_vlc;
    } else if (owned) {
        m.look.why = window_look::vlc_window;  // a dialog over its main window
    } else if (class_ok && named) {
        m.look.why = window_look::no_ending;
    } else if (class_ok) {
        m.look.why = window_look::no_name;
        if (m.vlc) {
            m.look.ending = caption_ending(caption);
            if (!held_whole(caption_ending(std::u16string_view(wide))))
                m.look.why = window_look::name_unshowable;
        }
    }
    m.rank = m.vlc ? 2 : (named || says_vlc) ? 3 : 4;
    m.look.caption = std::move(caption);
    s->windows.push_back(std::move(m));
    return true;
}

// The verdicts that depend on the other windows: which one the search
// takes (the first that qualifies, a title of VLC's own windows only when
// nothing else does), and what the others are beside it.
void judge(survey& s, const text& win_class)
{
    met* found = nullptr;
    for (met& m : s.windows)
        if (m.qualifies && !m.vlc_title && !found)
            found = &m;
    for (met& m : s.windows)
        if (m.qualifies && !found)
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
        look.why = window_look::plays;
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
    survey s{&win_class, &names, romanize, {}};
    enumerate_windows(survey_window, &s);
    judge(s, win_class);
    player_survey result;
    for (int rank = 0; rank <= 4; ++rank)
        for (met& m : s.windows)
            if (m.rank == rank && result.shown.size() < most)
                result.shown.push_back(std::move(m.look));
    result.more = s.windows.size() - result.shown.size();
    return result;
}
