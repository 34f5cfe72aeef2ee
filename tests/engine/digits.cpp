// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The engine's tests, by area: the digits every written amount starts from, checked against
// the C library's exact formatting.
#include "engine/numbertext.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
