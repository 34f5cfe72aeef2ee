// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/reading.h"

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

// The grouping of a German amount whose text, dots aside, is in the window's grammar (and so
// plain ASCII: an index is a character's position). Refuses the first dot that does not stand
// between thousands, then a grouped amount with an exponent.
void CheckGrouping(std::u16string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const std::size_t start = i;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == u'.'))
        ++i;
    const std::size_t end = i; // the integer part, dots included

    std::size_t groupStart = start;
    bool first = true;
    for (std::size_t k = start; k <= end; ++k) {
        if (k < end && text[k] != u'.')
            continue;
        const std::size_t length = k - groupStart;
        // The group before a dot (or before the end, after the last dot).
        const bool ok =
            first ? length >= 1 && length <= 3 && text[groupStart] != u'0' : length == 3;
        if (!ok) {
            if (first && k == end)
                break; // no dot at all in the integer part
            // A bad first group is the first dot's fault; a short later one the dot before it.
            const std::size_t dot = first ? k : groupStart - 1;
            Refuse(MisplacedDotText(text, dot + 1));
        }
        first = false;
        groupStart = k + 1;
    }
    if (const std::size_t dot = text.find(u'.', end); dot != std::u16string_view::npos)
        Refuse(MisplacedDotText(text, dot + 1));
    if (text.find_first_of(u"Ee", end) != std::u16string_view::npos)
        Refuse(GroupedExponentText(text));
}

TDecimal ReadGerman(std::u16string_view text)
{
    if (text.find(u'.') == std::u16string_view::npos) {
        if (std::optional<TDecimal> decimal = ParseNumberText(text, u','))
            return std::move(*decimal);
        Refuse(NotAnAmountText(text));
    }
    // Judged without its dots first: a text that is no number either way gets the general
    // message, one that only misplaces a dot is told which.
    std::optional<TDecimal> decimal = ParseNumberText(Without(text, u'.'), u',');
    if (!decimal)
        Refuse(NotAnAmountText(text));
    CheckGrouping(text);
    return std::move(*decimal);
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

TDecimal ReadAmount(std::u16string_view text, TReading reading)
{
    if (text.size() > MaxAmountLength)
        Refuse(TooLongText(text.size(), MaxAmountLength));
    switch (reading) {
    case TReading::German:
        return ReadGerman(text);
    case TReading::Window:
        return ReadAsWindow(text);
    case TReading::Plain:
        return ReadPlain(text);
    }
    Refuse(NotAnAmountText(text));
}

} // namespace Zelvar
