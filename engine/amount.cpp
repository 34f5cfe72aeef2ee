// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/amount.h"

#include "engine/conversion.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/numbertext.h"
#include "engine/text.h"
#include "engine/writing.h"

#include <optional>
#include <string_view>
#include <utility>

namespace Zelvar
{

namespace
{

// As many significant digits as the window's hint.
constexpr int GeneralPrecision = 15;

// As scripts and English spreadsheets read numbers.
constexpr TSeparators PlainSeparators{u'.', 0};

// Digits, with at most one decimal comma that has digits on both sides ("123456,78"): the
// shape of most amounts in a file, which the German reading takes as the window's grammar
// does, with no group, sign or mark to look for. Kept far below the length limit, which the
// whole reading judges.
bool IsBareGermanAmount(std::string_view text)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty() || text.size() > 64 || !digit(text.front()) || !digit(text.back()))
        return false;
    bool comma = false;
    for (const char c : text) {
        if (c == ',' && !comma)
            comma = true;
        else if (!digit(c))
            return false;
    }
    return true;
}

} // namespace

TAmountConverter::TAmountConverter(const TCurrency &from, const TCurrency &to,
                                   const TAmountOptions &options)
    : FOptions(options), FSeparators(options.PlainOutput ? PlainSeparators : GermanSeparators),
      FLegal(from, to, options.EuroDecimals), FInputRate(TableRate(from)),
      FOutputRate(TableRate(to)), FFrom(from),
      // "1,000" is a thousand where the comma grouped thousands: read whole, and perhaps refused.
      FBareShortcut(options.Reading == TReading::German && options.Legal &&
                    NotationOf(from).Group != u',')
{
    FResult.Decimals = to.Decimals;
}

bool TAmountConverter::Read(std::u16string_view typed)
{
    switch (FOptions.Reading) {
    case TReading::Window:
        // The window's field: its rules are the component's (ReadTypedAmount).
        if (FOptions.Legal) {
            std::optional<TDecimal> decimal;
            if (!ReadTypedDecimal(typed, u',', decimal, FRefusal))
                return false;
            if (decimal)
                FDecimal = std::move(*decimal);
            return true;
        } else {
            std::optional<double> amount;
            if (!ReadTypedAmount(typed, u',', amount, FRefusal))
                return false;
            if (amount)
                FAmount = *amount;
            return true;
        }
    case TReading::German:
        // A mark of another currency is refused there: never converted as the wrong one.
        if (!ReadWrittenAmount(typed, FWritten, FRefusal, &FFrom))
            return false;
        FDecimal = std::move(FWritten.Amount);
        break;
    case TReading::Plain:
        if (!ReadAmount(typed, TReading::Plain, FDecimal, FRefusal))
            return false;
        break;
    }
    if (FOptions.Legal)
        return true;
    std::optional<double> amount;
    try {
        amount = DecimalToDouble(FDecimal);
    } catch (const TEngineError &e) { // beyond the double range
        FRefusal.Fault = e.Fault();
        FRefusal.Message = e.Message();
        return false;
    }
    if (!amount) { // beyond the extended range, which the window cannot read
        FRefusal.Fault = TFault::Convert;
        FRefusal.Message = NotAnAmountText(typed);
        return false;
    }
    FAmount = *amount;
    return true;
}

bool TAmountConverter::Convert(std::u16string_view typed)
{
    // A refusal is the common failure, in a batch perhaps on every line: told without an
    // exception.
    if (!Read(typed)) {
        // The refusal's text, with the display's final dot, in the buffer kept.
        std::swap(FMessage, FRefusal.Message);
        AddFinalDot(FMessage);
        return false;
    }
    return ConvertRead();
}

bool TAmountConverter::ConvertRead()
{
    try {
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

bool TAmountConverter::ConvertUtf8(std::string_view typed)
{
    // Read as it stands, without widening it to UTF-16 first: a file's amounts are mostly so.
    if (FBareShortcut && IsBareGermanAmount(typed)) {
        if (std::optional<TDecimal> decimal = ParseNumberText(typed, ',')) {
            FDecimal = std::move(*decimal);
            return ConvertRead();
        }
    }
    // No UTF-8 sequence gives more UTF-16 code units than it has bytes.
    if (typed.size() > MaxAmountLength) {
        if (const std::size_t length = Utf16Length(typed); length > MaxAmountLength) {
            FMessage = WithFinalDot(TooLongText(length, MaxAmountLength));
            return false;
        }
    }
    AssignUtf8(FTyped, typed);
    return Convert(FTyped);
}

void TAmountConverter::AppendText(std::u16string &out) const
{
    if (FOptions.Legal)
        AppendLegalAmount(out, FResult, FSeparators);
    else
        AppendTwoDecimals(out, FValue, FSeparators);
}

void TAmountConverter::AppendText(std::string &out) const
{
    // The law's figure straight into the file's text: for a file, once on every line.
    if (FOptions.Legal) {
        AppendLegalAmount(out, FResult, FSeparators);
        return;
    }
    FText.clear();
    AppendTwoDecimals(FText, FValue, FSeparators);
    AppendUtf8(out, FText);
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
