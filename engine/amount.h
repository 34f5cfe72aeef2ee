// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// One amount after another between a fixed pair of currencies: read, converted and written.
// The command line and the browser page share it, so that both give the same texts and
// messages. Without options it reads amounts as people write them and converts as the law
// does; WindowOptions read and compute exactly as the window's amount and result fields do.
// Texts have the German separators whatever the user's locale.
//
//     TAmountConverter converter(*FindCurrency("DEM"), Euro());
//     if (converter.Convert(u"1.912,60 DM"))
//         text = converter.Text();   // "977,92"
//     else
//         text = converter.Message(); // German, with its final dot
#pragma once

#include "engine/currencies.h"
#include "engine/extended.h"
#include "engine/legal.h"
#include "engine/numbertext.h"
#include "engine/reading.h"

#include <string>
#include <string_view>

namespace Zelvar
{

struct TAmountOptions {
    // How the typed text is read (engine/reading.h). Window: as the amount field, whose blank
    // text keeps the amount in force; in the other readings a blank text is refused. German:
    // a currency mark written with the amount must name the currency converted from.
    TReading Reading = TReading::German;
    // The law's exact conversion and rounding (engine/legal.h); the text then has exactly the
    // target's sub-unit decimals. Off: the window's arithmetic and its result field's text.
    bool Legal = true;
    // With Legal: the euro amount between two national currencies rounded to this many
    // decimals (3 to 10) first; 0 keeps it exact.
    int EuroDecimals = 0;
    // Writes '.' decimals and no grouping ("631.23") instead of "631,23" and "1.936".
    bool PlainOutput = false;
};

// zelvar-convert's options when none are given, and so the browser page's: amounts as people
// write them, converted by the law.
inline constexpr TAmountOptions CommandLineOptions{};
// The window's reading and arithmetic (zelvar-convert --as-window), for reproducing what it
// shows.
inline constexpr TAmountOptions WindowOptions{.Reading = TReading::Window, .Legal = false};

class TAmountConverter
{
public:
    // Throws TEngineError(TFault::Argument) for EuroDecimals outside 0 and 3 to 10.
    TAmountConverter(const TCurrency &from, const TCurrency &to,
                     const TAmountOptions &options = {});

    // Reads a typed amount and converts it. False on failure, with Message() as the error
    // display shows it (final dot included); the texts then keep the last result that completed.
    bool Convert(std::u16string_view typed);
    // The same for UTF-8, as files and the browser page give it (each invalid sequence becomes
    // U+FFFD). Its length is judged before it is copied: a text of more than MaxAmountLength
    // characters costs no memory, however long.
    bool ConvertUtf8(std::string_view typed);

    // The result: as the result field shows it (two decimals), or with Legal the exact figure
    // in the target's sub-unit.
    void AppendText(std::u16string &out) const;
    // The same as UTF-8.
    void AppendText(std::string &out) const;
    std::u16string Text() const;
    // The general text (15 significant digits): the window's hint, or with Legal the exact
    // value before the last rounding, rounded half away from zero.
    void AppendGeneralText(std::u16string &out) const;
    std::u16string GeneralText() const;

    const std::u16string &Message() const { return FMessage; }
    const TAmountOptions &Options() const { return FOptions; }
    // The window's arithmetic's result as a double (without Legal).
    double Value() const { return FValue; }

private:
    // Reads the typed text into FDecimal, or FAmount for the window's arithmetic; a blank text
    // in the window's reading keeps them. False with FRefusal.
    bool Read(std::u16string_view typed);
    // Converts what Read read.
    bool ConvertRead();

    TAmountOptions FOptions;
    TSeparators FSeparators;
    TLegalConversion FLegal;
    double FInputRate = 1, FOutputRate = 1;
    double FAmount = 0, FValue = 0;
    const TCurrency &FFrom;
    bool FBareShortcut; // ConvertUtf8 may read digits with one comma as they stand
    TDecimal FDecimal;
    TLegalAmount FResult;
    mutable TLegalConversion::TSignificant FExact; // a buffer for the general text
    TWrittenAmount FWritten;
    TRefusal FRefusal;
    std::u16string FTyped;        // ConvertUtf8's text, its buffer kept from amount to amount
    mutable std::u16string FText; // a buffer for the UTF-8 text of the window's arithmetic
    std::u16string FMessage;
};

} // namespace Zelvar
