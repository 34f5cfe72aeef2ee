// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "search/answer.h"

#include "engine/amount.h"
#include "engine/currencies.h"
#include "engine/reading.h"
#include "engine/text.h"
#include "engine/writing.h"

#include <array>

namespace Zelvar
{
namespace
{

// Moves only the view's ends, so the result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// "100 DM in EUR": the amount and the target's text after the last joining word; no target
// when there is none.
struct TParts {
    std::string_view Amount, Target;
};

// The rightmost joining word wins, whichever it is: in "5 DM in ATS nach EUR", " in " is at 4 and
// " nach " at 11, so Amount is "5 DM in ATS" and Target is "EUR". Both are views into the query.
TParts Split(std::string_view query)
{
    static constexpr std::array<std::string_view, 6> joins{" in ", " nach ", " zu ",
                                                           " -> ", " → ",    " = "};
    std::size_t best = std::string_view::npos, length = 0;
    for (const std::string_view join : joins) {
        const std::size_t at = query.rfind(join);
        if (at != std::string_view::npos && (best == std::string_view::npos || at > best)) {
            best = at;
            // The words differ in length, and the arrow takes more bytes than it shows characters,
            // so the byte length is kept with the position.
            length = join.size();
        }
    }
    if (best == std::string_view::npos)
        return {Trim(query), {}};
    return {Trim(query.substr(0, best)), Trim(query.substr(best + length))};
}

// The sign the figure is shown with: the euro's and the mark's as people write them, the ISO
// code otherwise.
std::string_view ShownSign(const TCurrency &currency)
{
    // Compares addresses, not codes: a copy of the euro's entry would not match here, so
    // currencies are passed by reference throughout.
    if (&currency == &Euro())
        return "€";
    if (currency.Code == "DEM")
        return "DM";
    return currency.Code;
}

std::string Rounding(const TCurrency &to)
{
    if (&to == &Euro())
        return "auf den Cent gerundet";
    // Handled before the general case, where Decimals - 1 would wrap to a huge string length. Two
    // decimals give one extra zero: "0,01".
    if (to.Decimals == 0)
        return "auf ganze " + std::string(to.Code) + " gerundet";
    return "auf 0," + std::string(std::size_t(to.Decimals - 1), '0') + "1 " + std::string(to.Code) +
           " gerundet";
}

// With the euro on one side, only the other currency's rate is named; between two others both
// rates are, since the conversion goes through the euro.
std::string Description(const TCurrency &from, const TCurrency &to)
{
    const auto rate = [](const TCurrency &c) {
        return " = " + std::string(c.RateText) + " " + std::string(c.Code);
    };
    if (&from == &to)
        return "Gleiche Währung, " + Rounding(to);
    if (&from == &Euro() || &to == &Euro())
        return "Amtlicher Kurs: 1 EUR" + rate(&from == &Euro() ? to : from) + ", " + Rounding(to);
    return "Amtliche Kurse: 1 EUR" + rate(from) + rate(to) + ", über den Euro " + Rounding(to);
}

} // namespace

std::optional<TSearchAnswer> AnswerQuery(std::string_view utf8) noexcept
{
    return AnswerQuery(utf8, LocalToday());
}

std::optional<TSearchAnswer> AnswerQuery(std::string_view utf8, TDay today) noexcept
{
    // The function is noexcept, so an exception leaving it would end the process; anything thrown
    // inside, a failed allocation included, becomes no answer instead.
    try {
        if (utf8.size() > MaxQueryBytes)
            return std::nullopt;
        // Every amount has a digit; most of what people search for has none.
        if (utf8.find_first_of("0123456789") == std::string_view::npos)
            return std::nullopt;
        // Trimming comes first, so a trailing "in" with nothing after it has lost its closing
        // blank and does not count as a joining word.
        const TParts parts = Split(Trim(utf8));
        // The first digit test covers the whole query; this one rejects a query whose digits are
        // all in the target.
        if (parts.Amount.find_first_of("0123456789") == std::string_view::npos)
            return std::nullopt;
        const std::u16string amount = Utf8ToUtf16(parts.Amount);
        // Signs only as printed: "3 dm" and "800 lm" are lengths and light.
        const TWrittenAmount written = ReadWrittenAmount(amount, nullptr, TMatch::Printed);
        if (!written.Currency)
            return std::nullopt;
        const TCurrency &from = *written.Currency;
        const TCurrency *to = nullptr;
        if (parts.Target.empty())
            to = &from == &Euro() ? FindCurrency("DEM") : &Euro();
        else
            to = OnlyCurrency(NamedCurrencies(parts.Target, TMatch::Printed));
        // Covers both ways of choosing the target, as either lookup can leave a null pointer.
        if (!to)
            return std::nullopt;
        TAmountConverter converter(from, *to, CommandLineOptions);
        // The text is read from the converter only after a successful conversion.
        if (!converter.Convert(amount))
            return std::nullopt;
        TSearchAnswer answer;
        answer.Figure = ToUtf8(converter.Text());
        answer.Figure += ' ';
        answer.Figure += ShownSign(*to);
        answer.Description = Description(from, *to);
        // Looked up for the source currency, whose cash is the one to exchange; without facts the
        // description ends with the rounding.
        if (const TExchangeFacts *facts = FindExchangeFacts(from))
            answer.Description += "; " + ExchangeShort(*facts, ExchangeDay(today));
        return answer;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace Zelvar
