// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The engine's tests, by area: the amount converter that the command line and the browser
// page share, with its options and what it keeps when it fails.
#include "tests/engine/support.h"

#include "engine/amount.h"

#include <gtest/gtest.h>
#include <string>

using namespace Zelvar;
using namespace EngineTests;

TEST(AmountConverter, Options)
{
    const TAmountOptions window = WindowOptions;
    TAmountOptions german;
    german.Legal = false;
    TAmountOptions plain;
    plain.Reading = TReading::Plain;
    plain.PlainOutput = true;
    TAmountOptions legalPlain = plain;
    legalPlain.Legal = true;
    TAmountOptions legalWindow = window;
    legalWindow.Legal = true;

    struct Row {
        const char *Amount, *From, *To;
        const TAmountOptions &Options;
        bool General;
        const char *Expected;
    };
    const Row rows[] = {
        // As the window: dots are decimal commas, its arithmetic and texts.
        {"1.5", "EUR", "EUR", window, false, "1,50"},
        {"2.000", "DEM", "EUR", window, false, "1,02"},
        {"1,005", "EUR", "EUR", window, false, "1,00"},
        {"1.000,50", "EUR", "EUR", window, false, "!'1,000,50' ist kein gültiger Gleitkommawert."},
        {"1E5000", "EUR", "EUR", window, false, "!'1E5000' ist kein gültiger Gleitkommawert."},
        {"1.5E5000", "EUR", "EUR", window, false, "!'1,5E5000' ist kein gültiger Gleitkommawert."},
        // German reading, the window's arithmetic and texts.
        {"2.000", "DEM", "EUR", german, false, "1.022,58"},
        {"-1.234,56", "EUR", "DEM", german, false, "-2.414,59"},   // derive.py
        {"2.000", "DEM", "EUR", german, true, "1022,58376239244"}, // derive.py
        {"2.5", "DEM", "EUR", german, false,
         "!'2.5' ist kein gültiger Betrag: Der Punkt an Stelle 2 trennt keine Tausendergruppen; "
         "das Dezimalzeichen ist das Komma."},
        {"1E5000", "EUR", "EUR", german, false, "!'1E5000' ist kein gültiger Betrag."},
        // Plain in and out.
        {"1000", "EUR", "DEM", plain, false, "1955.83"},
        {"1", "EUR", "DEM", plain, true, "1.95583"},
        {"1,5", "EUR", "DEM", plain, false,
         "!'1,5' ist kein gültiger Betrag: Das Komma an Stelle 2 ist hier nicht erlaubt; das "
         "Dezimalzeichen ist der Punkt."},
        {"1", "EUR", "ITL", legalPlain, false, "1936"},
        {"500", "EUR", "DEM", legalPlain, false, "977.92"},
        // The general text: the exact value before the last rounding.
        {"-1234567.895", "EUR", "EUR", legalPlain, true, "-1234567.895"},
        // The window's reading with the law's rounding.
        {"1.005", "EUR", "EUR", legalWindow, false, "1,01"},
        {"1.005", "EUR", "EUR", legalWindow, true, "1,005"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Converted(row.Amount, row.From, row.To, row.Options, row.General), row.Expected)
            << row.Amount << " " << row.From << " > " << row.To;
}

TEST(AmountConverter, BlankAndFailureKeepWhatTheWindowKeeps)
{
    // The window keeps the amount in force on a blank field and the last result on a failure.
    TAmountConverter window(Currency("DEM"), Euro(), WindowOptions);
    EXPECT_TRUE(window.Convert(u"2"));
    EXPECT_TRUE(window.Convert(u"  "));
    EXPECT_EQ(window.Text(), u"1,02");
    EXPECT_FALSE(window.Convert(u"x"));
    EXPECT_EQ(window.Text(), u"1,02");

    // The other readings refuse a blank text and also keep the last result.
    TAmountOptions options = LegalGerman();
    TAmountConverter legal(Currency("DEM"), Euro(), options);
    EXPECT_TRUE(legal.Convert(u"2.000"));
    EXPECT_FALSE(legal.Convert(u" "));
    EXPECT_EQ(legal.Message(), u"' ' ist kein gültiger Betrag.");
    EXPECT_FALSE(legal.Convert(std::u16string(32768, u'1')));
    EXPECT_EQ(legal.Message(), u"Der Betrag hat 32.768 Zeichen; erlaubt sind höchstens 32.767.");
    EXPECT_EQ(legal.Text(), u"1.022,58");
}
