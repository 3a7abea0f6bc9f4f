#!/usr/bin/env python3
"""Builds one of the application's text fonts from openly licensed system fonts.

The program ships its own text families so that it looks the same on every machine. Each family
is a merge of a Latin font and an Arabic-script font (both SIL OFL): the first source wins where
both cover a character, which is how the Persian family takes its digits and punctuation from the
Arabic design while the other family takes them from the Latin one. The result is renamed, since
the licence reserves the original names for unmodified fonts.

Usage: build_text_font.py --family NAME --weight 400|700 --output OUT.ttf SOURCE.ttf [SOURCE.ttf ...]
"""
import argparse
import os
import sys
import tempfile

from fontTools import merge, subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram

# Latin, Latin-1, Latin Extended-A/B (German, Turkish), combining marks, general punctuation,
# currency signs and the few symbols the pages show. The Arabic-script sources are kept whole.
LATIN_RANGES = [
    (0x0020, 0x024F), (0x0300, 0x036F), (0x1E00, 0x1EFF), (0x2000, 0x206F),
    (0x20A0, 0x20CF), (0x2100, 0x214F), (0x2190, 0x21FF), (0x2212, 0x2212), (0xFEFF, 0xFEFF),
]


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--family", required=True)
    parser.add_argument("--weight", type=int, choices=(400, 700), required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--latin", action="append", default=[],
                        help="a source that is cut down to the Latin ranges before merging")
    parser.add_argument("sources", nargs="+")
    return parser.parse_args()


def drop_hinting(font):
    # The sources carry different hinting programs, which cannot be merged; the fonts are drawn
    # with anti-aliasing at UI sizes, where unhinted outlines look the same.
    for tag in ("fpgm", "prep", "cvt ", "DSIG", "gasp", "hdmx", "LTSH", "VDMX"):
        if tag in font:
            del font[tag]
    glyf = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if hasattr(glyph, "program"):
            glyph.program = ttProgram.Program()
            glyph.program.fromBytecode(b"")


def cut_to_latin(font):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = True
    subsetter = subset.Subsetter(options)
    unicodes = [cp for lo, hi in LATIN_RANGES for cp in range(lo, hi + 1)]
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)


def rename(font, family, weight):
    style = "Bold" if weight == 700 else "Regular"
    full = family if style == "Regular" else f"{family} {style}"
    postscript = f"{family}-{style}"
    name = font["name"]
    for record in list(name.names):
        # Drop the source's typographic names (16/17/21/22) and its own family/style names; the
        # copyright, licence and designer records stay.
        if record.nameID in (1, 2, 3, 4, 6, 16, 17, 21, 22, 25):
            name.removeNames(nameID=record.nameID)
    for name_id, value in ((1, family), (2, style), (3, f"KELVO:{postscript}"), (4, full), (6, postscript)):
        name.setName(value, name_id, 3, 1, 0x409)
        name.setName(value, name_id, 1, 0, 0)
    os2 = font["OS/2"]
    os2.usWeightClass = weight
    os2.fsSelection = (os2.fsSelection & ~0b1100001) | (0b100000 if weight == 700 else 0b1000000)
    font["head"].macStyle = 1 if weight == 700 else 0
    if "post" in font:
        font["post"].formatType = 3.0  # glyph names are not needed and make the file larger


def main():
    args = parse_args()
    with tempfile.TemporaryDirectory() as work:
        prepared = []
        for index, path in enumerate(args.sources):
            font = TTFont(path)
            drop_hinting(font)
            if path in args.latin:
                cut_to_latin(font)
            out = os.path.join(work, f"{index}.ttf")
            font.save(out)
            prepared.append(out)
        merged = merge.Merger().merge(prepared)
    rename(merged, args.family, args.weight)
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    merged.save(args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
