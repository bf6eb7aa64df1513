// The system's ANSI code page, in which every text of the module is: the
// Windows code page functions, or natively a stand-in that models a
// single-byte code page (1252, the default) and a double-byte one (932).
#pragma once

// Whether b begins a two-byte character in the ANSI code page.
bool is_lead_byte(unsigned char b);
