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

// As many significant digits as the window's hint.
constexpr int GeneralPrecision = 15;

// As scripts and English spreadsheets read numbers.
constexpr TSeparators PlainSeparators{u'.', 0};

} // namespace

TAmountConverter::TAmountConverter(const TCurrency &from, const TCurrency &to,
                                   const TAmountOptions &options)
    : FOptions(options), FSeparators(options.PlainOutput ? PlainSeparators : GermanSeparators),
      FLegal(from, to, options.EuroDecimals), FInputRate(RateOf(from)), FOutputRate(RateOf(to)),
      FFrom(from)
{
    FResult.Decimals = to.Decimals;
}

bool TAmountConverter::Convert(std::u16string_view typed)
{
    try {
        // A blank amount field keeps the amount in force.
        if (FOptions.Reading != TReading::Window || !IsBlank(typed)) {
            if (FOptions.Reading == TReading::German) {
                TWrittenAmount written = ReadWrittenAmount(typed);
                // Never converted as the wrong currency.
                if (written.Currency && written.Currency != &FFrom)
                    throw TEngineError(TFault::Convert,
                                       OtherCurrencyText(typed, written.Currency->Name,
                                                         written.Currency->Code, FFrom.Name,
                                                         FFrom.Code));
                FDecimal = std::move(written.Amount);
            } else {
                FDecimal = ReadAmount(typed, FOptions.Reading);
            }
            if (!FOptions.Legal) {
                const std::optional<double> amount = DecimalToDouble(FDecimal);
                if (!amount) { // beyond the extended range, which the window cannot read
                    if (FOptions.Reading != TReading::Window)
                        throw TEngineError(TFault::Convert, NotAnAmountText(typed));
                    std::u16string shown(typed);
                    std::replace(shown.begin(), shown.end(), u'.', u',');
                    throw TEngineError(TFault::Convert, NotANumberText(shown));
                }
                FAmount = *amount;
            }
        }
        if (FOptions.Legal)
            FLegal.Convert(FDecimal, FResult);
        else
            FValue = ConvertAmount(FAmount, FInputRate, FOutputRate);
        return true;
    } catch (const TEngineError &e) {
        FMessage = WithFinalDot(e.Message());
        return false;
    }
}

void TAmountConverter::AppendText(std::u16string &out) const
{
    if (FOptions.Legal)
        AppendLegalAmount(out, FResult, FSeparators);
    else
        AppendTwoDecimals(out, FValue, FSeparators);
}

void TAmountConverter::AppendGeneralText(std::u16string &out) const
{
    if (FOptions.Legal) {
        FLegal.Exact(FDecimal, GeneralPrecision, FExact);
        AppendSignificant(out, FExact, GeneralPrecision, FSeparators);
    } else
        AppendGeneral(out, FValue, FSeparators);
}

std::u16string TAmountConverter::Text() const
{
    std::u16string out;
    AppendText(out);
    return out;
}

std::u16string TAmountConverter::GeneralText() const
{
    std::u16string out;
    AppendGeneralText(out);
    return out;
}

} // namespace Zelvar
