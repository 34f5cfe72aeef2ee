// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "fuzz/numbergrammar.h"

#include <cmath>

// Makes one forward pass that marks the digit ranges, then finds the magnitude from them. An early
// return leaves Valid false, although Negative may already be set.
TNumberShape ScanNumberText(const QString &text, QChar decimalSeparator)
{
    TNumberShape shape;
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };

    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        shape.Negative = text[i++] == u'-';

    const qsizetype intStart = i;
    while (isDigit(i))
        ++i;
    const qsizetype intEnd = i;
    const bool hasSeparator = i < n && text[i] == decimalSeparator;
    qsizetype fracStart = i, fracEnd = i;
    if (hasSeparator) {
        fracStart = ++i;
        while (isDigit(i))
            ++i;
        fracEnd = i;
    }
    // A lone separator passes and reads as a valid zero; no digits and no separator is no number.
    if (intStart == intEnd && fracStart == fracEnd && !hasSeparator)
        return shape;

    long exponent = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            negative = text[i++] == u'-';
        for (; isDigit(i); ++i) {
            // The test comes before the next digit is added, so "E4999" is accepted and "E5000"
            // makes the text invalid. This also keeps the sum far from overflow.
            if (exponent >= 500)
                return shape;
            exponent = exponent * 10 + (text[i].unicode() - u'0');
        }
        if (negative)
            exponent = -exponent;
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        return shape;

    shape.Valid = true;
    // Zero doubles as the loop condition, so both loops stop at the first non-zero digit. "0070E2"
    // gives 1 + 2 = 3.
    for (qsizetype k = intStart; k < intEnd && shape.Zero; ++k) {
        if (text[k] != u'0') {
            shape.Zero = false;
            shape.Magnitude = long(intEnd - k - 1) + exponent;
        }
    }
    // Places count from -1 after the separator: "0,05E3" gives -2 + 3 = 1.
    for (qsizetype k = fracStart; k < fracEnd && shape.Zero; ++k) {
        if (text[k] != u'0') {
            shape.Zero = false;
            shape.Magnitude = -long(k - fracStart + 1) + exponent;
        }
    }
    return shape;
}

int DecimalExponent(long double value)
{
    // log10 can land one off next to a power of ten; the powers settle it.
    const long double a = std::fabs(value);
    int e = int(std::floor(std::log10(a)));
    // If the logarithm of 1000 came out just under 3, e would be 2, and 10^3 <= 1000 lifts it to
    // 3.
    if (std::pow(10.0L, e) > a)
        --e;
    else if (std::pow(10.0L, e + 1) <= a)
        ++e;
    return e;
}
