// The stand-in player: a process of its own with one top-level window, as
// VLC's main window is on a player's machine. It is told what to do on
// standard input, one command a line, fields separated by a tab, texts
// escaped (\\, \r, \n, \t, \xHH), and answers each command with a line
// "ok" once it is done (the first one with "ok HWND").
//
//   open CLASS CAPTION   registers the class and opens the window (ANSI caption);
//                        a Unicode window, as Qt's are, so its caption is
//                        held as Unicode whichever way it is set
//   caption TEXT         sets the caption through SetWindowTextA
//   wcaption TEXT        sets the caption from UTF-8 through SetWindowTextW
//   hang                 the window's thread never pumps messages again
//   end of input         the process ends, and its window with it
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/unescape.h"

namespace {

// Work for the window's own thread, sent from the command thread.
enum : UINT { set_caption_a = WM_APP + 1, set_caption_w, stop_pumping };

HANDLE hung = nullptr;  // set once the window's thread has stopped for good

LRESULT CALLBACK window_procedure(HWND w, UINT message, WPARAM wp, LPARAM lp)
{
    switch (message) {
    case set_caption_a:
        SetWindowTextA(w, reinterpret_cast<const std::string*>(lp)->c_str());
        return 0;
    case set_caption_w:
        SetWindowTextW(w, reinterpret_cast<const std::wstring*>(lp)->c_str());
        return 0;
    case stop_pumping:
        SetEvent(hung);
        for (;;)
            Sleep(INFINITE);
    default:
        return DefWindowProcW(w, message, wp, lp);
    }
}

struct window_request {
    std::string window_class;
    std::string caption;
    HWND window = nullptr;
    HANDLE opened = nullptr;
};

// The window's thread: opens the window, then pumps its messages.
DWORD WINAPI window_thread(void* param)
{
    auto* r = static_cast<window_request*>(param);
    const std::wstring class_name(r->window_class.begin(), r->window_class.end());  // ASCII
    WNDCLASSW wc{};
    wc.lpfnWndProc = window_procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = class_name.c_str();
    RegisterClassW(&wc);
    r->window = CreateWindowExA(0, r->window_class.c_str(), r->caption.c_str(), WS_OVERLAPPEDWINDOW,
                                0, 0, 200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetEvent(r->opened);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    for (;;) {
        const auto tab = line.find('\t', at);
        out.push_back(unescape(line.substr(at, tab - at)));
        if (tab == std::string::npos)
            return out;
        at = tab + 1;
    }
}

void answer(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main()
{
    hung = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    window_request request;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, stdin)) {
        std::string line = buffer;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        const std::vector<std::string> f = fields(line);
        const std::string& verb = f[0];
        const std::string text = f.size() > 1 ? f.back() : std::string();
        if (verb == "open" && f.size() == 3 && !request.window) {
            request.window_class = f[1];
            request.caption = f[2];
            request.opened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
            CloseHandle(CreateThread(nullptr, 0, window_thread, &request, 0, nullptr));
            WaitForSingleObject(request.opened, INFINITE);
            answer("ok " + std::to_string(reinterpret_cast<std::uintptr_t>(request.window)));
        } else if (verb == "caption" && request.window) {
            SendMessageA(request.window, set_caption_a, 0, reinterpret_cast<LPARAM>(&text));
            answer("ok");
        } else if (verb == "wcaption" && request.window) {
            std::wstring wide(text.size() + 1, L'\0');
            const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                              wide.data(), static_cast<int>(wide.size()));
            wide.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
            SendMessageA(request.window, set_caption_w, 0, reinterpret_cast<LPARAM>(&wide));
            answer("ok");
        } else if (verb == "hang" && request.window) {
            PostMessageA(request.window, stop_pumping, 0, 0);
            WaitForSingleObject(hung, INFINITE);
            answer("ok");
        } else {
            answer("unknown command");
        }
    }
    // The window's thread may never return (hang): end the process at once.
    ExitProcess(0);
}
