// No window's program known: the module's program query set to none.
#include "nowplaying/program_query_win32.h"
#include "tests/system.h"

namespace {
program_query query_before;
}

programs_unknown::programs_unknown()
{
    query_before = program_query_in_use();
    program_query_in_use() = program_query{};
}

programs_unknown::~programs_unknown() { program_query_in_use() = query_before; }
