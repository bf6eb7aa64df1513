#include "common/text.h"

text fill_title(const text& tmpl, const text& title)
{
    static const text slot = "{title}";
    const auto at = tmpl.find(slot);
    if (at == text::npos)
        return tmpl;
    text out;
    out.reserve(tmpl.size() - slot.size() + title.size());
    out.append(tmpl, 0, at);
    out.append(title);
    out.append(tmpl, at + slot.size(), text::npos);
    return out;
}

text printable_title(const text& title)
{
    text out = title;
    for (char& c : out)
        if (is_control_byte(static_cast<unsigned char>(c)))
            c = ' ';
    return out;
}

text cut_between_characters(std::string_view s, std::size_t most)
{
    if (s.size() <= most)
        return text(s);
    std::size_t end = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t next = i + character_size(s, i);
        if (next > most)
            break;
        end = i = next;
    }
    return text(s.substr(0, end));
}
