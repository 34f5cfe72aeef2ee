// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Reading an amount as people write it. Three readings, each giving the exact value as a
// TDecimal, so that both the window's arithmetic and the law's exact rounding start from the
// same thing, whichever way the text was written.
#pragma once

#include "engine/currencies.h"
#include "engine/errors.h"
#include "engine/extended.h"
#include "engine/writing.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace Zelvar
{

enum class TReading {
    // As amounts are written in the euro countries and in bank and accounting exports: ',' is
    // the decimal mark; thousands are grouped by '.', a blank (U+0020, U+00A0, U+202F) or an
    // apostrophe (U+0027, U+2019), one kind per amount ("1.234,56", "1 234,56", "1'234,56",
    // "2.000"). The first group has 1 to 3 digits and no leading zero, every later one exactly
    // 3; a grouped amount has no exponent. Around the number: a currency code, sign or name
    // before or after it (engine/writing.h: "100 DM", "€5", "Lit. 1.000", "100 Schilling"),
    // "100,-", "100,–" and "100,--" for 100,00, a trailing minus ("1.234,56-", "1.234,56 -")
    // or brackets ("(1.234,56)") for a negative amount, U+2212 as a minus and an en dash before
    // the number, blanks. Otherwise the window's grammar holds (sign, decimals, exponent),
    // with a digit and an exponent's digits required. Separators that do not group thousands
    // ("2.5", "1.23,4", "0.500", ".5"), two kinds of them ("1 234.567,8") and two signs are
    // refused, never guessed at.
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
// The same without an exception: false with the refusal; `out` is set only on success.
bool ReadAmount(std::u16string_view text, TReading reading, TDecimal &out, TRefusal &refusal);

// An amount in the German reading with the currency written beside it, if any.
struct TWrittenAmount {
    TDecimal Amount;
    const TCurrency *Currency = nullptr; // the code, sign or name written with it; nullptr: none
};
// Reads as ReadAmount(text, TReading::German), keeping the currency mark, with what the
// caller knows beside the text: `from`, the currency converted from (nullptr: none), and how
// signs compare (engine/writing.h). The country's own way of writing counts as well:
// - a national sign reads the amount that country's way where it differs ("IR£1,000" is a
//   thousand pounds, "Lm 12.50", "1.234$50" escudos);
// - without one, an amount in such a currency (its mark's, or `from`) that both ways read with
//   different values is refused naming both ("1,000" from IEP: AmbiguousText);
// - a mark that several currencies were written with ("£", "Franc") is that of `from` if it
//   is among them, and refused naming them otherwise (SeveralCurrenciesText);
// - a mark of another currency than `from` is refused (OtherCurrencyText).
TWrittenAmount ReadWrittenAmount(std::u16string_view text, const TCurrency *from = nullptr,
                                 TMatch match = TMatch::Folded);
bool ReadWrittenAmount(std::u16string_view text, TWrittenAmount &out, TRefusal &refusal,
                       const TCurrency *from = nullptr, TMatch match = TMatch::Folded);

// The window's amount field, whose rules the component's AssignTyped and the amount converter's
// window reading share:
// - a blank text (codes 0 to 32 only, the empty one too) is no amount: it keeps the amount in
//   force, and `amount` is left empty;
// - otherwise every '.' becomes ',' first (the dot always counts as the decimal mark), and a
//   refusal quotes the text so changed: "'1,000,50' ist kein gültiger Gleitkommawert";
// - that text is read by the window's grammar with `decimalSeparator` (the locale's, ',' for
//   the built-in rates) and rounded to the extended format and then to a double, as StrToFloat
//   reads it.
// False with the refusal: more than MaxAmountLength characters (TooLongText, before anything
// is copied), outside the grammar or beyond the extended range (TFault::Convert,
// NotANumberText), beyond the double range (TFault::Overflow).
bool ReadTypedAmount(std::u16string_view typed, char16_t decimalSeparator,
                     std::optional<double> &amount, TRefusal &refusal);
// The same rules giving the exact value, for the law's rounding: nothing is rounded, so only the
// grammar and the length refuse.
bool ReadTypedDecimal(std::u16string_view typed, char16_t decimalSeparator,
                      std::optional<TDecimal> &amount, TRefusal &refusal);

} // namespace Zelvar
