// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Number texts: reading an amount or a rate text, and the two ways an amount is written.
// Locale-independent inside; the separators come in as a value.
#pragma once

#include "formatsettings.h"

#include <limits>
#include <QString>

namespace Zelvar
{

// The converter computes in x87 extended precision; the rounding of every figure depends on it.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended type with a 64-bit mantissa");

// Reads a number text: blanks (code 32), a sign, digits with at most one decimal separator,
// an optional exponent, blanks. Rounded to the 64-bit mantissa, ties to even. Throws
// EConvertError "'<text>' ist kein gültiger Gleitkommawert" for anything else, and for a value
// beyond the extended range.
long double StrToExtended(const QString &text, const TFormatSettings &fs);

// Rounds to a double, ties to even. Throws EOverflow when the value is beyond the double range.
double ExtendedToDouble(long double value);

// StrToExtended, then ExtendedToDouble.
double StrToFloat(const QString &text, const TFormatSettings &fs);

// The result field: grouped thousands and exactly two decimals, rounded half up from the
// 18-significant-digit form of the value ("1.936,27", "-2,35", "0,00"); beyond 18 integer
// digits the 18-digit general form ("1E20").
QString FormatTwoDecimals(double value, const TFormatSettings &fs);

// The full-precision hint: 15 significant digits, rounded half up from the 18-digit form,
// trailing zeros removed; fixed notation from 0.0001 up to 1E15, otherwise "1E15", "1E-5".
QString FormatGeneral(double value, const TFormatSettings &fs);

// Removes leading and trailing characters with codes 0 to 32.
QString TrimControls(const QString &text);

} // namespace Zelvar
