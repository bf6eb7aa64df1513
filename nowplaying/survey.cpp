#include "nowplaying/survey.h"

#include <algorithm>

#include "common/code_page.h"
#include "nowplaying/title.h"
#include "nowplaying/vlc_names.h"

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

// Whether the caption mentions one of the names, anywhere: as Unicode for
// a Unicode list, else as the ANSI read gives it. (A name names a caption
// only as the whole caption or at its end: name_in_caption.)
bool mentions_a_name(const std::u16string& wide, const text& ansi, const player_names& names)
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
    const bool named = mentions_a_name(w.wide, w.caption, *s->names);
    const bool names_vlc = name_by_vlc(w.wide).is != caption_naming::unnamed;
    const bool says_vlc = find_whole(w.caption, "VLC") != text::npos;
    if (!w.class_ok && !named && !names_vlc && !says_vlc)
        return true;
    s->choice.offer(w);  // the choice the search makes, over the same windows
    met m;
    const text program = w.program_read ? w.program : window_program(window);
    m.look = {window, program, w.window_class, {}, window_look::not_main_window, {}, {}, {}};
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
                     : name_in_caption(w.wide, *s->names).is != caption_naming::unnamed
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
