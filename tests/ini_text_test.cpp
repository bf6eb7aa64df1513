// The INI text core, without a disk: what a key reads as in a file's
// content, and what one write leaves of it. How the same files read through
// Windows' own profile functions is ini_compare_test_win32.cpp's to show.
#include <gtest/gtest.h>

#include "host/furn2_standin_log.h"
#include "settings/ini_text.h"

namespace {

std::string shown(const std::string& s) { return standin_escape(s.data(), s.size()); }

struct lookup_row {
    const char* name;
    std::string content;
    std::string key;
    std::optional<std::string> value;
};

std::string utf16le(const std::u16string& s)
{
    std::string out;
    for (const char16_t u : s) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

}  // namespace

TEST(ini_text, lookup_reads_each_encoding_as_windows_does)
{
    const std::string bom8 = "\xEF\xBB\xBF", bom16 = "\xFF\xFE";
    std::string e_acute_2100;  // two bytes each in UTF-8
    for (int i = 0; i < 2100; ++i)
        e_acute_2100 += "\xC3\xA9";
    const lookup_row rows[] = {
        {"ANSI bytes as they stand", "[Main]\r\nSay=Caf\xE9 \x80\r\n", "Say", "Caf\xE9 \x80"},
        {"UTF-8 mark: part of the first line, so no section there", bom8 + "[Main]\r\nSay=Caf\xC3\xA9\r\n", "Say", std::nullopt},
        {"UTF-8 mark: a section on a later line, its bytes as ANSI", bom8 + "\r\n[Main]\r\nSay=Caf\xC3\xA9\r\n", "Say", "Caf\xC3\xA9"},
        {"UTF-8 without its mark is ANSI", "[Main]\r\nSay=Caf\xC3\xA9\r\n", "Say", "Caf\xC3\xA9"},
        {"UTF-16LE mark", bom16 + utf16le(u"[Main]\r\nSay=Caf\u00e9 \u65e5\r\n"), "Say", "Caf\xE9 ?"},
        {"UTF-16LE mark: names without regard to case", bom16 + utf16le(u"[mAIN]\r\nsAY=x\r\n"), "Say", "x"},
        {"UTF-16LE mark: a lone surrogate", bom16 + utf16le(u"[Main]\r\nSay=a") + std::string("\x00\xD8", 2) + utf16le(u"b\r\n"), "Say", "a?b"},
        {"a mark alone", bom8, "Say", std::nullopt},
        {"nothing from a NUL on", std::string("[Main]\r\nSay=\"a\0b\"\r\n", 18), "Say", "a"},
        {"Ctrl-Z is a blank", "[Main]\r\nSay=\x1Ax\x1A\r\n", "Say", "x"},
        {"a key without '=' has no value", "[Main]\r\nSay\r\n", "Say", std::nullopt},
        {"cut to 2047", "[Main]\r\nSay=" + std::string(3000, 'v') + "\r\n", "Say", std::string(2047, 'v')},
        {"UTF-8 mark: cut to 2047 bytes", bom8 + "\r\n[Main]\r\nSay=" + e_acute_2100 + "\r\n", "Say", e_acute_2100.substr(0, 2047)},
    };
    for (const lookup_row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::optional<text> got = ini_lookup(r.content, "Main", r.key);
        EXPECT_EQ(got.has_value(), r.value.has_value());
        if (got && r.value) {
            EXPECT_EQ(shown(*got), shown(*r.value));
        }
    }
}

TEST(ini_text, a_write_keeps_the_encoding_and_every_other_byte)
{
    struct row {
        const char* name;
        std::string before;
        std::string after;
    };
    const std::string bom8 = "\xEF\xBB\xBF", bom16 = "\xFF\xFE";
    const row rows[] = {
        {"ANSI: the value as it stands", "[Main]\r\nSay=old\r\n", "[Main]\r\nSay=Caf\xE9\r\n"},
        {"UTF-8 mark: ANSI bytes, the mark kept", bom8 + "\r\n[Main]\r\nSay=old\r\n",
         bom8 + "\r\n[Main]\r\nSay=Caf\xE9\r\n"},
        {"UTF-8 mark before [Main]: a section of its own added", bom8 + "[Main]\r\nSay=old\r\n",
         bom8 + "[Main]\r\nSay=old\r\n[Main]\r\nSay=Caf\xE9\r\n"},
        {"UTF-16LE: the value in UTF-16, an odd last byte kept",
         bom16 + utf16le(u"[Main]\r\nSay=old\r\n\u65e5\r\n") + "x",
         bom16 + utf16le(u"[Main]\r\nSay=Caf\u00e9\r\n\u65e5\r\n") + "x"},
        {"a key without '=' gets its value", "[Main]\r\nSay\r\nDescTag=t\r\n", "[Main]\r\nSay=Caf\xE9\r\nDescTag=t\r\n"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(shown(ini_rewrite(r.before, "Main", "Say", "Caf\xE9")), shown(r.after));
    }
    EXPECT_EQ(shown(ini_rewrite("[Main]\r\nSay=old\r\n", "Main", "Say", " \t:np {title} ")),
              shown("[Main]\r\nSay=:np {title} \r\n"))
        << "blanks before a value are not written; those after it are";
}
