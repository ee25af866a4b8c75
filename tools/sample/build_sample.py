#!/usr/bin/env python3
# -*- coding: utf-8 -*-
"""Build the bundled sample data of Taldoreth.

Writes the five files ao.csv, ks.csv, tn.csv, hbp.csv and mw.csv into the
folder sample/ of the repository (code page 932, CR LF, 17 items a line,
no header line).  Each person goes into the file of the first katakana of
its Japanese name; inside a file the rows are sorted in kana order.

Running the script again reproduces the files byte for byte.

Usage:  python3 tools/sample/build_sample.py [output-folder]
"""

import os
import sys
import unicodedata

FIELDS = [
    "namae", "giri", "eigo", "betu", "seinen", "botunen", "syu", "syu2",
    "ketuen", "kankei", "kani1", "kani2", "kani3", "setu", "saku",
    "syutten", "gazo",
]

# file name -> first letters (voiced forms are folded onto the plain ones)
GROUPS = [
    ("ao.csv", "アイウエオ"),
    ("ks.csv", "カキクケコサシスセソ"),
    ("tn.csv", "タチツテトナニヌネノ"),
    ("hbp.csv", "ハヒフヘホ"),
    ("mw.csv", "マミムメモヤユヨラリルレロワ"),
]

# The persons live in persons/*.txt beside this script, one person a line, the
# 17 items separated by "|" in the order of FIELDS.  Items are written exactly
# as they shall appear (spaces around a name are kept on purpose).  Quoting for
# the CSV files is added by the script; which file a person goes into follows
# from the name, so the split of persons/ into files is only for editing.
# Lines starting with "#" and empty lines are ignored.
PERSONS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "persons")


def person_files():
    return sorted(os.path.join(PERSONS_DIR, name) for name in os.listdir(PERSONS_DIR)
                  if name.endswith(".txt"))


def parse_rows():
    rows = []
    for path in person_files():
        with open(path, encoding="utf-8") as f:
            for lineno, line in enumerate(f.read().split("\n"), 1):
                if not line.strip() or line.startswith("#"):
                    continue
                items = line.split("|")
                if len(items) != len(FIELDS):
                    raise SystemExit("%s:%d: %d items instead of %d: %s"
                                     % (os.path.basename(path), lineno, len(items),
                                        len(FIELDS), line[:40]))
                rows.append(items)
    return rows


def read_tags():
    """What persons/*.tags say of each person, keyed by (trimmed name, Latin name): a dict
    with "sex" (m or f), "kind" and "era". These feed the portraits (a woman is drawn with a
    hair bun) and the sample's statistics; they are not part of the data files."""
    tags = {}
    for path in sorted(os.path.join(PERSONS_DIR, name) for name in os.listdir(PERSONS_DIR)
                       if name.endswith(".tags")):
        with open(path, encoding="utf-8") as f:
            for lineno, line in enumerate(f, 1):
                if not line.strip():
                    continue
                items = line.rstrip("\n").split("\t")
                if len(items) != 5:
                    raise SystemExit("%s:%d: 5 items expected" % (os.path.basename(path), lineno))
                tags[(items[0], items[1])] = dict(zip(("sex", "kind", "era"), items[2:]))
    return tags


def base_kana(ch):
    """Fold a voiced/semi-voiced katakana onto its plain form."""
    return unicodedata.normalize("NFD", ch)[0]


def group_of(name):
    first = base_kana(name.strip()[0])
    for fname, letters in GROUPS:
        if first in letters:
            return fname
    raise SystemExit("name does not start with a usable katakana: %r" % name)


def sort_key(row):
    name = row[0].strip()
    plain = "".join(c for c in unicodedata.normalize("NFD", name)
                    if c not in "\u3099\u309a")
    return (plain, name)


def csv_item(text):
    if "," in text or '"' in text:
        return '"' + text.replace('"', '""') + '"'
    return text


def ibm_forms():
    """Maps each NEC-selected IBM extension (lead bytes 0xED, 0xEE) to the IBM extension
    (0xFA-0xFC) that holds the same character. Windows writes the latter, and so does the
    program's converter; Python's cp932 codec writes the former."""
    forms = {}
    for lead in (0xFA, 0xFB, 0xFC):
        for trail in range(0x40, 0xFD):
            try:
                forms.setdefault(bytes([lead, trail]).decode("cp932"), bytes([lead, trail]))
            except UnicodeDecodeError:
                pass
    return forms


def encode_as_windows(text, forms=ibm_forms()):
    out = bytearray()
    for ch in text:
        data = ch.encode("cp932")  # strict: fails on anything cp932 lacks
        if data[:1] in (b"\xed", b"\xee"):
            data = forms[ch]
        out += data
    return bytes(out)


def build(outdir):
    rows = parse_rows()
    files = {fname: [] for fname, _ in GROUPS}
    for row in rows:
        files[group_of(row[0])].append(row)
    for fname, _ in GROUPS:
        frows = sorted(files[fname], key=sort_key)  # stable for equal names
        text = "".join(",".join(csv_item(i) for i in r) + "\r\n" for r in frows)
        data = encode_as_windows(text)
        if data.decode("cp932") != text:
            raise SystemExit("%s: text does not survive cp932" % fname)
        with open(os.path.join(outdir, fname), "wb") as f:
            f.write(data)
        print("%-8s %3d persons" % (fname, len(frows)))
    print("total    %3d persons" % len(rows))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.normpath(os.path.join(here, "..", "..", "sample"))
    out = sys.argv[1] if len(sys.argv) > 1 else default
    os.makedirs(out, exist_ok=True)
    build(out)
