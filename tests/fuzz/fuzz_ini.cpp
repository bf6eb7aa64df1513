// The INI text core: any content reads without fault; writing a key and
// reading it back gives the value, and every other line stays as it was.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "settings/ini_text.h"

namespace {

std::vector<std::string> bodies(const std::string& content)
{
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            out.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        out.push_back(line);
    return out;
}

bool same_name(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// Input: the file, then a 0xFF byte, the key, 0xFF, the value. A file
// that starts with the byte 0x01 starts with the UTF-16LE byte-order mark
// instead, which the input cannot hold.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto cut1 = input.find('\xFF');
    const auto cut2 = cut1 == std::string::npos ? cut1 : input.find('\xFF', cut1 + 1);
    std::string content = input.substr(0, cut1);
    if (!content.empty() && content[0] == '\x01')
        content.replace(0, 1, "\xFF\xFE");
    std::string key = "Key", value = "value";
    if (cut2 != std::string::npos) {
        key.clear();
        for (char c : input.substr(cut1 + 1, cut2 - cut1 - 1))
            if (std::isalnum(static_cast<unsigned char>(c)))
                key += c;
        value.clear();
        for (char c : input.substr(cut2 + 1))
            if (c != '\r' && c != '\n' && c != '\0')
                value += c;
        const auto blank = [](char c) {
            return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
        };
        while (!value.empty() && blank(value.front()))
            value.erase(0, 1);
        while (!value.empty() && blank(value.back()))
            value.pop_back();
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = "q" + value;
        if (key.empty())
            key = "Key";
    }

    const std::string written = ini_rewrite(content, "Main", key, value);
    if (ini_lookup(written, "Main", key) != value.substr(0, ini_value_limit))
        std::abort();
    // Every other key reads as it did, and the file keeps its byte-order mark.
    for (const char* k : {"AA", "DescTag", "Say", "Other"})
        if (!same_name(k, key) && ini_lookup(content, "Main", k) != ini_lookup(written, "Main", k))
            std::abort();
    const std::string mark = content.rfind("\xFF\xFE", 0) == 0 ? "\xFF\xFE" : "";
    if (written.rfind(mark, 0) != 0)
        std::abort();
    if (!mark.empty())
        return 0;  // the line check below reads bytes as ANSI lines
    if (content.rfind("\xEF\xBB\xBF", 0) == 0 && written.rfind("\xEF\xBB\xBF", 0) != 0)
        std::abort();  // a UTF-8 mark is ANSI text, and stays where it was

    // Only the key's own line changed, or at most a header and the key were added.
    const std::vector<std::string> before = bodies(content), after = bodies(written);
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::size_t removed = before.size() - head - tail, added = after.size() - head - tail;
    if (removed > 1 || added > 2 || (removed == 1 && added != 1))
        std::abort();
    return 0;
}
