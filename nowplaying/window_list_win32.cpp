// The window-system operations through user32.
#include <windows.h>

#include <exception>
#include <iterator>
#include <string>

#include "common/code_page.h"
#include "nowplaying/program_query_win32.h"
#include "nowplaying/window_list.h"

namespace {

// The programs of the last processes asked, within one enumeration: a
// program's windows mostly come one after another, and a process's
// program cannot change while it lives. Forgotten when an enumeration
// starts, so that a process id Windows gives anew is asked again.
struct asked_program {
    DWORD process_id = 0;
    text program;
};
asked_program asked[8];  // the hooks run one at a time
std::size_t next_asked = 0;

void forget_asked_programs()
{
    for (asked_program& a : asked)
        a = {};
    next_asked = 0;
}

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
    forget_asked_programs();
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

namespace {

// The file name after the last separator of a path: a full Win32 path or
// a device path (\Device\HarddiskVolume1\Program Files\VideoLAN\VLC\vlc.exe).
text file_name_of(std::u16string_view path)
{
    const std::size_t slash = path.find_last_of(u"\\/");
    return to_ansi_text(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

program_query xp_program_query()
{
    // psapi.dll from the system folder alone, never from the host's folder
    // or the working one. Loaded once and kept, as its function is.
    static const program_query xp = [] {
        program_query q;
        char folder[MAX_PATH];
        const UINT n = GetSystemDirectoryA(folder, MAX_PATH);
        if (n == 0 || n >= MAX_PATH - 11)
            return q;
        const std::string path = std::string(folder, n) + "\\psapi.dll";
        if (const HMODULE psapi = LoadLibraryA(path.c_str()))
            q.image_file = reinterpret_cast<program_query::image_file_function>(
                reinterpret_cast<void*>(GetProcAddress(psapi, "GetProcessImageFileNameW")));
        return q;
    }();
    return xp;
}

program_query this_windows_program_query()
{
    static const program_query resolved = [] {
        program_query q;
        // From Windows Vista on; looked up, so that the module still loads
        // on Windows XP.
        q.full_name = reinterpret_cast<program_query::full_name_function>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleA("kernel32.dll"), "QueryFullProcessImageNameW")));
        return q.full_name ? q : xp_program_query();
    }();
    return resolved;
}

program_query& program_query_in_use()
{
    static program_query in_use = this_windows_program_query();
    return in_use;
}

text program_of_process(DWORD process_id, const program_query& query)
{
    if (process_id == 0 || (!query.full_name && !query.image_file))
        return {};
    constexpr DWORD query_limited_information = 0x1000;  // PROCESS_QUERY_LIMITED_INFORMATION, Vista on
    const HANDLE process =
        OpenProcess(query.full_name ? query_limited_information : PROCESS_QUERY_INFORMATION, FALSE, process_id);
    if (!process)
        return {};
    wchar_t path[1024];
    DWORD size = sizeof path / sizeof path[0];
    if (query.full_name) {
        if (!query.full_name(process, 0, path, &size))
            size = 0;
    } else {
        size = query.image_file(process, path, size);
    }
    CloseHandle(process);
    if (size == 0 || size >= sizeof path / sizeof path[0])
        return {};
    return file_name_of(std::u16string_view(reinterpret_cast<const char16_t*>(path), size));
}

text window_program(window_handle window)
{
    DWORD process_id = 0;
    GetWindowThreadProcessId(reinterpret_cast<HWND>(window), &process_id);
    if (process_id == 0)
        return {};
    for (const asked_program& a : asked)
        if (a.process_id == process_id)
            return a.program;
    asked_program& a = asked[next_asked++ % std::size(asked)];
    a = {process_id, program_of_process(process_id, program_query_in_use())};
    return a.program;
}

class_name window_class(window_handle window)
{
    class_name name;
    const int n = GetClassNameA(reinterpret_cast<HWND>(window), name.chars, class_name_limit + 1);
    name.size = n > 0 ? static_cast<std::size_t>(n) : 0;
    return name;
}
