// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/amount.h"

#include "engine/conversion.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/text.h"

#include <algorithm>

namespace Zelvar
{

namespace
{

double RateOf(const TCurrency &currency)
{
    return &currency == &Euro() ? 1.0 : ReadDouble(Utf8ToUtf16(currency.RateText), u',');
}

} // namespace

TAmountConverter::TAmountConverter(const TCurrency &from, const TCurrency &to)
    : FInputRate(RateOf(from)), FOutputRate(RateOf(to))
{
}

bool TAmountConverter::Convert(std::u16string_view typed)
{
    try {
        if (!IsBlank(typed)) {
            FTyped.assign(typed);
            std::replace(FTyped.begin(), FTyped.end(), u'.', u',');
            FAmount = ReadDouble(FTyped, GermanSeparators.Decimal);
        }
        FValue = ConvertAmount(FAmount, FInputRate, FOutputRate);
        return true;
    } catch (const TEngineError &e) {
        FMessage = WithFinalDot(e.Message());
        return false;
    }
}

} // namespace Zelvar
