// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// What the desktop's search shows for a query: an amount with its currency ("100 DM",
// "1.234,56 Lit", "50 € in BGN") converted as the law requires, or nothing. Read by the
// engine's reading of written amounts, converted by its converter with the command line's
// defaults; no toolkit, so that the tests run it in-process.
#pragma once

#include "engine/exchange.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Zelvar
{

struct TSearchAnswer {
    std::string Figure; // UTF-8, the figure with the target's sign: "51,13 €"
    // the legal rate and the rounding, German; from a national currency also whether its cash
    // is still exchanged: "…, auf den Cent gerundet. Umtausch: unbefristet"
    std::string Description;
};

// A longer query is no amount anyone types into a search field: it answers nothing without
// being read.
inline constexpr std::size_t MaxQueryBytes = 200;

// The answer, or nothing for any query that is not an amount with a currency (and an
// optional target: "in EUR", "nach DM"). Without a target, a national currency goes into
// euro and the euro into marks. The exchange is told as of today by the system's clock, or as
// of the day given (ExchangeDay decides a day outside the table's years). Never throws.
std::optional<TSearchAnswer> AnswerQuery(std::string_view utf8) noexcept;
std::optional<TSearchAnswer> AnswerQuery(std::string_view utf8, TDay today) noexcept;

} // namespace Zelvar
