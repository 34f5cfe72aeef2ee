// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The window's conversion rule: into Euros, then out of Euros, at rates read from their texts.
#pragma once

#include "engine/currencies.h"

#include <string>
#include <string_view>

namespace Zelvar
{

// amount / inputRate × outputRate, each step in extended precision and rounded to a double,
// as the window's component computes. A zero input rate fails before anything is divided:
// with a zero amount as TFault::InvalidOp, with any other as TFault::ZeroDivide. Other faults
// as ExtendedQuotient and ExtendedProduct raise them.
double ConvertAmount(double amount, double inputRate, double outputRate);

// The one reader of a rate text: read as the window reads numbers (ReadDouble) and kept. The
// same text under the same decimal separator always reads the same, so a converter that looks
// its rates up at every recalculation reads each text once. A text that fails is not kept and
// fails again at its next use, as ReadDouble fails (TFault::Convert, TFault::Overflow).
class TRateReader
{
public:
    double Read(std::u16string_view text, char16_t decimalSeparator);

private:
    std::u16string FText;
    char16_t FDecimal = 0;
    double FValue = 0;
    bool FValid = false;
};

// A currency's rate from the table, read by that rule: 1 for the Euro.
double TableRate(const TCurrency &currency);

} // namespace Zelvar
