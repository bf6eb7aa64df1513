// The ANSI code page through the Windows code page functions.
#include <windows.h>

#include "common/code_page.h"

bool is_lead_byte(unsigned char b) { return IsDBCSLeadByteEx(CP_ACP, b) != 0; }
