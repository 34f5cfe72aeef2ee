// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The desktop search's answers, in-process: what reads as an amount with a currency, whether
// its cash is still exchanged, what answers nothing.
#include "search/answer.h"

#include <gtest/gtest.h>
#include <string>

using namespace Zelvar;

TEST(Search, Answers)
{
    struct TRow {
        const char *Query, *Figure, *Description;
    };
    // By the system's clock: the mark is exchanged and the lira is not on any day.
    const TRow rows[] = {
        {"100 DM", "51,13 €",
         "Amtlicher Kurs: 1 EUR = 1,95583 DEM, auf den Cent gerundet; Umtausch: unbefristet"},
        {"100 DM in EUR", "51,13 €",
         "Amtlicher Kurs: 1 EUR = 1,95583 DEM, auf den Cent gerundet; Umtausch: unbefristet"},
        {"  100 DM  ", "51,13 €",
         "Amtlicher Kurs: 1 EUR = 1,95583 DEM, auf den Cent gerundet; Umtausch: unbefristet"},
        {"100 DEM nach €", "51,13 €",
         "Amtlicher Kurs: 1 EUR = 1,95583 DEM, auf den Cent gerundet; Umtausch: unbefristet"},
        {"1.234,56 Lit", "0,64 €",
         "Amtlicher Kurs: 1 EUR = 1936,27 ITL, auf den Cent gerundet; kein Umtausch mehr"},
        {"50 € in BGN", "97,79 BGN", "Amtlicher Kurs: 1 EUR = 1,95583 BGN, auf 0,01 BGN gerundet"},
        // No target: the euro goes into marks; from the euro, nothing to exchange.
        {"100 €", "195,58 DM", "Amtlicher Kurs: 1 EUR = 1,95583 DEM, auf 0,01 DEM gerundet"},
        // The law's rounding, not the window's: 500 EUR are 977,915 DM exactly.
        {"500 EUR in DM", "977,92 DM",
         "Amtlicher Kurs: 1 EUR = 1,95583 DEM, auf 0,01 DEM gerundet"},
        {"1 EUR in ITL", "1.936 ITL",
         "Amtlicher Kurs: 1 EUR = 1936,27 ITL, auf ganze ITL gerundet"},
        // Between two national currencies through the euro.
        {"100 DM in ATS", "703,55 ATS",
         "Amtliche Kurse: 1 EUR = 1,95583 DEM = 13,7603 ATS, über den Euro auf 0,01 ATS gerundet; "
         "Umtausch: unbefristet"},
        {"-5 DM", "-2,56 €",
         "Amtlicher Kurs: 1 EUR = 1,95583 DEM, auf den Cent gerundet; Umtausch: unbefristet"},
        // Names, as people ask: the amount's and the target's.
        {"100 DM in Euro", "51,13 €",
         "Amtlicher Kurs: 1 EUR = 1,95583 DEM, auf den Cent gerundet; Umtausch: unbefristet"},
        {"100 DM nach Euro", "51,13 €",
         "Amtlicher Kurs: 1 EUR = 1,95583 DEM, auf den Cent gerundet; Umtausch: unbefristet"},
        {"100 Mark", "51,13 €",
         "Amtlicher Kurs: 1 EUR = 1,95583 DEM, auf den Cent gerundet; Umtausch: unbefristet"},
        {"1 Euro in Mark", "1,96 DM", "Amtlicher Kurs: 1 EUR = 1,95583 DEM, auf 0,01 DEM gerundet"},
        {"100 Schilling", "7,27 €",
         "Amtlicher Kurs: 1 EUR = 13,7603 ATS, auf den Cent gerundet; Umtausch: unbefristet"},
        {"1000 Lire", "0,52 €",
         "Amtlicher Kurs: 1 EUR = 1936,27 ITL, auf den Cent gerundet; kein Umtausch mehr"},
        {"100 DM in €", "51,13 €",
         "Amtlicher Kurs: 1 EUR = 1,95583 DEM, auf den Cent gerundet; Umtausch: unbefristet"},
        // A national sign reads its country's way: a thousand Irish pounds.
        {"IR£1,000", "1.269,74 €",
         "Amtlicher Kurs: 1 EUR = 0,787564 IEP, auf den Cent gerundet; Umtausch: unbefristet"},
    };
    for (const TRow &row : rows) {
        const auto answer = AnswerQuery(row.Query);
        ASSERT_TRUE(answer) << row.Query;
        EXPECT_EQ(answer->Figure, row.Figure) << row.Query;
        EXPECT_EQ(answer->Description, row.Description) << row.Query;
    }
}

TEST(Search, TheExchangeOnTheDay)
{
    // The converted currency's cash: as of the day given, a day outside the table's years
    // taken as the day it was checked (2026-12-18).
    struct TRow {
        const char *Query;
        TDay Today;
        const char *Exchange; // what follows the rate and the rounding
    };
    const TRow rows[] = {
        {"100 hfl", {2026, 12, 18}, "; Umtausch: Banknoten bis 01.01.2032"},
        {"100 Gulden", {2026, 12, 18}, "; Umtausch: Banknoten bis 01.01.2032"},
        {"100 hfl", {2032, 1, 1}, "; Umtausch: Banknoten bis 01.01.2032"},
        {"100 hfl", {2032, 1, 2}, "; kein Umtausch mehr"},
        {"100 hfl", {2025, 1, 1}, "; Umtausch: Banknoten bis 01.01.2032"},
        {"100 NLG in DM", {2040, 1, 1}, "; kein Umtausch mehr"},
        {"100 kn", {2026, 12, 18}, "; Umtausch: Banknoten unbefristet"},
        {"100 Pts", {2026, 12, 18}, "; kein Umtausch mehr"},
        {"100 лв.", {2026, 12, 18}, "; Umtausch: unbefristet"},
        {"100 € in NLG", {2026, 12, 18}, ""},
        {"100 €", {2026, 12, 18}, ""},
    };
    for (const TRow &row : rows) {
        const auto answer = AnswerQuery(row.Query, row.Today);
        ASSERT_TRUE(answer) << row.Query;
        const std::string &text = answer->Description;
        const std::size_t rounded = text.rfind("gerundet");
        ASSERT_NE(rounded, std::string::npos) << text;
        EXPECT_EQ(text.substr(rounded + 8), row.Exchange) << row.Query;
    }
}

TEST(Search, AnswersNothing)
{
    const std::string tooLong = "1" + std::string(MaxQueryBytes, '0') + " DM";
    const std::string justShortEnough = std::string(MaxQueryBytes - 5, ' ') + "1 DM";
    EXPECT_TRUE(AnswerQuery(justShortEnough));
    for (const std::string &query :
         {std::string("hallo"), std::string(""), std::string("   "), std::string("100"),
          std::string("DM"), std::string("100 DM in Berlin"), std::string("100 XYZ"),
          std::string("Firefox 115"), std::string("2.5 DM"), std::string("100 DM in"),
          std::string("in 100 DM"), tooLong, std::string("100 DM\xff"), std::string("1E999999 DM"),
          std::string(1000000, '1')})
        EXPECT_FALSE(AnswerQuery(query)) << query.substr(0, 40);
}

TEST(Search, UnitsAndUnsettledAmountsAreNoMoney)
{
    // Signs count only as printed: these are lumen, decimetres, litres, seconds and the like.
    // A sign or name of several currencies, an amount that two ways of writing read
    // differently and a number without its digits answer nothing either.
    for (const char *query : {"800 lm",
                              "3 dm",
                              "3 lt",
                              "10 sk",
                              "2 ls",
                              "100 ff",
                              "5 fb",
                              "3 KN",
                              "2 MK",
                              "100 eur",
                              "1E- DM",
                              "1E DM",
                              ", DM",
                              "3 L",
                              "10 F",
                              "100 Pfund",
                              "100 £",
                              "1,000 IEP",
                              "100 DM in Pfund",
                              "100 DM in kr."})
        EXPECT_FALSE(AnswerQuery(query)) << query;
}
