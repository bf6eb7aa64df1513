#include "settings/settings.h"

#include <cstdint>
#include <stdexcept>

#include "settings/ini.h"

const char* const settings_file_name = "ROVIriv.ini";

namespace {

const char* const section = "Main";

// The file's keys with their defaults, in the order they are read and
// written. AA comes first and is the only one that is not a text.
// PlayerName, last, is read with the other texts and never written, so the
// files the module writes hold the six keys they always held.
struct setting_key {
    const char* key;
    const char* def;
    text settings_record::*field;  // null for AA
    bool saved;                    // written back at unload
};

const setting_key keys[] = {
    {"AA", "0", nullptr, true},
    {"DescTag", "[#SM{title}#SM]", &settings_record::desc_tag, true},
    {"Say", ":is now playing <i>{title}</i>#SM", &settings_record::say, true},
    {"DescNone", "[Nothing playing]", &settings_record::desc_none, true},
    {"SayNone", ":is currently playing nothing.", &settings_record::say_none, true},
    {"WinClass", "QWidget", &settings_record::win_class, true},
    {"PlayerName", "VLC media player", &settings_record::player_name, false},
};

void read_key(const text& path, const setting_key& k, settings_record& settings)
{
    text value = ini_read(path, section, k.key, k.def);
    if (!k.field) {
        settings.auto_enable = parse_auto_enable(value);
        return;
    }
    // A list of names with none in it ("", "|" or blanks) would find no player.
    const bool has_a_name = any_player_name(value, [](std::string_view) { return true; });
    if (k.field == &settings_record::player_name && !has_a_name)
        value = k.def;
    settings.*k.field = std::move(value);
}

}  // namespace

settings_record load_settings(const text& path)
{
    settings_record settings;
    for (const setting_key& k : keys)
        read_key(path, k, settings);
    return settings;
}

void reload_texts(const text& path, settings_record& settings)
{
    for (const setting_key& k : keys)
        if (k.field)
            read_key(path, k, settings);
}

void save_settings(const text& path, const settings_record& settings)
{
    for (const setting_key& k : keys) {
        if (!k.saved)
            continue;
        const text value = k.field ? settings.*k.field : text(settings.auto_enable ? "1" : "0");
        // Read back as load reads it, with a default that differs from the
        // value, so an absent key is always written. A key that already
        // reads right stays as the player wrote it: letters beyond the
        // code page, quotes, blanks, the spelling of its name.
        const text differs = value == "0" ? "1" : "0";
        if (ini_read(path, section, k.key, differs) == value)
            continue;
        if (!ini_write(path, section, k.key, value))
            throw std::runtime_error("Unable to write to " + path);
    }
}

bool parse_auto_enable(const text& value)
{
    std::size_t i = 0;
    const std::size_t n = value.size();
    while (i < n && value[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (value[i] == '+' || value[i] == '-'))
        negative = value[i++] == '-';

    bool hex = false;
    if (i < n && (value[i] == '$' || value[i] == 'x' || value[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < n && value[i] == '0' && (value[i + 1] == 'x' || value[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == n)
        return false;  // nothing after the sign or prefix

    if (hex) {
        std::uint32_t number = 0;
        int significant = 0;
        for (; i < n; ++i) {
            const char c = value[i];
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else return false;
            if (significant > 0 || digit != 0)
                ++significant;
            if (significant > 8)
                return false;
            number = number * 16 + static_cast<std::uint32_t>(digit);
        }
        // Taken as an unsigned 32-bit number; the sign cannot make a
        // non-zero number zero.
        return number != 0;
    }

    std::int64_t number = 0;
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    for (; i < n; ++i) {
        const char c = value[i];
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
        if (number > limit)
            return false;
    }
    return number != 0;
}
