#include <malloc.h>

#include <filesystem>

#include "tests/system.h"

std::size_t memory_in_use()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

bool under_wine() { return false; }

std::string program_folder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}
