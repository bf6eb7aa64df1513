// One key of a private profile (INI) file at a time, read from or written
// to the file at once: through the Windows profile functions on Windows,
// through our own INI text core elsewhere. The path uses a backslash
// between folders.
#pragma once

#include <optional>
#include <string>

#include "common/text.h"

// The longest value read; a longer one is cut.
constexpr std::size_t ini_value_limit = 2047;

// The key's value, at most ini_value_limit characters, or def when the file, the
// section or the key is absent. Never fails.
text ini_read(const text& path, const char* section, const char* key, const text& def);

// The key's value as Unicode, at most ini_value_limit units, when the file
// is Unicode (UTF-16LE with its byte-order mark) and holds the key; nothing
// for an ANSI file, or where the file, the section or the key is absent.
// Never fails.
std::optional<std::u16string> ini_read_unicode(const text& path, const char* section, const char* key);

// Writes one key; creates the file (never the folder). false on failure.
bool ini_write(const text& path, const char* section, const char* key, const text& value);
