// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Number texts: reading an amount or a rate text, and the two ways an amount is written.
// Locale-independent inside; the separators come in as a value.
#pragma once

#include "core/formatsettings.h"
#include "engine/extended.h"

#include <QString>

namespace Zelvar
{

// The arithmetic is the number engine's (engine/numbertext.h): done in software at a 64-bit
// mantissa with the x87 extended exponent range, rounding to nearest with ties to even. Results
// and exceptions do not depend on the processor or on the caller's floating-point environment
// (rounding mode, enabled traps), and the per-thread state of MPFR, which does the work, is left
// as the caller had it. These are its forms on QString, raising the component's exceptions.

// Reads a number text: blanks (code 32), a sign, digits with at most one decimal separator,
// an optional exponent, blanks. The exact decimal value is rounded to the 64-bit mantissa, ties
// to even; below the extended range it becomes subnormal or zero. Throws EConvertError
// "'<text>' ist kein gültiger Gleitkommawert" for anything else, and for a value beyond the
// extended range (about 1.19E4932).
TExtended StrToExtended(const QString &text, const TFormatSettings &fs);

// Rounds to a double, ties to even (subnormal doubles included). Throws EOverflow when the value
// is beyond the double range.
double ExtendedToDouble(const TExtended &value);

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
