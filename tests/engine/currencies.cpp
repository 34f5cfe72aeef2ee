// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The engine's tests, by area: the currency table against the rates as the regulations
// publish them, and codes as they are typed.
#include "engine/currencies.h"

#include <gtest/gtest.h>
#include <string>

using namespace Zelvar;

TEST(Currencies, TheRegulationsRates)
{
    // As the Council's regulations publish them, units per 1 EUR, with the year each took effect
    // and the sub-unit's decimals.
    struct Row {
        const char *Code, *Rate;
        int Year, Decimals;
    };
    const Row rows[] = {
        {"EUR", "1", 1999, 2},        {"DEM", "1,95583", 1999, 2}, {"BEF", "40,3399", 1999, 0},
        {"ESP", "166,386", 1999, 0},  {"FRF", "6,55957", 1999, 2}, {"IEP", "0,787564", 1999, 2},
        {"ITL", "1936,27", 1999, 0},  {"LUF", "40,3399", 1999, 0}, {"NLG", "2,20371", 1999, 2},
        {"ATS", "13,7603", 1999, 2},  {"PTE", "200,482", 1999, 0}, {"FIM", "5,94573", 1999, 2},
        {"GRD", "340,750", 2001, 0},  {"SIT", "239,640", 2007, 2}, {"CYP", "0,585274", 2008, 2},
        {"MTL", "0,429300", 2008, 2}, {"SKK", "30,1260", 2009, 2}, {"EEK", "15,6466", 2011, 2},
        {"LVL", "0,702804", 2014, 2}, {"LTL", "3,45280", 2015, 2}, {"HRK", "7,53450", 2023, 2},
        {"BGN", "1,95583", 2026, 2},
    };
    const auto table = Currencies();
    ASSERT_EQ(table.size(), std::size(rows));
    for (std::size_t k = 0; k < table.size(); ++k) {
        const TCurrency &c = table[k];
        EXPECT_EQ(c.Code, rows[k].Code);
        EXPECT_EQ(c.RateText, rows[k].Rate) << c.Code;
        EXPECT_EQ(c.Since, std::to_string(rows[k].Year) + "-01-01") << c.Code;
        EXPECT_EQ(c.Decimals, rows[k].Decimals) << c.Code;
        EXPECT_FALSE(c.Name.empty()) << c.Code;
        EXPECT_EQ(FindCurrency(c.Code), &c);
    }
    EXPECT_EQ(&Euro(), &table[0]);
}

TEST(Currencies, FindsCodesAsTyped)
{
    EXPECT_EQ(FindCurrency("dem"), FindCurrency("DEM"));
    EXPECT_EQ(FindCurrency("LXG"), FindCurrency("LUF"));
    EXPECT_EQ(FindCurrency("lxg"), FindCurrency("LUF"));
    EXPECT_EQ(FindCurrency("DM"), nullptr);
    EXPECT_EQ(FindCurrency("DEMX"), nullptr);
    EXPECT_EQ(FindCurrency(""), nullptr);
}
