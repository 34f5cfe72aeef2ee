// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/reading.h"

#include "engine/currencies.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/numbertext.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace Zelvar
{

namespace
{

[[noreturn]] void Refuse(std::u16string message)
{
    throw TEngineError(TFault::Convert, std::move(message));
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
void CheckGrouping(std::u16string_view text, std::size_t begin, std::size_t end)
{
    std::size_t firstAt = std::u16string_view::npos;
    for (std::size_t k = begin; k < end; ++k) {
        if (!IsSeparator(text[k]))
            continue;
        if (firstAt == std::u16string_view::npos)
            firstAt = k;
        else if (text[k] != text[firstAt])
            Refuse(MixedSeparatorsText(text, PositionOf(text, firstAt), PositionOf(text, k)));
    }
    if (firstAt == std::u16string_view::npos)
        return;
    const char16_t separator = text[firstAt];
    const auto refuseAt = [&](std::size_t k) {
        Refuse(MisplacedSeparatorText(text, PositionOf(text, k), separator));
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
            refuseAt(first ? k : groupStart - 1);
        }
        first = false;
        groupStart = k + 1;
    }
    for (std::size_t k = intEnd; k < end; ++k)
        if (text[k] == separator)
            refuseAt(k);
    for (std::size_t k = intEnd; k < end; ++k)
        if (text[k] == u'E' || text[k] == u'e')
            Refuse(GroupedExponentText(text, separator));
}

TWrittenAmount ReadWritten(std::u16string_view text)
{
    TWrittenAmount result;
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
        if (result.Currency || v.empty() || (IsDigit(v.front()) && IsDigit(v.back())))
            break;
        std::size_t skip = 0;
        if (v.size() > 1 && IsSign(v[0])) {
            skip = 1;
            while (skip < v.size() && IsOuterBlank(v[skip]))
                ++skip;
        }
        if (const TCurrencyMark m = CurrencyMarkAt(v.substr(skip), false); m.Currency) {
            result.Currency = m.Currency;
            markSign = skip > 0 ? v[0] : 0;
            b += skip + m.Length;
            trim();
            continue;
        }
        if (const TCurrencyMark m = CurrencyMarkAt(v, true); m.Currency) {
            result.Currency = m.Currency;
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
            Refuse(TwoSignsText(text));
        sign = text[b++];
    }
    if (int(sign != 0) + int(bracketed) + int(trailingMinus) > 1)
        Refuse(TwoSignsText(text));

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
        Refuse(NotAnAmountText(text));
    std::optional<TDecimal> decimal = ParseNumberText(ungrouped, u',');
    if (!decimal)
        Refuse(NotAnAmountText(text));
    if (grouped)
        CheckGrouping(text, b, e);
    decimal->Negative = sign == u'-' || sign == u'\u2212' || bracketed || trailingMinus;
    result.Amount = std::move(*decimal);
    return result;
}

TDecimal ReadPlain(std::u16string_view text)
{
    if (std::optional<TDecimal> decimal = ParseNumberText(text, u'.'))
        return std::move(*decimal);
    if (const std::size_t comma = text.find(u',');
        comma != std::u16string_view::npos && ParseNumberText(Without(text, u','), u'.'))
        Refuse(CommaNotAllowedText(text, comma + 1)); // ASCII: the index is the position
    Refuse(NotAnAmountText(text));
}

TDecimal ReadAsWindow(std::u16string_view text)
{
    if (text.find(u'.') == std::u16string_view::npos) {
        if (std::optional<TDecimal> decimal = ParseNumberText(text, u','))
            return std::move(*decimal);
        Refuse(NotANumberText(text));
    }
    std::u16string typed(text);
    std::replace(typed.begin(), typed.end(), u'.', u',');
    if (std::optional<TDecimal> decimal = ParseNumberText(typed, u','))
        return std::move(*decimal);
    Refuse(NotANumberText(typed));
}

} // namespace

TWrittenAmount ReadWrittenAmount(std::u16string_view text)
{
    if (text.size() > MaxAmountLength)
        Refuse(TooLongText(text.size(), MaxAmountLength));
    return ReadWritten(text);
}

TDecimal ReadAmount(std::u16string_view text, TReading reading)
{
    if (text.size() > MaxAmountLength)
        Refuse(TooLongText(text.size(), MaxAmountLength));
    switch (reading) {
    case TReading::German:
        return ReadWritten(text).Amount;
    case TReading::Window:
        return ReadAsWindow(text);
    case TReading::Plain:
        return ReadPlain(text);
    }
    Refuse(NotAnAmountText(text));
}

} // namespace Zelvar
