#!/usr/bin/env python3
"""Writes nowplaying/vlc_tables.inc: every name VLC 3 gives itself
(packaging/vlc-player-names.tsv) and every title of VLC 4's own windows
(nowplaying/vlc4-window-titles.tsv), each once, in UTF-8, sorted by
their bytes (which is code point order), so that the module finds one by
a binary search: all of a table's texts one after another, and where each
ends. No pointer per text, so the DLL needs no relocation for them. Run
it again after changing either table; a test compares the two.
  scripts/vlc-tables.py [FOLDER]   (writes FOLDER/vlc_tables.inc; default nowplaying/)"""
import os
import sys

here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def column(path, index):
    values = set()
    header_seen = False
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if not header_seen:
                header_seen = True
                continue
            values.add(line.split("\t")[index])
    return sorted(values, key=lambda s: s.encode("utf-8"))


def literal(s):
    out = []
    for b in s.encode("utf-8"):
        c = chr(b)
        if c in '"\\?':
            out.append("\\" + c)
        elif 0x20 <= b < 0x7F:
            out.append(c)
        else:
            out.append("\\%03o" % b)  # three digits: the next character never joins the escape
    return '"' + "".join(out) + '"'


def table(name, comment, values):
    lines = ["// " + comment, "constexpr char %s_text[] =" % name]
    lines += ["    %s" % literal(v) for v in values]
    lines[-1] += ";"
    ends, at = [], 0
    for v in values:
        at += len(v.encode("utf-8"))
        ends.append(str(at))
    lines.append("constexpr std::uint32_t %s_ends[] = {" % name)
    row = "   "
    for e in ends:
        if len(row) + len(e) + 2 > 100:
            lines.append(row)
            row = "   "
        row += " " + e + ","
    lines.append(row)
    lines.append("};")
    return lines


def main():
    out = os.path.join(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "nowplaying"), "vlc_tables.inc")
    names = column(os.path.join(here, "packaging", "vlc-player-names.tsv"), 1)
    titles = column(os.path.join(here, "nowplaying", "vlc4-window-titles.tsv"), 3)
    text = ["// Made by scripts/vlc-tables.py from packaging/vlc-player-names.tsv and",
            "// nowplaying/vlc4-window-titles.tsv; do not edit. Each table's texts are in",
            "// UTF-8, each once, sorted by their bytes, one after another; _ends gives",
            "// where each ends.", ""]
    text += table("vlc_player_names", "Every name VLC 3 gives itself, in any of its languages and releases.", names)
    text += [""]
    text += table("vlc_window_titles", "The titles of VLC 4's own windows (its dialogs), in every language.", titles)
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(text) + "\n")


if __name__ == "__main__":
    main()
