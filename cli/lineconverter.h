// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The engine's amount converter on UTF-8 texts, reusing its buffers from line to line.
#pragma once

#include "engine/amount.h"
#include "engine/text.h"

#include <string>
#include <string_view>

class TLineConverter
{
public:
    TLineConverter(const Zelvar::TCurrency &from, const Zelvar::TCurrency &to,
                   const Zelvar::TAmountOptions &options)
        : FConverter(from, to, options)
    {
    }

    // False on failure, with Message() as the error display shows it.
    bool Convert(std::string_view typed) { return FConverter.ConvertUtf8(typed); }

    // The result field's text (two decimals) or the hint's general text (full precision),
    // appended as UTF-8.
    void AppendText(std::string &out, bool general)
    {
        if (!general) {
            FConverter.AppendText(out);
            return;
        }
        FText.clear();
        FConverter.AppendGeneralText(FText);
        Zelvar::AppendUtf8(out, FText);
    }

    std::string Message() const { return Zelvar::ToUtf8(FConverter.Message()); }
    void AppendMessage(std::string &out) const { Zelvar::AppendUtf8(out, FConverter.Message()); }

private:
    Zelvar::TAmountConverter FConverter;
    std::u16string FText;
};
