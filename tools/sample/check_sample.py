#!/usr/bin/env python3
# -*- coding: utf-8 -*-
"""Check the bundled sample data of Taldoreth.

Checks every file of sample/: decoding as code page 932, CR LF line ends,
17 items a line, first letter of the (trimmed) name against the file,
year items, Greek items, portrait names and that every named portrait
exists.  Prints a short report and exits with status 1 when something is
wrong.

Usage:  python3 tools/sample/check_sample.py [sample-folder]
"""

import csv
import io
import os
import re
import sys
import unicodedata
from collections import Counter

from build_sample import GROUPS, encode_as_windows, read_tags
CP932_ONLY = ["①", "～", "Ⅲ", "髙"]

YEAR_RE = re.compile(r"^(不詳|前?\d+(～\d+)?年(頃|以降)?(頃)?|\d+～\d+年頃)$")
GREEK_RE = re.compile(r"^[\u0391-\u03a9 ]*$")
GAZO_RE = re.compile(r"^[A-Za-z0-9_\-]{3,}$")


def main(folder):
    errors = []
    total = 0
    names = Counter()
    spaced, cp932_rows, no_portrait, quoted = [], [], [], []
    gazo_seen = Counter()
    tags = read_tags()
    by_sex, by_kind, by_era = Counter(), Counter(), Counter()
    explanation_length = 0

    def err(msg):
        errors.append(msg)

    for fname, letters in GROUPS:
        path = os.path.join(folder, fname)
        raw = open(path, "rb").read()
        try:
            text = raw.decode("cp932")
        except UnicodeDecodeError as e:
            err("%s: does not decode as cp932: %s" % (fname, e))
            continue
        if encode_as_windows(text) != raw:
            err("%s: bytes do not survive a cp932 round trip" % fname)
        if not text.endswith("\r\n"):
            err("%s: last line does not end in CR LF" % fname)
        if text.replace("\r\n", "").find("\n") >= 0 or \
                text.replace("\r\n", "").find("\r") >= 0:
            err("%s: a line end other than CR LF" % fname)
        for physical in text.split("\r\n")[:-1]:
            if physical.startswith('"') or ',"' in physical:
                quoted.append(physical.split(",")[0].strip())
        rows = list(csv.reader(io.StringIO(text, newline="")))
        if len(rows) < 150:
            err("%s: only %d persons" % (fname, len(rows)))
        if len(rows) > 999:
            err("%s: %d persons; the name search reads only 999 rows" % (fname, len(rows)))
        total += len(rows)
        for n, row in enumerate(rows, 1):
            where = "%s:%d" % (fname, n)
            if len(row) != 17:
                err("%s: %d items" % (where, len(row)))
                continue
            name = row[0].strip()
            if not name:
                err("%s: empty name" % where)
                continue
            if row[0] != name:
                spaced.append("%s (%s)" % (repr(row[0]), fname))
            first = unicodedata.normalize("NFD", name[0])[0]
            if first not in letters:
                err("%s: %s does not belong into %s" % (where, name, fname))
            names[name] += 1
            for i in (4, 5):
                if not YEAR_RE.match(row[i]):
                    err("%s: %s: odd year %r" % (where, name, row[i]))
            if not GREEK_RE.match(row[1]):
                err("%s: %s: odd Greek item %r" % (where, name, row[1]))
            if not row[13]:
                err("%s: %s: no explanation" % (where, name))
            explanation_length += len(row[13])
            tag = tags.get((name, row[2]))
            if tag is None:
                err("%s: %s: no line in persons/*.tags" % (where, name))
            else:
                by_sex[tag["sex"]] += 1
                by_kind[tag["kind"]] += 1
                by_era[tag["era"]] += 1
            if len(row[9]) > 12:
                err("%s: %s: relation too long %r" % (where, name, row[9]))
            line_text = ",".join(row)
            used = [c for c in CP932_ONLY if c in line_text]
            if used:
                cp932_rows.append("%s: %s" % (name, " ".join(used)))
            gazo = row[16]
            if not gazo:
                no_portrait.append(name)
                continue
            if not GAZO_RE.match(gazo):
                err("%s: %s: odd portrait name %r" % (where, name, gazo))
            gazo_seen[gazo] += 1
            jpg = os.path.join(folder, "ga", gazo + ".jpg")
            if not os.path.exists(jpg):
                err("%s: %s: portrait %s.jpg is missing" % (where, name, gazo))
        print("%-8s %3d persons" % (fname, len(rows)))

    for g, c in gazo_seen.items():
        if c > 1:
            err("portrait name %s used %d times" % (g, c))
    if total < 1000:
        err("only %d persons in all" % total)
    if by_sex["f"] < 100:
        err("only %d women" % by_sex["f"])
    mean_explanation = explanation_length / max(total, 1)
    if mean_explanation < 100:
        err("explanations are %.0f characters long on average" % mean_explanation)
    if len(cp932_rows) < 4:
        err("only %d rows use cp932-only characters" % len(cp932_rows))

    print("total    %3d persons" % total)
    print("names with spaces:", ", ".join(spaced))
    print("rows with ①/～/Ⅲ/髙:", "; ".join(cp932_rows))
    print("quoted rows (hold commas):", ", ".join(quoted))
    print("without portrait (%d = %.1f%%): %s"
          % (len(no_portrait), 100.0 * len(no_portrait) / max(total, 1),
             ", ".join(no_portrait)))
    print("mean explanation: %.0f characters" % mean_explanation)
    for title, counts in (("by sex", by_sex), ("by kind", by_kind), ("by era", by_era)):
        print("%s: %s" % (title, ", ".join("%s %d" % item for item in counts.most_common())))
    print("shared names:", ", ".join("%s x%d" % (k, v)
                                     for k, v in names.items() if v > 1))
    if errors:
        print("\n%d problem(s):" % len(errors))
        for e in errors:
            print("  " + e)
        return 1
    print("OK")
    return 0


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.normpath(os.path.join(here, "..", "..", "sample"))
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else default))
