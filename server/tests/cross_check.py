#!/usr/bin/env python3
"""Cross-checks finance-api's data files, and the running server, against
independent sources that Debian ships: python3-stdnum (the IBAN registry's
country formats, the Belgian and Czech bank lists, BIC structure) and iso-codes
(ISO 3166 countries, ISO 4217 currencies). Exits 77 (skipped) without them."""

import argparse
import json
import os
import random
import re
import subprocess
import sys
import urllib.parse
import urllib.request

try:
    import stdnum
    from stdnum import bic as stdnum_bic
    from stdnum import iban as stdnum_iban
    from stdnum.iso7064 import mod_97_10
except ImportError:
    print("python3-stdnum is not installed; skipping")
    sys.exit(77)

ISO_CODES = "/usr/share/iso-codes/json"
STDNUM_DIR = os.path.dirname(stdnum.__file__)
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def read_tsv(path):
    rows = []
    header = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                continue
            rows.append(dict(zip(header, fields)))
    return rows


def stdnum_registry():
    registry = {}
    with open(os.path.join(STDNUM_DIR, "iban.dat"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r'(\w\w) country="[^"]*" bban="([^"]*)"', line)
            if m:
                registry[m.group(1)] = m.group(2)
    return registry


def check_iban_registry(data_dir):
    ours = {row["country"]: row for row in read_tsv(os.path.join(data_dir, "iban_registry.tsv"))}
    theirs = stdnum_registry()
    for country, bban in theirs.items():
        check(country in ours, f"IBAN registry: {country} is missing")
        if country in ours:
            check(ours[country]["bban"] == bban,
                  f"IBAN registry: {country} BBAN {ours[country]['bban']} differs from {bban}")
    for country, row in ours.items():
        lengths = sum(int(n) for n in re.findall(r"(\d+)!", row["bban"]))
        check(lengths + 4 == int(row["length"]), f"IBAN registry: {country} length does not add up")
    return theirs


def bank_ranges(path, pattern):
    mapping = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(pattern, line)
            if m:
                low, high, bic = m.group(1), m.group(2) or m.group(1), m.group(3)
                for code in range(int(low), int(high) + 1):
                    mapping[str(code).zfill(len(low))] = bic
    return mapping


def check_bank_directory(data_dir):
    be = bank_ranges(os.path.join(STDNUM_DIR, "be", "banks.dat"), r'(\d{3})-(\d{3}) (?:bic="(\w+)")?')
    cz = bank_ranges(os.path.join(STDNUM_DIR, "cz", "banks.dat"), r'(\d{4})()\s(?:bic="(\w+)")?')
    checked = 0
    for row in read_tsv(os.path.join(data_dir, "iban_banks.tsv")):
        if row["bic"] != "-":
            check(stdnum_bic.is_valid(row["bic"]), f"bank directory: {row['bic']} is not a well-formed BIC")
            check(row["bic"][4:6] == row["country"], f"bank directory: {row['bic']} is not a code of {row['country']}")
        reference = {"BE": be, "CZ": cz}.get(row["country"])
        if reference is None:
            continue
        for code in range(int(row["from"]), int(row["to"]) + 1):
            key = str(code).zfill(len(row["from"]))
            checked += 1
            check(reference.get(key) == row["bic"],
                  f"bank directory: {row['country']} {key} is {reference.get(key)} in stdnum, {row['bic']} here")
    check(checked > 0, "bank directory: nothing compared with stdnum")


def check_countries(data_dir):
    with open(os.path.join(ISO_CODES, "iso_3166-1.json"), encoding="utf-8") as f:
        iso = {c["alpha_2"]: c["alpha_3"] for c in json.load(f)["3166-1"]}
    ours = read_tsv(os.path.join(data_dir, "countries.tsv"))
    for row in ours:
        if row["alpha2"] == "XK":  # not in ISO 3166; user-assigned code of Kosovo
            continue
        check(iso.get(row["alpha2"]) == row["alpha3"], f"countries: {row['alpha2']} {row['alpha3']} not in ISO 3166")
    check(len(ours) >= len(iso), "countries: fewer than ISO 3166 lists")


def check_swift(data_dir):
    rows = read_tsv(os.path.join(data_dir, "swift_directory.tsv"))
    for row in rows:
        check(stdnum_bic.is_valid(row["swift"]), f"SWIFT directory: {row['swift']} is not a well-formed BIC")
    check(len(rows) >= 150, "SWIFT directory: fewer than 150 entries")
    check(len({row["country"] for row in rows}) >= 25, "SWIFT directory: fewer than 25 countries")


def check_currencies(data_dir):
    with open(os.path.join(ISO_CODES, "iso_4217.json"), encoding="utf-8") as f:
        iso = {c["alpha_3"] for c in json.load(f)["4217"]}
    with open(os.path.join(data_dir, "currencies.json"), encoding="utf-8") as f:
        catalog = json.load(f)
    for currency in catalog["currencies"]:
        if currency["group"] == "fiat" and currency.get("board", True):
            check(currency["symbol"] in iso, f"currencies: {currency['symbol']} is not an ISO 4217 code")


def random_bban(structure, rng):
    out = []
    for count, kind in re.findall(r"(\d+)!([nac])", structure):
        alphabet = {"n": "0123456789", "a": "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                    "c": "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"}[kind]
        out.append("".join(rng.choice(alphabet) for _ in range(int(count))))
    return "".join(out)


def check_server(binary, registry):
    token = "cross-check-token"
    env = dict(os.environ, KELVO_API_TOKEN=token)
    server = subprocess.Popen([binary, "--port", "0", "--exit-with-parent"], stdout=subprocess.PIPE, env=env, text=True)
    try:
        line = server.stdout.readline().strip()
        check(line.startswith("listening on http://127.0.0.1:"), f"server: unexpected first line {line!r}")
        base = line[len("listening on "):]
        rng = random.Random(20250601)

        def ask(number):
            url = base + "/FinanceApi/iban?" + urllib.parse.urlencode({"iban": number})
            request = urllib.request.Request(url, headers={"Authorization": "Bearer " + token})
            with urllib.request.urlopen(request, timeout=10) as answer:
                return json.load(answer)

        for country, structure in sorted(registry.items()):
            bban = random_bban(structure, rng)
            number = country + mod_97_10.calc_check_digits(bban + country) + bban
            check(stdnum_iban.is_valid(number, check_country=False), f"server: generated {number} is not valid for stdnum")
            answer = ask(number)
            check(answer.get("valid") is True, f"server: {number} should be valid: {answer}")
            check(answer.get("bban") == bban, f"server: {number} bban {answer.get('bban')}")
            # A changed character: both must reach the same verdict (stdnum without its
            # national check-digit rules, which this server does not apply).
            position = rng.randrange(4, len(number))
            replacement = "7" if number[position] != "7" else "3"
            changed = number[:position] + replacement + number[position + 1:]
            verdict = ask(changed).get("valid")
            check(verdict == stdnum_iban.is_valid(changed, check_country=False),
                  f"server: {changed} valid={verdict}, stdnum says {stdnum_iban.is_valid(changed, check_country=False)}")
    finally:
        server.terminate()
        server.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data-dir", required=True)
    parser.add_argument("--server")
    args = parser.parse_args()
    if not os.path.isdir(ISO_CODES):
        print("iso-codes is not installed; skipping")
        return 77

    registry = check_iban_registry(args.data_dir)
    check_bank_directory(args.data_dir)
    check_countries(args.data_dir)
    check_swift(args.data_dir)
    check_currencies(args.data_dir)
    if args.server:
        check_server(args.server, registry)

    for failure in failures:
        print("FAIL:", failure)
    print(f"cross-check: {len(failures)} problem(s) found, stdnum {stdnum.__version__}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
