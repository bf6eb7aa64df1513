// The stand-in player: a process of its own with one top-level window, as
// VLC's main window is on a player's machine. It is told what to do on
// standard input, one command a line, fields separated by a tab, texts
// escaped (\\, \r, \n, \t, \xHH), and answers each command with a line
// "ok" once it is done (the first one with "ok HWND"; "failed ERROR" with
// Windows' error code where the window could not be opened). A line may be
// of any length.
//
//   open CLASS CAPTION   registers the class and opens the window (ANSI caption);
//                        a Unicode window, as Qt's are, so its caption is
//                        held as Unicode whichever way it is set
//   window CLASS CAPTION OWNED
//                        opens another window of this process, its caption
//                        from UTF-8, owned by the first one when OWNED is
//                        "owned" (a dialog made with a parent), or not
//                        ("free"); answers "ok HWND"
//   caption TEXT         sets the first window's caption through SetWindowTextA
//   wcaption TEXT        sets it from UTF-8 through SetWindowTextW
//   hang                 the windows' thread never pumps messages again
//   end of input         the process ends, and its windows with it
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/unescape.h"

namespace {

// Work for the windows' own thread, sent from the command thread.
enum : UINT { set_caption_a = WM_APP + 1, set_caption_w, stop_pumping, open_another };

struct another_window {
    std::wstring window_class;
    std::wstring caption;
    bool owned;
    HWND window = nullptr;
};

std::wstring wide_of_utf8(const std::string& text)
{
    std::wstring wide(text.size() + 1, L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                      static_cast<int>(wide.size()));
    wide.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return wide;
}

LRESULT CALLBACK window_procedure(HWND w, UINT message, WPARAM wp, LPARAM lp);

void register_class(const std::wstring& name)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = window_procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = name.c_str();
    RegisterClassW(&wc);  // fails harmlessly when it is already registered
}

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
    case open_another: {
        auto* a = reinterpret_cast<another_window*>(lp);
        register_class(a->window_class);
        a->window = CreateWindowExW(0, a->window_class.c_str(), a->caption.c_str(), WS_OVERLAPPEDWINDOW, 0, 0,
                                    200, 100, a->owned ? w : nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        return 0;
    }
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
    DWORD error = 0;  // GetLastError() where the window could not be opened
    HANDLE opened = nullptr;
};

// The window's thread: opens the window, then pumps its messages.
DWORD WINAPI window_thread(void* param)
{
    auto* r = static_cast<window_request*>(param);
    register_class(std::wstring(r->window_class.begin(), r->window_class.end()));  // ASCII
    r->window = CreateWindowExA(0, r->window_class.c_str(), r->caption.c_str(), WS_OVERLAPPEDWINDOW,
                                0, 0, 200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!r->window)
        r->error = GetLastError();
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

// One line of standard input, of any length, without its line break;
// false at the end of input.
bool read_line(std::string& line)
{
    line.clear();
    for (int c; (c = std::getchar()) != EOF;) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        line += static_cast<char>(c);
    }
    return !line.empty();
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
    for (std::string line; read_line(line);) {
        const std::vector<std::string> f = fields(line);
        const std::string& verb = f[0];
        const std::string text = f.size() > 1 ? f.back() : std::string();
        if (verb == "open" && f.size() == 3 && !request.window) {
            request.window_class = f[1];
            request.caption = f[2];
            request.opened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
            CloseHandle(CreateThread(nullptr, 0, window_thread, &request, 0, nullptr));
            WaitForSingleObject(request.opened, INFINITE);
            answer(request.window ? "ok " + std::to_string(reinterpret_cast<std::uintptr_t>(request.window))
                                  : "failed " + std::to_string(request.error));
        } else if (verb == "window" && f.size() == 4 && request.window) {
            another_window a{wide_of_utf8(f[1]), wide_of_utf8(f[2]), f[3] == "owned"};
            SendMessageW(request.window, open_another, 0, reinterpret_cast<LPARAM>(&a));
            answer("ok " + std::to_string(reinterpret_cast<std::uintptr_t>(a.window)));
        } else if (verb == "caption" && request.window) {
            SendMessageA(request.window, set_caption_a, 0, reinterpret_cast<LPARAM>(&text));
            answer("ok");
        } else if (verb == "wcaption" && request.window) {
            const std::wstring wide = wide_of_utf8(text);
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
