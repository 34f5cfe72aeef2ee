// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Number texts: reading an amount or a rate text as the window reads it, and the two ways an
// amount is written (the result field and its full-precision hint). Locale-independent: the
// separators come in as a value, and the C library's locale plays no part.
#pragma once

#include "engine/extended.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zelvar
{

// The decimal and the thousands separator. A thousands separator of code 0 (an empty locale
// setting) means no grouping.
struct TSeparators {
    char16_t Decimal = u'.';
    char16_t Thousand = u',';

    friend bool operator==(const TSeparators &, const TSeparators &) = default;
};

// As a German user writes numbers: "1.234,56".
inline constexpr TSeparators GermanSeparators{u',', u'.'};

// The window's grammar: blanks (code 32), a sign, digits with at most one decimal separator, an
// optional exponent ("E" or "e", a sign, digits), blanks. std::nullopt for any other text.
std::optional<TDecimal> ParseNumberText(std::u16string_view text, char16_t decimalSeparator);
// The same grammar on ASCII text, as the files' amounts mostly are.
std::optional<TDecimal> ParseNumberText(std::string_view text, char decimalSeparator);

// The text read by that grammar and rounded to the extended format, ties to even; below the
// extended range it becomes subnormal or zero. Throws TFault::Convert with NotANumberText for
// a text outside the grammar or a value beyond the extended range (about 1.19E4932).
TExtended ReadExtended(std::u16string_view text, char16_t decimalSeparator);

// ReadExtended, then rounded to a double; TFault::Overflow beyond the double range.
double ReadDouble(std::u16string_view text, char16_t decimalSeparator);

// A finite, non-zero double as 18 significant decimal digits, rounded to nearest with ties to
// even, and the decimal exponent of the first digit: value = ±d.ddd… × 10^Exponent. Both ways of
// writing an amount start from it.
struct TDecimal18 {
    static constexpr int Precision = 18;
    bool Negative = false;
    std::array<char, Precision> Digits{};
    int Exponent = 0;
};
TDecimal18 ToDecimal18(double value);

// The result field: grouped thousands and exactly two decimals, rounded half up from the
// 18-significant-digit form of the value ("1.936,27", "-2,35", "0,00"); beyond 18 integer
// digits the 18-digit general form ("1E20"). NaN and infinities as "NAN", "INF", "-INF".
void AppendTwoDecimals(std::u16string &out, double value, const TSeparators &separators);

// The full-precision hint: 15 significant digits, rounded half up from the 18-digit form,
// trailing zeros removed; fixed notation from 0.0001 up to 1E15, otherwise "1E15", "1E-5".
void AppendGeneral(std::u16string &out, double value, const TSeparators &separators);

// The same form for ±d.ddd… × 10^exponent given by its significant digits (ASCII, the first
// not zero, already rounded): trailing zeros removed, fixed notation from 1E-4 up to
// 10^precision, scientific otherwise. No digits, or only zeros, give "0".
void AppendGeneralDigits(std::u16string &out, bool negative, std::string_view digits,
                         std::int64_t exponent, int precision, const TSeparators &separators);

} // namespace Zelvar
