// Windows-1252, the ANSI code page of English and western European
// Windows, which the native INI layer stands on: bytes 0x80 to 0xFF as
// Unicode (common/code_page_tables_single_byte.inc, made by
// scripts/code-page-tables.py).
#pragma once

#include "common/code_page_tables_single_byte.inc"
