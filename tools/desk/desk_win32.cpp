// Real top-level windows of any class name: created by this process, or
// by a stand-in player process (vlc.exe, beside this program) that is
// told what to do through a pipe.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "host/furn2_standin_log.h"
#include "tools/desk/child_process_win32.h"
#include "tools/desk/desk_win32.h"

namespace {

std::vector<HWND> opened;
std::vector<std::string> registered;
// Kept here rather than in a window property: setting a property asks the
// Wine server, which would make each request cost the time it measures.
std::map<HWND, std::size_t> caption_requests;

struct player_process {
    HWND window;
    child_process child;  // vlc.exe (or another copy), whose window it is
};
std::vector<player_process> players;

// Counts the caption requests (WM_GETTEXT) each window receives.
LRESULT CALLBACK window_procedure(HWND w, UINT message, WPARAM wp, LPARAM lp)
{
    if (message == WM_GETTEXT)
        ++caption_requests[w];
    if (message == WM_NCDESTROY)
        caption_requests.erase(w);
    return DefWindowProcA(w, message, wp, lp);
}

void ensure_class(const std::string& name)
{
    if (std::find(registered.begin(), registered.end(), name) != registered.end())
        return;
    WNDCLASSA wc{};
    wc.lpfnWndProc = window_procedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = name.c_str();
    if (RegisterClassA(&wc) != 0)
        registered.push_back(name);
}

void bring_to_top(HWND w)
{
    SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Sends one command to the player (fields joined by tabs) and returns its
// answer, or "" when the player is gone.
std::string tell(const player_process& p, const std::vector<std::string>& command)
{
    std::string line;
    for (const std::string& field : command)
        line += (line.empty() ? "" : "\t") + standin_escape(field.data(), field.size());
    return ask_child(p.child, line);
}

player_process* find_player(desk_window window)
{
    for (player_process& p : players)
        if (reinterpret_cast<desk_window>(p.window) == window)
            return &p;
    return nullptr;
}

}  // namespace

desk_window desk_open(const std::string& window_class, const std::string& caption)
{
    ensure_class(window_class);
    HWND w = CreateWindowExA(0, window_class.c_str(), caption.c_str(), WS_OVERLAPPEDWINDOW, 0, 0,
                             200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (w) {
        caption_requests[w] = 0;  // count from here on
        bring_to_top(w);  // so enumeration meets it first
        opened.push_back(w);
    }
    return reinterpret_cast<desk_window>(w);
}

desk_window desk_open_player(const std::string& window_class, const std::string& caption,
                             const std::string& program)
{
    player_process p{};
    if (!start_child(program, "", p.child)) {
        std::fprintf(stderr, "desk: could not start the player process %s: error %lu\n", program.c_str(),
                     GetLastError());
        return 0;
    }
    const std::string answer = tell(p, {"open", window_class, caption});
    if (answer.rfind("ok ", 0) == 0)
        p.window = reinterpret_cast<HWND>(std::stoull(answer.substr(3)));
    if (!p.window) {
        // Said where the test's output shows it: the test sees only 0.
        std::fprintf(stderr, "desk: the player process (%s) opened no window: \"%s\"\n", program.c_str(),
                     answer.empty() ? "no answer" : answer.c_str());
        end_child(p.child);
        return 0;
    }
    bring_to_top(p.window);
    players.push_back(p);
    return reinterpret_cast<desk_window>(p.window);
}

desk_window desk_open_beside(desk_window player, const std::string& window_class, const std::string& utf8_caption,
                             bool owned)
{
    const player_process* p = find_player(player);
    if (!p)
        return 0;
    const std::string answer = tell(*p, {"window", window_class, utf8_caption, owned ? "owned" : "free"});
    if (answer.rfind("ok ", 0) != 0)
        return 0;
    HWND w = reinterpret_cast<HWND>(std::stoull(answer.substr(3)));
    if (w)
        bring_to_top(w);
    return reinterpret_cast<desk_window>(w);
}

void desk_retitle(desk_window window, const std::string& caption)
{
    if (const player_process* p = find_player(window))
        tell(*p, {"caption", caption});
    else
        SetWindowTextA(reinterpret_cast<HWND>(window), caption.c_str());
}

void desk_retitle_wide(desk_window player, const std::string& utf8_caption)
{
    if (const player_process* p = find_player(player))
        tell(*p, {"wcaption", utf8_caption});
}

void desk_stop_pumping(desk_window player)
{
    if (const player_process* p = find_player(player))
        tell(*p, {"hang"});
}

std::size_t desk_caption_requests(desk_window window)
{
    const auto found = caption_requests.find(reinterpret_cast<HWND>(window));
    return found == caption_requests.end() ? 0 : found->second;
}

void desk_close(desk_window window)
{
    if (player_process* p = find_player(window)) {
        end_child(p->child);  // the player ends with its window
        players.erase(players.begin() + (p - players.data()));
        return;
    }
    HWND w = reinterpret_cast<HWND>(window);
    DestroyWindow(w);
    opened.erase(std::remove(opened.begin(), opened.end(), w), opened.end());
}

void desk_close_all()
{
    for (player_process& p : players)
        end_child(p.child);
    players.clear();
    for (HWND w : opened)
        DestroyWindow(w);
    opened.clear();
    for (const std::string& name : registered)
        UnregisterClassA(name.c_str(), GetModuleHandleA(nullptr));
    registered.clear();
}
