// The system's ANSI code page, in which every text of the module is: the
// Windows code page functions, or natively a stand-in that models two
// single-byte code pages (1252, the default, and 1251) and the kana of a
// double-byte one (932).
#pragma once

#include <string>
#include <string_view>

// Whether b begins a two-byte character in the ANSI code page.
bool is_lead_byte(unsigned char b);

// One character (a UTF-16 unit, or a surrogate pair) in the ANSI code
// page as Windows converts a caption: its own bytes when the code page
// holds it (held = true), else a look-alike or "?" (held = false).
std::string to_ansi(std::u16string_view one_character, bool& held);

// A UTF-16 text in the ANSI code page, character by character, as Windows
// converts a caption for GetWindowTextA.
std::string to_ansi_text(std::u16string_view wide);

// An ANSI text as UTF-16.
std::u16string to_wide(std::string_view ansi);
