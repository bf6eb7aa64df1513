// The system's ANSI code page, in which every text of the module is: the
// Windows code page functions (code_page_win32.cpp), or natively a
// stand-in (code_page_standin.cpp, which says which code pages it models).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/utf8.h"

// Whether b begins a two-byte character in a double-byte ANSI code page
// (932, 936, 949, 950); never on UTF-8.
bool is_lead_byte(unsigned char b);

// Whether the ANSI code page is UTF-8 (65001).
bool ansi_is_utf8();

// How many bytes the character that starts at s[at] takes in the ANSI
// code page: a double-byte letter 2, a UTF-8 letter 2 to 4 (its
// continuation bytes that are there), everything else 1; never past the
// end of s.
std::size_t character_size(std::string_view s, std::size_t at);

// Where needle first stands in s, from `from` on, starting at a character
// of s; npos for nowhere. The trail byte of a double-byte letter, which
// may be an ASCII letter's ("\x83\x56" is シ on 932, and 0x56 a "V"),
// never begins a match.
std::size_t find_whole(std::string_view s, std::string_view needle, std::size_t from = 0);

// One character (a UTF-16 unit, or a surrogate pair) in the ANSI code
// page as Windows converts a caption: its own bytes when the code page
// holds it (held = true), else a look-alike or "?" (held = false).
std::string to_ansi(std::u16string_view one_character, bool& held);

// The characters of a UTF-16 text in the ANSI code page, one after
// another, as Windows converts a caption: the one walk every reader of a
// caption or title takes (the ANSI read, the ending matched against
// names, the title, the romanizer's characters). visit(first_unit,
// character, bytes, held) returns whether to go on. ASCII, the same in
// every ANSI code page, is taken without a conversion.
template <class Visit>
void for_each_ansi_character(std::u16string_view wide, Visit visit)
{
    std::string bytes;
    bool held = true;
    for (std::size_t i = 0; i < wide.size();) {
        const utf16_character c = character_at(wide, i);
        if (wide[i] < 0x80) {
            bytes.assign(1, static_cast<char>(wide[i]));
            held = true;
        } else {
            bytes = to_ansi(wide.substr(i, c.units), held);
        }
        if (!visit(i, c, std::string_view(bytes), held))
            return;
        i += c.units;
    }
}

// A UTF-16 text in the ANSI code page when the code page holds every one
// of its characters; nothing when it lacks one.
std::optional<std::string> held_whole(std::u16string_view wide);

// A UTF-16 text in the ANSI code page, character by character, as Windows
// converts a caption for GetWindowTextA.
std::string to_ansi_text(std::u16string_view wide);

// An ANSI text as UTF-16.
std::u16string to_wide(std::string_view ansi);
