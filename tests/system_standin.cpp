#include <malloc.h>

#include <filesystem>

#include "common/code_page_standin.h"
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

bool use_ansi_code_page(unsigned code_page)
{
    standin_set_code_page(code_page);
    return true;
}

void restore_ansi_code_page() { standin_set_code_page(1252); }

programs_unknown::programs_unknown() = default;
programs_unknown::~programs_unknown() = default;
