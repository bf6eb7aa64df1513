#!/usr/bin/env python3
"""Writes nowplaying/romanize_tables.inc: for each Latin letter with marks,
the letter without them (ligatures spelled out), and for each Greek letter
with accents or breathings, its plain letter (keeping a diaeresis, which
parts a pair of vowels). Made from Unicode's decompositions; run it again
only to take a newer Unicode:  scripts/romanize-tables.py > nowplaying/romanize_tables.inc"""
import unicodedata

# Letters Unicode does not decompose, or not into plain ASCII.
SPELLED = {
    'ß': 'ss', 'ẞ': 'SS', 'æ': 'ae', 'Æ': 'AE', 'œ': 'oe', 'Œ': 'OE', 'ø': 'o', 'Ø': 'O',
    'đ': 'd', 'Đ': 'D', 'ł': 'l', 'Ł': 'L', 'ħ': 'h', 'Ħ': 'H', 'ı': 'i', 'ŀ': 'l', 'Ŀ': 'L',
    'þ': 'th', 'Þ': 'Th', 'ð': 'd', 'Ð': 'D', 'ŧ': 't', 'Ŧ': 'T', 'ƀ': 'b', 'ƚ': 'l', 'ɨ': 'i',
    'Ɨ': 'I', 'ʉ': 'u', 'Ʉ': 'U', 'ĸ': 'q', 'ſ': 's', 'ŋ': 'ng', 'Ŋ': 'Ng', 'ƒ': 'f', 'ǥ': 'g',
    'Ǥ': 'G',
}


def latin():
    for lo, hi in ((0x00C0, 0x0250), (0x1E00, 0x1F00)):
        for cp in range(lo, hi):
            ch = chr(cp)
            if not unicodedata.category(ch).startswith('L'):
                continue
            out = SPELLED.get(ch)
            if out is None:
                d = unicodedata.normalize('NFKD', ch)
                out = ''.join(SPELLED.get(c, c) for c in d if not unicodedata.combining(c))
            if out and out != ch and all(c.isascii() and c.isalpha() for c in out):
                yield cp, out


def greek():
    for lo, hi in ((0x0386, 0x03D0), (0x1F00, 0x2000)):
        for cp in range(lo, hi):
            ch = chr(cp)
            if not unicodedata.category(ch).startswith('L'):
                continue
            d = unicodedata.normalize('NFD', ch)
            base = ord(d[0].lower()) if d[0].isupper() else ord(d[0])
            if not 0x03B1 <= base <= 0x03C9:
                continue
            if '\u0308' in d:  # diaeresis: the letter stays apart from the one before
                base = {0x03B9: 0x03CA, 0x03C5: 0x03CB}.get(base, base)
            upper = unicodedata.normalize('NFD', ch)[0].isupper()
            if cp != base:
                yield cp, base, upper


print('// Made by scripts/romanize-tables.py from Unicode\'s decompositions; do not edit.')
print('// A Latin letter with marks and the letter without them.')
print('const latin_row latin_rows[] = {')
for cp, out in latin():
    print(f'    {{0x{cp:04X}, "{out}"}},')
print('};')
print('// A Greek letter with accents or breathings: its plain small letter (a')
print('// diaeresis kept), and whether it is a capital.')
print('const greek_row greek_rows[] = {')
for cp, base, upper in greek():
    print(f'    {{0x{cp:04X}, 0x{base:04X}, {"true" if upper else "false"}}},')
print('};')
