#include "tools/desk/child_process_win32.h"

#include <cstdio>

bool start_child(const std::string& program, const std::string& arguments, child_process& child)
{
    char exe[MAX_PATH];
    const std::string self(exe, GetModuleFileNameA(nullptr, exe, MAX_PATH));
    std::string command_line =
        "\"" + self.substr(0, self.find_last_of("\\/") + 1) + program + "\" " + arguments;

    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE their_in = nullptr, their_out = nullptr;
    if (!CreatePipe(&their_in, &child.input, &inherit, 0))
        return false;
    if (!CreatePipe(&child.output, &their_out, &inherit, 0)) {
        CloseHandle(their_in);
        CloseHandle(child.input);
        return false;
    }
    SetHandleInformation(child.input, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(child.output, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = their_in;
    si.hStdOutput = their_out;
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi{};
    // Wine on a loaded machine now and then fails to start a process
    // (ERROR_INTERNAL_ERROR, 1359) that starts the next time: three tries,
    // each failure said.
    BOOL started = FALSE;
    for (int attempt = 1; attempt <= 3 && !started; ++attempt) {
        started = CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                 nullptr, &si, &pi);
        if (!started && attempt < 3) {
            std::fprintf(stderr, "child process %s: not started (error %lu), trying again\n", program.c_str(),
                         GetLastError());
            Sleep(200);
        }
    }
    CloseHandle(their_in);
    CloseHandle(their_out);
    if (!started) {
        CloseHandle(child.input);
        CloseHandle(child.output);
        child = {};
        return false;
    }
    CloseHandle(pi.hThread);
    child.process = pi.hProcess;
    return true;
}

std::string ask_child(const child_process& child, const std::string& line)
{
    DWORD n = 0;
    const std::string sent = line + "\n";
    if (!line.empty() &&
        !WriteFile(child.input, sent.data(), static_cast<DWORD>(sent.size()), &n, nullptr))
        return {};
    // The answer, waited for at most a minute: a child that never answers
    // fails the caller's test instead of holding the whole run up.
    std::string answer;
    const ULONGLONG deadline = GetTickCount64() + 60000;
    for (;;) {
        DWORD available = 0;
        if (!PeekNamedPipe(child.output, nullptr, 0, nullptr, &available, nullptr))
            return {};  // the child is gone
        if (available == 0) {
            if (GetTickCount64() > deadline)
                return {};
            Sleep(1);
            continue;
        }
        char c;
        if (!ReadFile(child.output, &c, 1, &n, nullptr) || n != 1 || c == '\n')
            break;
        answer += c;
    }
    while (!answer.empty() && answer.back() == '\r')
        answer.pop_back();
    return answer;
}

void end_child(child_process& child)
{
    CloseHandle(child.input);
    if (WaitForSingleObject(child.process, 30000) != WAIT_OBJECT_0)
        TerminateProcess(child.process, 1);
    WaitForSingleObject(child.process, INFINITE);
    CloseHandle(child.output);
    CloseHandle(child.process);
    child = {};
}
