#!/usr/bin/env python3
"""Writes nowplaying/vlc_tables.inc: every name VLC gives itself
(packaging/vlc-player-names.tsv) and the titles of VLC 4's own windows that
may have no owner (nowplaying/vlc4-window-titles.tsv), each once, in UTF-8, sorted by
their bytes (which is code point order), so that the module finds one by
a binary search: all of a table's texts one after another, and where each
ends. No pointer per text, so the DLL needs no relocation for them. Run
it again after changing either table; a test compares the two.
  scripts/vlc-tables.py [FOLDER]   (writes FOLDER/vlc_tables.inc; default nowplaying/)"""
import os
import sys

here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def rows(path):
    """A table's rows, each a dict by the header's column names."""
    header = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if header is None:
                header = line.split("\t")
                continue
            yield dict(zip(header, line.split("\t")))


def sorted_once(values):
    return sorted(set(values), key=lambda s: s.encode("utf-8"))


# The module never reads a window that has an owner, so the titles of
# VLC 4's windows that every VLC 4 gives an owner (owned = yes: its dialogs,
# made with a parent) are left out: they could only keep a song of the same
# name from showing. Kept: the windows with no owner (owned = no), and
# VLC 4's frames (QVLCFrame), which the newest VLC 4 owns but the VLC 4
# builds before it left without an owner (QVLCFrame's constructor then made
# a plain QWidget(NULL); see the table's header).
UNOWNED_IN_SOME_VLC_4 = {
    "Current Media Information", "Media Information", "Messages", "Help", "VLC media player updates",
    "Plugins and extensions", "Edit Bookmarks", "Program Guide", "VLM configurator",
}


def read_by_the_module(title):
    return title["owned"] == "no" or title["english"] in UNOWNED_IN_SOME_VLC_4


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
    names = sorted_once(r["name"] for r in rows(os.path.join(here, "packaging", "vlc-player-names.tsv")))
    titles = sorted_once(t["title"] for t in rows(os.path.join(here, "nowplaying", "vlc4-window-titles.tsv"))
                         if read_by_the_module(t))
    assert UNOWNED_IN_SOME_VLC_4 <= {t["english"] for t in rows(os.path.join(here, "nowplaying", "vlc4-window-titles.tsv"))}
    text = ["// Made by scripts/vlc-tables.py from packaging/vlc-player-names.tsv and",
            "// nowplaying/vlc4-window-titles.tsv; do not edit. Each table's texts are in",
            "// UTF-8, each once, sorted by their bytes, one after another; _ends gives",
            "// where each ends.", ""]
    text += table("vlc_player_names", "Every name VLC gives itself, in any of its languages and releases.", names)
    text += [""]
    text += table("vlc_window_titles", "The titles of VLC 4's own windows that may have no owner, in every language.",
                  titles)
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(text) + "\n")


if __name__ == "__main__":
    main()
