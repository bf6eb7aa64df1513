#include "settings/ini_text.h"

#include <vector>

namespace {

std::string_view trim(std::string_view s)
{
    const char* blanks = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// One line of the content, with its line break kept as it was.
struct ini_line {
    std::string_view body;
    std::string_view end;  // "\r\n", "\n", "\r" or "" for a last line without one
};

std::vector<ini_line> split_lines(std::string_view content)
{
    std::vector<ini_line> lines;
    std::size_t at = 0;
    while (at < content.size()) {
        const auto brk = content.find_first_of("\r\n", at);
        if (brk == std::string_view::npos) {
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
bool section_header(std::string_view line, std::string_view& name)
{
    const std::string_view t = trim(line);
    if (t.empty() || t.front() != '[')
        return false;
    const auto close = t.rfind(']');
    if (close == std::string_view::npos)
        return false;
    name = trim(t.substr(1, close - 1));
    return true;
}

// The key's name and value when the line is key=value (comments never).
bool key_line(std::string_view line, std::string_view& name, std::string_view& value)
{
    const std::string_view t = trim(line);
    if (t.empty() || t.front() == ';')
        return false;
    const auto eq = t.find('=');
    if (eq == std::string_view::npos)
        return false;
    name = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
    return true;
}

// Where the section and the key stand; npos for what is absent.
struct ini_place {
    std::size_t section = std::string_view::npos;       // header line
    std::size_t section_last = std::string_view::npos;  // last non-blank line of the section
    std::size_t key = std::string_view::npos;
    std::string_view name;   // the key's name as written
    std::string_view value;  // its value, blanks dropped
};

ini_place locate(const std::vector<ini_line>& lines, std::string_view section,
                 std::string_view key)
{
    ini_place place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view name, value;
        if (section_header(lines[i].body, name)) {
            if (place.section != std::string_view::npos)
                break;  // only the first section of that name counts
            if (same_name(name, section))
                place.section = place.section_last = i;
            continue;
        }
        if (place.section == std::string_view::npos)
            continue;
        if (!trim(lines[i].body).empty())
            place.section_last = i;
        if (place.key == std::string_view::npos && key_line(lines[i].body, name, value) &&
            same_name(name, key)) {
            place.key = i;
            place.name = name;
            place.value = value;
        }
    }
    return place;
}

}  // namespace

std::optional<text> ini_lookup(std::string_view content, std::string_view section,
                               std::string_view key)
{
    const ini_place place = locate(split_lines(content), section, key);
    if (place.key == std::string_view::npos)
        return std::nullopt;
    std::string_view v = place.value;
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return text(v.substr(0, ini_value_limit));
}

std::string ini_rewrite(std::string_view content, std::string_view section, std::string_view key,
                        std::string_view value)
{
    const std::vector<ini_line> lines = split_lines(content);
    const ini_place place = locate(lines, section, key);
    const bool replacing = place.key != std::string_view::npos;

    // A new key goes after the last line of its section; a new section
    // goes at the end.
    std::string added;
    std::size_t at = lines.size();
    if (!replacing) {
        if (place.section != std::string_view::npos)
            at = place.section_last + 1;
        else
            added = "[" + std::string(section) + "]\r\n";
        added += std::string(key) + "=" + std::string(value) + "\r\n";
    }

    std::string out;
    out.reserve(content.size() + added.size() + value.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == at)
            out += added;
        if (i == place.key)
            out += std::string(place.name) + "=" + std::string(value);  // the name as written
        else
            out += lines[i].body;
        // A last line without a break gets one when a line is added after it.
        out += !replacing && i + 1 == at && lines[i].end.empty() ? "\r\n" : lines[i].end;
    }
    if (at == lines.size())
        out += added;
    return out;
}
