// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/reading.h"

#include "engine/currencies.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/numbertext.h"
#include "engine/text.h"
#include "engine/writing.h"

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

// Before the number, a typeset en dash is a minus too ("–1.234,56").
bool IsLeadingSign(char16_t c)
{
    return IsSign(c) || c == u'\u2013';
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

// The marks of a number as one reading takes them: the German way (a decimal comma, thousands
// grouped by a dot, a blank or an apostrophe) or a country's own (engine/writing.h).
// Each a type of its own, so that the German reading's test of a character stays as cheap as
// it is without the others.
struct TGermanMarks {
    static constexpr char16_t Decimal = u',';
    static bool IsGroup(char16_t c) { return IsSeparator(c); }
};
struct TCountryMarks {
    char16_t Decimal, Group;
    bool IsGroup(char16_t c) const { return c == Group; }
};

// The grouping of the number text[begin, end) (no sign, no mark), once it has read as a
// number without its separators. One kind of separator; the first group has 1 to 3 digits and
// no leading zero, every later one exactly 3; none after the integer part; no exponent.
template <class TMarks>
bool CheckGrouping(std::u16string_view text, std::size_t begin, std::size_t end,
                   const TMarks &marks, TRefusal &refusal)
{
    std::size_t firstAt = std::u16string_view::npos;
    for (std::size_t k = begin; k < end; ++k) {
        if (!marks.IsGroup(text[k]))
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
        return Refuse(refusal,
                      MisplacedSeparatorText(text, PositionOf(text, k), separator, marks.Decimal));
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

// The grammar lets a number be a lone decimal mark or end in an exponent mark ("," and "1E-"
// are zero and one there); an amount needs a digit, and an exponent mark its digits. False,
// with the refusal quoting `text`, when `number` lacks them.
bool HasItsDigits(std::u16string_view number, std::u16string_view text, TRefusal &refusal)
{
    // The common case at a glance: a digit first (the mantissa's) and last (the exponent's, if
    // any).
    if (!number.empty() && IsDigit(number.front()) && IsDigit(number.back()))
        return true;
    const std::size_t exponentAt = number.find_first_of(u"Ee");
    const std::u16string_view mantissa = number.substr(0, exponentAt);
    if (std::none_of(mantissa.begin(), mantissa.end(), IsDigit))
        return Refuse(refusal, NoDigitText(text));
    if (exponentAt == std::u16string_view::npos)
        return true;
    std::u16string_view exponent = number.substr(exponentAt + 1);
    if (!exponent.empty() && (exponent.front() == u'+' || exponent.front() == u'-'))
        exponent.remove_prefix(1);
    if (exponent.empty() || !IsDigit(exponent.front()))
        return Refuse(refusal, ExponentWithoutDigitsText(text, number[exponentAt]));
    return true;
}

// The cifrão stood between escudos and centavos: "1$50", "1.234$50", "100$00".
bool HasCifrao(std::u16string_view number)
{
    const std::size_t n = number.size();
    return n >= 4 && number[n - 3] == u'$' && IsDigit(number[n - 4]) && IsDigit(number[n - 2]) &&
           IsDigit(number[n - 1]);
}

// The number text[b, e) (no sign, no mark) by the reading's marks. Its value's sign is left to
// the caller.
template <class TMarks>
[[gnu::always_inline]] inline bool ReadNumber(std::u16string_view text, std::size_t b,
                                              std::size_t e, const TMarks &marks, TDecimal &out,
                                              TRefusal &refusal)
{
    // The number without its separators must be in the window's grammar first: a text that is
    // no number either way gets the general message, one that only misplaces a separator is
    // told which.
    const std::u16string_view number = text.substr(b, e - b);
    const bool grouped =
        std::any_of(number.begin(), number.end(), [&](char16_t c) { return marks.IsGroup(c); });
    std::u16string digits;
    if (grouped) {
        digits.reserve(number.size());
        for (const char16_t c : number)
            if (!marks.IsGroup(c))
                digits += c;
    }
    const std::u16string_view ungrouped = grouped ? std::u16string_view(digits) : number;
    if (ungrouped.empty() || IsSign(ungrouped[0]))
        return Refuse(refusal, NotAnAmountText(text));
    std::optional<TDecimal> decimal = ParseNumberText(ungrouped, marks.Decimal);
    if (!decimal || (marks.Decimal == u'$' && ungrouped.find(u'$') != std::u16string_view::npos &&
                     !HasCifrao(ungrouped)))
        return Refuse(refusal, NotAnAmountText(text));
    if (!HasItsDigits(ungrouped, text, refusal))
        return false;
    if (grouped && !CheckGrouping(text, b, e, marks, refusal))
        return false;
    out = std::move(*decimal);
    return true;
}

bool SameValue(const TDecimal &a, const TDecimal &b)
{
    // Both without leading or trailing zeros (ParseNumberText); zero has no digits.
    return a.Digits == b.Digits && (a.Digits.empty() || a.Exponent == b.Exponent);
}

// A value as the ambiguity's message shows it: German decimals, no grouping, no sign ("1000",
// "1,234").
std::u16string Shown(const TDecimal &d)
{
    std::string digits = d.Digits.empty() ? "0" : d.Digits;
    std::u16string out;
    if (d.Exponent >= 0) {
        digits.append(std::size_t(d.Exponent), '0');
        out.assign(digits.begin(), digits.end());
        return out;
    }
    const std::size_t decimals = std::size_t(-d.Exponent);
    // Leading zeros appended to rather than inserted: GCC 12 at -O3 takes an insert for an
    // overlapping copy.
    std::string padded(digits.size() <= decimals ? decimals + 1 - digits.size() : 0, '0');
    padded += digits;
    out.assign(padded.begin(), padded.end() - std::ptrdiff_t(decimals));
    out += u',';
    out.append(padded.end() - std::ptrdiff_t(decimals), padded.end());
    return out;
}

// The number text[b, e) of an amount in `currency` (nullptr: unknown), read the German way and,
// where the currency's country wrote amounts otherwise, its way too. Where both read it with
// different values, a national sign beside it (`national`) settles it for the country's way;
// without one the text is refused with both readings, never guessed at.
bool ReadNumberOf(std::u16string_view text, std::size_t b, std::size_t e, const TCurrency *currency,
                  bool national, TDecimal &out, TRefusal &refusal)
{
    const TNotation *notation = currency ? &NotationOf(*currency) : nullptr;
    if (!notation || IsGermanNotation(*notation))
        return ReadNumber(text, b, e, TGermanMarks{}, out, refusal);
    TDecimal german, own;
    TRefusal germanRefusal, ownRefusal;
    const bool byGerman = ReadNumber(text, b, e, TGermanMarks{}, german, germanRefusal);
    const bool byOwn =
        ReadNumber(text, b, e, TCountryMarks{notation->Decimal, notation->Group}, own, ownRefusal);
    if (byGerman && byOwn && !SameValue(german, own) && !national)
        return Refuse(refusal, AmbiguousText(text, Shown(german), Shown(own), notation->Where,
                                             notation->Sign));
    if (byOwn && (national || !byGerman)) {
        out = std::move(own);
        return true;
    }
    if (byGerman) {
        out = std::move(german);
        return true;
    }
    refusal = std::move(national ? ownRefusal : germanRefusal);
    return false;
}

// One function for the compiler, the number's reading inlined: without that a grouped amount
// ("1.234,56") took 6 % more instructions than before the countries' ways were read, with it
// 5 % (callgrind, -O3); an amount without groups goes the UTF-8 shortcut and takes as many.
[[gnu::flatten]] bool ReadWritten(std::u16string_view text, const TCurrency *from, TMatch match,
                                  TWrittenAmount &out, TRefusal &refusal)
{
    TCurrencySet named = 0;
    bool national = false;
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
        if (named || v.empty() || (IsDigit(v.front()) && IsDigit(v.back())))
            break;
        std::size_t skip = 0;
        if (v.size() > 1 && IsLeadingSign(v[0])) {
            skip = 1;
            while (skip < v.size() && IsOuterBlank(v[skip]))
                ++skip;
        }
        if (const TCurrencyMark m = CurrencyMarkAt(v.substr(skip), false, match); m.Currencies) {
            named = m.Currencies;
            national = m.National;
            markSign = skip > 0 ? v[0] : 0;
            b += skip + m.Length;
            trim();
            continue;
        }
        if (const TCurrencyMark m = CurrencyMarkAt(v, true, match); m.Currencies) {
            named = m.Currencies;
            national = m.National;
            e -= m.Length;
            trim();
            continue;
        }
        break;
    }
    // "100,-" and the Austrian "100,--" are 100,00; otherwise a trailing minus, also after a
    // blank ("1.234,56 -"), makes it negative.
    bool trailingMinus = false;
    if (e - b >= 3 && text[e - 3] == u',' && text[e - 2] == u'-' && text[e - 1] == u'-') {
        e -= 2;
    } else if (e - b >= 2 && text[e - 2] == u',' &&
               (text[e - 1] == u'-' || text[e - 1] == u'\u2013')) {
        --e;
    } else if (e - b >= 2 && (text[e - 1] == u'-' || text[e - 1] == u'\u2212')) {
        trailingMinus = true;
        --e;
        while (e > b && IsOuterBlank(text[e - 1]))
            --e;
    }
    char16_t sign = markSign;
    if (b < e && IsLeadingSign(text[b])) {
        if (sign != 0)
            return Refuse(refusal, TwoSignsText(text));
        sign = text[b++];
    }
    if (int(sign != 0) + int(bracketed) + int(trailingMinus) > 1)
        return Refuse(refusal, TwoSignsText(text));
    // The cifrão is the escudo's sign as much as its decimal mark.
    if (!named && HasCifrao(text.substr(b, e - b))) {
        named = SetOf(*FindCurrency("PTE"));
        national = true;
    }

    // The currency the amount is in: the one its mark names, or, for a mark that several
    // currencies were written with, the one converted from if it is among them.
    const TCurrency *currency = named ? OnlyCurrency(named) : nullptr;
    if (named && from && Contains(named, *from))
        currency = from;
    if (named && !currency)
        return Refuse(refusal, SeveralCurrenciesText(text, CurrencyList(named),
                                                     from ? Utf8ToUtf16(from->Name) : u"",
                                                     from ? Utf8ToUtf16(from->Code) : u""));
    if (!ReadNumberOf(text, b, e, named ? currency : from, national, out.Amount, refusal))
        return false;
    // Never converted as the wrong currency.
    if (currency && from && currency != from)
        return Refuse(refusal, OtherCurrencyText(text, currency->Name, currency->Code, from->Name,
                                                 from->Code));
    out.Amount.Negative =
        sign == u'-' || sign == u'\u2212' || sign == u'\u2013' || bracketed || trailingMinus;
    out.Currency = currency;
    return true;
}

bool ReadPlain(std::u16string_view text, TDecimal &out, TRefusal &refusal)
{
    if (std::optional<TDecimal> decimal = ParseNumberText(text, u'.')) {
        if (!HasItsDigits(text, text, refusal))
            return false;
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

bool ReadWrittenAmount(std::u16string_view text, TWrittenAmount &out, TRefusal &refusal,
                       const TCurrency *from, TMatch match)
{
    return !TooLong(text, refusal) && ReadWritten(text, from, match, out, refusal);
}

TWrittenAmount ReadWrittenAmount(std::u16string_view text, const TCurrency *from, TMatch match)
{
    TWrittenAmount out;
    TRefusal refusal;
    if (!ReadWrittenAmount(text, out, refusal, from, match))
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
        if (!ReadWritten(text, nullptr, TMatch::Folded, written, refusal))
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
