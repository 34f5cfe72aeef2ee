// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Reading an amount as people write it. Three readings, each giving the exact value as a
// TDecimal, so that both the window's arithmetic and the law's exact rounding start from the
// same thing, whichever way the text was written.
#pragma once

#include "engine/extended.h"

#include <cstddef>
#include <string_view>

namespace Zelvar
{

enum class TReading {
    // As German files write amounts: ',' is the decimal mark and '.' only groups thousands
    // ("1.234,56", "2.000", "-1.000.000"). The first group has 1 to 3 digits and no leading
    // zero, every later one exactly 3. Otherwise the window's grammar holds (blanks, sign,
    // decimals, exponent), but a grouped amount has no exponent. Dots that do not group
    // thousands ("2.5", "1.23,4", "0.500", ".5") are refused, never guessed at.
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
// NotANumberText for Window, NotAnAmountText for the others), or with a separator where the
// reading does not allow one (MisplacedDotText, GroupedExponentText, CommaNotAllowedText). A blank
// text is outside every grammar; the window's rule that a blank field keeps the amount in force
// belongs to the caller.
TDecimal ReadAmount(std::u16string_view text, TReading reading);

} // namespace Zelvar
