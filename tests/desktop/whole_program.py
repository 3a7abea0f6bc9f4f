"""A person's day with the real program, through clicks, keys and the accessibility tree only:
the splash, the board with the server's rows, the board re-quoted in dollars from the drawer, a
choice saved in the management dialog, a chart sheet of 25 hourly candles, the calculator's
worked example typed into its fields, an IBAN checked and its report copied to the clipboard,
Persian chosen and the window mirrored, and a restart that keeps all of it.

The local Finance API runs on a copy of its market data held still (no random walk) with the
euro at 1.1 dollars and the dollar at 1,000,000 Kelvo, so every figure can be checked exactly.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import time

from kelvo_desktop import Desktop, Failure, log


def check(condition, message):
    if not condition:
        raise Failure(message)


def still_market(scratch):
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "server", "data")
    target = os.path.join(scratch, "market")
    shutil.copytree(source, target)
    path = os.path.join(target, "currencies.json")
    with open(path) as f:
        market = json.load(f)
    check(market["kelvoPerDollar"] == 1000000, "the market's dollar is not 1,000,000 Kelvo")
    for currency in market["currencies"]:
        currency["dailyVolatilityPercent"] = 0
        if currency["symbol"] == "EUR":
            check(currency.get("parent") == "USD", "the euro is not quoted in dollars")
            currency["perParent"] = 1.1
    with open(path, "w") as f:
        json.dump(market, f)
    return target


def clipboard(display):
    reply = subprocess.run(["xclip", "-display", display, "-selection", "clipboard", "-o"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=10)
    return reply.stdout.decode("utf-8", "replace") if reply.returncode == 0 else ""


def tile(desk, pattern, **kwargs):
    return desk.find("push button", re.compile(pattern), **kwargs)


def choose_in_drawer(desk, entry, choice):
    """Opens the drawer, opens one of its entries and presses one choice in it."""
    desk.press(menu_button(desk))
    desk.press(desk.find(None, entry))
    desk.press(desk.find(None, choice))


def startup_milestone(desk, name):
    """When the program reached a start-up milestone (microseconds since the epoch), else None."""
    with open(desk.app_log, errors="replace") as f:
        match = re.search(r"startup %s proc_ms=\S+ epoch_us=([0-9]+)" % re.escape(name), f.read())
    return int(match.group(1)) if match else None


def menu_button(desk):
    """The app bar's menu button: the topmost push button (its name differs by language)."""
    def topmost():
        buttons = [node for node in desk.all("push button") if node.extents()[3] < 100]
        buttons.sort(key=lambda node: node.extents()[1])
        return buttons[0] if buttons and buttons[0].extents()[1] < desk.root.extents()[1] + 60 else None
    return desk.wait_until(topmost, "the menu button")


def figures(desk, caption):
    """The values of the figures with this caption in reading order: the window's left half before
    its right half (a wide calculator stands in two columns), top to bottom in each."""
    nodes = desk.all("label", re.compile("^" + re.escape(caption) + " "), showing=False)
    nodes = [node for node in nodes if node.extents()[2] > 0]
    wx, ww = desk.root.extents()[0], desk.root.extents()[2]
    nodes.sort(key=lambda node: (node.extents()[0] >= wx + ww / 2, node.extents()[1]))
    return [node.name[len(caption) + 1:] for node in nodes]


def wait_figure(desk, caption, value, index=0):
    desk.wait_until(lambda: len(figures(desk, caption)) > index and figures(desk, caption)[index] == value,
                    "%s #%d to read %s (it reads %s)" % (caption, index + 1, value, figures(desk, caption)))


def type_into(desk, field, text):
    desk.click(field)
    desk.wait_until(lambda: field.has_state(_state("STATE_FOCUSED")), "%r to take the focus" % field)
    desk.key_combo("Control_L", "a")
    desk.key("BackSpace")
    desk.type_text(text)


def scroll_into_view(desk, node, over):
    """Wheels the page until node stands clear of the app bar and the bottom tab bar."""
    def placed():
        wy, wh = desk.root.extents()[1], desk.root.extents()[3]
        y, h = node.extents()[1], node.extents()[3]
        return 0 if wy + 80 <= y and y + h <= wy + wh - 100 else (1 if y + h > wy + wh - 100 else -1)
    for _ in range(40):
        direction = placed()
        if direction == 0:
            return
        desk.scroll(over, direction)
    check(placed() == 0, "%r could not be scrolled into view" % node)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--server", required=True)
    args = parser.parse_args()

    started = time.monotonic()
    desk = Desktop(args.app, args.server, server_args=["--seed", "3", "--pref-currency", "KELVO"])
    desk.server_args += ["--data-dir", still_market(desk.scratch)]
    with desk:
        desk.start_app(extra_env={"KELVO_TRACE_STARTUP": "1"})

        # The splash, then the home page with the board painted from the server's rows, quoted in
        # the Kelvo as the server proposed on this first run. On a busy machine the window can
        # reach the accessibility tree after the splash has gone; the start-up trace still shows
        # that the first frame drawn was not the home page's, that is, it was the splash's.
        splash_seen = bool(desk.all("label", "KELVO"))
        home_shown = desk.wait_until(lambda: startup_milestone(desk, "home-shown"), "the home page", timeout=60)
        first_frame = startup_milestone(desk, "first-frame")
        check(first_frame is not None and first_frame < home_shown, "the first frame drawn was the home page's")
        log("splash %s, on screen for %.0f ms from the first frame" % (
            "read in the tree" if splash_seen else "drawn", (home_shown - first_frame) / 1000))
        tile(desk, r"^US Dollar USD, 1,000,000, High ", timeout=60)
        tile(desk, r"^Euro EUR, 1,100,000, High ")
        log("board painted in Kelvo")

        # The drawer's currency entry: the board re-quoted in dollars.
        choose_in_drawer(desk, "Show currencies by", "Dollar")
        desk.key("Escape")
        tile(desk, r"^US Dollar USD, 1\.0000, High ")
        tile(desk, r"^Euro EUR, 1\.1000, High ")
        log("board re-quoted in dollars")

        # The management dialog: the euro off, the Swiss franc on, saved.
        desk.click(desk.find("push button", "Currency Management"))
        desk.find("heading", "Currency Management")
        desk.press(desk.find("check box", "Euro EUR", showing=False))
        desk.press(desk.find("check box", "Swiss Franc CHF", showing=False))
        desk.press(desk.find("push button", "Save Changes"))
        desk.gone("heading", "Currency Management")
        franc = tile(desk, r"^Swiss Franc CHF, [0-9.]+$")
        check(not desk.all("push button", re.compile(r"^Euro EUR, ")), "the euro is still on the board")
        log("management saved:", franc.name)

        # A currency without cash quotes opens its chart: 25 hourly candles.
        desk.press(franc)
        chart = desk.find("chart", None, timeout=60)
        candles = desk.find_all("list item", re.compile(r"^[0-9]{2}:00, Open "), count=25, within=chart, timeout=30)
        check(len(candles) == 25, "the chart has %d candles" % len(candles))
        log("chart:", chart.name, "candles:", len(candles))
        desk.key("Escape")
        desk.gone("chart")

        # The calculator's worked example: 250 dollars into euros, then with a 5 % profit.
        desk.press(desk.find("page tab", "Calculator"))
        desk.click(desk.find("page tab", "Exchange"))
        desk.click(desk.find("combo box", "Currency Type"))
        desk.click(desk.find("list item", "USD"))
        desk.click(desk.find("combo box", "Counter Currency"))
        desk.click(desk.find("list item", "EUR"))
        desk.find("push button", "USD ⇄ EUR")
        type_into(desk, desk.find("text", "Amount"), "250")
        wait_figure(desk, "Net Rate", "0.90909091")
        wait_figure(desk, "Received", "227.2727")
        page = desk.find("scroll bar", None)
        add_profit = desk.find("check box", "Add Profit", showing=False)
        scroll_into_view(desk, add_profit, page)
        desk.click(add_profit)
        desk.wait_until(lambda: add_profit.has_state(_state("STATE_CHECKED")), "Add Profit to be ticked")
        # The chip by its accessible action, as a screen reader chooses it.
        chip = desk.find("push button", "5%", showing=False)
        scroll_into_view(desk, chip, page)
        desk.press(chip)
        wait_figure(desk, "Rate with Profit", "0.95454546")
        wait_figure(desk, "Received", "238.6364", index=1)
        log("exchange example done")

        # The buy mode quoted in the Kelvo: 3 dollars.
        buy = desk.find("page tab", "Buy", showing=False)
        scroll_into_view(desk, buy, page)
        desk.click(buy)
        display = [node for node in desk.all("combo box", "Currency Type") if node.extents()[1] > buy.extents()[1] + 150]
        check(display, "no display-currency choice in the buy mode")
        desk.click(display[0])
        desk.click(desk.find("list item", "Kelvo"))
        type_into(desk, desk.find("text", "Amount"), "3")
        wait_figure(desk, "Net Rate", "1,000,000")
        wait_figure(desk, "Received", "3,000,000")
        profit_rate = desk.find("label", re.compile(r"^Rate with Profit "), showing=False)
        scroll_into_view(desk, profit_rate, page)
        wait_figure(desk, "Rate with Profit", "950,000")
        wait_figure(desk, "Received", "2,850,000", index=1)
        log("buy example done")

        # An IBAN checked, and its report copied through the share sheet.
        desk.press(desk.find("page tab", "Banking tools"))
        desk.press(desk.find("push button", re.compile(r"\(IBAN\)")))
        type_into(desk, desk.find("text", "Enter bank account number"), "GB82 WEST 1234 5698 7654 32")
        desk.press(desk.find("push button", "Check"))
        desk.find("label", "Valid: true", timeout=30)
        desk.press(desk.find("push button", "Share"))
        desk.press(desk.find("push button", "Copy"))
        copied = desk.wait_until(lambda: clipboard(desk.display), "the report on the clipboard")
        log("clipboard:", copied.splitlines()[:3])
        check("IBAN Lookup Report" in copied, "the clipboard holds no IBAN report:\n" + copied)
        check("GB82WEST12345698765432" in copied.replace(" ", ""), "the report lacks the IBAN:\n" + copied)
        desk.key("Escape")
        desk.key("Escape")  # back from the checker page
        desk.find("page tab", "Banking tools")

        # Persian, and the window mirrored: the tabs' order and the menu button's side flip.
        before = {name: desk.find("page tab", name).extents()[0] for name in ("Calculator", "Banking tools")}
        check(before["Calculator"] < before["Banking tools"], "the tabs do not run left to right in English")
        choose_in_drawer(desk, "Language", "FA")
        # The tabs are named in Persian now: calculator, currency board, banking tools.
        mirrored = lambda: desk.find("page tab", "ماشین‌حساب", timeout=5).extents()[0] > \
            desk.find("page tab", "ابزارهای بانکی", timeout=5).extents()[0]
        desk.wait_until(mirrored, "the tabs to run right to left")
        desk.press(desk.find("page tab", "تابلوی ارز"))
        window_x = desk.root.extents()[0]
        menu = menu_button(desk)
        check(menu.name != "Language, Show currencies by", "the menu button still reads in English")
        check(menu.extents()[0] - window_x < desk.root.extents()[2] / 2, "the menu button is not on the left")
        log("mirrored in Persian")

        # A restart keeps the language, the display currency and the board's choice.
        desk.stop_app()
        desk.start_app()
        desk.wait_until(mirrored, "the tabs to run right to left after the restart", timeout=60)
        tile(desk, r"^US Dollar USD, 1,000,000, ", timeout=60)
        tile(desk, r"^Swiss Franc CHF, [0-9,]+$")
        check(not desk.all("push button", re.compile(r"^Euro EUR, ")), "the euro is back on the board after the restart")
        log("restart kept everything")
        desk.stop_app()
    log("passed in %.1f s" % (time.monotonic() - started))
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
