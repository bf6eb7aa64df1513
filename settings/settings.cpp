#include "settings/settings.h"

#include <cstdint>

#include "settings/ini.h"

const char* const settings_file_name = "ROVIriv.ini";

namespace {

const char* const section = "Main";

// The file's keys with their defaults, in the order they are read and
// written, each with its rules. AA and Romanize are numbers read as flags;
// the rest are texts. PlayerName and Romanize are read and never written,
// so the files the module writes hold the six keys they always held.
const setting_key keys[] = {
    {.key = "AA", .def = "0", .flag = &settings_record::auto_enable, .saved = true},
    {.key = "DescTag", .def = "[#SM{title}#SM]", .field = &settings_record::desc_tag, .saved = true, .reloaded = true},
    {.key = "Say", .def = ":is now playing <i>{title}</i>#SM", .field = &settings_record::say, .saved = true,
     .reloaded = true},
    {.key = "DescNone", .def = "[Nothing playing]", .field = &settings_record::desc_none, .saved = true,
     .reloaded = true},
    {.key = "SayNone", .def = ":is currently playing nothing.", .field = &settings_record::say_none,
     .saved = true, .reloaded = true},
    {.key = "WinClass", .def = "QWidget", .field = &settings_record::win_class, .saved = true, .reloaded = true,
     .list = true},
    {.key = "PlayerName", .def = "VLC media player", .field = &settings_record::player_name, .reloaded = true,
     .list = true, .needs_a_name = true, .unicode = &settings_record::player_name_unicode},
    {.key = "Romanize", .def = "1", .flag = &settings_record::romanize, .reloaded = true},
};

// A list the value limit cut short ends in a fragment of an item ("V" of
// "VLC ..."), which would match what it should not: it is dropped with its
// '|'. A value without '|' stays as it was read.
template <class String>
void drop_cut_item(String& list)
{
    if (list.size() < ini_value_limit)
        return;
    std::size_t last_bar = String::npos;
    for_each_separator_in(std::basic_string_view<typename String::value_type>(list), [&](std::size_t at) { last_bar = at; });
    if (last_bar != String::npos)
        list.erase(last_bar);
}

void read_key(const text& path, const setting_key& k, settings_record& settings)
{
    text value = ini_read(path, section, k.key, k.def);
    if (k.flag) {
        settings.*k.flag = parse_auto_enable(value);
        return;
    }
    if (k.list)
        drop_cut_item(value);
    std::optional<std::u16string> unicode;
    if (k.unicode) {
        unicode = ini_read_unicode(path, section, k.key);
        if (unicode && k.list)
            drop_cut_item(*unicode);
    }
    // A list that names nothing ("", "|", blanks, or only empty quotes)
    // would find no player: it reads as the default.
    if (k.needs_a_name && (unicode ? !names_anything(std::u16string_view(*unicode))
                                   : !names_anything(std::string_view(value)))) {
        value = k.def;
        unicode.reset();
    }
    settings.*k.field = std::move(value);
    if (k.unicode)
        settings.*k.unicode = unicode ? std::move(*unicode) : std::u16string();
}

text saved_value(const setting_key& k, const settings_record& settings)
{
    return k.field ? settings.*k.field : text(settings.*k.flag ? "1" : "0");
}

// Whether the file holds the key at all: an absent key reads as whichever
// default it is given.
bool file_has_key(const text& path, const setting_key& k)
{
    return ini_read(path, section, k.key, "0") != "0" || ini_read(path, section, k.key, "1") != "1";
}

}  // namespace

std::span<const setting_key> settings_keys() { return keys; }

settings_record load_settings(const text& path)
{
    settings_record settings;
    for (const setting_key& k : keys)
        read_key(path, k, settings);
    return settings;
}

void reload_settings(const text& path, settings_record& settings)
{
    for (const setting_key& k : keys)
        if (k.reloaded)
            read_key(path, k, settings);
}

bool save_settings(const text& path, const settings_record& settings, const settings_record& as_read)
{
    for (const setting_key& k : keys) {
        if (!k.saved)
            continue;
        const text value = saved_value(k, settings);
        // What the module did not change is the player's: an edit made
        // while it was loaded stays. Only a key the file lacks is filled in.
        if (value == saved_value(k, as_read) && file_has_key(path, k))
            continue;
        // Read back as load reads it, with a default that differs from the
        // value, so an absent key is always written. A key that already
        // reads right stays as the player wrote it: letters beyond the
        // code page, quotes, blanks, the spelling of its name.
        const text differs = value == "0" ? "1" : "0";
        if (ini_read(path, section, k.key, differs) == value)
            continue;
        if (!ini_write(path, section, k.key, value))
            return false;  // Unable to write to <path>
    }
    return true;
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
