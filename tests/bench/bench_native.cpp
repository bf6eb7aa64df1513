// What the module's own work costs, natively: the title cut as the module
// makes it (the caption's naming and the title) and the template, against
// a std::regex doing the same; the title of hostile captions; and a tick
// below the threshold, which must not allocate.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <regex>

#include "common/code_page.h"
#include "common/text.h"
#include "host/furn2_standin.h"
#include "module/hooks.h"
#include "module/module_state.h"
#include "nowplaying/probe.h"

namespace {
long allocations = 0;
}

void* operator new(std::size_t n)
{
    ++allocations;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

text caption_of(std::size_t length)
{
    const text suffix = " - VLC media player";
    return text(length - suffix.size(), 's') + suffix;
}

void title_and_template(benchmark::State& state)
{
    player_window found;
    found.caption = caption_of(static_cast<std::size_t>(state.range(0)));
    found.wide = to_wide(found.caption);
    const text tmpl = "[#SM{title}#SM]";
    for (auto _ : state) {
        found.naming = name_in_caption(found.wide, "VLC media player");
        std::optional<text> title = player_title(found, false);
        text shown = fill_title(tmpl, *title);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(title_and_template)->Arg(20)->Arg(254);

// The title of a caption no window should cost more for, as a window of
// VLC's program gives it, with Romanize on: the whole read of " -" (0), a
// letter with 8,000 marks of two classes (1), a 20-letter title (2).
void hostile_caption(benchmark::State& state)
{
    std::u16string caption;
    if (state.range(0) == 0)
        for (int i = 0; i < 4096; ++i)
            caption += u" -";
    else if (state.range(0) == 1)
        caption = u"a" + [] {
            std::u16string marks;
            for (int i = 0; i < 4000; ++i)
                marks += u"\u0301\u0323";
            return marks;
        }() + u" - VLC media player";
    else
        caption = u"A title of twenty le - VLC media player";
    player_window found;
    found.wide = caption;
    for (auto _ : state) {
        found.naming = name_in_caption(found.wide, "VLC media player");
        if (found.naming.is == caption_naming::unnamed)
            found.naming = name_by_vlc_program(found.wide);
        std::optional<text> title = player_title(found, true);
        benchmark::DoNotOptimize(title);
    }
}
BENCHMARK(hostile_caption)->Arg(0)->Arg(1)->Arg(2);

// The same work with the pattern compiled for each refresh.
void regex_baseline(benchmark::State& state)
{
    const text caption = caption_of(static_cast<std::size_t>(state.range(0)));
    const text tmpl = "[#SM{title}#SM]";
    for (auto _ : state) {
        const std::regex pattern("^([\\s\\S]*) - VLC media player$");
        std::smatch m;
        std::regex_match(caption, m, pattern);
        text shown = fill_title(tmpl, m[1].str());
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(regex_baseline)->Arg(20)->Arg(254);

void tick_below_threshold(benchmark::State& state)
{
    reset_module_state();
    module_state.enabled = -1;
    const long before = allocations;
    for (auto _ : state) {
        on_client(6, 1);
        if (module_state.tick_total >= 5999)
            module_state.tick_total = 0;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
    reset_module_state();
}
BENCHMARK(tick_below_threshold);

}  // namespace

BENCHMARK_MAIN();
