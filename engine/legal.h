// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The law's conversion (Council Regulation (EC) No 1103/97, Articles 4 and 5), exact: amounts
// and rates are decimal texts, so every step is done on integers (GMP's where they outgrow 128
// bits), never in binary floating point.
#pragma once

#include "engine/currencies.h"
#include "engine/extended.h"
#include "engine/numbertext.h"

#include <cstdint>
#include <string>

namespace Zelvar
{

// An amount counted in its currency's sub-unit: ±Units × 10^-Decimals. Units holds ASCII digits
// without leading zeros, "0" for zero (never negative).
struct TLegalAmount {
    bool Negative = false;
    std::string Units = "0";
    int Decimals = 2;

    friend bool operator==(const TLegalAmount &, const TLegalAmount &) = default;
};

// The euro amount between two national currencies may be rounded to this many decimals first.
inline constexpr int MinEuroDecimals = 3, MaxEuroDecimals = 10;

// One pair of currencies, converted as the regulation rounds:
// - national currency → EUR: the exact quotient rounded to the cent;
// - EUR → national currency: the exact product rounded to the target's sub-unit;
// - national → another national: through the euro, the euro amount exact or, with
//   euroDecimals (3 to 10), first rounded to that many decimals, then rounded to the target's
//   sub-unit;
// - a currency into itself: the amount rounded to its sub-unit.
// Every rounding takes an exact half away from zero (1,005 EUR → 1,01; -0,125 EUR → -0,13).
// The result carries the target's sub-unit decimals (TCurrency::Decimals).
class TLegalConversion
{
public:
    // euroDecimals 0 leaves the euro amount exact; it only matters between two national
    // currencies. Any other value outside 3 to 10 throws TEngineError(TFault::Argument).
    TLegalConversion(const TCurrency &from, const TCurrency &to, int euroDecimals = 0);

    // Reuses result's buffer. Throws TEngineError(TFault::Overflow) only for a decimal exponent
    // beyond a million, which no amount text within the length limit can reach.
    void Convert(const TDecimal &amount, TLegalAmount &result) const;
    TLegalAmount Convert(const TDecimal &amount) const;

    // The exact value before the last rounding (between two national currencies with
    // euroDecimals: after the euro step's), in the target's units, to `precision` significant
    // digits rounded half away from zero. Digits without trailing zeros, empty for zero;
    // value = ±D.DDD… × 10^Exponent.
    struct TSignificant {
        bool Negative = false;
        std::string Digits;
        std::int64_t Exponent = 0;
    };
    void Exact(const TDecimal &amount, int precision, TSignificant &result) const;

private:
    // The cut digits (one more than kept) rounded half away from zero, trailing zeros gone;
    // a carry out of the first digit raises exponent.
    static void RoundSignificant(TSignificant &result, std::int64_t &exponent);
    // value × Numerator / Denominator × 10^Ten, rounded to an integer.
    struct TStep {
        std::uint64_t Numerator = 1, Denominator = 1;
        int Ten = 0;
    };
    TStep FFirst, FSecond;
    bool FTwoSteps = false;
    int FDecimals = 2;
};

// The exact figure with exactly its decimals, grouped by the separators' thousands mark (none
// when it is code 0): "1.936", "977,92", "-0,50", "1234.50"; never in exponent form, and
// without a sign when it is zero.
void AppendLegalAmount(std::u16string &out, const TLegalAmount &amount,
                       const TSeparators &separators);
// The same as UTF-8, as files are written, without a UTF-16 text in between.
void AppendLegalAmount(std::string &out, const TLegalAmount &amount, const TSeparators &separators);
// The exact value in the general form of the window's hint (AppendGeneralDigits).
void AppendSignificant(std::u16string &out, const TLegalConversion::TSignificant &value,
                       int precision, const TSeparators &separators);
std::u16string FormatLegalAmount(const TLegalAmount &amount, const TSeparators &separators);

} // namespace Zelvar
