#!/usr/bin/env python3
"""Writes a large data folder for the benchmarks.

ao.csv and ks.csv get many rows (the files without a row limit), the other three few. The
values look like real entries, so that field lengths, quoting and the share of empty items
match what the program meets. Two shapes of rows: "long" ones of about 320 bytes with Latin
and Greek names beside long explanations, and "short" ones of about 86 bytes that are mostly
two-byte kana and kanji, where decoding costs the most per byte. A few rare marker values
are planted for the benchmarks to search for, in the same rows in both shapes; they are
printed and written to markers.txt (UTF-8, key=value).

The same arguments give the same bytes.
"""

import argparse
import pathlib
import random
import sys

GENERATOR_VERSION = 2

FILES = {
    "ao.csv": "アイウエオ",
    "ks.csv": "カキクケコサシスセソガギグゲゴザジズゼゾ",
    "tn.csv": "タチツテトナニヌネノダデド",
    "hbp.csv": "ハヒフヘホバビブベボパピプペポ",
    "mw.csv": "マミムメモヤユヨラリルレロワ",
}
BIG_FILES = ("ao.csv", "ks.csv")

KANA = ("アイウエオカキクケコサシスセソタチテトナニネノハヒフヘホマミメモラリルレロ"
        "ガギグゲゴゼゾダデドバビブベボパピプペポ")
NAME_ENDINGS = ("ス", "ウス", "オス", "ン", "ア", "ネス", "テス", "ロス", "ニア", "クレス", "ダス")
GREEK_CONSONANTS = "ΒΓΔΖΘΚΛΜΝΞΠΡΣΤΦΧ"
GREEK_VOWELS = "ΑΕΗΙΟΥΩ"
GREEK_ENDINGS = ("ΟΣ", "ΗΣ", "ΑΣ", "ΩΝ", "Α")
LATIN_CONSONANTS = "bcdfglmnprstv"
LATIN_VOWELS = "aeiou"
LATIN_ENDINGS = ("us", "es", "as", "o", "a", "ius")

EPITHETS = ("大王", "賢者", "哲人", "雄弁家", "征服者", "長老", "若き", "盲目の詩人", "二世", "小")
PLACES = ("アテナイ", "スパルタ", "ローマ", "コリントス", "テーバイ", "ミレトス", "エフェソス",
          "シラクサ", "アレクサンドリア", "カルタゴ", "ペルガモン", "ロドス", "サモス", "アルゴス",
          "メガラ", "カプア", "ネアポリス", "アンティオキア", "ビザンティオン", "マッサリア",
          "キュレネ", "タレントゥム", "デルフォイ", "オリュンピア", "アブデラ", "スタゲイラ")
REGIONS = ("アッティカ", "ペロポネソス", "イオニア", "シケリア", "ラティウム", "カンパニア",
           "マケドニア", "トラキア", "エジプト", "小アジア", "ボイオティア", "アフリカ属州")
KIN = ("の子", "の妻", "の兄弟", "の娘", "の孫", "の養子", "の父")
ROLES = ("哲学者", "歴史家", "詩人", "将軍", "政治家", "弁論家", "医師", "数学者", "彫刻家",
         "劇作家", "天文学者", "法学者", "地理学者", "文法家")
OFFICES = ("執政官", "独裁官", "護民官", "法務官", "財務官", "皇帝", "元老院議員", "総督",
           "アルコン", "ストラテゴス", "王", "僭主", "監察官", "造営官", "神祇官")
TITLES = ("歴史", "弁論集", "書簡集", "自然について", "国家", "詩集", "年代記", "対話篇", "戦記",
          "地誌", "農業論", "建築論", "博物誌", "名士伝", "弁論家について", "神々の本性について")
AUTHORS = ("プルタルコス", "ディオゲネス・ラエルティオス", "スエトニウス", "リウィウス",
           "ヘロドトス", "トゥキュディデス", "クセノフォン", "タキトゥス", "パウサニアス",
           "ディオドロス", "アッピアノス", "カッシウス・ディオ")
SOURCE_WORKS = ("対比列伝", "哲学者列伝", "皇帝伝", "ローマ建国史", "歴史", "戦史",
                "ギリシア史", "年代記", "ギリシア案内記", "歴史叢書", "ローマ史")
# Clause patterns of an explanation. A clause ends where "、" or "。" is written after it.
CLAUSES = (
    "{place}の生まれで{role}として知られる",
    "若くして{place}に学び多くの弟子を育てた",
    "{office}を務めたのち{place}に退いた",
    "その著作は後世の{role}に大きな影響を与えた",
    "{name}と並び称される",
    "{region}の出身とされるが確かではない",
    "晩年は{place}で過ごし当地で没した",
    "{office}として戦争を指揮し勝利を収めた",
    "政敵に追われて一時{region}に亡命した",
    "民会で演説し市民の支持を集めた",
    "詳しい経歴は伝わっていない",
    "同時代の記録にはほとんど名が見えない",
    "その言葉の多くは断片としてのみ残る",
    "{name}の友人であり書簡を交わした",
    "元老院と対立し改革を進めた",
    "神殿の再建に私財を投じた",
)
# Clauses of a short explanation, kana and kanji only.
SHORT_CLAUSES = (
    "{place}の{role}",
    "{office}を務めた",
    "{place}で没した",
    "{region}の出身",
    "{name}の友人",
    "弟子が多い",
    "経歴は不明",
    "著作は断片のみ残る",
    "改革を進めた",
    "一時亡命した",
    "戦争に勝利した",
    "民会で演説した",
)
RARE_OFFICE = "天文観測総監"
RARE_PHRASE = "琥珀の碑文"
RARE_PLACE = "ヒュペルボレア"
MARKER_TEXT = (RARE_OFFICE, RARE_PHRASE, RARE_PLACE, "はこの人物が残したとされる", "を残した")


def check_canonical():
    """Every character written must have one byte form in code page 932, so that the files
    are the ones that Windows would write and every decoder reads them alike."""
    constants = [FILES.values(), [KANA, GREEK_CONSONANTS, GREEK_VOWELS, "ー", "ッ", "、。『』,・"],
                 NAME_ENDINGS, GREEK_ENDINGS, EPITHETS, PLACES, REGIONS, KIN, ROLES, OFFICES,
                 TITLES, AUTHORS, SOURCE_WORKS, CLAUSES, SHORT_CLAUSES, MARKER_TEXT, ["前年頃不詳"]]
    for character in sorted({c for group in constants for text in group for c in text}):
        encoded = character.encode("cp932")
        # NEC row 13 (0x87) and both IBM extension blocks hold the characters with two forms.
        if len(encoded) == 2 and (encoded[0] == 0x87 or 0xED <= encoded[0] <= 0xEE
                                  or encoded[0] >= 0xFA):
            sys.exit(f"not canonical in code page 932: {character}")


class PersonMaker:
    def __init__(self, rng, used_names):
        self.rng = rng
        self.used_names = used_names
        # Other persons that explanations and kinship name.
        self.references = [self.katakana_name(KANA) for _ in range(50)]

    def katakana_name(self, initials, longest=12):
        rng = self.rng
        while True:
            length = rng.randint(4, longest)
            ending = rng.choice(NAME_ENDINGS)
            name = rng.choice(initials)
            while len(name) < length - len(ending):
                if rng.random() < 0.07:
                    name += "ッ"
                name += rng.choice(KANA)
                if rng.random() < 0.12:
                    name += "ー"
            name = name[:length - len(ending)].rstrip("ッ") + ending
            if len(name) >= 4 and name not in self.used_names:
                self.used_names.add(name)
                return name

    def greek_name(self, syllables=4):
        rng = self.rng
        letters = "".join(rng.choice(GREEK_CONSONANTS) + rng.choice(GREEK_VOWELS)
                          for _ in range(rng.randint(1, syllables)))
        return letters + rng.choice(GREEK_ENDINGS)

    def latin_word(self, syllables=3):
        rng = self.rng
        word = "".join(rng.choice(LATIN_CONSONANTS) + rng.choice(LATIN_VOWELS)
                       for _ in range(rng.randint(1, syllables)))
        return (word + rng.choice(LATIN_ENDINGS)).capitalize()

    def year_pair(self):
        rng = self.rng
        if rng.random() < 0.1:
            return "不詳", "不詳"
        birth = rng.randint(-800, 500)
        death = birth + rng.randint(20, 90)
        if birth < 0 <= death:
            death += 1  # no year 0 between 1 BC and AD 1
        about = "頃" if rng.random() < 0.3 else ""
        return self.year(birth) + about, self.year(death)

    @staticmethod
    def year(value):
        return f"前{-value}年" if value < 0 else f"{value}年"

    def explanation(self, offices, extra=None):
        rng = self.rng
        # Clauses are added until the text reaches its length, which overshoots by up to one.
        length = rng.randint(40, 135)
        clauses = []
        while len(clauses) < 2 or sum(len(c) + 1 for c in clauses) < length:
            clauses.append(rng.choice(CLAUSES).format(
                place=rng.choice(PLACES), region=rng.choice(REGIONS), role=rng.choice(ROLES),
                office=rng.choice(offices or OFFICES), name=rng.choice(self.references)))
        joints = [rng.choice("、。") for _ in clauses[1:]] + ["。"]
        if rng.random() < 0.2:
            joints[rng.randrange(len(clauses) - 1)] = ","
        if extra:
            clauses.append(f"{extra}はこの人物が残したとされる")
            joints.append("。")
        return "".join(clause + joint for clause, joint in zip(clauses, joints))

    def row(self, initials, office=None, phrase=None, place=None):
        rng = self.rng
        name = self.katakana_name(initials)
        offices = rng.sample(OFFICES, rng.randint(1, 3)) if rng.random() < 0.6 else []
        if office:
            offices = [office] + offices[:2]
        birth, death = self.year_pair()
        works = [f"『{t}』" for t in rng.sample(TITLES, rng.randint(1, 3))] \
            if rng.random() < 0.4 else []
        latin = self.latin_word() + (" " + self.latin_word() if rng.random() < 0.3 else "")
        fields = [
            name,
            self.greek_name() if rng.random() < 0.8 else "",
            latin,
            rng.choice(EPITHETS) if rng.random() < 0.25 else "",
            birth,
            death,
            place or (rng.choice(PLACES) if rng.random() < 0.8 else ""),
            rng.choice(REGIONS) if rng.random() < 0.5 else "",
            rng.choice(self.references) + rng.choice(KIN) if rng.random() < 0.4 else "",
            rng.choice(ROLES) if rng.random() < 0.7 else "",
            *(offices + ["", "", ""])[:3],
            self.explanation(offices, phrase),
            "".join(works),
            f"{rng.choice(AUTHORS)}『{rng.choice(SOURCE_WORKS)}』" if rng.random() < 0.8 else "",
            latin.split()[0].lower() if rng.random() < 0.5 else "",
        ]
        return fields

    def short_explanation(self, phrase=None):
        rng = self.rng
        clauses = [clause.format(
            place=rng.choice(PLACES), region=rng.choice(REGIONS), role=rng.choice(ROLES),
            office=rng.choice(OFFICES), name=rng.choice(self.references))
            for clause in rng.sample(SHORT_CLAUSES, rng.randint(1, 2))]
        if phrase:
            clauses.append(f"{phrase}を残した")
        joint = "," if rng.random() < 0.2 else "、"
        return joint.join(clauses) + "。"

    def short_row(self, initials, office=None, phrase=None, place=None):
        """About 86 bytes, mostly two-byte: most items empty or a word or two."""
        rng = self.rng
        name = self.katakana_name(initials, longest=7)
        offices = [rng.choice(OFFICES)] if rng.random() < 0.4 else []
        if office:
            offices = [office]
        birth, death = self.year_pair() if rng.random() < 0.4 else ("", "")
        fields = [
            name,
            self.greek_name(syllables=2) if rng.random() < 0.3 else "",
            self.latin_word(syllables=2) if rng.random() < 0.3 else "",
            rng.choice(EPITHETS) if rng.random() < 0.15 else "",
            birth,
            death,
            place or (rng.choice(PLACES) if rng.random() < 0.7 else ""),
            rng.choice(REGIONS) if rng.random() < 0.2 else "",
            rng.choice(self.references) + rng.choice(KIN) if rng.random() < 0.1 else "",
            rng.choice(ROLES) if rng.random() < 0.6 else "",
            *(offices + ["", "", ""])[:3],
            self.short_explanation(phrase),
            f"『{rng.choice(TITLES)}』" if rng.random() < 0.1 else "",
            rng.choice(AUTHORS) if rng.random() < 0.2 else "",
            self.latin_word(syllables=2).lower() if rng.random() < 0.3 else "",
        ]
        return fields


SHAPES = {"long": PersonMaker.row, "short": PersonMaker.short_row}


def encode_row(fields):
    items = [f'"{f}"' if "," in f else f for f in fields]
    return (",".join(items) + "\r\n").encode("cp932")


def plant(rows, fraction):
    return min(rows - 1, int(rows * fraction))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("outdir", type=pathlib.Path)
    parser.add_argument("--rows", type=int, default=100_000, help="rows of ao.csv and ks.csv")
    parser.add_argument("--small-rows", type=int, default=1000, help="rows of the other files")
    parser.add_argument("--seed", default="taldoreth")
    parser.add_argument("--shape", choices=SHAPES, default="long",
                        help="long rows with Latin filler, or short, mostly two-byte rows")
    parser.add_argument("--version", action="version", version=str(GENERATOR_VERSION))
    args = parser.parse_args()
    if args.rows < 10 or args.small_rows < 1:
        parser.error("--rows must be at least 10 and --small-rows at least 1")
    check_canonical()
    args.outdir.mkdir(parents=True, exist_ok=True)

    used_names = set()
    markers = {"office": RARE_OFFICE, "phrase": RARE_PHRASE, "birthplace": RARE_PLACE}
    for file_name, initials in FILES.items():
        rng = random.Random(f"{args.seed}:{file_name}")
        maker = PersonMaker(rng, used_names)
        make_row = SHAPES[args.shape]
        rows = args.rows if file_name in BIG_FILES else args.small_rows
        # The phrase lies in a few rows spread over both big files, the end of ks.csv included.
        phrase_rows = {plant(rows, f) for f in (0.2, 0.5, 1.0)} if file_name in BIG_FILES else set()
        place_rows = {plant(rows, 0.5)} if file_name in BIG_FILES else {0}
        with open(args.outdir / file_name, "wb") as out:
            for index in range(rows):
                last_ks = file_name == "ks.csv" and index == rows - 1
                fields = make_row(maker, initials, office=RARE_OFFICE if last_ks else None,
                                  phrase=RARE_PHRASE if index in phrase_rows else None,
                                  place=RARE_PLACE if index in place_rows else None)
                if last_ks:
                    markers["office_hit"] = fields[0]
                if file_name == "ao.csv" and index == min(500, rows - 1):
                    markers["name"] = fields[0]
                out.write(encode_row(fields))

    text = "".join(f"{key}={value}\n" for key, value in markers.items())
    (args.outdir / "markers.txt").write_text(text, encoding="utf-8")
    sys.stdout.write(text)


if __name__ == "__main__":
    main()
