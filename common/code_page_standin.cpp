// A stand-in for the system's ANSI code page where there is none: code
// page 1252, or 932, the double-byte code page of Japanese Windows.
#include "common/code_page.h"
#include "common/code_page_standin.h"

namespace {

unsigned current = 1252;

}  // namespace

void standin_set_code_page(unsigned code_page) { current = code_page; }

unsigned standin_code_page() { return current; }

bool is_lead_byte(unsigned char b)
{
    // Shift JIS: a lead byte is 0x81 to 0x9F or 0xE0 to 0xFC.
    return current == 932 && ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC));
}
