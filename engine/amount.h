// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// One amount after another between a fixed pair of currencies, read and written as the window's
// amount and result fields do it, with the German separators whatever the user's locale (the
// rate texts are written with a decimal comma). The command line and the browser page share it,
// so that both give the same texts and messages.
#pragma once

#include "engine/currencies.h"
#include "engine/numbertext.h"

#include <string>
#include <string_view>

namespace Zelvar
{

class TAmountConverter
{
public:
    TAmountConverter(const TCurrency &from, const TCurrency &to);

    // Reads a typed amount as the amount field does (every "." becomes ",", blanks and control
    // characters kept; a blank text keeps the amount in force) and converts it. False on failure,
    // with Message() as the error display shows it (final dot included); Value() then keeps the
    // last result that completed.
    bool Convert(std::u16string_view typed);

    double Value() const { return FValue; }
    // The result field's text, and the hint's (full precision).
    void AppendText(std::u16string &out) const { AppendTwoDecimals(out, FValue, GermanSeparators); }
    void AppendFull(std::u16string &out) const { AppendGeneral(out, FValue, GermanSeparators); }
    const std::u16string &Message() const { return FMessage; }

private:
    double FInputRate = 1, FOutputRate = 1;
    double FAmount = 0, FValue = 0;
    std::u16string FTyped, FMessage;
};

} // namespace Zelvar
