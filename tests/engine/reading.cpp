// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The engine's tests, by area: the readings of amounts (German, the window's, plain), worked
// out by hand.
#include "tests/engine/support.h"

#include "engine/reading.h"
#include "engine/text.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace Zelvar;
using namespace EngineTests;

TEST(Reading, TheValueAsWritten)
{
    // value = sign × digits × 10^exponent; zero has no digits.
    struct Row {
        TReading Reading;
        const char *Text;
        bool Negative;
        const char *Digits;
        int Exponent;
    };
    const Row rows[] = {
        {TReading::German, "1.234,56", false, "123456", -2},
        {TReading::German, "2.000", false, "2", 3},
        {TReading::German, "-1.000.000", true, "1", 6},
        {TReading::German, "+999.999,999", false, "999999999", -3},
        {TReading::German, "  12.345.678  ", false, "12345678", 0},
        {TReading::German, "1.000,", false, "1", 3},
        {TReading::German, "100.000,05", false, "10000005", -2},
        {TReading::German, "12345", false, "12345", 0}, // ungrouped: the window's grammar
        {TReading::German, "007,50", false, "75", -1},  // leading zeros without grouping
        {TReading::German, ",5", false, "5", -1},
        {TReading::German, "1,5E3", false, "15", 2},
        {TReading::German, "-2,5e-3", true, "25", -4},
        {TReading::German, "0,00", false, "", 0},
        {TReading::Window, "1.5", false, "15", -1}, // every dot a decimal comma
        {TReading::Window, "1.000", false, "1", 0},
        {TReading::Window, "-3,25E2", true, "325", 0},
        {TReading::Plain, "631.23", false, "63123", -2},
        {TReading::Plain, "-1e3", true, "1", 3},
        {TReading::Plain, " 1000000 ", false, "1", 6},
        {TReading::Plain, ".5", false, "5", -1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Text);
        const TDecimal d = ReadAmount(Utf8ToUtf16(row.Text), row.Reading);
        EXPECT_EQ(d.Negative, row.Negative);
        EXPECT_EQ(d.Digits, row.Digits);
        if (!d.Digits.empty()) {
            EXPECT_EQ(d.Exponent, row.Exponent);
        }
    }
}

TEST(Reading, Refusals)
{
    const std::string dot = "' ist kein gültiger Betrag: Der Punkt an Stelle ";
    const std::string dotEnd = " trennt keine Tausendergruppen; das Dezimalzeichen ist das Komma";
    const std::string comma = "' ist kein gültiger Betrag: Das Komma an Stelle ";
    const std::string commaEnd = " ist hier nicht erlaubt; das Dezimalzeichen ist der Punkt";
    struct Row {
        TReading Reading;
        std::string Text, Message;
    };
    const Row rows[] = {
        {TReading::German, "2.5", "'2.5" + dot + "2" + dotEnd},
        {TReading::German, "1.23,4", "'1.23,4" + dot + "2" + dotEnd},
        {TReading::German, "0.500", "'0.500" + dot + "2" + dotEnd}, // leading zero
        {TReading::German, ".5", "'.5" + dot + "1" + dotEnd},
        {TReading::German, "-.5", "'-.5" + dot + "2" + dotEnd},
        {TReading::German, " 1234.567", "' 1234.567" + dot + "6" + dotEnd}, // first group too long
        {TReading::German, "1.2345", "'1.2345" + dot + "2" + dotEnd},
        {TReading::German, "12.34.567", "'12.34.567" + dot + "3" + dotEnd},
        {TReading::German, "1.234.56", "'1.234.56" + dot + "6" + dotEnd},
        {TReading::German, "1..000", "'1..000" + dot + "2" + dotEnd},
        {TReading::German, "1.", "'1." + dot + "2" + dotEnd},
        {TReading::German, "1,5.3", "'1,5.3" + dot + "4" + dotEnd}, // among the decimals
        {TReading::German, "1.000E3",
         "'1.000E3' ist kein gültiger Betrag: Ein Betrag mit Tausenderpunkten hat keinen "
         "Exponenten"},
        {TReading::German, "abc.def", "'abc.def' ist kein gültiger Betrag"},
        {TReading::German, "1,000,50", "'1,000,50' ist kein gültiger Betrag"},
        {TReading::German,
         "\xEF\xBB\xBF"
         "1",
         "'\xEF\xBB\xBF"
         "1' ist kein gültiger Betrag"},
        {TReading::German, "", "'' ist kein gültiger Betrag"},
        {TReading::German, "\t", "'\t' ist kein gültiger Betrag"},
        {TReading::Plain, "1,5", "'1,5" + comma + "2" + commaEnd},
        {TReading::Plain, "1,234.5", "'1,234.5" + comma + "2" + commaEnd},
        {TReading::Plain, "1.2.3", "'1.2.3' ist kein gültiger Betrag"},
        {TReading::Plain, "x,5", "'x,5' ist kein gültiger Betrag"},
        // The window's messages, quoting the text with its dots made commas.
        {TReading::Window, "1.000,50", "'1,000,50' ist kein gültiger Gleitkommawert"},
        {TReading::Window, "1.x", "'1,x' ist kein gültiger Gleitkommawert"},
        {TReading::Window, "", "'' ist kein gültiger Gleitkommawert"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Refusal(row.Text, row.Reading), row.Message) << row.Text;
    // Well-formed texts are not refused.
    EXPECT_EQ(Refusal("1.234,56", TReading::German), "");
    EXPECT_EQ(Refusal("1.5", TReading::Plain), "");
}

TEST(Reading, LengthLimitInEveryReading)
{
    const std::string longest(32767, '1');
    const std::string tooLong(32768, '1');
    for (const TReading reading : {TReading::German, TReading::Window, TReading::Plain}) {
        EXPECT_EQ(Refusal(longest, reading), "");
        EXPECT_EQ(Refusal(tooLong, reading),
                  "Der Betrag hat 32.768 Zeichen; erlaubt sind höchstens 32.767");
        // Counted before anything else: blanks and characters outside the grammar alike.
        EXPECT_EQ(Refusal(std::string(1000000, ' '), reading),
                  "Der Betrag hat 1.000.000 Zeichen; erlaubt sind höchstens 32.767");
    }
}

TEST(Reading, TheWindowsTypedAmount)
{
    // The rules AssignTyped and the converter's window reading share: a blank text keeps the
    // amount (no value), every dot a comma with the message quoting that, the locale's
    // decimal separator, the window's rounding and its limits.
    struct Row {
        std::u16string Typed;
        char16_t Decimal;
        bool Read;
        bool HasValue;
        double Value;
        TFault Fault;
        std::u16string Message;
    };
    const Row rows[] = {
        {u"", u',', true, false, 0, TFault::Convert, u""},
        {u" \t\r\n\u0001 ", u',', true, false, 0, TFault::Convert, u""},
        {u"1.5", u',', true, true, 1.5, TFault::Convert, u""},
        {u" -2,25E1 ", u',', true, true, -22.5, TFault::Convert, u""},
        {u"1.000,50", u',', false, false, 0, TFault::Convert,
         u"'1,000,50' ist kein gültiger Gleitkommawert"},
        // A locale with a decimal point: the dot is still made a comma first, as the field does.
        {u"1.5", u'.', false, false, 0, TFault::Convert, u"'1,5' ist kein gültiger Gleitkommawert"},
        {u"15", u'.', true, true, 15, TFault::Convert, u""},
        {u"\uFEFF", u',', false, false, 0, TFault::Convert,
         u"'\uFEFF' ist kein gültiger Gleitkommawert"},
        // Beyond the double range, and beyond the extended one (quoted with the dot made a comma).
        {u"1.8E308", u',', false, false, 0, TFault::Overflow, u"Gleitkommaüberlauf"},
        {u"1.5E4999", u',', false, false, 0, TFault::Convert,
         u"'1,5E4999' ist kein gültiger Gleitkommawert"},
        {std::u16string(32767, u'0'), u',', true, true, 0, TFault::Convert, u""},
        {std::u16string(32768, u' '), u',', false, false, 0, TFault::Convert,
         u"Der Betrag hat 32.768 Zeichen; erlaubt sind höchstens 32.767"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(ToUtf8(row.Typed.substr(0, 20)));
        std::optional<double> amount = 99.0;
        TRefusal refusal;
        EXPECT_EQ(ReadTypedAmount(row.Typed, row.Decimal, amount, refusal), row.Read);
        EXPECT_EQ(amount.has_value(), row.HasValue);
        if (row.HasValue && amount) {
            EXPECT_EQ(*amount, row.Value);
        }
        if (!row.Read) {
            EXPECT_EQ(refusal.Fault, row.Fault);
            EXPECT_EQ(refusal.Message, row.Message);
        }
        // The exact reading refuses only what the grammar and the length refuse.
        std::optional<TDecimal> decimal;
        TRefusal exactRefusal;
        const bool exact = ReadTypedDecimal(row.Typed, row.Decimal, decimal, exactRefusal);
        EXPECT_EQ(exact, row.Read || row.Typed.find(u'E') != std::u16string::npos);
        EXPECT_EQ(decimal.has_value(), exact && !IsBlank(std::u16string_view(row.Typed)));
    }
}
