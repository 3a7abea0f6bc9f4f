"""A screen-reader user's visit: with nothing but the accessibility tree (roles, names, actions)
and the keyboard, find the home tabs, read the board's prices, find the calculator's amount
field, and check an IBAN on the tools tab, reading the verdict back.

Run by run_desktop_test (inside dbus-run-session, with the program and the local Finance API).
"""

import argparse
import re
import sys

from kelvo_desktop import Desktop, Failure, log

PRICE = r"[0-9][0-9,]*(\.[0-9]+)?"


def check(condition, message):
    if not condition:
        raise Failure(message)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--server", required=True)
    args = parser.parse_args()

    with Desktop(args.app, args.server, server_args=["--seed", "7"]) as desk:
        desk.start_app()

        # The home tabs, by role and name; the board is the one shown first.
        tabs = {name: desk.find("page tab", name, timeout=60) for name in ("Calculator", "Currency board", "Banking tools")}
        check(tabs["Currency board"].has_state(_state("STATE_CHECKED")), "the board's tab is not the checked one")
        check(not tabs["Calculator"].has_state(_state("STATE_CHECKED")), "the calculator's tab reads as checked")

        # The board's tiles say their prices: a registered currency with High and Low.
        tiles = desk.find_all("push button", re.compile(r"^[A-Z][A-Za-z .]+ [A-Z]{3,}, " + PRICE), count=5)
        log("board:", [tile.name for tile in tiles])
        dollar = desk.find("push button", re.compile(r"^US Dollar USD, " + PRICE + r", High " + PRICE + r", Low " + PRICE + "$"))
        log("dollar tile:", dollar.name)

        # The calculator: its amount field is an editable text field named Amount.
        desk.press(tabs["Calculator"])
        amount = desk.find("text", "Amount")
        check(amount.has_state(_state("STATE_EDITABLE")), "the amount field is not editable")
        check(desk.find("page tab", "Calculator").has_state(_state("STATE_CHECKED")),
              "the calculator's tab does not read as checked once chosen")

        # The tools tab, its IBAN tile, the field, Check, and the verdict read back.
        desk.press(desk.find("page tab", "Banking tools"))
        desk.press(desk.find("push button", re.compile(r"\(IBAN\)")))
        field = desk.find("text", "Enter bank account number")
        # Qt's bridge offers no editable-text interface: focus the field as a click would and type.
        desk.click(field)
        desk.wait_until(lambda: field.has_state(_state("STATE_FOCUSED")), "the IBAN field to take the focus")
        desk.type_text("de89 3704 0044 0532 0130 00")
        desk.wait_until(lambda: "DE89 3704" in field.text(), "the typed IBAN, upper-cased, in the field")
        desk.press(desk.find("push button", "Check"))

        desk.find("label", re.compile(r"^Valid: "), timeout=30)
        rows = {row.name for row in desk.all("label", re.compile(r"^[A-Za-z ]+: "))}
        log("IBAN rows:", sorted(rows))
        dump = "\n".join(sorted(rows))
        for expected in ("IBAN: DE89370400440532013000", "Country: Germany", "Bank Code: 37040044", "Valid: true"):
            check(any(row.replace(" ", "").startswith(expected.replace(" ", "")) for row in rows),
                  "no row %r in:\n%s" % (expected, dump))
        desk.stop_app()
    log("passed")
    return 0


def _state(name):
    import pyatspi
    return getattr(pyatspi, name)


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print("FAIL:", failure, flush=True)
        sys.exit(1)
