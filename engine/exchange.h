// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Where old cash can still be exchanged: for each national currency of the currency table, until
// when its central bank takes banknotes and coins, and the German sentence every face shows.
// The one home of these facts; they are information, not legal advice.
#pragma once

#include "engine/currencies.h"

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Zelvar
{

struct TExchangeFacts {
    std::string_view Code;        // as in the currency table: "DEM"
    std::string_view NotesUntil;  // the last day banknotes are taken, ISO 8601; "" no time limit
    std::string_view CoinsUntil;  // the same for coins
    bool Free;                    // a source says the exchange costs nothing
    std::string_view Article;     // "die", or "" for a name that has its own ("De Nederlandsche")
    std::string_view Institution; // German, as German texts name it: "Deutsche Bundesbank"
    std::string_view OwnName;     // in its own language(s): "Suomen Pankki / Finlands Bank"
    std::string_view Url;         // its public pages
    std::string_view Condition;   // German, a whole sentence, or ""
    std::string_view Source;      // where the dates were read
    std::string_view Checked;     // the day they were read, ISO 8601
};

// One row per national currency, in the currency table's order; the Euro has none.
std::span<const TExchangeFacts> ExchangeTable();

// The row of a currency; nullptr for the Euro.
const TExchangeFacts *FindExchangeFacts(const TCurrency &currency);

struct TDay {
    int Year = 0, Month = 0, Day = 0;
    auto operator<=>(const TDay &) const = default;
};

// "2032-01-01"; nothing for any other text or an impossible day.
std::optional<TDay> ParseDay(std::string_view iso);

// "01.01.2032"
std::string GermanDay(TDay day);

// The latest day a row was checked on.
TDay ExchangeChecked();

// The day that decides "until" against "no longer": the device's, unless it cannot be right (an
// impossible day, before 2026 or after 2100), then the day the table was checked.
TDay ExchangeDay(TDay device);

// Today by the system's clock in its local time.
TDay LocalToday();

// The sentence in three pieces, so that a page can make the institution's name a link:
// Before + Institution + After is the whole.
struct TExchangeSentence {
    std::string Before, Institution, After;
    std::string_view Url;
    std::string Text() const { return Before + Institution + After; }
};

// "Banknoten und Münzen tauscht die Deutsche Bundesbank unbefristet und kostenlos um." on day
// (ExchangeDay of the device's); a deadline's own day still counts.
TExchangeSentence ExchangeSentence(const TExchangeFacts &facts, TDay day);

// The short form for a line of text: "Umtausch: unbefristet", "Umtausch bis 01.01.2032",
// "kein Umtausch mehr", or each kind when they differ ("Umtausch: Banknoten unbefristet, Münzen
// bis 31.12.2025"), coins no longer taken left out ("Umtausch: Banknoten bis 01.01.2032").
std::string ExchangeShort(const TExchangeFacts &facts, TDay day);

} // namespace Zelvar
