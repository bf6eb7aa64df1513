// The real Tunecrier.dll in a host that already holds MinGW's shared
// runtime, as a host with other hobby modules in it does. The runtime's
// DLL is loaded first, then the module: every exception inside a hook
// must still be caught by the hook's own guard, and loading and unloading
// the module again and again must not use up the process's thread-local
// slots. One process for the whole program: what it checks is what the
// process holds.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/furn2_standin_log.h"
#include "tests/module_fixture.h"
#include "tests/system.h"
#include "tools/hostsim/module_hooks.h"

namespace {

// The runtime DLL that MinGW's shared builds bring, copied here by the
// build: DWARF-2 unwinding on i686, SEH on x86_64.
const char* const runtime_dll = sizeof(void*) == 4 ? "libgcc_s_dw2-1.dll" : "libgcc_s_seh-1.dll";

HMODULE load_foreign_runtime()
{
    return LoadLibraryA((program_folder() + "foreign\\" + runtime_dll).c_str());
}

struct loaded_module {
    HMODULE library = nullptr;
    module_hooks hooks;

    loaded_module()
    {
        library = LoadLibraryA((program_folder() + "Tunecrier.dll").c_str());
        if (!library)
            return;
        auto bind = [&](auto& slot, const char* name) {
            slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(
                reinterpret_cast<void*>(GetProcAddress(library, name)));
        };
        bind(hooks.on_module, "on_module");
        bind(hooks.on_command, "on_command");
    }
    ~loaded_module()
    {
        if (library)
            FreeLibrary(library);
    }
    loaded_module(const loaded_module&) = delete;
    loaded_module& operator=(const loaded_module&) = delete;

    void load(std::int32_t id = 7)
    {
        std::int32_t record[4] = {id, 0, 0, 0};
        hooks.on_module(0, record);
    }
    void unload() { hooks.on_module(1, nullptr); }
    std::int32_t command(std::string word)
    {
        char* argv[] = {word.data(), nullptr};
        return hooks.on_command(1, argv);
    }
};

// Allocation failure inside the real DLL: its import of the C runtime's
// malloc, which the C++ runtime's operator new calls, is pointed at one
// that fails exactly the n-th request after arming.
void* (*real_malloc)(std::size_t) = nullptr;
int allocations_until_failure = 0;  // 0: disarmed
int failures_injected = 0;

void* failing_malloc(std::size_t n)
{
    if (allocations_until_failure > 0 && --allocations_until_failure == 0) {
        ++failures_injected;
        return nullptr;
    }
    return real_malloc(n);
}

// Points the module's import of dll!function at replacement; false when
// the module has no such import.
bool patch_import(HMODULE module, const char* dll, const char* function, void* replacement)
{
    auto* base = reinterpret_cast<unsigned char*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name; ++d) {
        if (_stricmp(reinterpret_cast<const char*>(base + d->Name), dll) != 0)
            continue;
        auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* by_name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(by_name->Name), function) != 0)
                continue;
            DWORD old = 0;
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old);
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
            return true;
        }
    }
    return false;
}

// The next free thread-local slot: TlsAlloc hands out the lowest free one.
DWORD next_free_tls_slot()
{
    const DWORD slot = TlsAlloc();
    TlsFree(slot);
    return slot;
}

struct foreign_runtime_fixture : ::testing::Test {
    std::filesystem::path folder;
    std::string docroot, missing;

    static void SetUpTestSuite() { ASSERT_NE(load_foreign_runtime(), nullptr) << runtime_dll; }

    void SetUp() override
    {
        ASSERT_NE(GetModuleHandleA(runtime_dll), nullptr) << runtime_dll << " is loaded first";
        standin_reset();
        folder = make_test_folder();
        docroot = folder.string();
        missing = (folder / "not-there").string();
    }
    void TearDown() override
    {
        standin_reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

}  // namespace

using foreign_runtime = foreign_runtime_fixture;

TEST_F(foreign_runtime, a_failed_save_is_contained_and_the_host_goes_on)
{
    loaded_module m;
    ASSERT_NE(m.library, nullptr);
    standin_set_docroot(missing.c_str());
    m.load();
    m.command("VLC-AutoEnable");
    standin_clear_calls();
    m.unload();
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(m.command("vlc"), -1) << "the module still answers";
    const lines l = standin_lines();
    EXPECT_EQ(l.back(), "netoutline (30): :is currently playing nothing.");
}

TEST_F(foreign_runtime, every_allocation_failing_in_turn_is_contained)
{
    loaded_module m;
    ASSERT_NE(m.library, nullptr);
    real_malloc = reinterpret_cast<void* (*)(std::size_t)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("msvcrt.dll"), "malloc")));
    ASSERT_TRUE(patch_import(m.library, "msvcrt.dll", "malloc", reinterpret_cast<void*>(failing_malloc)));
    standin_set_docroot(docroot.c_str());

    // Each step's work, with its n-th allocation failing, for every n up
    // to where the step no longer meets the failure.
    struct step {
        const char* name;
        void (*run)(loaded_module&);
    };
    const step steps[] = {
        {"load", [](loaded_module& mod) { mod.load(); }},
        {"@vlc", [](loaded_module& mod) { mod.command("vlc"); }},
        {"@VLC-Reload", [](loaded_module& mod) { mod.command("VLC-Reload"); }},
        {"unload", [](loaded_module& mod) { mod.unload(); }},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.name);
        int met = 0;
        for (int n = 1; n < 200; ++n) {
            m.load();
            const int before = failures_injected;
            allocations_until_failure = n;
            s.run(m);
            const bool failed = failures_injected > before;
            allocations_until_failure = 0;
            if (!failed)
                break;
            ++met;
            // The module goes on working after the failure.
            standin_clear_calls();
            EXPECT_EQ(m.command("vlc"), -1) << "allocation " << n;
            const lines l = standin_lines();
            EXPECT_TRUE(!l.empty() && l.back().rfind("netoutline", 0) == 0) << "allocation " << n;
        }
        EXPECT_GT(met, 0) << "the step allocates, so some allocation failed";
    }
    std::printf("[ figures  ] %d allocation failures injected into the DLL with %s loaded first\n",
                failures_injected, runtime_dll);
}

TEST_F(foreign_runtime, two_thousand_load_failed_save_unload_cycles_keep_the_tls_slots)
{
    const DWORD first = next_free_tls_slot();
    standin_set_docroot(missing.c_str());
    for (int i = 0; i < 2000; ++i) {
        loaded_module m;
        ASSERT_NE(m.library, nullptr) << "cycle " << i;
        m.load();
        m.unload();
    }
    const DWORD after = next_free_tls_slot();
    EXPECT_LE(after - first, 3u) << "thread-local slots taken: from " << first << " to " << after;
    std::printf("[ figures  ] 2000 cycles of load, failed save, unload and FreeLibrary: next free "
                "thread-local slot %lu before, %lu after\n",
                static_cast<unsigned long>(first), static_cast<unsigned long>(after));
}
