#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
"""Derives the law's conversion results with exact rational arithmetic, independently of the C++
code, for the tables in tests/tst_engine.cpp: the rates as the Council's regulations publish
them, every rounding an exact half away from zero, the figure written with the target's
sub-unit decimals and German grouping.

Usage: legal.py AMOUNT FROM TO [N]   one conversion (AMOUNT with '.' decimals; N: the euro
                                     amount between two national currencies rounded to N
                                     decimals first)
       legal.py --pairs AMOUNT       every ordered pair of the 22 currencies, as C++ rows
       legal.py --halves             exact halves in each direction, as C++ rows
       legal.py --triangulation      amounts whose result depends on N, as C++ rows
       legal.py --full AMOUNT FROM TO [N]
                                     the exact value before the last rounding, as --full
                                     writes it: 15 significant digits, an exact half away
                                     from zero, fixed from 1E-4 to below 1E15, else "d,ddE-5"""""
import sys
from fractions import Fraction

# Units per 1 EUR and the sub-unit's decimals (ISO 4217's minor units of the time).
RATES = {
    "EUR": ("1", 2), "DEM": ("1.95583", 2), "BEF": ("40.3399", 0), "ESP": ("166.386", 0),
    "FRF": ("6.55957", 2), "IEP": ("0.787564", 2), "ITL": ("1936.27", 0),
    "LUF": ("40.3399", 0), "NLG": ("2.20371", 2), "ATS": ("13.7603", 2),
    "PTE": ("200.482", 0), "FIM": ("5.94573", 2), "GRD": ("340.750", 0),
    "SIT": ("239.640", 2), "CYP": ("0.585274", 2), "MTL": ("0.429300", 2),
    "SKK": ("30.1260", 2), "EEK": ("15.6466", 2), "LVL": ("0.702804", 2),
    "LTL": ("3.45280", 2), "HRK": ("7.53450", 2), "BGN": ("1.95583", 2),
}


def rate(code):
    return Fraction(RATES[code][0])


def round_away(x: Fraction, decimals: int) -> Fraction:
    """To `decimals` places, an exact half away from zero."""
    scaled = abs(x) * 10 ** decimals
    n = scaled.numerator // scaled.denominator
    if scaled - n >= Fraction(1, 2):
        n += 1
    return (-n if x < 0 else n) / Fraction(10 ** decimals)


def legal(amount: Fraction, frm: str, to: str, n=None) -> Fraction:
    d = RATES[to][1]
    if frm == to:
        return round_away(amount, d)
    if to == "EUR":
        return round_away(amount / rate(frm), 2)
    if frm == "EUR":
        return round_away(amount * rate(to), d)
    euros = amount / rate(frm)
    if n is not None:
        euros = round_away(euros, n)
    return round_away(euros * rate(to), d)


def german(x: Fraction, decimals: int) -> str:
    units = abs(x) * 10 ** decimals
    assert units.denominator == 1
    s = str(units.numerator).rjust(decimals + 1, "0")
    intpart, frac = (s[:-decimals], s[-decimals:]) if decimals else (s, "")
    groups = []
    while len(intpart) > 3:
        groups.insert(0, intpart[-3:])
        intpart = intpart[:-3]
    groups.insert(0, intpart)
    sign = "-" if x < 0 else ""
    return sign + ".".join(groups) + ("," + frac if decimals else "")


def before_last_rounding(amount: Fraction, frm, to, n=None) -> Fraction:
    if frm == to:
        return amount
    if to == "EUR":
        return amount / rate(frm)
    if frm == "EUR":
        return amount * rate(to)
    euros = amount / rate(frm)
    if n is not None:
        euros = round_away(euros, n)
    return euros * rate(to)


def general(x: Fraction, precision=15) -> str:
    """15 significant digits, an exact half away from zero, trailing zeros gone; fixed
    notation from 1E-4 up to 10^15, else scientific ("5,11291881196218E-31")."""
    if x == 0:
        return "0"
    sign = "-" if x < 0 else ""
    x = abs(x)
    e = 0
    while x >= 10 ** (e + 1):
        e += 1
    while x < Fraction(10) ** e:
        e -= 1
    scaled = x / Fraction(10) ** (e - precision + 1)
    n = scaled.numerator // scaled.denominator
    if scaled - n >= Fraction(1, 2):
        n += 1
    if n == 10 ** precision:
        n //= 10
        e += 1
    digits = str(n).rstrip("0")
    if -4 <= e < precision:
        if e < 0:
            return sign + "0," + "0" * (-e - 1) + digits
        whole = digits[:e + 1].ljust(e + 1, "0")
        rest = digits[e + 1:]
        return sign + whole + ("," + rest if rest else "")
    return sign + digits[0] + ("," + digits[1:] if len(digits) > 1 else "") + "E" + str(e)


def show(amount: Fraction, frm, to, n=None) -> str:
    return german(legal(amount, frm, to, n), RATES[to][1])


def text(x: Fraction) -> str:
    """An exact decimal as a text with ',' decimals and no grouping."""
    sign = "-" if x < 0 else ""
    x = abs(x)
    k = 0
    while (x * 10 ** k).denominator != 1:
        k += 1
    s = str((x * 10 ** k).numerator).rjust(k + 1, "0")
    return sign + (s[:-k] + "," + s[-k:] if k else s)


def halves():
    """Per currency: an amount whose exact result is a half of the last place, each way, its
    negative, and the amount one step of its last digit below the half."""
    for code, (r, d) in RATES.items():
        if code == "EUR":
            continue
        # into euros: rate × 1,005 is exactly 1,005 EUR
        a = rate(code) * Fraction(1005, 1000)
        yield (text(a), code, "EUR", show(a, code, "EUR"))
        yield (text(-a), code, "EUR", show(-a, code, "EUR"))
        k = 0
        while (a * 10 ** k).denominator != 1:
            k += 1
        below = a - Fraction(1, 10 ** k)
        yield (text(below), code, "EUR", show(below, code, "EUR"))
        # out of euros: the shortest euro amount that lands on a half of the sub-unit
        found = None
        for m in range(0, 9):
            for units in range(1, 100000):
                e = Fraction(units, 10 ** m)
                y = e * rate(code) * 10 ** d
                if y - y.numerator // y.denominator == Fraction(1, 2):
                    found = e
                    break
            if found is not None:
                break
        yield (text(found), "EUR", code, show(found, "EUR", code))
        yield (text(-found), "EUR", code, show(-found, "EUR", code))


def triangulation():
    """For each N, a national amount whose result changes with the euro amount rounded to N
    decimals: built from a euro amount E just below a rounding boundary of the target, which
    rounds up to N decimals but not to N + 1. Rows for N, N + 1 and the exact euro amount."""
    for frm, to in (("DEM", "FRF"), ("ITL", "DEM"), ("BGN", "HRK"), ("FRF", "ITL")):
        d = RATES[to][1]
        for n in range(3, 11):
            for j in range(1000, 100000):
                boundary = Fraction(2 * j + 1, 2 * 10 ** d) / rate(to)  # euros at a half
                up = Fraction(-((-boundary.numerator * 10 ** n) // boundary.denominator), 10 ** n)
                e = up - Fraction(4, 10 ** (n + 1))
                if e < boundary:
                    break
            a = e * rate(frm)
            assert show(a, frm, to, n) != show(a, frm, to)
            for m in (n, n + 1, None):
                if m is None or m <= 10:
                    yield (text(a), frm, to, m or 0, show(a, frm, to, m))


def cpp(row):
    return "{" + ", ".join(f'"{v}"' if isinstance(v, str) else str(v) for v in row) + "},"


if __name__ == "__main__":
    if sys.argv[1] == "--pairs":
        a = Fraction(sys.argv[2])
        for frm in RATES:
            for to in RATES:
                print(cpp((frm, to, show(a, frm, to))))
    elif sys.argv[1] == "--halves":
        for row in halves():
            print(cpp(row))
    elif sys.argv[1] == "--triangulation":
        for row in triangulation():
            print(cpp(row))
    elif sys.argv[1] == "--full":
        n = int(sys.argv[5]) if len(sys.argv) > 5 else None
        print(general(before_last_rounding(Fraction(sys.argv[2]), sys.argv[3], sys.argv[4], n)))
    else:
        n = int(sys.argv[4]) if len(sys.argv) > 4 else None
        print(show(Fraction(sys.argv[1]), sys.argv[2], sys.argv[3], n))
