#!/usr/bin/env python3
"""Writes docs/gallery.md from the PNG pictures under docs/pages/ and docs/snapshots/.

Pictures are named <subject>-<lang>-<theme>.png. Each subject gets a table: one row per
language (English, then Persian, then any other), light and dark side by side. Subjects
without a caption below still appear, under their file name, so a new picture is never lost.

    python3 scripts/write_gallery.py [repository root]
"""
import os
import re
import sys

NAME = re.compile(r"^(?P<subject>.+)-(?P<lang>[a-z]{2})-(?P<theme>light|dark)\.png$")

LANGUAGES = {"en": "English", "fa": "Persian", "ar": "Arabic", "ur": "Urdu", "ps": "Pashto",
             "de": "German", "tr": "Turkish"}
LANGUAGE_ORDER = ["en", "fa", "ar", "ur", "ps", "de", "tr"]

# (folder, subject) -> (title, caption), in the order the gallery shows them.
PAGES = [
    ("splash", "Splash", "The first picture while the program starts and reads its settings."),
    ("home", "Home: currency board",
     "The board tab (the middle one of the three at the bottom): the last-update line, the Currency Management header with its button, and one tile per currency with its price in the display currency."),
    ("board-stale", "Currency board with stale rates",
     "After three refreshes in a row have failed, the last rates stay on the board and the last-update line turns to the warning colour with the note \"Rates not current\"."),
    ("chart", "Chart sheet", "A tile without buy and sell prices opens the hourly chart of its rate."),
    ("drawer", "Drawer",
     "The menu: languages, the display currency, About Us, Terms and Conditions, Contact Us, the theme switch and the version."),
    ("calculator", "Calculator",
     "The calculator tab at the default window size, 1024 × 700: buy, exchange and sell modes, the amount, the rate card with the desired-rate switch and, beside them, the profit panel, all above the fold."),
    ("calculator-currencies", "Calculator: a drop-down list",
     "The calculator's list of currencies open; every drop-down list of the program is drawn the same way, readable in both themes."),
    ("tools", "Banking tools", "The tools tab: IBAN, card BIN, SWIFT/BIC and EU VAT rates."),
    ("iban-valid", "IBAN checker: a valid IBAN", "A German IBAN checked, with its bank and the share button."),
    ("iban-invalid", "IBAN checker: an invalid IBAN", "A number whose check digits are wrong."),
    ("bin", "Card BIN checker", "The first digits of a card looked up: brand, type, issuer and country."),
    ("swift", "SWIFT/BIC checker", "Banks found by name and country, with their SWIFT/BIC codes."),
    ("vat", "EU VAT rates", "A country's VAT rates by tax type."),
    ("vat-date-picker", "EU VAT rates: choosing a date", "The date picker of the VAT page, with its turning wheels."),
    ("about", "About Us", "What KELVO is for."),
    ("terms", "Terms and Conditions", "The terms of use and the disclaimer."),
    ("contact", "Contact Us", "The office's e-mail and web site."),
]
SNAPSHOTS = [
    ("currency-detail-sheet", "Currency detail sheet",
     "A tile with buy and sell prices opens this sheet: current price, high and low."),
    ("currency-management-dialog", "Currency management dialog",
     "Ticks choose which currencies the board shows; Save Changes keeps the choice."),
    ("date-picker", "Date picker", "The wheels of the date picker on their own."),
    ("gallery", "Controls",
     "Every common control in one picture. Arabic, Urdu and Pashto are shown as well: their texts differ in length and in script from Persian."),
    ("snackbar", "Notification", "A snack bar with an error message, in Arabic."),
    ("share-sheet", "Share sheet", "A checker's report ready to copy or to send by e-mail."),
]


def pictures(root, folder):
    found = {}
    directory = os.path.join(root, "docs", folder)
    if not os.path.isdir(directory):
        return found
    for name in sorted(os.listdir(directory)):
        match = NAME.match(name)
        if match:
            found.setdefault(match["subject"], {})[(match["lang"], match["theme"])] = f"{folder}/{name}"
    return found


def table(title, caption, shots):
    lines = [f"### {title}", ""] + ([caption, ""] if caption else []) + ["| | light | dark |", "|---|---|---|"]
    languages = sorted({lang for lang, _ in shots},
                       key=lambda l: LANGUAGE_ORDER.index(l) if l in LANGUAGE_ORDER else 99)
    for lang in languages:
        cells = []
        for theme in ("light", "dark"):
            link = shots.get((lang, theme))
            alt = f"{title}, {LANGUAGES.get(lang, lang)}, {theme}"
            cells.append(f"![{alt}]({link})" if link else "")
        lines.append(f"| {LANGUAGES.get(lang, lang)} | {cells[0]} | {cells[1]} |")
    lines.append("")
    return lines


def section(heading, known, found):
    lines = [f"## {heading}", ""]
    listed = {subject for subject, _, _ in known}
    for subject, title, caption in known:
        if subject in found:
            lines += table(title, caption, found[subject])
    for subject in sorted(set(found) - listed):
        lines += table(subject, "", found[subject])
    return lines


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    lines = [
        "# Gallery",
        "",
        "Every page and sheet of KELVO, in English and Persian (right to left), light and dark.",
        "The pages are rendered from the real program against the local Finance API; the sheets and",
        "controls from their views. Regenerate the pictures and this page with `scripts/gallery`",
        "(written by `scripts/write_gallery.py`; do not edit it by hand). A guide to using the",
        "program is in [usage.md](usage.md).",
        "",
    ]
    lines += section("Pages", PAGES, pictures(root, "pages"))
    lines += section("Sheets, dialogs and controls", SNAPSHOTS, pictures(root, "snapshots"))
    with open(os.path.join(root, "docs", "gallery.md"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines).rstrip("\n") + "\n")


if __name__ == "__main__":
    main()
