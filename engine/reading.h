// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Reading an amount as people write it. Three readings, each giving the exact value as a
// TDecimal, so that both the window's arithmetic and the law's exact rounding start from the
// same thing, whichever way the text was written.
#pragma once

#include "engine/currencies.h"
#include "engine/extended.h"

#include <cstddef>
#include <string_view>

namespace Zelvar
{

enum class TReading {
    // As amounts are written in the euro countries and in bank and accounting exports: ',' is
    // the decimal mark; thousands are grouped by '.', a blank (U+0020, U+00A0, U+202F) or an
    // apostrophe (U+0027, U+2019), one kind per amount ("1.234,56", "1 234,56", "1'234,56",
    // "2.000"). The first group has 1 to 3 digits and no leading zero, every later one exactly
    // 3; a grouped amount has no exponent. Around the number: a currency code or sign before
    // or after it (engine/currencies.h: "100 DM", "€5", "Lit. 1.000"), "100,-" and "100,–"
    // for 100,00, a trailing minus ("1.234,56-") or brackets ("(1.234,56)") for a negative
    // amount, U+2212 as a minus, blanks. Otherwise the window's grammar holds (sign, decimals,
    // exponent). Separators that do not group thousands ("2.5", "1.23,4", "0.500", ".5"),
    // two kinds of them ("1 234.567,8") and two signs are refused, never guessed at.
    German,
    // Exactly as the window's amount field: every '.' becomes ',' first ("1.5" is 1,5), and
    // the messages quote the text so changed.
    Window,
    // As scripts and English spreadsheets write numbers: '.' decimals, no grouping, the
    // window's grammar otherwise; a ',' is refused.
    Plain,
};

// The window's field holds at most this many characters (UTF-16 code units); a longer amount
// is refused in every reading before anything else is done with it.
inline constexpr std::size_t MaxAmountLength = 32767;

// Reads `text` as `reading` takes it. Throws TEngineError(TFault::Convert) with the German
// message when the text is no amount: too long (TooLongText), outside the grammar (the window's
// NotANumberText for Window, NotAnAmountText for the others), or with a separator or sign where the
// reading does not allow one (MisplacedSeparatorText, MixedSeparatorsText, GroupedExponentText,
// TwoSignsText, CommaNotAllowedText). A blank
// text is outside every grammar; the window's rule that a blank field keeps the amount in force
// belongs to the caller.
TDecimal ReadAmount(std::u16string_view text, TReading reading);

// An amount in the German reading with the currency written beside it, if any.
struct TWrittenAmount {
    TDecimal Amount;
    const TCurrency *Currency = nullptr; // the code or sign written with it; nullptr: none
};
// Reads as ReadAmount(text, TReading::German), keeping the currency mark; the same refusals.
TWrittenAmount ReadWrittenAmount(std::u16string_view text);

} // namespace Zelvar
