#!/usr/bin/env python3
"""Writes the native stand-in's code page tables into common/ (or FOLDER):

  code_page_standin_949.inc  what the stand-in for code page 949 (Korean
      Windows) needs to place every Hangul syllable where Windows does:
      which syllables KS X 1001 holds. Those 2,350 stand in its rows, lead
      bytes 0xB0 to 0xC8 and trail bytes 0xA1 to 0xFE, in code point
      order; the other 8,822 follow in Windows' extension, from lead byte
      0x81, in code point order too. Made from Python's cp949 codec, and
      checked against it whole.
  code_page_tables_single_byte.inc  the bytes 0x80 to 0xFF of code pages
      1250, 1251, 1252 and 1258 as Unicode, from Python's codecs; a byte a
      code page leaves undefined reads as the code point of its own
      number, as Windows' MultiByteToWideChar reads it.

Run it again only if a codec changes; a test compares the files with what
it makes:
  scripts/code-page-tables.py [FOLDER]"""
import os
import sys

here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def trail(k):
    return 0x41 + k if k < 26 else 0x61 + k - 26 if k < 52 else 0x81 + k - 52


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'common')
    in_ks = []
    ks = extension = 0
    for cp in range(0xAC00, 0xD7A4):
        b = chr(cp).encode('cp949')
        if b[0] >= 0xB0 and b[1] >= 0xA1:
            assert b == bytes([0xB0 + ks // 94, 0xA1 + ks % 94]), hex(cp)
            ks += 1
            in_ks.append(True)
        else:
            j = extension if extension < 32 * 178 else extension - 32 * 178
            rows = (0x81, 178) if extension < 32 * 178 else (0xA1, 84)
            assert b == bytes([rows[0] + j // rows[1], trail(j % rows[1])]), hex(cp)
            extension += 1
            in_ks.append(False)
    words = [sum(1 << b for b in range(32) if w * 32 + b < len(in_ks) and in_ks[w * 32 + b])
             for w in range((len(in_ks) + 31) // 32)]
    lines = ["// Made by scripts/code-page-tables.py from Python's cp949 codec; do not edit.",
             "// Bit k (of word k / 32) tells whether KS X 1001 holds the Hangul syllable",
             "// U+AC00 + k: %d of the 11,172 do." % ks,
             "constexpr std::uint32_t ks_x_1001_hangul[%d] = {" % len(words)]
    row = "   "
    for w in words:
        item = " 0x%08X," % w
        if len(row) + len(item) > 100:
            lines.append(row)
            row = "   "
        row += item
    lines += [row, "};"]
    with open(os.path.join(folder, 'code_page_standin_949.inc'), 'w', encoding='ascii', newline='\n') as f:
        f.write('\n'.join(lines) + '\n')
    single_byte(folder)


# What each single-byte code page is, for the table's comment.
SINGLE_BYTE = (
    (1250, "Central European (Polish, Czech, Croatian, ...)"),
    (1251, "Cyrillic"),
    (1252, "Western European"),
    (1258, "Vietnamese: some letters with their marks, and five tone marks of its own\n"
           "// (0xCC, 0xD2, 0xDE, 0xEC, 0xF2) that follow a letter"),
)


def single_byte(folder):
    lines = ["// Made by scripts/code-page-tables.py from Python's codecs; do not edit.",
             "// Bytes 0x80 to 0xFF of each single-byte code page the stand-in models,",
             "// as Unicode: byte 0x80 + i is table[i]. A byte the code page leaves",
             "// undefined reads as the code point of its own number, as Windows reads it."]
    for page, what in SINGLE_BYTE:
        units = []
        for b in range(0x80, 0x100):
            try:
                u = bytes([b]).decode('cp%d' % page)
            except UnicodeDecodeError:
                u = chr(b)
            assert len(u) == 1
            units.append(ord(u))
        lines += ["", "// %d, %s." % (page, what), "constexpr char16_t cp%d_high[128] = {" % page]
        for k in range(0, 128, 12):
            lines.append("    " + " ".join("0x%04X," % u for u in units[k:k + 12]))
        lines.append("};")
    with open(os.path.join(folder, 'code_page_tables_single_byte.inc'), 'w', encoding='ascii',
              newline='\n') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
