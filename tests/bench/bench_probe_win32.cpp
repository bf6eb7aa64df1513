// What a refresh costs the host under a real window system, with 200 other
// top-level windows of VLC's program open, above them 20 windows of a chat
// program on VLC 3's toolkit (class Qt5QWindowIcon, whose program the
// module must ask for, as VLC's main window has that class), and below
// them all a Russian VLC 3.0.24 playing a title of 281 characters: against one EnumWindows pass that reads every
// window's caption and class, and against the least any probe can do, one
// pass that reads every window's class. Its name is none the settings
// list, so the module asks for the window's program and finds the name in
// its own table. Fails when a refresh costs more than 1.15 times that
// least with the default settings, or more than 1.25 times with the
// release's sample settings (four class alternatives, Romanize on). Also
// how long the DLL takes to load. As on a player's desktop, the windows
// belong to other processes: a copy of this program named vlc.exe,
// started with --windows N, opens VLC's, and one named chat.exe, started
// with --qt-windows N, the chat program's; each keeps them until its
// input closes.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "host/furn2_standin.h"
#include "module/hooks.h"
#include "module/module_state.h"
#include "settings/ini.h"
#include "tests/system.h"
#include "module/publisher.h"
#include "tools/desk/child_process_win32.h"

namespace {

double now_us()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

BOOL CALLBACK read_both(HWND w, LPARAM sink)
{
    char caption[256], klass[256];
    const int a = GetWindowTextA(w, caption, 255);
    const int b = GetClassNameA(w, klass, 255);
    *reinterpret_cast<long*>(sink) += a + b;
    return TRUE;
}

BOOL CALLBACK read_class(HWND w, LPARAM sink)
{
    char klass[256];
    *reinterpret_cast<long*>(sink) += GetClassNameA(w, klass, 255);
    return TRUE;
}

DWORD WINAPI end_when_input_closes(void*)
{
    char c;
    DWORD n;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &n, nullptr) && n == 1) {
    }
    ExitProcess(0);
}

// Says the windows are open, and pumps their messages until the input
// closes.
int pump_until_input_closes()
{
    CloseHandle(CreateThread(nullptr, 0, end_when_input_closes, nullptr, 0, nullptr));
    std::printf("ready\n");
    std::fflush(stdout);
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0) > 0)
        DispatchMessageA(&m);
    return 0;
}

// The chat program: Unicode windows of Qt 5's class, captioned as chat
// rooms.
int keep_qt_windows(int count)
{
    WNDCLASSW qt_class{};
    qt_class.lpfnWndProc = DefWindowProcW;
    qt_class.hInstance = GetModuleHandleW(nullptr);
    qt_class.lpszClassName = L"Qt5QWindowIcon";
    RegisterClassW(&qt_class);
    for (int i = 0; i < count; ++i)
        CreateWindowExW(0, L"Qt5QWindowIcon", (L"Chat room " + std::to_wstring(i)).c_str(), WS_OVERLAPPEDWINDOW, 0,
                        0, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return pump_until_input_closes();
}

// Captions no window should cost more than a short one for: 8,192 units
// of " -" (the whole read), a letter with 8,000 combining marks before
// VLC's name, and a short title.
std::wstring caption_of_kind(const std::string& kind)
{
    std::wstring dashes;
    for (int i = 0; i < 4096; ++i)
        dashes += L" -";
    if (kind == "dashes")
        return dashes;
    if (kind == "marks")
        return L"a" + std::wstring(8000, L'\u0301') + L" - VLC media player";
    return L"A title of twenty letters - VLC media player";
}

// VLC's program: its main window, and the other windows above it.
int keep_windows(int count)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    for (int i = 0; i < 20; ++i) {
        const std::string name = "BenchWindow" + std::to_string(i);
        wc.lpszClassName = name.c_str();
        RegisterClassA(&wc);
    }
    // The player first, so that every other window is above it: a Unicode
    // window, as Qt's are, named as a Russian VLC 3.0.24 names itself.
    WNDCLASSW player_class{};
    player_class.lpfnWndProc = DefWindowProcW;
    player_class.hInstance = GetModuleHandleW(nullptr);
    player_class.lpszClassName = L"QWidget";
    RegisterClassW(&player_class);
    CreateWindowExW(0, L"QWidget",
                    (std::wstring(281, L'c') + L" - \u041C\u0435\u0434\u0438\u0430\u043F\u0440\u043E\u0438\u0433"
                                              L"\u0440\u044B\u0432\u0430\u0442\u0435\u043B\u044C VLC").c_str(),
                    WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < count; ++i)
        CreateWindowExA(0, ("BenchWindow" + std::to_string(i % 20)).c_str(),
                        ("Some window " + std::to_string(i)).c_str(), WS_OVERLAPPEDWINDOW, 0, 0,
                        200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    return pump_until_input_closes();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median time of a refresh, and of @VLC-Check, with the default
// settings (Romanize on), over the desktop as it is.
struct costs {
    double refresh, check;
};
costs measure(int rounds)
{
    reset_module_state();
    module_state.settings.win_class = "QWidget";
    module_state.settings.player_name = "VLC media player";
    module_state.settings.romanize = true;
    module_state.settings.desc_none = "[Nothing playing]";
    module_state.tag_id = 1;  // held, and the module disabled: no host call
    char check_word[] = "VLC-Check";
    char* check_argv[] = {check_word, nullptr};
    std::vector<double> refresh, check;
    for (int r = 0; r < rounds; ++r) {
        const double t0 = now_us();
        refresh_now_playing();
        const double t1 = now_us();
        on_command(1, check_argv);
        const double t2 = now_us();
        standin_clear_calls();
        refresh.push_back(t1 - t0);
        check.push_back(t2 - t1);
    }
    return {median(refresh), median(check)};
}

// Gives every top-level window of the class whose caption starts so a
// new caption: a message to the other process, which pumps its messages.
struct which_windows {
    const wchar_t* window_class;
    const std::wstring* starting;
    std::vector<HWND> found;
};

BOOL CALLBACK add_if_it_starts_so(HWND h, LPARAM p)
{
    auto* w = reinterpret_cast<which_windows*>(p);
    wchar_t klass[256], caption[64];
    GetClassNameW(h, klass, 256);
    InternalGetWindowText(h, caption, 64);
    if (std::wstring(klass) == w->window_class && std::wstring(caption).rfind(*w->starting, 0) == 0)
        w->found.push_back(h);
    return TRUE;
}

void retitle(const wchar_t* window_class, const std::wstring& starting, const std::wstring& caption)
{
    which_windows w{window_class, &starting, {}};
    EnumWindows(add_if_it_starts_so, reinterpret_cast<LPARAM>(&w));
    for (HWND h : w.found)
        SetWindowTextW(h, caption.c_str());
}

// A refresh whose VLC caption is the whole read of " -", and one whose
// title is a letter with 8,000 marks, against one whose title is short;
// @VLC-Check with the chat program's 20 windows captioned like the first,
// against the same windows with short captions. Each at most 1.25 times,
// on the bench's desktop.
// Over the bench's desktop: VLC's main window is given each caption in
// turn, then the chat program's 20 windows.
bool hostile_captions(int rounds)
{
    const std::wstring vlc_start = std::wstring(20, L'c'), chat_start = L"Chat room";
    // The short title is measured before the hostile ones and after them,
    // and the two taken together, so that a machine that slows down or
    // speeds up meanwhile weighs on both sides alike.
    retitle(L"QWidget", vlc_start, caption_of_kind("short"));
    const costs short_before = measure(rounds);
    retitle(L"QWidget", L"A title", caption_of_kind("dashes"));
    const costs dashes = measure(rounds);
    retitle(L"QWidget", L" - -", caption_of_kind("marks"));
    const costs marks = measure(rounds);
    retitle(L"QWidget", L"a", caption_of_kind("short"));
    const costs short_after = measure(rounds);
    const costs short_title = {(short_before.refresh + short_after.refresh) / 2, 0};
    const costs short_chat = short_after;
    retitle(L"Qt5QWindowIcon", chat_start, caption_of_kind("dashes"));
    const costs dashes_chat = measure(rounds);
    retitle(L"Qt5QWindowIcon", L" - -", L"Chat room");
    const costs short_chat_after = measure(rounds);
    if (short_title.refresh <= 0 || short_chat.check <= 0)
        return false;
    const double to_dashes = dashes.refresh / short_title.refresh, to_marks = marks.refresh / short_title.refresh,
                 to_chat = dashes_chat.check / ((short_chat.check + short_chat_after.check) / 2);
    std::printf("| refresh, VLC's caption a 20-letter title | %.1f us |\n", short_title.refresh);
    std::printf("| refresh, VLC's caption 8,192 units of \" -\" / 20-letter title (at most 1.25) | %.2f |\n", to_dashes);
    std::printf("| refresh, a letter and 8,000 marks, Romanize on / 20-letter title (at most 1.25) | %.2f |\n", to_marks);
    std::printf("| @VLC-Check, the chat program's 20 windows with short captions | %.1f us |\n", short_chat.check);
    std::printf("| @VLC-Check, the same with captions of 8,192 units of \" -\" / short (at most 1.25) | %.2f |\n",
                to_chat);
    return to_dashes <= 1.25 && to_marks <= 1.25 && to_chat <= 1.25;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::string(argv[1]) == "--windows")
        return keep_windows(std::atoi(argv[2]));
    if (argc > 2 && std::string(argv[1]) == "--qt-windows")
        return keep_qt_windows(std::atoi(argv[2]));

    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    // VLC's program and the chat program: copies of this one, in a folder
    // of their own, removed again at the end. The chat program's windows
    // open last, so they are on top.
    const std::string folder = program_folder() + "bench-vlc";
    const std::string vlc = folder + "\\vlc.exe", chat = folder + "\\chat.exe";
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    CreateDirectoryA(folder.c_str(), nullptr);
    child_process windows, chat_windows;
    if (!CopyFileA(self, vlc.c_str(), FALSE) || !start_child("bench-vlc\\vlc.exe", "--windows 200", windows) ||
        ask_child(windows, "") != "ready" || !CopyFileA(self, chat.c_str(), FALSE) ||
        !start_child("bench-vlc\\chat.exe", "--qt-windows 20", chat_windows) || ask_child(chat_windows, "") != "ready") {
        std::printf("cannot open VLC's and the chat program's windows in processes of their own\n");
        return 1;
    }

    const text sample = program_folder() + "sample\\ROVIriv.ini";
    struct setup {
        const char* name;
        text win_class, player_name;
        std::u16string player_name_unicode;
        bool romanize;
        double most;  // refresh / class-only pass
    };
    const setup setups[] = {
        {"default settings", "QWidget", "VLC media player", {}, true, 1.15},
        {"the release's sample settings", ini_read(sample, "Main", "WinClass", "?"),
         ini_read(sample, "Main", "PlayerName", "?"), ini_read_unicode(sample, "Main", "PlayerName").value_or(u""),
         ini_read(sample, "Main", "Romanize", "0") == "1", 1.25},
    };
    bool within = true;
    long sink = 0;
    for (const setup& setting : setups) {
        reset_module_state();
        module_state.settings.win_class = setting.win_class;
        module_state.settings.player_name = setting.player_name;
        module_state.settings.player_name_unicode = setting.player_name_unicode;
        module_state.settings.romanize = setting.romanize;
        module_state.settings.desc_none = "[Nothing playing]";
        module_state.tag_id = 1;  // held, and the module disabled: no host call

        // Each round times the three back to back; the ratios are taken
        // per round, so that what else the machine does weighs on all
        // three alike.
        // @VLC-Check reads every window's caption as well as its class, so
        // it is set against the refresh: about one refresh, as a command
        // the player types now and then may cost.
        std::vector<double> full, least, refresh, to_full, to_least, check_to_refresh;
        char check_word[] = "VLC-Check";
        char* check_argv[] = {check_word, nullptr};
        for (int r = 0; r < rounds; ++r) {
            const double t0 = now_us();
            EnumWindows(read_both, reinterpret_cast<LPARAM>(&sink));
            const double t1 = now_us();
            EnumWindows(read_class, reinterpret_cast<LPARAM>(&sink));
            const double t2 = now_us();
            refresh_now_playing();
            const double t3 = now_us();
            on_command(1, check_argv);
            const double t4 = now_us();
            standin_clear_calls();
            full.push_back(t1 - t0);
            least.push_back(t2 - t1);
            refresh.push_back(t3 - t2);
            to_full.push_back(refresh.back() / full.back());
            to_least.push_back(refresh.back() / least.back());
            check_to_refresh.push_back((t4 - t3) / refresh.back());
        }
        const double ratio = median(to_least);
        within = within && ratio <= setting.most && module_state.current_title == std::string(254, 'c');
        if (&setting == setups) {
            std::printf("| EnumWindows pass reading caption and class, 221 windows | %.1f us |\n", median(full));
            std::printf("| EnumWindows pass reading class only (the least a probe can do) | %.1f us |\n", median(least));
        }
        std::printf("| refresh_now_playing, same windows, a 300-character VLC caption below them, %s | %.1f us |\n",
                    setting.name, median(refresh));
        std::printf("| refresh / caption-and-class pass, %s (median of %d rounds) | %.2f |\n", setting.name, rounds, median(to_full));
        std::printf("| refresh / class-only pass, %s (median of %d rounds; at most %.2f) | %.2f |\n", setting.name,
                    rounds, setting.most, ratio);
        std::printf("| @VLC-Check / refresh, %s (median of %d rounds) | %.2f |\n", setting.name, rounds,
                    median(check_to_refresh));
    }
    within = hostile_captions(rounds) && within;
    end_child(windows);
    end_child(chat_windows);
    DeleteFileA(vlc.c_str());
    DeleteFileA(chat.c_str());
    RemoveDirectoryA(folder.c_str());

    std::vector<double> loads;
    for (int r = 0; r < 30; ++r) {
        const double t0 = now_us();
        HMODULE m = LoadLibraryA("Tunecrier.dll");
        const double t1 = now_us();
        if (!m) {
            std::printf("cannot load Tunecrier.dll\n");
            return 1;
        }
        FreeLibrary(m);
        loads.push_back(t1 - t0);
    }

    std::printf("| Tunecrier.dll load (LoadLibrary, median of 30) | %.1f us |\n", median(loads));
    return within ? 0 : 3;
}
