#include "settings/ini_text.h"

#include <vector>

#include "common/cp1252.h"

namespace {

// ---- The file's encoding and the ANSI code page -------------------------

// Windows' profile functions know one byte-order mark, UTF-16LE's. Any
// other file is ANSI text: a UTF-8 mark is three letters of the first line,
// so a section header right after it is no header. (Wine reads such a file
// as UTF-8; Windows 10 and 11 do not.)
enum class encoding { ansi, utf16le };

constexpr std::string_view utf16le_mark = "\xFF\xFE";

encoding encoding_of(std::string_view content)
{
    if (content.substr(0, utf16le_mark.size()) == utf16le_mark)
        return encoding::utf16le;
    return encoding::ansi;
}

// Windows-1252 stands in for the system's ANSI code page.
char16_t unit_of_ansi(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 && b <= 0x9F ? cp1252_high[b - 0x80] : char16_t{b};
}

// One ANSI byte per UTF-16 unit; '?' for a unit the code page lacks (each
// half of a surrogate pair included). Windows also gives a look-alike
// letter for some of them (L for the Polish L with stroke); here those
// read as '?' too.
std::string ansi_of_units(std::u16string_view units)
{
    std::string out;
    out.reserve(units.size());
    for (const char16_t u : units) {
        char c = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            c = static_cast<char>(u);
        } else {
            for (unsigned i = 0; i < 32; ++i)
                if (cp1252_high[i] == u)
                    c = static_cast<char>(0x80 + i);
        }
        out += c;
    }
    return out;
}

std::u16string units_of_ansi(std::string_view ansi)
{
    std::u16string out;
    out.reserve(ansi.size());
    for (const char c : ansi)
        out += unit_of_ansi(c);
    return out;
}

std::u16string units_of_utf16le(std::string_view bytes)
{
    std::u16string out(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return out;
}

std::string utf16le_of_units(std::u16string_view units)
{
    std::string out;
    out.reserve(units.size() * 2);
    for (const char16_t u : units) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

// ---- Lines, sections and keys, over bytes or UTF-16 units ---------------

template <class Ch>
using view = std::basic_string_view<Ch>;

// Blanks around names and values: white space, and Ctrl-Z, the old end of
// file mark, as Windows takes them.
template <class Ch>
bool is_blank(Ch c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == 0x1A;
}

template <class Ch>
view<Ch> trim(view<Ch> s)
{
    std::size_t first = 0, last = s.size();
    while (first < last && is_blank(s[first]))
        ++first;
    while (last > first && is_blank(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

template <class Ch>
bool same_name(view<Ch> a, view<Ch> b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](Ch c) { return c >= 'A' && c <= 'Z' ? static_cast<Ch>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// One line of the content, with its line break kept as it was.
template <class Ch>
struct ini_line {
    view<Ch> body;
    view<Ch> end;  // CR LF, LF, CR, or nothing for a last line without one
};

template <class Ch>
std::vector<ini_line<Ch>> split_lines(view<Ch> content)
{
    std::vector<ini_line<Ch>> lines;
    std::size_t at = 0;
    while (at < content.size()) {
        std::size_t brk = at;
        while (brk < content.size() && content[brk] != '\r' && content[brk] != '\n')
            ++brk;
        if (brk == content.size()) {
            lines.push_back({content.substr(at), {}});
            break;
        }
        std::size_t next = brk + 1;
        if (content[brk] == '\r' && next < content.size() && content[next] == '\n')
            ++next;
        lines.push_back({content.substr(at, brk - at), content.substr(brk, next - brk)});
        at = next;
    }
    return lines;
}

// The section's name when the line is a header "[name]".
template <class Ch>
bool section_header(view<Ch> line, view<Ch>& name)
{
    const view<Ch> t = trim(line);
    if (t.empty() || t.front() != '[')
        return false;
    const auto close = t.rfind(Ch(']'));
    if (close == view<Ch>::npos)
        return false;
    name = trim(t.substr(1, close - 1));
    return true;
}

// The key's name, and its value when it has one, when the line is a key:
// "key=value", or a bare "key" (no value: it reads as absent). A line
// starting with ';' is a comment.
template <class Ch>
bool key_line(view<Ch> line, view<Ch>& name, std::optional<view<Ch>>& value)
{
    const view<Ch> t = trim(line);
    if (t.empty() || t.front() == ';')
        return false;
    const auto eq = t.find(Ch('='));
    if (eq == view<Ch>::npos) {
        name = t;
        value.reset();
    } else {
        name = trim(t.substr(0, eq));
        value = trim(t.substr(eq + 1));
    }
    return true;
}

// Where the section and the key stand; npos for what is absent.
template <class Ch>
struct ini_place {
    std::size_t section = view<Ch>::npos;       // header line
    std::size_t section_last = view<Ch>::npos;  // last non-blank line of the section
    std::size_t key = view<Ch>::npos;
    view<Ch> name;                     // the key's name as written
    std::optional<view<Ch>> value;     // its value, blanks dropped
};

template <class Ch>
ini_place<Ch> locate(const std::vector<ini_line<Ch>>& lines, view<Ch> section, view<Ch> key)
{
    ini_place<Ch> place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        view<Ch> name;
        std::optional<view<Ch>> value;
        if (section_header(lines[i].body, name)) {
            if (place.section != view<Ch>::npos)
                break;  // only the first section of that name counts
            if (same_name(name, section))
                place.section = place.section_last = i;
            continue;
        }
        if (place.section == view<Ch>::npos)
            continue;
        if (!trim(lines[i].body).empty())
            place.section_last = i;
        if (place.key == view<Ch>::npos && key_line(lines[i].body, name, value) &&
            same_name(name, key)) {
            place.key = i;
            place.name = name;
            place.value = value;
        }
    }
    return place;
}

// The value as the file holds it: one pair of matching enclosing quotes
// dropped, and nothing from a NUL on (the value is a C string to Windows).
template <class Ch>
std::optional<view<Ch>> find_value(view<Ch> content, view<Ch> section, view<Ch> key)
{
    const ini_place<Ch> place = locate(split_lines(content), section, key);
    if (!place.value)
        return std::nullopt;
    view<Ch> v = *place.value;
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v.substr(0, v.find(Ch('\0')));
}

template <class Ch>
std::basic_string<Ch> rewrite(view<Ch> content, view<Ch> section, view<Ch> key, view<Ch> value)
{
    using string = std::basic_string<Ch>;
    const std::vector<ini_line<Ch>> lines = split_lines(content);
    const ini_place<Ch> place = locate(lines, section, key);
    const bool replacing = place.key != view<Ch>::npos;
    const string crlf = {Ch('\r'), Ch('\n')};
    // Blanks before the value are not written, as the profile functions
    // drop them; reading would drop them anyway.
    while (!value.empty() && is_blank(value.front()))
        value.remove_prefix(1);
    const auto entry = [&](view<Ch> name) { return string(name) + Ch('=') + string(value); };

    // A new key goes after the last line of its section; a new section
    // goes at the end.
    string added;
    std::size_t at = lines.size();
    if (!replacing) {
        if (place.section != view<Ch>::npos)
            at = place.section_last + 1;
        else
            added = Ch('[') + string(section) + Ch(']') + crlf;
        added += entry(key) + crlf;
    }

    string out;
    out.reserve(content.size() + added.size() + value.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == at)
            out += added;
        out += i == place.key ? entry(place.name) : string(lines[i].body);  // the name as written
        // A last line without a break gets one when a line is added after it.
        if (!replacing && i + 1 == at && lines[i].end.empty())
            out += crlf;
        else
            out += lines[i].end;
    }
    if (at == lines.size())
        out += added;
    return out;
}

}  // namespace

std::optional<text> ini_lookup(std::string_view content, std::string_view section,
                               std::string_view key)
{
    std::optional<text> value;
    switch (encoding_of(content)) {
    case encoding::ansi:
        if (const auto v = find_value(content, section, key))
            value = text(*v);
        break;
    case encoding::utf16le: {
        const std::u16string units = units_of_utf16le(content.substr(utf16le_mark.size()));
        const std::u16string s = units_of_ansi(section), k = units_of_ansi(key);
        if (const auto v = find_value<char16_t>(units, s, k))
            value = ansi_of_units(*v);
        break;
    }
    }
    if (value)
        value->resize(std::min(value->size(), ini_value_limit));
    return value;
}

std::optional<std::u16string> ini_lookup_unicode(std::string_view content, std::string_view section,
                                                 std::string_view key)
{
    if (encoding_of(content) != encoding::utf16le)
        return std::nullopt;
    const std::u16string units = units_of_utf16le(content.substr(utf16le_mark.size()));
    const auto v = find_value<char16_t>(units, units_of_ansi(section), units_of_ansi(key));
    if (!v)
        return std::nullopt;
    return std::u16string(v->substr(0, ini_value_limit));
}

std::string ini_rewrite(std::string_view content, std::string_view section, std::string_view key,
                        std::string_view value)
{
    switch (encoding_of(content)) {
    case encoding::ansi:
        return rewrite(content, section, key, value);
    case encoding::utf16le: {
        // An odd last byte is no unit; it stays where it is.
        const std::string_view body = content.substr(utf16le_mark.size());
        const std::u16string units = units_of_utf16le(body);
        const std::string odd(body.substr(units.size() * 2));
        return std::string(utf16le_mark) +
               utf16le_of_units(rewrite<char16_t>(units, units_of_ansi(section),
                                                  units_of_ansi(key), units_of_ansi(value))) +
               odd;
    }
    }
    return std::string(content);
}
