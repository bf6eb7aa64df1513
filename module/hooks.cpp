// The library's boundary. Each hook hands its arguments to a plain
// procedure inside one guard, so nothing thrown inside (a settings file
// that cannot be written, exhausted memory) ever reaches the host: a
// failure ends that hook's work, and the hook still returns its result.
#include "module/hooks.h"

#include "commands/commands.h"
#include "module/lifecycle.h"
#include "module/publisher.h"

namespace {

template <class Work>
void guarded(Work&& work) noexcept
{
    try {
        work();
    } catch (...) {
    }
}

}  // namespace

std::int32_t HOOK_CALL on_module(std::int32_t code, void* data)
{
    guarded([&] { dispatch_module(code, data); });
    return 0;
}

std::int32_t HOOK_CALL on_client(std::int32_t event, std::int32_t value)
{
    guarded([&] { handle_tick(event, value); });
    return 0;
}

std::int32_t HOOK_CALL on_command(std::int32_t argc, char** argv)
{
    command_action action = nullptr;
    guarded([&] {
        action = find_command(argc, argv);
        if (action)
            action();
    });
    return action ? -1 : 0;
}

std::int32_t HOOK_CALL on_world() { return 0; }

std::int32_t HOOK_CALL on_wndproc() { return 0; }

void HOOK_CALL on_inet() {}

void HOOK_CALL on_onet() {}
