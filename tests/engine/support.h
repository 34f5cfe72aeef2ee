// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// What the engine's tests of the readings, the law and the converter share: a currency by its
// code, one conversion as text, the law's options, a reading's refusal.
#pragma once

#include "engine/amount.h"
#include "engine/currencies.h"
#include "engine/errors.h"
#include "engine/reading.h"
#include "engine/text.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace EngineTests
{

inline const Zelvar::TCurrency &Currency(const char *code)
{
    const Zelvar::TCurrency *currency = Zelvar::FindCurrency(code);
    EXPECT_NE(currency, nullptr) << code;
    return currency ? *currency : Zelvar::Euro();
}

// The text of one conversion, or "!" and the message.
inline std::string Converted(const char *typed, const char *from, const char *to,
                             const Zelvar::TAmountOptions &options, bool general = false)
{
    Zelvar::TAmountConverter converter(Currency(from), Currency(to), options);
    if (!converter.Convert(Zelvar::Utf8ToUtf16(typed))) {
        // Appended, not "!" + text: GCC 12 at -O3 warns falsely on that (-Wrestrict).
        std::string failed = "!";
        Zelvar::AppendUtf8(failed, converter.Message());
        return failed;
    }
    const std::string text = Zelvar::ToUtf8(general ? converter.GeneralText() : converter.Text());
    if (!general) {
        // Written as UTF-8 directly, as files are, after what stands there: the same.
        std::string direct = "ab";
        converter.AppendText(direct);
        EXPECT_EQ(direct, "ab" + text) << typed << " " << from << " > " << to;
    }
    return text;
}

inline Zelvar::TAmountOptions LegalGerman(int euroDecimals = 0)
{
    Zelvar::TAmountOptions options;
    options.Reading = Zelvar::TReading::German;
    options.Legal = true;
    options.EuroDecimals = euroDecimals;
    return options;
}

// The refusal's message, or "" when the text was read.
inline std::string Refusal(std::string_view text, Zelvar::TReading reading)
{
    try {
        Zelvar::ReadAmount(Zelvar::Utf8ToUtf16(text), reading);
        return "";
    } catch (const Zelvar::TEngineError &e) {
        EXPECT_EQ(e.Fault(), Zelvar::TFault::Convert) << text;
        return Zelvar::ToUtf8(e.Message());
    }
}

} // namespace EngineTests
