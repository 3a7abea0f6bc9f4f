#!/usr/bin/env python3
"""Builds the application's icon font from the SVG drawings beside this script.

Each drawing is named after its code point ("e90c_manage_currencies.svg" is U+E90C) and drawn on
a 24 x 24 grid with the even-odd fill rule. TrueType fills by the non-zero rule, so every contour
is turned to match its nesting depth: contours at an even depth are filled, those at an odd depth
are holes. The font must cover exactly the code points the views use; a missing or extra drawing
fails the build.

Usage: build_icon_font.py --output OUT.ttf [--family NAME] SVG_DIR
"""
import argparse
import os
import re
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.areaPen import AreaPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.pointInsidePen import PointInsidePen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.svgLib.path import SVGPath

UNITS_PER_EM = 1000
GRID = 24.0
FIRST, LAST = 0xE900, 0xE90D
NAME_PATTERN = re.compile(r"^(e9[0-9a-f]{2})_[a-z0-9_]+\.svg$")


def split_contours(recording):
    contours, current = [], []
    for operator, operands in recording.value:
        current.append((operator, operands))
        if operator in ("closePath", "endPath"):
            contours.append(current)
            current = []
    if current:
        current.append(("closePath", ()))
        contours.append(current)
    return contours


def replay(contour, pen):
    for operator, operands in contour:
        getattr(pen, operator)(*operands)


def signed_area(contour):
    pen = AreaPen()
    replay(contour, pen)
    return pen.value


def interior_point(contour, area):
    """A point just inside the contour, next to the middle of its first non-empty segment."""
    start = None
    previous = None
    for operator, operands in contour:
        if operator == "moveTo":
            start = previous = operands[0]
            continue
        if not operands:
            end = start
        else:
            end = operands[-1]
        dx, dy = end[0] - previous[0], end[1] - previous[1]
        length = (dx * dx + dy * dy) ** 0.5
        if length > 1e-6:
            mid = ((end[0] + previous[0]) / 2, (end[1] + previous[1]) / 2)
            # The inside lies to the left of the direction of travel for a counter-clockwise
            # (positive) contour and to the right for a clockwise one.
            side = 1 if area > 0 else -1
            nx, ny = -dy / length * side, dx / length * side
            return (mid[0] + nx * 2.0, mid[1] + ny * 2.0)
        previous = end
    raise ValueError("a contour has no extent")


def contains(contour, point):
    pen = PointInsidePen(None, point, evenOdd=False)
    replay(contour, pen)
    return pen.getResult()


def draw_glyph(svg_path):
    scale = UNITS_PER_EM / GRID
    recording = RecordingPen()
    # SVG's y axis points down, a font's up.
    SVGPath(svg_path).draw(TransformPen(recording, (scale, 0, 0, -scale, 0, UNITS_PER_EM)))
    contours = split_contours(recording)
    if not contours:
        raise ValueError(f"{svg_path} draws nothing")
    tt_pen = TTGlyphPen(None)
    curve_pen = Cu2QuPen(tt_pen, max_err=1.0, reverse_direction=False)
    for index, contour in enumerate(contours):
        area = signed_area(contour)
        probe = interior_point(contour, area)
        depth = sum(1 for other_index, other in enumerate(contours)
                    if other_index != index and contains(other, probe))
        # TrueType wants filled contours clockwise (negative area) and holes counter-clockwise.
        wants_clockwise = depth % 2 == 0
        is_clockwise = area < 0
        replay(contour, curve_pen if wants_clockwise == is_clockwise else ReverseContourPen(curve_pen))
    return tt_pen.glyph()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", required=True)
    parser.add_argument("--family", default="KELVO-Icons")
    parser.add_argument("svg_dir")
    args = parser.parse_args()

    drawings = {}
    for file_name in sorted(os.listdir(args.svg_dir)):
        if not file_name.endswith(".svg"):
            continue
        match = NAME_PATTERN.match(file_name)
        if not match:
            sys.exit(f"{file_name}: drawings are named <code point>_<meaning>.svg, e.g. e90d_menu.svg")
        code_point = int(match.group(1), 16)
        if code_point in drawings:
            sys.exit(f"{file_name}: U+{code_point:04X} is drawn twice")
        drawings[code_point] = os.path.join(args.svg_dir, file_name)

    expected = set(range(FIRST, LAST + 1))
    if set(drawings) != expected:
        missing = sorted(expected - set(drawings))
        extra = sorted(set(drawings) - expected)
        sys.exit("the icon font must cover exactly U+E900..U+E90D; missing: "
                 f"{[f'U+{c:04X}' for c in missing]}, unexpected: {[f'U+{c:04X}' for c in extra]}")

    glyph_order = [".notdef", "space"] + [f"uni{c:04X}" for c in sorted(drawings)]
    glyphs = {".notdef": TTGlyphPen(None).glyph(), "space": TTGlyphPen(None).glyph()}
    for code_point, path in drawings.items():
        glyphs[f"uni{code_point:04X}"] = draw_glyph(path)

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(glyph_order)
    cmap = {0x20: "space"}
    cmap.update({c: f"uni{c:04X}" for c in drawings})
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(glyphs)
    metrics = {}
    glyf = builder.font["glyf"]
    for name in glyph_order:
        metrics[name] = (UNITS_PER_EM, getattr(glyf[name], "xMin", 0))
    builder.setupHorizontalMetrics(metrics)
    # One em tall with the baseline at the bottom: a glyph fills exactly the square of its size.
    builder.setupHorizontalHeader(ascent=UNITS_PER_EM, descent=0)
    builder.setupNameTable({
        "familyName": args.family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"KELVO:{args.family}",
        "fullName": args.family,
        "psName": args.family,
        "version": "Version 1.000",
    })
    builder.setupOS2(sTypoAscender=UNITS_PER_EM, sTypoDescender=0, sTypoLineGap=0,
                     usWinAscent=UNITS_PER_EM, usWinDescent=0, achVendID="KELV",
                     fsType=0, usWeightClass=400)
    builder.setupPost()
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    builder.save(args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
