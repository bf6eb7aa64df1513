// The seven hooks the host calls, exported cdecl under these exact names.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define HOOK_CALL __cdecl
#define HOOK_EXPORT extern "C" __declspec(dllexport)
#else
#define HOOK_CALL
#define HOOK_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// Lifecycle notification (load, unload, enable, disable, about); returns 0.
HOOK_EXPORT std::int32_t HOOK_CALL on_module(std::int32_t code, void* data);
// Client event; event 6 is the tick that drives the timed refresh. Returns 0.
HOOK_EXPORT std::int32_t HOOK_CALL on_client(std::int32_t event, std::int32_t value);
// Chat command, argv[0] the word without its "@"; -1 when the word was ours, else 0.
HOOK_EXPORT std::int32_t HOOK_CALL on_command(std::int32_t argc, char** argv);

// The other four are part of the host's interface; the module has nothing
// to do in them, so they are empty on purpose.
HOOK_EXPORT std::int32_t HOOK_CALL on_world();    // returns 0
HOOK_EXPORT std::int32_t HOOK_CALL on_wndproc();  // returns 0
HOOK_EXPORT void HOOK_CALL on_inet();
HOOK_EXPORT void HOOK_CALL on_onet();
