// The settings and their file: section "Main" of an INI file whose path the
// caller gives. Six are read and written back; PlayerName and Romanize are
// only read.
#pragma once

#include <span>
#include <string>

#include "common/text.h"

struct settings_record {
    bool auto_enable = false;  // AA: ask the host to enable the module at load
    text desc_tag;             // DescTag: tag text while a title plays
    text say;                  // Say: @vlc line while a title plays
    text desc_none;            // DescNone: tag text while nothing plays
    text say_none;             // SayNone: @vlc line while nothing plays
    text win_class;            // WinClass: class pattern of the player's main window
    text player_name;          // PlayerName: the player's names, '|'-separated; only read
    std::u16string player_name_unicode;  // PlayerName as Unicode where the file is; empty for an ANSI file
    bool romanize = false;     // Romanize: a title the code page cannot show in Latin letters; only read
};

extern const char* const settings_file_name;  // "ROVIriv.ini"

// One key of the file, with its rules.
struct setting_key {
    const char* key;
    const char* def;                         // where the file, the section or the key is absent
    text settings_record::*field = nullptr;  // a text; null for a flag
    bool settings_record::*flag = nullptr;   // a flag (AA, Romanize): a number, non-zero is true
    bool saved = false;                      // written back at unload
    bool reloaded = false;                   // read again by @VLC-Reload
    bool list = false;                       // '|'-separated items
    bool needs_a_name = false;               // a list of names that names nothing reads as the default
    // Also read as Unicode where the file is Unicode, so that names in a
    // script the code page lacks keep their letters; empty otherwise.
    std::u16string settings_record::*unicode = nullptr;
};

// Every key, in the order they are read and written; read-only, for the
// players' guide's test.
std::span<const setting_key> settings_keys();

// Every key, each with its default where the file, the section or the key
// is absent. A PlayerName that names nothing (any_name_in) reads as the
// default. A list (WinClass, PlayerName) that fills the value limit lost
// its end, so the item after its last '|', cut off, is dropped. Never
// fails.
settings_record load_settings(const text& path);
// Every key but AA again (@VLC-Reload); auto_enable keeps its value.
void reload_settings(const text& path, settings_record& settings);
// Writes the six saved keys back, one at a time, in the order they are
// read, but only where the file needs it: a key the file lacks, and a key
// whose value in memory differs from as_read (the values the file gave at
// load and reload, so a key the module itself changed, AA after
// @VLC-AutoEnable). Every other key stays as the file holds it, so an edit
// the player made while the module was loaded survives. A key is not
// written when reading it back already gives exactly its value ("1" or "0"
// for AA), so a file that reads right keeps every byte. PlayerName is
// never written. Returns false at the first key that cannot be written
// ("Unable to write to <path>"); the keys after it are not written.
bool save_settings(const text& path, const settings_record& settings, const settings_record& as_read);

// AA (and Romanize) as a 32-bit integer: leading blanks, one optional sign, then decimal
// digits or hexadecimal ones after "$", "0x", "0X", "x" or "X". Any non-zero
// number is true; anything else, out of range or empty, is false.
bool parse_auto_enable(const text& value);
