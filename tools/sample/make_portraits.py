#!/usr/bin/env python3
# -*- coding: utf-8 -*-
"""Generate the portrait pictures of the Taldoreth sample data.

Reads the five sample files (code page 932) and draws, for every person
with a portrait name (item 17), the picture sample/ga/<name>.jpg: a round
medallion in a colour derived from a hash of the name, a simple bust
silhouette (laurel for rulers, crest for generals, beard or, for the women
the tags name, a hair bun) and the Japanese and Latin names underneath.

Only the Python standard library and the ImageMagick command "convert"
are used.  The output is deterministic: the same data gives the same
pictures.

Usage:  python3 tools/sample/make_portraits.py [sample-folder]
"""

import colorsys
import csv
import hashlib
import io
import math
import os
import subprocess
import sys
import unicodedata

from build_sample import read_tags

FILES = ["ao.csv", "ks.csv", "tn.csv", "hbp.csv", "mw.csv"]

FONT_JA = "IPAGothic"
FONT_LATIN = "IPAPGothic"
SIZE = 200
QUALITY = 85

RULER = {"皇帝", "王", "女王", "独裁官", "僭主", "最高神祇官"}
MILITARY = {"ストラテゴス", "将軍", "提督", "ボイオタルケス", "艦隊司令官"}
def hexcol(h, l, s):
    r, g, b = colorsys.hls_to_rgb(h % 1.0, l, s)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def text_units(text):
    """Rough width of a text in em units."""
    return sum(1.0 if unicodedata.east_asian_width(c) in "WFA" else 0.55
               for c in text)


def latin_label(eigo):
    label = eigo.split(" / ")[0]
    if " (" in label:
        label = label.split(" (")[0]
    return label


def draw_commands(name, eigo, offices, gazo, woman):
    digest = hashlib.sha1((gazo + "|" + name).encode("utf-8")).digest()
    hue = digest[0] / 256.0
    bg = hexcol(hue + 0.5, 0.93, 0.30)
    medal = hexcol(hue, 0.40 + digest[1] / 2550.0, 0.45)
    inner = hexcol(hue, 0.55, 0.35)
    figure = hexcol(hue + 0.02, 0.16, 0.35)
    drape = hexcol(hue + 0.5, 0.62, 0.25)
    beard_col = hexcol(hue + 0.02, 0.26, 0.20)
    gold = "#c9a23f"

    cx, cy, rad = 100, 78, 64
    face = 1 if digest[2] % 2 else -1    # profile to the right or left
    dx = face * (digest[3] % 4)          # head turned a little
    hr = 18 + digest[4] % 5              # head radius
    hy = 70
    sw = 40 + digest[5] % 10             # shoulder half width
    is_ruler = bool(RULER & offices)
    is_general = bool(MILITARY & offices) and not is_ruler
    beard = not woman and (digest[6] % 3 != 0)
    hx = cx + dx

    # the bust, drawn on its own layer and clipped to the medallion
    d = ["stroke none fill %s" % figure]
    d.append("ellipse %d,140 %d,32 0,360" % (cx, sw))            # shoulders
    d.append("rectangle %d,%d %d,%d" % (hx - 8, hy + 8, hx + 8, 116))  # neck
    side = 1 if digest[7] % 2 else -1                            # drape
    d.append("stroke %s stroke-width 4 fill none line %d,%d %d,%d"
             % (drape, cx - side * (sw - 8), 118, cx + side * 18, 150))
    d.append("stroke none fill %s" % figure)
    d.append("circle %d,%d %d,%d" % (hx, hy, hx, hy - hr))       # head
    d.append("polygon %d,%d %d,%d %d,%d"                          # nose
             % (hx + face * (hr - 2), hy - 4, hx + face * (hr + 5), hy + 4,
                hx + face * (hr - 2), hy + 7))
    if woman:
        bx = hx - face * int(hr * 0.8)
        d.append("circle %d,%d %d,%d" % (bx, hy - 9, bx, hy - 9 - int(hr * 0.55)))
        d.append("stroke %s stroke-width 2 fill none arc %d,%d %d,%d 190,350"
                 % (gold, hx - hr + 1, hy - hr + 1, hx + hr - 1, hy + hr // 2))
        d.append("stroke none fill %s" % figure)
    if beard:
        d.append("fill %s polygon %d,%d %d,%d %d,%d %d,%d"
                 % (beard_col, hx - face * (hr - 6), hy + 3,
                    hx + face * (hr - 1), hy + 8, hx + face * (hr - 7), hy + hr + 8,
                    hx - face * 3, hy + hr + 4))
        d.append("fill %s" % figure)
    if is_general:
        crest = hexcol(hue + 0.55, 0.38, 0.55)
        d.append("fill %s ellipse %d,%d %d,%d 180,360"
                 % (crest, hx, hy - hr + 2, int(hr * 1.25), hr // 2 + 4))
        d.append("fill %s" % figure)
    if is_ruler:
        leaf = "#9bbf59" if digest[8] % 2 else gold
        for k in range(7):
            ang = math.radians(150 + k * 17)       # one half of the wreath
            for a in (ang, math.radians(180) - ang):
                lx = hx + (hr + 2) * math.cos(a)
                ly = hy + (hr + 2) * math.sin(a)
                d.append("fill %s circle %.1f,%.1f %.1f,%.1f"
                         % (leaf, lx, ly, lx, ly - 3.4))
        d.append("fill %s" % figure)
    bust = " ".join(d)
    disc = "circle %d,%d %d,%d" % (cx, cy, cx, cy - rad)
    ring = ("fill none stroke %s stroke-width 4 %s "
            "stroke %s stroke-width 1.5 circle %d,%d %d,%d"
            % (gold, disc, inner, cx, cy, cx, cy - rad + 7))

    label = name.replace("%", "%%")
    ps_ja = min(17.0, 184.0 / max(text_units(name), 1))
    latin = latin_label(eigo).replace("%", "%%")
    ps_la = max(7.0, min(11.5, 186.0 / max(len(latin) * 0.52, 1)))

    canvas = "%dx%d" % (SIZE, SIZE)
    args = ["convert", "-size", canvas, "xc:" + bg,
            "-fill", "none", "-stroke", gold, "-strokewidth", "2",
            "-draw", "rectangle 3,3 196,196",
            "-stroke", "none", "-fill", medal, "-draw", disc,
            "(", "-size", canvas, "xc:none", "-draw", bust,
            "(", "-size", canvas, "xc:none", "-fill", "white", "-draw", disc,
            ")", "-compose", "DstIn", "-composite", ")",
            "-compose", "Over", "-composite",
            "-draw", ring]
    args += ["-stroke", "none", "-gravity", "north",
             "-font", FONT_JA, "-pointsize", "%.1f" % ps_ja,
             "-fill", "#2b2118", "-annotate", "+0+150", label,
             "-font", FONT_LATIN, "-pointsize", "%.1f" % ps_la,
             "-fill", "#4a3b2a", "-annotate", "+0+176", latin,
             "-strip", "-quality", str(QUALITY)]
    return args


def read_rows(folder):
    for fname in FILES:
        with open(os.path.join(folder, fname), "rb") as f:
            text = f.read().decode("cp932")
        for row in csv.reader(io.StringIO(text, newline="")):
            yield row


def main(folder):
    outdir = os.path.join(folder, "ga")
    os.makedirs(outdir, exist_ok=True)
    women = {key for key, tag in read_tags().items() if tag["sex"] == "f"}
    made = 0
    for row in read_rows(folder):
        name, eigo, gazo = row[0].strip(), row[2], row[16].strip()
        if not gazo:
            continue
        offices = {o for o in row[10:13] if o}
        out = os.path.join(outdir, gazo + ".jpg")
        woman = (name, eigo) in women
        subprocess.run(draw_commands(name, eigo, offices, gazo, woman) + [out],
                       check=True)
        made += 1
    print("%d portraits written" % made)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.normpath(os.path.join(here, "..", "..", "sample"))
    main(sys.argv[1] if len(sys.argv) > 1 else default)
