// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// libFuzzer target: the law's conversion (TLegalConversion), differential against an exact
// rational reference computed here with GMP's rationals, a path that shares nothing with the
// engine's integer steps. The input:
//   byte 0, 1   source and target, indices into the currency table (modulo its size)
//   byte 2      the euro decimals between two national currencies: 0 (exact) or 3 to 10
//   byte 3      the decimal exponent, -128 to 127
//   byte 4      bit 0: negative; bit 1: the exponent times 16 (far beyond 128 bits)
//   the rest    the digits, each byte modulo 10 (leading zeros dropped, trailing ones kept)
// Checked: the figure in the target's sub-unit equals the reference, where every rounding takes
// an exact half away from zero and the rates are the table's texts taken as exact decimals; a
// zero has no sign; the written figure has exactly the sub-unit's decimals and reads back as
// the same number. A violation prints the case and aborts.
#include "engine/currencies.h"
#include "engine/errors.h"
#include "engine/legal.h"
#include "engine/text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gmp.h>
#include <string>

using namespace Zelvar;

namespace
{

// GMP's rational, released when it goes.
struct TRational {
    mpq_t Q;
    TRational() { mpq_init(Q); }
    ~TRational() { mpq_clear(Q); }
    TRational(const TRational &) = delete;
    TRational &operator=(const TRational &) = delete;
};

struct TInteger {
    mpz_t Z;
    TInteger() { mpz_init(Z); }
    ~TInteger() { mpz_clear(Z); }
    TInteger(const TInteger &) = delete;
    TInteger &operator=(const TInteger &) = delete;
};

const char *Case = "";

[[noreturn]] void Fail(const char *what, const std::string &detail)
{
    std::fprintf(stderr, "\nzelvar_fuzz_legal: %s\n  %s\n  %s\n", what, Case, detail.c_str());
    std::abort();
}

// 10^exponent as a rational, for either sign of the exponent.
void SetPowerOfTen(mpq_t out, long exponent)
{
    TInteger p;
    mpz_ui_pow_ui(p.Z, 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    if (exponent < 0) {
        mpq_set_ui(out, 1, 1);
        mpz_set(mpq_denref(out), p.Z);
    } else {
        mpq_set_z(out, p.Z);
    }
}

// A rate text as the regulation writes it ("1,95583"), read digit by digit.
void SetRate(mpq_t out, std::string_view text)
{
    TInteger digits;
    long decimals = -1;
    for (const char c : text) {
        if (c == ',') {
            decimals = 0;
            continue;
        }
        mpz_mul_ui(digits.Z, digits.Z, 10);
        mpz_add_ui(digits.Z, digits.Z, static_cast<unsigned long>(c - '0'));
        if (decimals >= 0)
            ++decimals;
    }
    TRational scale;
    SetPowerOfTen(scale.Q, decimals < 0 ? 0 : -decimals);
    mpq_set_z(out, digits.Z);
    mpq_mul(out, out, scale.Q);
}

// x rounded to `decimals` places, an exact half away from zero, as a count of those places.
void RoundAway(mpz_t units, const mpq_t x, int decimals)
{
    TRational scaled;
    SetPowerOfTen(scaled.Q, decimals);
    mpq_mul(scaled.Q, scaled.Q, x);
    mpq_abs(scaled.Q, scaled.Q);
    TInteger rest;
    mpz_fdiv_qr(units, rest.Z, mpq_numref(scaled.Q), mpq_denref(scaled.Q));
    mpz_mul_2exp(rest.Z, rest.Z, 1);
    if (mpz_cmp(rest.Z, mpq_denref(scaled.Q)) >= 0)
        mpz_add_ui(units, units, 1);
    if (mpq_sgn(x) < 0)
        mpz_neg(units, units);
}

// The law's result in the target's sub-units, with a sign.
void Reference(mpz_t units, const mpq_t amount, const TCurrency &from, const TCurrency &to,
               int euroDecimals)
{
    TRational x, rate;
    mpq_set(x.Q, amount);
    if (&from != &to) {
        if (&from != &Euro()) {
            SetRate(rate.Q, from.RateText);
            mpq_div(x.Q, x.Q, rate.Q);
            if (&to != &Euro() && euroDecimals != 0) {
                TInteger euroUnits;
                RoundAway(euroUnits.Z, x.Q, euroDecimals);
                TRational scale;
                SetPowerOfTen(scale.Q, -euroDecimals);
                mpq_set_z(x.Q, euroUnits.Z);
                mpq_mul(x.Q, x.Q, scale.Q);
            }
        }
        if (&to != &Euro()) {
            SetRate(rate.Q, to.RateText);
            mpq_mul(x.Q, x.Q, rate.Q);
        }
    }
    RoundAway(units, x.Q, to.Decimals);
}

std::string Text(const mpz_t z)
{
    std::string out(mpz_sizeinbase(z, 10) + 2, '\0');
    mpz_get_str(out.data(), 10, z);
    out.resize(std::char_traits<char>::length(out.c_str()));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 5)
        return 0;
    const auto table = Currencies();
    const TCurrency &from = table[data[0] % table.size()];
    const TCurrency &to = table[data[1] % table.size()];
    const int pick = data[2] % 9;
    const int euroDecimals = pick == 0 ? 0 : pick + 2;
    long exponent = static_cast<std::int8_t>(data[3]);
    if (data[4] & 2)
        exponent *= 16;

    TDecimal amount;
    amount.Negative = (data[4] & 1) != 0;
    amount.Exponent = exponent;
    for (std::size_t k = 5; k < size; ++k) {
        const char digit = char('0' + data[k] % 10);
        if (digit != '0' || !amount.Digits.empty())
            amount.Digits += digit;
    }

    std::string description = std::string(amount.Negative ? "-" : "") +
                              (amount.Digits.empty() ? "0" : amount.Digits) + "E" +
                              std::to_string(exponent) + " " + std::string(from.Code) + " > " +
                              std::string(to.Code) + " N=" + std::to_string(euroDecimals);
    Case = description.c_str();

    TRational exact;
    {
        TInteger digits;
        if (!amount.Digits.empty())
            mpz_set_str(digits.Z, amount.Digits.c_str(), 10);
        TRational scale;
        SetPowerOfTen(scale.Q, exponent);
        mpq_set_z(exact.Q, digits.Z);
        mpq_mul(exact.Q, exact.Q, scale.Q);
        if (amount.Negative)
            mpq_neg(exact.Q, exact.Q);
    }
    TInteger expected;
    Reference(expected.Z, exact.Q, from, to, euroDecimals);

    TLegalAmount result;
    try {
        TLegalConversion(from, to, euroDecimals).Convert(amount, result);
    } catch (const TEngineError &e) {
        Fail("the conversion failed", ToUtf8(e.Message()));
    }
    const bool negative = mpz_sgn(expected.Z) < 0;
    mpz_abs(expected.Z, expected.Z);
    const std::string units = Text(expected.Z);
    if (result.Units != units || result.Negative != negative || result.Decimals != to.Decimals)
        Fail("the figure differs from the exact reference",
             "got " + std::string(result.Negative ? "-" : "") + result.Units + " / 10^" +
                 std::to_string(result.Decimals) + ", expected " + (negative ? "-" : "") + units +
                 " / 10^" + std::to_string(to.Decimals));

    // Written plainly ('.' decimals, no grouping), the figure has exactly the sub-unit's
    // decimals and is the units moved by them.
    std::string written = ToUtf8(FormatLegalAmount(result, {u'.', 0}));
    // Put together, not inserted into: GCC 12 at -O3 takes an insert for an overlapping copy.
    std::string shouldRead = negative ? "-" : "";
    if (to.Decimals > 0) {
        const std::size_t decimals = std::size_t(to.Decimals);
        const std::string padded =
            std::string(units.size() <= decimals ? decimals + 1 - units.size() : 0, '0') + units;
        shouldRead.append(padded, 0, padded.size() - decimals);
        shouldRead += '.';
        shouldRead.append(padded, padded.size() - decimals, decimals);
    } else {
        shouldRead += units;
    }
    if (written != shouldRead)
        Fail("the written figure is not the figure", written + " against " + shouldRead);
    return 0;
}
