// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/reading.h"

#include "engine/currencies.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/numbertext.h"
#include "engine/text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace Zelvar
{

namespace
{

// Every reading reports its refusal through this, without an exception: false, for `return`.
bool Refuse(TRefusal &refusal, std::u16string message)
{
    refusal.Fault = TFault::Convert;
    refusal.Message = std::move(message);
    return false;
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

std::u16string Without(std::u16string_view text, char16_t removed)
{
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text)
        if (c != removed)
            out += c;
    return out;
}

// The written form of the German reading: a currency mark, brackets, a trailing minus and
// "100,-" around the number; thousands grouped by one kind of separator inside it.

bool IsSeparator(char16_t c)
{
    // Digits, the common case, take the first two comparisons.
    if (c < u'0')
        return c == u'.' || c == u' ' || c == u'\'';
    return c > u'\u007F' && (c == u'\u00A0' || c == u'\u202F' || c == u'\u2019');
}

// Blanks around the number and between it and a currency mark.
bool IsOuterBlank(char16_t c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F';
}

bool IsSign(char16_t c)
{
    return c == u'+' || c == u'-' || c == u'\u2212';
}

// The position of text[index] for a message, counted in characters from 1.
std::size_t PositionOf(std::u16string_view text, std::size_t index)
{
    std::size_t position = 1;
    for (std::size_t k = 0; k < index; ++k)
        if (!(text[k] >= 0xDC00 && text[k] <= 0xDFFF && k > 0 && text[k - 1] >= 0xD800 &&
              text[k - 1] <= 0xDBFF))
            ++position;
    return position;
}

// The grouping of the number text[begin, end) (no sign, no mark), once it has read as a
// number without its separators. One kind of separator; the first group has 1 to 3 digits and
// no leading zero, every later one exactly 3; none after the integer part; no exponent.
bool CheckGrouping(std::u16string_view text, std::size_t begin, std::size_t end, TRefusal &refusal)
{
    std::size_t firstAt = std::u16string_view::npos;
    for (std::size_t k = begin; k < end; ++k) {
        if (!IsSeparator(text[k]))
            continue;
        if (firstAt == std::u16string_view::npos)
            firstAt = k;
        else if (text[k] != text[firstAt])
            return Refuse(
                refusal, MixedSeparatorsText(text, PositionOf(text, firstAt), PositionOf(text, k)));
    }
    if (firstAt == std::u16string_view::npos)
        return true;
    const char16_t separator = text[firstAt];
    const auto refuseAt = [&](std::size_t k) {
        return Refuse(refusal, MisplacedSeparatorText(text, PositionOf(text, k), separator));
    };

    std::size_t i = begin;
    while (i < end && (IsDigit(text[i]) || text[i] == separator))
        ++i;
    const std::size_t intEnd = i; // the integer part, separators included
    std::size_t groupStart = begin;
    bool first = true;
    for (std::size_t k = begin; k <= intEnd; ++k) {
        if (k < intEnd && text[k] != separator)
            continue;
        const std::size_t length = k - groupStart;
        const bool ok =
            first ? length >= 1 && length <= 3 && text[groupStart] != u'0' : length == 3;
        if (!ok) {
            if (first && k == intEnd)
                break; // no separator in the integer part
            // A bad first group is the first separator's fault; a short later one the one before.
            return refuseAt(first ? k : groupStart - 1);
        }
        first = false;
        groupStart = k + 1;
    }
    for (std::size_t k = intEnd; k < end; ++k)
        if (text[k] == separator)
            return refuseAt(k);
    for (std::size_t k = intEnd; k < end; ++k)
        if (text[k] == u'E' || text[k] == u'e')
            return Refuse(refusal, GroupedExponentText(text, separator));
    return true;
}

bool ReadWritten(std::u16string_view text, TWrittenAmount &out, TRefusal &refusal)
{
    const TCurrency *currency = nullptr;
    std::size_t b = 0, e = text.size();
    const auto trim = [&] {
        while (b < e && IsOuterBlank(text[b]))
            ++b;
        while (e > b && IsOuterBlank(text[e - 1]))
            --e;
    };
    trim();
    // Brackets and a currency mark, each at most once, in either order: "(1.234,56 DM)",
    // "DM (1.234,56)", "-DM 5".
    bool bracketed = false;
    char16_t markSign = 0;
    for (;;) {
        const std::u16string_view v = text.substr(b, e - b);
        if (!bracketed && v.size() >= 2 && v.front() == u'(' && v.back() == u')') {
            bracketed = true;
            ++b;
            --e;
            trim();
            continue;
        }
        // A mark stands at an end that is no digit: most amounts are looked at no further.
        if (currency || v.empty() || (IsDigit(v.front()) && IsDigit(v.back())))
            break;
        std::size_t skip = 0;
        if (v.size() > 1 && IsSign(v[0])) {
            skip = 1;
            while (skip < v.size() && IsOuterBlank(v[skip]))
                ++skip;
        }
        if (const TCurrencyMark m = CurrencyMarkAt(v.substr(skip), false); m.Currency) {
            currency = m.Currency;
            markSign = skip > 0 ? v[0] : 0;
            b += skip + m.Length;
            trim();
            continue;
        }
        if (const TCurrencyMark m = CurrencyMarkAt(v, true); m.Currency) {
            currency = m.Currency;
            e -= m.Length;
            trim();
            continue;
        }
        break;
    }
    // "100,-" is 100,00; otherwise a trailing minus makes it negative.
    bool trailingMinus = false;
    if (e - b >= 2 && text[e - 2] == u',' && (text[e - 1] == u'-' || text[e - 1] == u'\u2013')) {
        --e;
    } else if (e - b >= 2 && (text[e - 1] == u'-' || text[e - 1] == u'\u2212')) {
        trailingMinus = true;
        --e;
    }
    char16_t sign = markSign;
    if (b < e && IsSign(text[b])) {
        if (sign != 0)
            return Refuse(refusal, TwoSignsText(text));
        sign = text[b++];
    }
    if (int(sign != 0) + int(bracketed) + int(trailingMinus) > 1)
        return Refuse(refusal, TwoSignsText(text));

    // The number without its separators must be in the window's grammar first: a text that is
    // no number either way gets the general message, one that only misplaces a separator is
    // told which.
    const std::u16string_view number = text.substr(b, e - b);
    const bool grouped = std::any_of(number.begin(), number.end(), IsSeparator);
    std::u16string digits;
    if (grouped) {
        digits.reserve(number.size());
        for (const char16_t c : number)
            if (!IsSeparator(c))
                digits += c;
    }
    const std::u16string_view ungrouped = grouped ? std::u16string_view(digits) : number;
    if (ungrouped.empty() || IsSign(ungrouped[0]))
        return Refuse(refusal, NotAnAmountText(text));
    std::optional<TDecimal> decimal = ParseNumberText(ungrouped, u',');
    if (!decimal)
        return Refuse(refusal, NotAnAmountText(text));
    if (grouped && !CheckGrouping(text, b, e, refusal))
        return false;
    decimal->Negative = sign == u'-' || sign == u'\u2212' || bracketed || trailingMinus;
    out.Amount = std::move(*decimal);
    out.Currency = currency;
    return true;
}

bool ReadPlain(std::u16string_view text, TDecimal &out, TRefusal &refusal)
{
    if (std::optional<TDecimal> decimal = ParseNumberText(text, u'.')) {
        out = std::move(*decimal);
        return true;
    }
    if (const std::size_t comma = text.find(u',');
        comma != std::u16string_view::npos && ParseNumberText(Without(text, u','), u'.'))
        return Refuse(refusal, CommaNotAllowedText(text, comma + 1)); // ASCII: index is position
    return Refuse(refusal, NotAnAmountText(text));
}

// The window's field: every dot a comma, then its grammar; a refusal quotes the changed text.
bool ReadAsWindow(std::u16string_view text, char16_t decimalSeparator, TDecimal &out,
                  TRefusal &refusal)
{
    if (text.find(u'.') == std::u16string_view::npos) {
        if (std::optional<TDecimal> decimal = ParseNumberText(text, decimalSeparator)) {
            out = std::move(*decimal);
            return true;
        }
        return Refuse(refusal, NotANumberText(text));
    }
    std::u16string typed(text);
    std::replace(typed.begin(), typed.end(), u'.', u',');
    if (std::optional<TDecimal> decimal = ParseNumberText(typed, decimalSeparator)) {
        out = std::move(*decimal);
        return true;
    }
    return Refuse(refusal, NotANumberText(typed));
}

// True, with the refusal, for a text longer than the window's field: judged before anything is
// copied.
bool TooLong(std::u16string_view text, TRefusal &refusal)
{
    if (text.size() <= MaxAmountLength)
        return false;
    Refuse(refusal, TooLongText(text.size(), MaxAmountLength));
    return true;
}

[[noreturn]] void Throw(TRefusal &refusal)
{
    throw TEngineError(refusal.Fault, std::move(refusal.Message));
}

} // namespace

bool ReadWrittenAmount(std::u16string_view text, TWrittenAmount &out, TRefusal &refusal)
{
    return !TooLong(text, refusal) && ReadWritten(text, out, refusal);
}

TWrittenAmount ReadWrittenAmount(std::u16string_view text)
{
    TWrittenAmount out;
    TRefusal refusal;
    if (!ReadWrittenAmount(text, out, refusal))
        Throw(refusal);
    return out;
}

bool ReadAmount(std::u16string_view text, TReading reading, TDecimal &out, TRefusal &refusal)
{
    if (TooLong(text, refusal))
        return false;
    switch (reading) {
    case TReading::German: {
        TWrittenAmount written;
        if (!ReadWritten(text, written, refusal))
            return false;
        out = std::move(written.Amount);
        return true;
    }
    case TReading::Window:
        return ReadAsWindow(text, u',', out, refusal);
    case TReading::Plain:
        return ReadPlain(text, out, refusal);
    }
    return Refuse(refusal, NotAnAmountText(text));
}

TDecimal ReadAmount(std::u16string_view text, TReading reading)
{
    TDecimal out;
    TRefusal refusal;
    if (!ReadAmount(text, reading, out, refusal))
        Throw(refusal);
    return out;
}

bool ReadTypedDecimal(std::u16string_view typed, char16_t decimalSeparator,
                      std::optional<TDecimal> &amount, TRefusal &refusal)
{
    amount.reset();
    if (TooLong(typed, refusal))
        return false;
    // Judged without the dots' change: neither a dot nor a comma is blank.
    if (IsBlank(typed))
        return true;
    amount.emplace();
    if (ReadAsWindow(typed, decimalSeparator, *amount, refusal))
        return true;
    amount.reset();
    return false;
}

bool ReadTypedAmount(std::u16string_view typed, char16_t decimalSeparator,
                     std::optional<double> &amount, TRefusal &refusal)
{
    amount.reset();
    std::optional<TDecimal> decimal;
    if (!ReadTypedDecimal(typed, decimalSeparator, decimal, refusal))
        return false;
    if (!decimal)
        return true;
    try {
        amount = DecimalToDouble(*decimal);
    } catch (const TEngineError &e) { // beyond the double range: rare enough to be thrown
        refusal.Fault = e.Fault();
        refusal.Message = e.Message();
        return false;
    }
    if (!amount) { // beyond the extended range, which the window cannot read
        std::u16string shown(typed);
        std::replace(shown.begin(), shown.end(), u'.', u',');
        return Refuse(refusal, NotANumberText(shown));
    }
    return true;
}

} // namespace Zelvar
