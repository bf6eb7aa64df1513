// The window-system operations through user32.
#include <windows.h>

#include <exception>

#include "common/code_page.h"
#include "nowplaying/window_list.h"

namespace {

struct enumeration {
    window_visitor visit;
    void* context;
    std::exception_ptr failure;
};

BOOL CALLBACK visit_window(HWND window, LPARAM param)
{
    auto* e = reinterpret_cast<enumeration*>(param);
    try {
        return e->visit(reinterpret_cast<window_handle>(window), e->context) ? TRUE : FALSE;
    } catch (...) {
        // C++ exceptions must not unwind through user32's frames.
        e->failure = std::current_exception();
        return FALSE;
    }
}

}  // namespace

void enumerate_windows(window_visitor visit, void* context)
{
    enumeration e{visit, context, nullptr};
    EnumWindows(visit_window, reinterpret_cast<LPARAM>(&e));
    if (e.failure)
        std::rethrow_exception(e.failure);
}

std::u16string window_caption(window_handle window)
{
    // Read by the window system alone (InternalGetWindowText), never by
    // WM_GETTEXT, which a hung window would never answer.
    static wchar_t buffer[caption_read_limit + 1];  // the hooks run one at a time
    const int n = InternalGetWindowText(reinterpret_cast<HWND>(window), buffer, caption_read_limit + 1);
    return std::u16string(reinterpret_cast<const char16_t*>(buffer), n > 0 ? static_cast<std::size_t>(n) : 0);
}

bool window_is_owned(window_handle window)
{
    return GetWindow(reinterpret_cast<HWND>(window), GW_OWNER) != nullptr;
}

text window_program(window_handle window)
{
    DWORD process_id = 0;
    GetWindowThreadProcessId(reinterpret_cast<HWND>(window), &process_id);
    if (process_id == 0)
        return {};
    // From Windows Vista on; looked up here, so that the module still
    // loads on Windows XP, where the name is not read.
    using query_name = BOOL(WINAPI*)(HANDLE, DWORD, LPWSTR, PDWORD);
    const auto query = reinterpret_cast<query_name>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "QueryFullProcessImageNameW")));
    if (!query)
        return {};
    constexpr DWORD query_limited_information = 0x1000;  // PROCESS_QUERY_LIMITED_INFORMATION
    const HANDLE process = OpenProcess(query_limited_information, FALSE, process_id);
    if (!process)
        return {};
    wchar_t path[1024];
    DWORD size = sizeof path / sizeof path[0];
    const BOOL read = query(process, 0, path, &size);
    CloseHandle(process);
    if (!read)
        return {};
    std::u16string_view full(reinterpret_cast<const char16_t*>(path), size);
    const std::size_t slash = full.find_last_of(u"\\/");
    return to_ansi_text(slash == std::u16string_view::npos ? full : full.substr(slash + 1));
}

class_name window_class(window_handle window)
{
    class_name name;
    const int n = GetClassNameA(reinterpret_cast<HWND>(window), name.chars, class_name_limit + 1);
    name.size = n > 0 ? static_cast<std::size_t>(n) : 0;
    return name;
}
