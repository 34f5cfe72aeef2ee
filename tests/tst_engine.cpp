// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The number engine on its own, without the toolkit: the digits every written amount starts
// from, checked against the C library's exact formatting, the UTF-8 crossing, and the currency
// table against the rates as the regulations publish them.
#include "engine/currencies.h"
#include "engine/numbertext.h"
#include "engine/text.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace Zelvar;

namespace
{

// glibc's "%.17e" is exact and rounds ties to even: the reference for the 18 digits.
std::string Reference18(double value, int &exponent)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(value));
    std::string digits;
    const char *p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    exponent = std::atoi(p + 1);
    return digits;
}

void ExpectSameDigits(double value)
{
    int exponent = 0;
    const std::string expected = Reference18(value, exponent);
    const TDecimal18 d = ToDecimal18(value);
    EXPECT_EQ(std::string(d.Digits.begin(), d.Digits.end()), expected) << value;
    EXPECT_EQ(d.Exponent, exponent) << value;
    EXPECT_EQ(d.Negative, std::signbit(value)) << value;
}

} // namespace

TEST(Decimal18, EdgeValues)
{
    for (const double value :
         {1.0,
          -1.0,
          0.1,
          51.1291881196219,
          1936.27,
          9.999999999999999e22,
          1e23,
          1e-5,
          DBL_MAX,
          -DBL_MAX,
          DBL_MIN,
          DBL_TRUE_MIN,
          4.9406564584124654e-322,
          5e-324 * 3,
          1125899906842623.875, // exactly half way at the 19th digit: ties to even, up
          1125899906842622.875, // half way, the 18th digit even: stays
          9223372036854775808.0,
          999999999999999999.0,
          99999999999999999999.0,
          0.30000000000000004,
          123456789012345678.0,
          1e300,
          1e-300,
          2.5e-310}) {
        ExpectSameDigits(value);
    }
}

TEST(Decimal18, RandomBitPatterns)
{
    std::mt19937_64 random(20261215);
    for (int k = 0; k < 200000; ++k) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value) && value != 0)
            ExpectSameDigits(value);
    }
}

TEST(Decimal18, RandomAmounts)
{
    // Amounts as people type them, divided by a rate: where the results of the window live.
    std::mt19937_64 random(1999);
    std::uniform_int_distribution<std::int64_t> cents(-100000000000, 100000000000);
    for (int k = 0; k < 200000; ++k)
        ExpectSameDigits(double(cents(random)) / 100.0 / 1.95583);
}

TEST(Utf8, CrossesBothWays)
{
    struct Row {
        std::string Utf8;
        std::u16string Utf16;
        std::string Back;
    };
    const Row rows[] = {
        {"12,5", u"12,5", "12,5"},
        {"\xEF\xBB\xBF"
         "1",
         u"\uFEFF1",
         "\xEF\xBB\xBF"
         "1"}, // a byte order mark is a character
        {"W\xC3\xA4hrung", u"Währung", "W\xC3\xA4hrung"},
        {"\xF0\x9F\x92\xB6", u"\U0001F4B6", "\xF0\x9F\x92\xB6"},
        {"a\xFF"
         "b",
         u"a\uFFFDb",
         "a\xEF\xBF\xBD"
         "b"},                                                     // invalid byte
        {"\xE2\x82", u"\uFFFD", "\xEF\xBF\xBD"},                   // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"}, // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // surrogate
    };
    for (const Row &row : rows) {
        EXPECT_EQ(Utf8ToUtf16(row.Utf8), row.Utf16) << row.Utf8;
        EXPECT_EQ(ToUtf8(Utf8ToUtf16(row.Utf8)), row.Back) << row.Utf8;
    }
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800)) + u"1"), "\xEF\xBF\xBD"
                                                                  "1");
}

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
