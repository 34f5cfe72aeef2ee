// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/conversion.h"

#include "engine/errors.h"
#include "engine/extended.h"
#include "engine/numbertext.h"
#include "engine/text.h"

namespace Zelvar
{

double ConvertAmount(double amount, double inputRate, double outputRate)
{
    if (inputRate == 0)
        throw TEngineError(amount == 0 ? TFault::InvalidOp : TFault::ZeroDivide);
    const TExtendedScope scope; // MPFR's state switched once for both steps
    return ExtendedProduct(ExtendedQuotient(amount, inputRate), outputRate);
}

double TRateReader::Read(std::u16string_view text, char16_t decimalSeparator)
{
    if (FValid && FDecimal == decimalSeparator && FText == text)
        return FValue;
    FValid = false;
    FValue = ReadDouble(text, decimalSeparator);
    FText = text;
    FDecimal = decimalSeparator;
    FValid = true;
    return FValue;
}

double TableRate(const TCurrency &currency)
{
    if (&currency == &Euro())
        return 1.0;
    // The table writes its rates with a decimal comma, as the regulations do.
    return TRateReader().Read(Utf8ToUtf16(currency.RateText), u',');
}

} // namespace Zelvar
