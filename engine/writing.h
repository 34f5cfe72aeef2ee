// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Each currency's own way of writing, beside the currency table: the decimal mark and grouping
// its country printed amounts with, the signs written beside them ("DM", "IR£", "Lm", "£") and
// the names people say ("Mark", "Schilling", "Lire", "δραχμές"). The one home of every sign and
// name; the readings, the command line's currencies, the search and the files' currency
// columns take theirs from it.
#pragma once

#include "engine/currencies.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zelvar
{

// Currencies of the table as a set: bit k for Currencies()[k].
using TCurrencySet = std::uint32_t;
TCurrencySet SetOf(const TCurrency &currency);
bool Contains(TCurrencySet set, const TCurrency &currency);
// The set's one currency; nullptr for an empty set or one of several.
const TCurrency *OnlyCurrency(TCurrencySet set);
// "Irisches Pfund (IEP), Zypern-Pfund (CYP) oder Maltesische Lira (MTL)", in the table's order.
std::u16string CurrencyList(TCurrencySet set);

// How a country printed its amounts. Most wrote them as Germans do (',' before the decimals,
// '.' between thousands); Ireland, Cyprus and Malta the other way round, Portugal with the
// cifrão between escudos and centavos ("1.234$50").
struct TNotation {
    char16_t Decimal = u',';
    char16_t Group = u'.';
    std::u16string_view Where; // for messages: "in Irland"; empty for the German way
    std::u16string_view Sign;  // the sign that says the amount is written so: "IR£"
};
const TNotation &NotationOf(const TCurrency &currency);
bool IsGermanNotation(const TNotation &notation);

// How the letters of a sign compare.
enum class TMatch {
    // Unicode's simple case folding ("dm", "ΔΡΧ.", "ЛВ", "MARK"): amounts that people type.
    Folded,
    // Signs and codes only as printed ("DM", "Lm", "kn", "EUR"), names folded: the desktop
    // search, where "3 dm" and "800 lm" are lengths and light, not money.
    Printed,
};

// A currency as written beside an amount: an ISO code (LXG too), a sign or a name.
struct TCurrencyMark {
    TCurrencySet Currencies = 0; // empty: no mark; several for "£", "F", "Franken", "Krone"
    std::size_t Length = 0;      // UTF-16 code units of the mark
    // A sign of a country that wrote amounts otherwise than Germans ("IR£", "Lm", "£"): the
    // amount beside it is read that country's way.
    bool National = false;
};

// The longest code, sign or name that text starts with (or, with atEnd, ends with) and that
// stands apart from the rest of it: not followed (preceded) by a letter, so that "DMark" names
// nothing.
TCurrencyMark CurrencyMarkAt(std::u16string_view text, bool atEnd, TMatch match = TMatch::Folded);

// The currencies a whole text names as a code, sign or name; empty for none.
TCurrencySet NamedCurrencies(std::u16string_view text, TMatch match = TMatch::Folded);
TCurrencySet NamedCurrencies(std::string_view utf8, TMatch match = TMatch::Folded);

// The one currency a whole text names; nullptr for none or several.
const TCurrency *FindCurrencySign(std::u16string_view text);
const TCurrency *FindCurrencySign(std::string_view utf8);

// Unicode's simple case folding (CaseFolding.txt, status C and S) for the scripts signs and
// names are written in: Basic Latin, Latin-1, Latin Extended-A, Greek and Cyrillic; every
// other character as it is.
char16_t FoldCase(char16_t c);

} // namespace Zelvar
