// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// One converter, fed as the main window feeds it, with the German separators whatever the
// user's locale: the built-in rates are written with a decimal comma.
#pragma once

#include "currency.h"
#include "zelvar.h"

#include <optional>
#include <string>
#include <string_view>

class TAmountConverter
{
public:
    TAmountConverter();

    // Assigns the currencies that are given, then the typed amount (UTF-8), exactly as the
    // window does after a change. False on failure, with Message() as the error display shows
    // it; the output is then that of the last recalculation that completed.
    bool Convert(std::optional<Zelvar::TInputCurrency> input,
                 std::optional<Zelvar::TOutputCurrency> output, std::string_view typed);

    // The result field's text (two decimals) or the hint's (full precision), appended as UTF-8.
    void AppendText(std::string &out, bool full) const;
    const std::string &Message() const { return FMessage; }

private:
    Zelvar::TZelvar FZelvar;
    QString FTyped;
    std::string FMessage;
};

// Appends a text as UTF-8; the converter's texts are ASCII, which is copied without a detour.
void AppendUtf8(std::string &out, const QString &text);
