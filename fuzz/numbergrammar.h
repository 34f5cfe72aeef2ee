// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// A second, deliberately plain reading of the number-text grammar for the fuzzer to compare
// against: it says only whether a text is a number and roughly how large it is, never its value.
#pragma once

#include <QChar>
#include <QString>

struct TNumberShape {
    bool Valid = false;
    bool Negative = false;
    bool Zero = true; // no non-zero digit
    // Decimal exponent of the first non-zero digit with the exponent part applied:
    // 3 for "1234,5", -2 for ",01", 20 for "1E20". Meaningless when Zero.
    long Magnitude = 0;
};

// Blanks, a sign, digits with at most one decimal separator (at least one digit or the
// separator), an exponent whose digits stop counting at 500, blanks, end.
TNumberShape ScanNumberText(const QString &text, QChar decimalSeparator);

// The decimal exponent of a finite non-zero value: 2 for 123.4, -3 for 0.001.
int DecimalExponent(long double value);
