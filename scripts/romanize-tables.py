#!/usr/bin/env python3
"""Writes the romanization's tables, made from Unicode's decompositions
(Python's unicodedata), into nowplaying/romanize/ (or FOLDER):

  latin_tables.inc  for each Latin letter with marks, the letters that may
                    stand for it where a code page lacks it, best first:
                    the letter with one mark fewer, then two fewer, ...,
                    each either as one precomposed letter or as a letter
                    followed by combining marks (which Vietnamese Windows,
                    1258, holds), later marks dropped first; and last the
                    letter without any mark in plain ASCII (ligatures
                    spelled out).
  greek_tables.inc  for each Greek letter with accents or breathings, its
                    plain letter (keeping a diaeresis, which parts a pair
                    of vowels).
  unicode_tables.inc  what canonical composition (NFC) needs for the
                    letters of the Latin, Greek and Cyrillic scripts and
                    kana: each one's canonical decomposition, the pairs
                    that compose, and the combining classes of the marks;
                    and every combining mark (general category M), which
                    a cut never parts from the letter before it.

Rows hold no pointers: a table's texts stand one after another in one
array, and a row says where its own end, so the DLL needs no relocation
for them.

The tables are those of Unicode 14.0.0 whatever Python runs the script:
a newer Python's unicodedata (3.12: Unicode 15.0, 3.13: 15.1) knows more
characters, and each one not assigned in 14.0.0 is left out, by the list
of the code points 14.0.0 assigns (scripts/unicode-14.0.0-assigned.txt,
which Python 3.11, on Unicode 14.0.0 itself, writes with --assigned). A
character's decomposition and combining class never change once it is
assigned. A Python older than Unicode 14.0.0 is refused. A test compares
the files with what it makes:
  scripts/romanize-tables.py [FOLDER]
  scripts/romanize-tables.py --assigned   (Python 3.11 only)"""
import itertools
import os
import sys
import unicodedata

here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Letters Unicode does not decompose, or not into plain ASCII.
SPELLED = {
    'ß': 'ss', 'ẞ': 'SS', 'æ': 'ae', 'Æ': 'AE', 'œ': 'oe', 'Œ': 'OE', 'ø': 'o', 'Ø': 'O',
    'đ': 'd', 'Đ': 'D', 'ł': 'l', 'Ł': 'L', 'ħ': 'h', 'Ħ': 'H', 'ı': 'i', 'ŀ': 'l', 'Ŀ': 'L',
    'þ': 'th', 'Þ': 'Th', 'ð': 'd', 'Ð': 'D', 'ŧ': 't', 'Ŧ': 'T', 'ƀ': 'b', 'ƚ': 'l', 'ɨ': 'i',
    'Ɨ': 'I', 'ʉ': 'u', 'Ʉ': 'U', 'ĸ': 'q', 'ſ': 's', 'ŋ': 'ng', 'Ŋ': 'Ng', 'ƒ': 'f', 'ǥ': 'g',
    'Ǥ': 'G',
}

UNICODE = '14.0.0'
ASSIGNED = os.path.join(here, 'scripts', 'unicode-%s-assigned.txt' % UNICODE)
HEADER = ("// Made by scripts/romanize-tables.py from the decompositions of Unicode %s; do not edit."
          % UNICODE)


def version(v):
    return tuple(int(x) for x in v.split('.'))


def write_assigned():
    """The code points Unicode UNICODE assigns, as runs, from a Python whose
    unicodedata is that very version."""
    if unicodedata.unidata_version != UNICODE:
        sys.exit('romanize-tables.py: --assigned needs a Python on Unicode %s (3.11); this one has %s'
                 % (UNICODE, unicodedata.unidata_version))
    runs, start = [], None
    for cp in range(0x110001):
        assigned = cp <= 0x10FFFF and unicodedata.category(chr(cp)) != 'Cn'
        if assigned and start is None:
            start = cp
        elif not assigned and start is not None:
            runs.append((start, cp - 1))
            start = None
    with open(ASSIGNED, 'w', encoding='ascii', newline='\n') as f:
        f.write('# The code points Unicode %s assigns, first and last of each run, in hex:\n' % UNICODE)
        f.write('# written by scripts/romanize-tables.py --assigned.\n')
        for first, last in runs:
            f.write('%04X %04X\n' % (first, last))


def read_assigned():
    runs = []
    with open(ASSIGNED, encoding='ascii') as f:
        for line in f:
            if not line.startswith('#'):
                first, last = line.split()
                runs.append((int(first, 16), int(last, 16)))
    assigned = bytearray(0x110000)
    for first, last in runs:
        assigned[first:last + 1] = b'\x01' * (last - first + 1)
    return assigned


if version(unicodedata.unidata_version) < version(UNICODE) and '--assigned' not in sys.argv:
    sys.exit('romanize-tables.py: needs a Python on Unicode %s or later (3.11 on); this one has %s'
             % (UNICODE, unicodedata.unidata_version))
IN_UNICODE = read_assigned() if os.path.exists(ASSIGNED) and '--assigned' not in sys.argv else None


def known(cp):
    """Whether the code point is assigned in Unicode UNICODE."""
    return cp <= 0x10FFFF and IN_UNICODE[cp] == 1


def latin():
    for lo, hi in ((0x00C0, 0x0250), (0x1E00, 0x1F00)):
        for cp in range(lo, hi):
            ch = chr(cp)
            if not known(cp) or not unicodedata.category(ch).startswith('L'):
                continue
            out = SPELLED.get(ch)
            if out is None:
                d = unicodedata.normalize('NFKD', ch)
                out = ''.join(SPELLED.get(c, c) for c in d if not unicodedata.combining(c))
            if out and out != ch and all(c.isascii() and c.isalpha() for c in out):
                yield cp, out, candidates(ch)


# The combining marks an ANSI code page holds: Vietnamese Windows' tones
# (1258). A letter followed by any other combining mark shows nowhere.
COMBINING_HELD = set('\u0300\u0301\u0303\u0309\u0323')


def candidates(ch):
    """The letter with fewer of its marks, best first: each as one code
    point, or a letter and the rest of its marks as combining characters
    that some code page holds."""
    d = unicodedata.normalize('NFD', ch)
    base, marks = d[0], d[1:]
    if not marks or not base.isascii():
        return []
    out = []
    for dropped in range(len(marks)):
        # Which marks go: the later ones first.
        for gone in itertools.combinations(reversed(range(len(marks))), dropped):
            kept = [m for i, m in enumerate(marks) if i not in gone]
            # As many of the kept marks composed into the letter as will go.
            for size in range(len(kept), -1, -1):
                for composed in itertools.combinations(range(len(kept)), size):
                    letter = unicodedata.normalize('NFC', base + ''.join(kept[i] for i in composed))
                    if len(letter) != 1:
                        continue
                    rest = [m for i, m in enumerate(kept) if i not in composed]
                    if not set(rest) <= COMBINING_HELD:
                        continue
                    seq = letter + ''.join(rest)
                    if seq != ch and seq not in out:
                        out.append(seq)
    return out


def utf16_literal(s):
    """A UTF-16 literal: ASCII letters as they are, anything else escaped."""
    return 'u"' + ''.join(c if c.isascii() and c.isalpha() else '\\u%04X' % ord(c) for c in s) + '"'


def latin_tables():
    rows = list(latin())
    lines = [HEADER,
             "// Each Latin letter with marks, by its code point: the letter without",
             "// its marks in ASCII (the last resort), then the letters that may stand",
             "// for it where a code page lacks it, best first, '|' between them. The",
             "// texts stand one after another in latin_text; a row gives where its",
             "// letters and its alternatives end, each starting where the one before",
             "// ends.",
             "struct latin_row {",
             "    char16_t code;",
             "    std::uint16_t letters_end, alternatives_end;",
             "};",
             "constexpr char16_t latin_text[] ="]
    ends, at = [], 0
    for cp, out, cands in rows:
        alternatives = '|'.join(cands)
        lines.append('    %s %s  // U+%04X' % (utf16_literal(out), utf16_literal(alternatives), cp))
        ends.append((cp, at + len(out), at + len(out) + len(alternatives)))
        at += len(out) + len(alternatives)
    lines[-1] = lines[-1].replace('  // U+', ';  // U+')
    assert at < 0x10000
    lines.append("constexpr latin_row latin_rows[] = {")
    for cp, letters_end, alternatives_end in ends:
        lines.append('    {0x%04X, %d, %d},' % (cp, letters_end, alternatives_end))
    lines.append("};")
    return lines


def greek():
    for lo, hi in ((0x0386, 0x03D0), (0x1F00, 0x2000)):
        for cp in range(lo, hi):
            ch = chr(cp)
            if not known(cp) or not unicodedata.category(ch).startswith('L'):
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


def greek_tables():
    lines = [HEADER,
             "// Each Greek letter with accents or breathings, by its code point: its",
             "// plain small letter (a diaeresis kept), and whether it is a capital.",
             "struct greek_row {",
             "    char16_t code, plain;",
             "    bool capital;",
             "};",
             "constexpr greek_row greek_rows[] = {"]
    for cp, base, upper in greek():
        lines.append('    {0x%04X, 0x%04X, %s},' % (cp, base, 'true' if upper else 'false'))
    lines.append("};")
    return lines


# The letters canonical composition covers: Latin (Latin-1 to Latin
# Extended-B, Latin Extended Additional), Greek and Greek Extended,
# Cyrillic, the combining marks that decompose to others, and kana.
COMPOSED_RANGES = ((0x00C0, 0x0250), (0x0340, 0x0345), (0x0370, 0x0530), (0x1E00, 0x2000), (0x3040, 0x3100))


def unicode_tables():
    decompositions, compositions = [], []
    for lo, hi in COMPOSED_RANGES:
        for cp in range(lo, hi):
            d = unicodedata.decomposition(chr(cp)) if known(cp) else ''
            if not d or d.startswith('<'):
                continue  # none, or only a compatibility decomposition
            parts = [int(x, 16) for x in d.split()]
            assert len(parts) <= 2 and all(p < 0x10000 for p in parts)
            decompositions.append((cp, parts[0], parts[1] if len(parts) == 2 else 0))
            # A primary composite: two parts, a starter first, and NFC gives it back.
            if len(parts) == 2 and not unicodedata.combining(chr(parts[0])) and \
                    unicodedata.normalize('NFC', chr(parts[0]) + chr(parts[1])) == chr(cp):
                compositions.append((parts[0], parts[1], cp))
    compositions.sort()
    classes = [(cp, unicodedata.combining(chr(cp))) for cp in range(0x10000)
               if known(cp) and unicodedata.combining(chr(cp))]
    marks, start = [], None
    for cp in range(0x110001):
        is_mark = known(cp) and unicodedata.category(chr(cp)).startswith('M')
        if is_mark and start is None:
            start = cp
        elif not is_mark and start is not None:
            marks.append((start, cp - 1))
            start = None
    return [HEADER] + \
        c_table(["// Canonical decompositions of the letters composition covers (Latin,",
                 "// Greek, Cyrillic, kana), by code point: one or two code points (second",
                 "// 0 for one), each to be decomposed again."],
                "decomposition_row", ["char16_t code, first, second;"], "decompositions",
                ['{0x%04X, 0x%04X, 0x%04X}' % row for row in decompositions]) + \
        c_table(["// The pairs that compose, by their two parts: a starter and the character",
                 "// after it, and the letter they make."],
                "composition_row", ["char16_t first, second, composite;"], "compositions",
                ['{0x%04X, 0x%04X, 0x%04X}' % row for row in compositions]) + \
        c_table(["// The canonical combining class of every character of the Basic",
                 "// Multilingual Plane that has one (0 for every other)."],
                "combining_class_row", ["char16_t code;", "unsigned char combining_class;"], "combining_classes",
                ['{0x%04X, %d}' % row for row in classes]) + \
        c_table(["// Every combining mark (general category M), first and last of each run."],
                "mark_run", ["char32_t first, last;"], "combining_marks",
                ['{0x%04X, 0x%04X}' % row for row in marks])


def c_table(comment, row_type, fields, name, rows):
    """A C++ table: its comment, its row type and its rows, one a line."""
    return comment + ["struct %s {" % row_type] + ["    " + f for f in fields] + ["};"] + \
        ["constexpr %s %s[] = {" % (row_type, name)] + ["    %s," % r for r in rows] + ["};"]


def main():
    if '--assigned' in sys.argv:
        write_assigned()
        return
    if IN_UNICODE is None:
        sys.exit('romanize-tables.py: %s is missing; write it with --assigned under Python 3.11' % ASSIGNED)
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'nowplaying', 'romanize')
    print('romanize-tables.py: Unicode %s (Python %s has Unicode %s; characters assigned later left out)'
          % (UNICODE, sys.version.split()[0], unicodedata.unidata_version))
    for name, lines in (('latin_tables.inc', latin_tables()), ('greek_tables.inc', greek_tables()),
                        ('unicode_tables.inc', unicode_tables())):
        with open(os.path.join(folder, name), 'w', encoding='ascii', newline='\n') as f:
            f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
