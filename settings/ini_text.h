// The INI format over a file's whole content, with no disk: what one key
// reads as, and the content after one key is written. The rules are those
// of the Windows profile functions: section and key names match without
// regard to case, blanks around names and values are dropped, one pair of
// matching enclosing quotes is dropped on reading, only the first section
// of a name counts, and a value is read up to ini_value_limit characters.
// A file is ANSI text in the system's code page, or UTF-16LE when it starts
// with that byte-order mark; a UTF-8 mark is three ANSI letters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/ini.h"

// The key's value, or nothing when the section or the key is absent.
std::optional<text> ini_lookup(std::string_view content, std::string_view section,
                               std::string_view key);

// The key's value as UTF-16 in a UTF-16LE file; nothing in an ANSI file,
// or when the section or the key is absent.
std::optional<std::u16string> ini_lookup_unicode(std::string_view content, std::string_view section,
                                                 std::string_view key);

// The content with the key set to value (blanks before it dropped): its own
// line replaced, or a line added at the end of its section, or the section
// added at the end. Every other line stays byte for byte.
std::string ini_rewrite(std::string_view content, std::string_view section, std::string_view key,
                        std::string_view value);
