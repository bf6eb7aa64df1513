// Forced into our build of GoogleTest on Windows, and into every file that
// includes it, ahead of GoogleTest's own headers.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// GoogleTest hands every failure to OutputDebugStringA as well as printing
// it; where Wine's 32-bit side runs under qemu, the exception that call
// raises is never handled and ends the test program at its first failure,
// before the summary. Here the call does nothing: the failure is still
// printed.
inline void gtest_quiet_debug_output(const char*) {}
#define OutputDebugStringA gtest_quiet_debug_output

// The win32-thread-model compilers that build the shipped DLL have no
// std::mutex or std::condition_variable, which GoogleTest's one-shot
// Notification is built on; this one waits on a Windows event instead.
// GoogleTest's other locks are Windows critical sections already.
#define GTEST_HAS_NOTIFICATION_ 1
namespace testing::internal {
class Notification {
public:
    Notification() : event_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
    ~Notification() { CloseHandle(event_); }
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;
    void Notify() { SetEvent(event_); }
    void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

private:
    HANDLE event_;
};
}  // namespace testing::internal
