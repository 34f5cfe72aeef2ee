#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
"""Derives expected conversion results with exact rational arithmetic, independently of the C++
code: decimal texts are read exactly, every rounding (64-bit mantissa, then double, ties to
even) is done on fractions, and the display texts are cut from the exact value of the double.

Usage: derive.py AMOUNT FROM_RATE TO_RATE   (rates as decimal texts with ".", "1" for the Euro)
Prints the stored double (repr), the 18-digit form, the result field and the hint.
       derive.py --extended TEXT   (a decimal text with ".")
Prints the text read as an extended value: negative, exponent and significand (value =
significand × 2^exponent; a subnormal has exponent -16445), or "beyond" past the extended range."""
import sys
from fractions import Fraction


def round_binary(x: Fraction, mantissa_bits: int, min_exp: int) -> Fraction:
    """Rounds to the nearest value with the given mantissa, ties to even (no overflow check)."""
    if x == 0:
        return Fraction(0)
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    e = max(e, min_exp)  # denormals share the smallest exponent
    quantum = Fraction(2) ** (e - mantissa_bits + 1)
    q, r = divmod(x, quantum)
    half = quantum / 2
    if r > half or (r == half and q % 2 == 1):
        q += 1
    return sign * q * quantum


def to_extended(x):
    return round_binary(x, 64, -16382)


def extended_parts(x: Fraction):
    """An extended value as (negative, exponent, significand) with a 64-bit significand whose top
    bit is set, or exponent -16445 for subnormals; zero is (negative, 0, 0)."""
    if x == 0:
        return (False, 0, 0)
    sign, a = x < 0, abs(x)
    exponent = -16445
    while a / Fraction(2) ** exponent >= 2 ** 64:
        exponent += 1
    significand = a / Fraction(2) ** exponent
    assert significand.denominator == 1
    return (sign, exponent, significand.numerator)


def read_extended(text: str):
    """A decimal text read to the extended format, or None beyond its range."""
    x = to_extended(Fraction(text))
    if abs(x) >= Fraction(2) ** 16384:
        return None
    return extended_parts(x)


def to_double(x):
    d = round_binary(x, 53, -1022)
    if abs(d) >= Fraction(2) ** 1024:
        raise OverflowError("Gleitkommaüberlauf")
    return d


def read(text: str) -> Fraction:
    """A plain decimal text with '.' as its mark, read as a double the way the program does."""
    return to_double(to_extended(Fraction(text)))


def digits18(x: Fraction):
    """18 significant digits, ties to even, and the exponent of the first digit."""
    ax = abs(x)
    e = len(str(int(ax))) - 1 if ax >= 1 else -len(str(int(1 / ax)))
    while Fraction(10) ** e > ax:
        e -= 1
    while Fraction(10) ** (e + 1) <= ax:
        e += 1
    scaled = ax / Fraction(10) ** (e - 17)
    n, r = divmod(scaled, 1)
    if r > Fraction(1, 2) or (r == Fraction(1, 2) and n % 2 == 1):
        n += 1
    if n == 10 ** 18:
        n //= 10
        e += 1
    return str(n), e


def half_up(digits: str, keep: int):
    """Keeps `keep` leading digits of a digit string, rounding half up; returns (int, carry)."""
    kept = int(digits[:keep] or "0")
    if keep < len(digits) and keep >= 0 and digits[keep] >= "5":
        kept += 1
    return kept


def two_decimals(x: Fraction, dec=",", thou=".") -> str:
    if x == 0:
        return "0" + dec + "00"
    ds, e = digits18(x)
    if e + 1 > 18:
        return general(x, 18, dec)
    keep = e + 1 + 2
    if keep < 0:
        cents = 0
    else:
        cents = half_up(ds.ljust(keep, "0"), keep)
    s = str(cents).rjust(3, "0")
    intpart, frac = s[:-2], s[-2:]
    groups = []
    while len(intpart) > 3:
        groups.insert(0, intpart[-3:])
        intpart = intpart[:-3]
    groups.insert(0, intpart)
    sign = "-" if x < 0 and cents != 0 else ""
    return sign + thou.join(groups) + dec + frac


def general(x: Fraction, precision=15, dec=",") -> str:
    if x == 0:
        return "0"
    ds, e = digits18(x)
    n = half_up(ds, precision)
    if len(str(n)) > precision:
        n //= 10
        e += 1
    digits = str(n).rstrip("0")
    sign = "-" if x < 0 else ""
    if -4 <= e < precision:
        if e < 0:
            return sign + "0" + dec + "0" * (-e - 1) + digits
        intpart = digits[: e + 1].ljust(e + 1, "0")
        frac = digits[e + 1:]
        return sign + intpart + (dec + frac if frac else "")
    mant = digits[0] + (dec + digits[1:] if len(digits) > 1 else "")
    return sign + mant + "E" + str(e)


def convert(amount: str, in_rate: str, out_rate: str) -> Fraction:
    a = read(amount)
    euros = to_double(to_extended(a / read(in_rate)))
    return to_double(to_extended(euros * read(out_rate)))


if __name__ == "__main__":
    if sys.argv[1] == "--extended":
        parts = read_extended(sys.argv[2])
        if parts is None:
            print("beyond")
        else:
            print(parts[0], parts[1], hex(parts[2]), sep="\t")
        sys.exit(0)
    v = convert(*sys.argv[1:4])
    ds, e = digits18(v) if v else ("0", 0)
    print(repr(float(v)), ds, e, two_decimals(v), general(v), sep="\t")
