// Real top-level windows of any class name: created by this process, or
// by a stand-in player process (player.exe, beside this program) that is
// told what to do through a pipe.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "host/furn2_standin_log.h"
#include "tools/desk/desk_win32.h"

namespace {

std::vector<HWND> opened;
std::vector<std::string> registered;
const char* const caption_requests_property = "TunecrierCaptionRequests";

struct player_process {
    HWND window;
    HANDLE process;
    HANDLE commands;  // the player's standard input
    HANDLE answers;   // its standard output
};
std::vector<player_process> players;

// Counts the caption requests (WM_GETTEXT) each window receives.
LRESULT CALLBACK window_procedure(HWND w, UINT message, WPARAM wp, LPARAM lp)
{
    if (message == WM_GETTEXT) {
        const auto n = reinterpret_cast<std::uintptr_t>(GetPropA(w, caption_requests_property));
        SetPropA(w, caption_requests_property, reinterpret_cast<HANDLE>(n + 1));
    }
    if (message == WM_NCDESTROY)
        RemovePropA(w, caption_requests_property);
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

std::string player_program()
{
    char exe[MAX_PATH];
    const std::string path(exe, GetModuleFileNameA(nullptr, exe, MAX_PATH));
    return path.substr(0, path.find_last_of("\\/") + 1) + "player.exe";
}

// Sends one command (fields joined by tabs) and returns the player's answer,
// or "" when the player is gone.
std::string tell(const player_process& p, const std::vector<std::string>& command)
{
    std::string line;
    for (const std::string& field : command)
        line += (line.empty() ? "" : "\t") + standin_escape(field.data(), field.size());
    line += "\n";
    DWORD n = 0;
    if (!WriteFile(p.commands, line.data(), static_cast<DWORD>(line.size()), &n, nullptr))
        return {};
    std::string answer;
    char c;
    while (ReadFile(p.answers, &c, 1, &n, nullptr) && n == 1 && c != '\n')
        answer += c;
    while (!answer.empty() && answer.back() == '\r')
        answer.pop_back();
    return answer;
}

player_process* find_player(desk_window window)
{
    for (player_process& p : players)
        if (reinterpret_cast<desk_window>(p.window) == window)
            return &p;
    return nullptr;
}

// Ends the player: its input closes, and it exits with its window.
void end_player(const player_process& p)
{
    CloseHandle(p.commands);
    if (WaitForSingleObject(p.process, 30000) != WAIT_OBJECT_0)
        TerminateProcess(p.process, 1);
    WaitForSingleObject(p.process, INFINITE);
    CloseHandle(p.answers);
    CloseHandle(p.process);
}

}  // namespace

desk_window desk_open(const std::string& window_class, const std::string& caption)
{
    ensure_class(window_class);
    HWND w = CreateWindowExA(0, window_class.c_str(), caption.c_str(), WS_OVERLAPPEDWINDOW, 0, 0,
                             200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (w) {
        SetPropA(w, caption_requests_property, nullptr);  // count from here on
        bring_to_top(w);  // so enumeration meets it first
        opened.push_back(w);
    }
    return reinterpret_cast<desk_window>(w);
}

desk_window desk_open_player(const std::string& window_class, const std::string& caption)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE their_in = nullptr, our_in = nullptr, our_out = nullptr, their_out = nullptr;
    if (!CreatePipe(&their_in, &our_out, &inherit, 0))
        return 0;
    if (!CreatePipe(&our_in, &their_out, &inherit, 0)) {
        CloseHandle(their_in);
        CloseHandle(our_out);
        return 0;
    }
    SetHandleInformation(our_out, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(our_in, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = their_in;
    si.hStdOutput = their_out;
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi{};
    std::string command_line = "\"" + player_program() + "\"";
    const BOOL started = CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE,
                                        CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi);
    CloseHandle(their_in);
    CloseHandle(their_out);
    if (!started) {
        CloseHandle(our_in);
        CloseHandle(our_out);
        return 0;
    }
    CloseHandle(pi.hThread);

    player_process p{nullptr, pi.hProcess, our_out, our_in};
    const std::string answer = tell(p, {"open", window_class, caption});
    if (answer.rfind("ok ", 0) == 0)
        p.window = reinterpret_cast<HWND>(std::stoull(answer.substr(3)));
    if (!p.window) {
        end_player(p);
        return 0;
    }
    bring_to_top(p.window);
    players.push_back(p);
    return reinterpret_cast<desk_window>(p.window);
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
    return reinterpret_cast<std::uintptr_t>(
        GetPropA(reinterpret_cast<HWND>(window), caption_requests_property));
}

void desk_close(desk_window window)
{
    if (player_process* p = find_player(window)) {
        end_player(*p);
        players.erase(players.begin() + (p - players.data()));
        return;
    }
    HWND w = reinterpret_cast<HWND>(window);
    DestroyWindow(w);
    opened.erase(std::remove(opened.begin(), opened.end(), w), opened.end());
}

void desk_close_all()
{
    for (const player_process& p : players)
        end_player(p);
    players.clear();
    for (HWND w : opened)
        DestroyWindow(w);
    opened.clear();
    for (const std::string& name : registered)
        UnregisterClassA(name.c_str(), GetModuleHandleA(nullptr));
    registered.clear();
}
