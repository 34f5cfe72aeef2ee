// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The number engine on its own, without the toolkit: the digits every written amount starts
// from, checked against the C library's exact formatting, the UTF-8 crossing, and the currency
// table against the rates as the regulations publish them; the readings of amounts as people
// write them, and the law's exact conversion. The expected results of the law's conversion come
// from tests/tools/legal.py (exact rationals), never from this code's output; the readings and
// the sub-unit rows are worked out by hand.
#include "engine/amount.h"
#include "engine/currencies.h"
#include "engine/errors.h"
#include "engine/legal.h"
#include "engine/numbertext.h"
#include "engine/reading.h"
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
    // Seventeen decimals behind the leading digit make 18 significant digits. With the point, the
    // 'e', the exponent's sign, up to three exponent digits and the terminator, the longest text
    // takes 25 characters, so the buffer has room for every finite double. The value must be
    // finite: "inf" and "nan" contain no 'e', and an 'e' is what ends the loop below.
    char buf[64];
    // The sign is removed before printing so that the digit string holds digits alone;
    // ExpectSameDigits compares the sign on its own with std::signbit.
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(value));
    std::string digits;
    const char *p = buf;
    // Copies the characters before the 'e' and skips the point. For 0.1 the text is
    // "1.00000000000000006e-01", which gives the digits "100000000000000006". The trailing zeros
    // of round values stay, so the string has 18 characters whatever the value. The point is the
    // "C" locale's; under a locale with a decimal comma, the comma would end up among the digits.
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    // The pointer stands on the 'e' here, and atoi accepts the sign and the leading zero of texts
    // such as "+22" or "-05". The result is the power of ten of the first digit, not of the last:
    // 1936.27 has exponent 3.
    exponent = std::atoi(p + 1);
    return digits;
}

// Converts one finite value both ways and compares digits, exponent and sign separately, so a
// failure shows which part differs. The checks are non-fatal, so a loop over many values goes on
// after a mismatch and reports the others too. The value is streamed with the default precision of
// six digits, which is a hint to the case rather than its full value.
void ExpectSameDigits(double value)
{
    int exponent = 0;
    const std::string expected = Reference18(value, exponent);
    const TDecimal18 d = ToDecimal18(value);
    // The whole range of Digits is turned into a string, so the count is checked along with the
    // digits: a result with its trailing zeros cut off would not match the 18 characters of the
    // reference.
    EXPECT_EQ(std::string(d.Digits.begin(), d.Digits.end()), expected) << value;
    EXPECT_EQ(d.Exponent, exponent) << value;
    EXPECT_EQ(d.Negative, std::signbit(value)) << value;
}

} // namespace

// Hand-picked doubles where digit generation tends to go wrong: both ends of the range, subnormal
// numbers, values next to a power of ten, where an estimate of the exponent can be off by one, and
// a tie at the last digit.
TEST(Decimal18, EdgeValues)
{
    // Several literals are not representable, and what counts is the double they become. 1e23 is
    // stored as 99999999999999991611392, so the digits are 999999999999999916 with exponent 22.
    // 999999999999999999.0 becomes exactly 1e18, a one and 17 zeros with exponent 18.
    // 123456789012345678.0 becomes 123456789012345680. For 1125899906842623.875 the first 18
    // digits end in 87 and a lone 5 follows, so the tie makes them end in 88.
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

// Reading random 64-bit patterns as doubles spreads the cases evenly over the exponents, so tiny
// and huge magnitudes come up as often as everyday ones. A uniform choice of real numbers would
// hardly ever produce a small exponent.
TEST(Decimal18, RandomBitPatterns)
{
    // The standard fixes the output of mt19937_64 for a given seed, so the same 200000 patterns
    // come up on every run and platform, and a failure can be repeated.
    std::mt19937_64 random(20261215);
    for (int k = 0; k < 200000; ++k) {
        const double value = std::bit_cast<double>(random());
        // Patterns with all exponent bits set are infinities or NaNs, about one in 2048, and have
        // no decimal digits to compare; Reference18 could not parse their text either. Both zeros
        // are left out as well, since they have no first significant digit.
        if (std::isfinite(value) && value != 0)
            ExpectSameDigits(value);
    }
}

TEST(Decimal18, RandomAmounts)
{
    // Amounts as people type them, divided by a rate: where the results of the window live.
    std::mt19937_64 random(1999);
    // The range is one billion either side of zero, counted in cents. Whole cents of this size are
    // exact in a double, so dividing by 100.0 gives the double nearest to the decimal amount, just
    // as reading the typed text would. The division by the rate then fills the mantissa with
    // digits that do not end early. Unlike the generator, the distribution's algorithm is left to
    // the library, so the amounts can differ between standard libraries.
    std::uniform_int_distribution<std::int64_t> cents(-100000000000, 100000000000);
    for (int k = 0; k < 200000; ++k)
        ExpectSameDigits(double(cents(random)) / 100.0 / 1.95583);
}

// Checks the crossing in both directions and what happens to malformed input: it is replaced by
// U+FFFD rather than dropped or refused, and the text around it survives. How many replacements
// come out matters too, since positions in later messages are counted on the converted text.
TEST(Utf8, CrossesBothWays)
{
    // Back is a field of its own because malformed input does not return to its original bytes.
    // For well-formed rows it equals Utf8; for the others it holds EF BF BD, the UTF-8 form of
    // U+FFFD, once per replacement.
    struct Row {
        std::string Utf8;
        std::u16string Utf16;
        std::string Back;
    };
    // Some literals are split because a hex escape takes as many hex digits as follow: "\xFFb" in
    // one piece would be a single, too large escape. ED may be followed by 80 to 9F alone, so in
    // ED A0 80 the lead byte fails by itself and the other two are stray continuation bytes, three
    // replacements in all. E2 82 is the valid start of a three-byte character and gives one. The
    // banknote, U+1F4B6, becomes the surrogate pair D83D DCB6.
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
    // The opposite direction, with a high surrogate that has no partner. It must become one
    // replacement character, and the '1' behind it must stay: a converter that took the next unit
    // as the second half of the pair would swallow it.
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800)) + u"1"), "\xEF\xBF\xBD"
                                                                  "1");
}

TEST(Currencies, TheRegulationsRates)
{
    // As the Council's regulations publish them, units per 1 EUR, with the year each took effect
    // and the sub-unit's decimals.
    struct Row {
        // The rate is compared as text, with its decimal comma and its trailing zeros. The
        // conversion rates have six significant figures, so "340,750" and "0,429300" are expected
        // in that form, and a table entry of "340,75" fails although the number is the same.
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
    // This has to be fatal. The loop runs to the size of the table but also indexes rows, so a
    // longer table would read past the end of the array. A currency added to the engine therefore
    // needs its row here, at the same position, because the two are compared index by index.
    ASSERT_EQ(table.size(), std::size(rows));
    for (std::size_t k = 0; k < table.size(); ++k) {
        const TCurrency &c = table[k];
        EXPECT_EQ(c.Code, rows[k].Code);
        EXPECT_EQ(c.RateText, rows[k].Rate) << c.Code;
        // The rows hold just the year, because each of these rates took effect on a first of
        // January; 2007 becomes "2007-01-01".
        EXPECT_EQ(c.Since, std::to_string(rows[k].Year) + "-01-01") << c.Code;
        EXPECT_EQ(c.Decimals, rows[k].Decimals) << c.Code;
        EXPECT_FALSE(c.Name.empty()) << c.Code;
        // Compares addresses, not contents: the lookup must return the table's own entry, so that
        // callers can hold on to it and tell currencies apart by pointer.
        EXPECT_EQ(FindCurrency(c.Code), &c);
    }
    // The euro has to be the first entry of the table, and Euro() must refer to that entry rather
    // than to a copy.
    EXPECT_EQ(&Euro(), &table[0]);
}

TEST(Currencies, FindsCodesAsTyped)
{
    // The lookup ignores case. Two null pointers would compare equal here as well; that "DEM" and
    // "LUF" are found at all is established by TheRegulationsRates.
    EXPECT_EQ(FindCurrency("dem"), FindCurrency("DEM"));
    // "LXG" is a second code for the Luxembourg franc. It leads to the same entry as "LUF" and has
    // no entry of its own, which is why it is missing from the rows of TheRegulationsRates.
    EXPECT_EQ(FindCurrency("LXG"), FindCurrency("LUF"));
    EXPECT_EQ(FindCurrency("lxg"), FindCurrency("LUF"));
    // A code has to match as a whole. Neither the everyday short form "DM" nor a known code with a
    // letter added is taken for DEM, and the empty text does not match the first entry by
    // accident. A miss is reported as nullptr, not by an exception.
    EXPECT_EQ(FindCurrency("DM"), nullptr);
    EXPECT_EQ(FindCurrency("DEMX"), nullptr);
    EXPECT_EQ(FindCurrency(""), nullptr);
}

namespace
{

const TCurrency &Currency(const char *code)
{
    const TCurrency *currency = FindCurrency(code);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so cannot
    // stand in a function that returns something. The euro is handed back after a miss to keep the
    // reference valid; the test has already failed by then, and the run goes on.
    EXPECT_NE(currency, nullptr) << code;
    return currency ? *currency : Euro();
}

// The text of one conversion, or "!" and the message.
std::string Converted(const char *typed, const char *from, const char *to,
                      const TAmountOptions &options, bool general = false)
{
    // A new converter for each call, so no amount, result or message of an earlier row can show up
    // in a later one. What a converter keeps between calls is the subject of
    // BlankAndFailureKeepWhatTheWindowKeeps.
    TAmountConverter converter(Currency(from), Currency(to), options);
    // The return value has to be looked at before the text: after a failed conversion Text() still
    // gives the last result, not an error. The leading "!" keeps refusals apart from results, so a
    // table can hold both in one column.
    if (!converter.Convert(Utf8ToUtf16(typed))) {
        // Appended, not "!" + text: GCC 12 at -O3 warns falsely on that (-Wrestrict).
        std::string failed = "!";
        AppendUtf8(failed, converter.Message());
        return failed;
    }
    return ToUtf8(general ? converter.GeneralText() : converter.Text());
}

// Options for the law's conversion with German reading and the default output. Zero euro decimals
// means that the intermediate euro amount is not rounded at all; 3 to 10 round it to that many
// decimals before it is multiplied by the target's rate.
TAmountOptions LegalGerman(int euroDecimals = 0)
{
    TAmountOptions options;
    options.Reading = TReading::German;
    options.Legal = true;
    options.EuroDecimals = euroDecimals;
    return options;
}

// The refusal's message, or "" when the text was read.
std::string Refusal(std::string_view text, TReading reading)
{
    // The empty string can stand for "was read" because a refusal's message quotes the text or
    // gives its length and so is never empty in these tests. Exceptions of other types are not
    // caught here and make the test fail through GoogleTest.
    try {
        ReadAmount(Utf8ToUtf16(text), reading);
        return "";
    } catch (const TEngineError &e) {
        // The kind of error is checked on every refusal, on top of the message that the caller
        // compares. These messages have no full stop at the end; the converter's Message() has
        // one, which is why the expected texts of the converter tests differ by that character.
        EXPECT_EQ(e.Fault(), TFault::Convert) << text;
        return ToUtf8(e.Message());
    }
}

} // namespace

TEST(Reading, TheValueAsWritten)
{
    // value = sign × digits × 10^exponent; zero has no digits.
    struct Row {
        TReading Reading;
        const char *Text;
        bool Negative;
        // The digits are expected without zeros at either end, so that one value has one form.
        // "2.000" in German reading is "2" with exponent 3, and "007,50" is "75" with exponent -1.
        // An exponent written in the text is added to that of the decimals: "-2,5e-3" has one
        // decimal, so 25 goes with -3 - 1 = -4, and "1,5E3" gives 15 with 3 - 1 = 2.
        const char *Digits;
        int Exponent;
    };
    // The same characters can mean different amounts. A dot with three digits behind it groups
    // thousands in German reading, so "2.000" is two thousand, whereas "1.000" in the window's
    // reading is one with three decimals. Plain reading takes the dot as the decimal sign and has
    // no grouping. Blanks around an amount are accepted in the German and plain rows.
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
        // Zero is recognised by its empty digits, and its exponent has no influence on the value,
        // so nothing is required of it.
        if (!d.Digits.empty()) {
            EXPECT_EQ(d.Exponent, row.Exponent);
        }
    }
}

// Besides refusing, the German and plain readings say which separator is at fault and where. The
// tests fix which message wins when several things are wrong: text that is no amount at all, such
// as "abc.def" or "x,5", gets the general message, not the one about its separator.
TEST(Reading, Refusals)
{
    // The four fragments surround the quoted text and the position: "'2.5" + dot + "2" + dotEnd is
    // the full message for a dot in second place. The quotation mark that closes the text is the
    // first character of dot and of comma.
    const std::string dot = "' ist kein gültiger Betrag: Der Punkt an Stelle ";
    const std::string dotEnd = " trennt keine Tausendergruppen; das Dezimalzeichen ist das Komma";
    const std::string comma = "' ist kein gültiger Betrag: Das Komma an Stelle ";
    const std::string commaEnd = " ist hier nicht erlaubt; das Dezimalzeichen ist der Punkt";
    struct Row {
        TReading Reading;
        std::string Text, Message;
    };
    // Positions count from one in the text as typed, with sign and leading blanks: the dot of "
    // 1234.567" is character 6. The first dot that breaks the grouping is named. In "12.34.567"
    // that is the one at 3, with two digits behind it; in "1.234.56" the first dot is in order and
    // the second, at 6, is named. "1.000,50" fails in the window's reading because its dot turns
    // into a second comma, and the quoted text shows it that way.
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
    // The limit is inclusive: 32767 characters are read and 32768 refused. The accepted text is a
    // number of 32767 ones, far beyond the range of a double, and even the window's reading takes
    // it, so ReadAmount itself does not limit the size of the value.
    const std::string longest(32767, '1');
    const std::string tooLong(32768, '1');
    for (const TReading reading : {TReading::German, TReading::Window, TReading::Plain}) {
        EXPECT_EQ(Refusal(longest, reading), "");
        // The length message is the same in all three readings, including the window's, which
        // otherwise has its own wording for a refusal. The counts in it are grouped with dots.
        EXPECT_EQ(Refusal(tooLong, reading),
                  "Der Betrag hat 32.768 Zeichen; erlaubt sind höchstens 32.767");
        // Counted before anything else: blanks and characters outside the grammar alike.
        EXPECT_EQ(Refusal(std::string(1000000, ' '), reading),
                  "Der Betrag hat 1.000.000 Zeichen; erlaubt sind höchstens 32.767");
    }
}

// The full square of currencies, so each rate is used both as divisor and as multiplier, and each
// sub-unit as a target. The amount has four decimals, so even a conversion of a currency into
// itself has something to round.
TEST(Legal, EveryPair)
{
    // 1.234,5678 of each currency into each: tests/tools/legal.py --pairs 1234.5678
    struct Row {
        const char *From, *To, *Expected;
    };
    // DEM to FRF shows the path: 1234,5678 / 1,95583 = 631,22449... euro, times 6,55957 =
    // 4140,561..., written "4.140,56". Rounding the euro amount to 631,22 first would give
    // 4140,53, so the row also proves that no cent rounding happens in between. The last rounding
    // follows the target's sub-unit: BEF into itself gives "1.235", DEM into itself "1.234,57".
    const Row rows[] = {
        {"EUR", "EUR", "1.234,57"},   {"EUR", "DEM", "2.414,60"},   {"EUR", "BEF", "49.802"},
        {"EUR", "ESP", "205.415"},    {"EUR", "FRF", "8.098,23"},   {"EUR", "IEP", "972,30"},
        {"EUR", "ITL", "2.390.457"},  {"EUR", "LUF", "49.802"},     {"EUR", "NLG", "2.720,63"},
        {"EUR", "ATS", "16.988,02"},  {"EUR", "PTE", "247.509"},    {"EUR", "FIM", "7.340,41"},
        {"EUR", "GRD", "420.679"},    {"EUR", "SIT", "295.851,83"}, {"EUR", "CYP", "722,56"},
        {"EUR", "MTL", "530,00"},     {"EUR", "SKK", "37.192,59"},  {"EUR", "EEK", "19.316,79"},
        {"EUR", "LVL", "867,66"},     {"EUR", "LTL", "4.262,72"},   {"EUR", "HRK", "9.301,85"},
        {"EUR", "BGN", "2.414,60"},   {"DEM", "EUR", "631,22"},     {"DEM", "DEM", "1.234,57"},
        {"DEM", "BEF", "25.464"},     {"DEM", "ESP", "105.027"},    {"DEM", "FRF", "4.140,56"},
        {"DEM", "IEP", "497,13"},     {"DEM", "ITL", "1.222.221"},  {"DEM", "LUF", "25.464"},
        {"DEM", "NLG", "1.391,04"},   {"DEM", "ATS", "8.685,84"},   {"DEM", "PTE", "126.549"},
        {"DEM", "FIM", "3.753,09"},   {"DEM", "GRD", "215.090"},    {"DEM", "SIT", "151.266,64"},
        {"DEM", "CYP", "369,44"},     {"DEM", "MTL", "270,98"},     {"DEM", "SKK", "19.016,27"},
        {"DEM", "EEK", "9.876,52"},   {"DEM", "LVL", "443,63"},     {"DEM", "LTL", "2.179,49"},
        {"DEM", "HRK", "4.755,96"},   {"DEM", "BGN", "1.234,57"},   {"BEF", "EUR", "30,60"},
        {"BEF", "DEM", "59,86"},      {"BEF", "BEF", "1.235"},      {"BEF", "ESP", "5.092"},
        {"BEF", "FRF", "200,75"},     {"BEF", "IEP", "24,10"},      {"BEF", "ITL", "59.258"},
        {"BEF", "LUF", "1.235"},      {"BEF", "NLG", "67,44"},      {"BEF", "ATS", "421,12"},
        {"BEF", "PTE", "6.136"},      {"BEF", "FIM", "181,96"},     {"BEF", "GRD", "10.428"},
        {"BEF", "SIT", "7.333,98"},   {"BEF", "CYP", "17,91"},      {"BEF", "MTL", "13,14"},
        {"BEF", "SKK", "921,98"},     {"BEF", "EEK", "478,85"},     {"BEF", "LVL", "21,51"},
        {"BEF", "LTL", "105,67"},     {"BEF", "HRK", "230,59"},     {"BEF", "BGN", "59,86"},
        {"ESP", "EUR", "7,42"},       {"ESP", "DEM", "14,51"},      {"ESP", "BEF", "299"},
        {"ESP", "ESP", "1.235"},      {"ESP", "FRF", "48,67"},      {"ESP", "IEP", "5,84"},
        {"ESP", "ITL", "14.367"},     {"ESP", "LUF", "299"},        {"ESP", "NLG", "16,35"},
        {"ESP", "ATS", "102,10"},     {"ESP", "PTE", "1.488"},      {"ESP", "FIM", "44,12"},
        {"ESP", "GRD", "2.528"},      {"ESP", "SIT", "1.778,11"},   {"ESP", "CYP", "4,34"},
        {"ESP", "MTL", "3,19"},       {"ESP", "SKK", "223,53"},     {"ESP", "EEK", "116,10"},
        {"ESP", "LVL", "5,21"},       {"ESP", "LTL", "25,62"},      {"ESP", "HRK", "55,91"},
        {"ESP", "BGN", "14,51"},      {"FRF", "EUR", "188,21"},     {"FRF", "DEM", "368,10"},
        {"FRF", "BEF", "7.592"},      {"FRF", "ESP", "31.315"},     {"FRF", "FRF", "1.234,57"},
        {"FRF", "IEP", "148,23"},     {"FRF", "ITL", "364.423"},    {"FRF", "LUF", "7.592"},
        {"FRF", "NLG", "414,76"},     {"FRF", "ATS", "2.589,81"},   {"FRF", "PTE", "37.732"},
        {"FRF", "FIM", "1.119,04"},   {"FRF", "GRD", "64.132"},     {"FRF", "SIT", "45.102,32"},
        {"FRF", "CYP", "110,15"},     {"FRF", "MTL", "80,80"},      {"FRF", "SKK", "5.669,97"},
        {"FRF", "EEK", "2.944,83"},   {"FRF", "LVL", "132,27"},     {"FRF", "LTL", "649,85"},
        {"FRF", "HRK", "1.418,06"},   {"FRF", "BGN", "368,10"},     {"IEP", "EUR", "1.567,58"},
        {"IEP", "DEM", "3.065,92"},   {"IEP", "BEF", "63.236"},     {"IEP", "ESP", "260.823"},
        {"IEP", "FRF", "10.282,64"},  {"IEP", "IEP", "1.234,57"},   {"IEP", "ITL", "3.035.254"},
        {"IEP", "LUF", "63.236"},     {"IEP", "NLG", "3.454,49"},   {"IEP", "ATS", "21.570,34"},
        {"IEP", "PTE", "314.271"},    {"IEP", "FIM", "9.320,39"},   {"IEP", "GRD", "534.152"},
        {"IEP", "SIT", "375.654,33"}, {"IEP", "CYP", "917,46"},     {"IEP", "MTL", "672,96"},
        {"IEP", "SKK", "47.224,85"},  {"IEP", "EEK", "24.527,26"},  {"IEP", "LVL", "1.101,70"},
        {"IEP", "LTL", "5.412,53"},   {"IEP", "HRK", "11.810,91"},  {"IEP", "BGN", "3.065,92"},
        {"ITL", "EUR", "0,64"},       {"ITL", "DEM", "1,25"},       {"ITL", "BEF", "26"},
        {"ITL", "ESP", "106"},        {"ITL", "FRF", "4,18"},       {"ITL", "IEP", "0,50"},
        {"ITL", "ITL", "1.235"},      {"ITL", "LUF", "26"},         {"ITL", "NLG", "1,41"},
        {"ITL", "ATS", "8,77"},       {"ITL", "PTE", "128"},        {"ITL", "FIM", "3,79"},
        {"ITL", "GRD", "217"},        {"ITL", "SIT", "152,79"},     {"ITL", "CYP", "0,37"},
        {"ITL", "MTL", "0,27"},       {"ITL", "SKK", "19,21"},      {"ITL", "EEK", "9,98"},
        {"ITL", "LVL", "0,45"},       {"ITL", "LTL", "2,20"},       {"ITL", "HRK", "4,80"},
        {"ITL", "BGN", "1,25"},       {"LUF", "EUR", "30,60"},      {"LUF", "DEM", "59,86"},
        {"LUF", "BEF", "1.235"},      {"LUF", "ESP", "5.092"},      {"LUF", "FRF", "200,75"},
        {"LUF", "IEP", "24,10"},      {"LUF", "ITL", "59.258"},     {"LUF", "LUF", "1.235"},
        {"LUF", "NLG", "67,44"},      {"LUF", "ATS", "421,12"},     {"LUF", "PTE", "6.136"},
        {"LUF", "FIM", "181,96"},     {"LUF", "GRD", "10.428"},     {"LUF", "SIT", "7.333,98"},
        {"LUF", "CYP", "17,91"},      {"LUF", "MTL", "13,14"},      {"LUF", "SKK", "921,98"},
        {"LUF", "EEK", "478,85"},     {"LUF", "LVL", "21,51"},      {"LUF", "LTL", "105,67"},
        {"LUF", "HRK", "230,59"},     {"LUF", "BGN", "59,86"},      {"NLG", "EUR", "560,22"},
        {"NLG", "DEM", "1.095,70"},   {"NLG", "BEF", "22.599"},     {"NLG", "ESP", "93.213"},
        {"NLG", "FRF", "3.674,82"},   {"NLG", "IEP", "441,21"},     {"NLG", "ITL", "1.084.742"},
        {"NLG", "LUF", "22.599"},     {"NLG", "NLG", "1.234,57"},   {"NLG", "ATS", "7.708,83"},
        {"NLG", "PTE", "112.315"},    {"NLG", "FIM", "3.330,93"},   {"NLG", "GRD", "190.896"},
        {"NLG", "SIT", "134.251,71"}, {"NLG", "CYP", "327,88"},     {"NLG", "MTL", "240,50"},
        {"NLG", "SKK", "16.877,26"},  {"NLG", "EEK", "8.765,58"},   {"NLG", "LVL", "393,73"},
        {"NLG", "LTL", "1.934,34"},   {"NLG", "HRK", "4.221,00"},   {"NLG", "BGN", "1.095,70"},
        {"ATS", "EUR", "89,72"},      {"ATS", "DEM", "175,48"},     {"ATS", "BEF", "3.619"},
        {"ATS", "ESP", "14.928"},     {"ATS", "FRF", "588,52"},     {"ATS", "IEP", "70,66"},
        {"ATS", "ITL", "173.721"},    {"ATS", "LUF", "3.619"},      {"ATS", "NLG", "197,72"},
        {"ATS", "ATS", "1.234,57"},   {"ATS", "PTE", "17.987"},     {"ATS", "FIM", "533,45"},
        {"ATS", "GRD", "30.572"},     {"ATS", "SIT", "21.500,39"},  {"ATS", "CYP", "52,51"},
        {"ATS", "MTL", "38,52"},      {"ATS", "SKK", "2.702,89"},   {"ATS", "EEK", "1.403,81"},
        {"ATS", "LVL", "63,06"},      {"ATS", "LTL", "309,78"},     {"ATS", "HRK", "675,99"},
        {"ATS", "BGN", "175,48"},     {"PTE", "EUR", "6,16"},       {"PTE", "DEM", "12,04"},
        {"PTE", "BEF", "248"},        {"PTE", "ESP", "1.025"},      {"PTE", "FRF", "40,39"},
        {"PTE", "IEP", "4,85"},       {"PTE", "ITL", "11.924"},     {"PTE", "LUF", "248"},
        {"PTE", "NLG", "13,57"},      {"PTE", "ATS", "84,74"},      {"PTE", "PTE", "1.235"},
        {"PTE", "FIM", "36,61"},      {"PTE", "GRD", "2.098"},      {"PTE", "SIT", "1.475,70"},
        {"PTE", "CYP", "3,60"},       {"PTE", "MTL", "2,64"},       {"PTE", "SKK", "185,52"},
        {"PTE", "EEK", "96,35"},      {"PTE", "LVL", "4,33"},       {"PTE", "LTL", "21,26"},
        {"PTE", "HRK", "46,40"},      {"PTE", "BGN", "12,04"},      {"FIM", "EUR", "207,64"},
        {"FIM", "DEM", "406,11"},     {"FIM", "BEF", "8.376"},      {"FIM", "ESP", "34.548"},
        {"FIM", "FRF", "1.362,03"},   {"FIM", "IEP", "163,53"},     {"FIM", "ITL", "402.046"},
        {"FIM", "LUF", "8.376"},      {"FIM", "NLG", "457,58"},     {"FIM", "ATS", "2.857,18"},
        {"FIM", "PTE", "41.628"},     {"FIM", "FIM", "1.234,57"},   {"FIM", "GRD", "70.753"},
        {"FIM", "SIT", "49.758,71"},  {"FIM", "CYP", "121,53"},     {"FIM", "MTL", "89,14"},
        {"FIM", "SKK", "6.255,34"},   {"FIM", "EEK", "3.248,85"},   {"FIM", "LVL", "145,93"},
        {"FIM", "LTL", "716,94"},     {"FIM", "HRK", "1.564,46"},   {"FIM", "BGN", "406,11"},
        {"GRD", "EUR", "3,62"},       {"GRD", "DEM", "7,09"},       {"GRD", "BEF", "146"},
        {"GRD", "ESP", "603"},        {"GRD", "FRF", "23,77"},      {"GRD", "IEP", "2,85"},
        {"GRD", "ITL", "7.015"},      {"GRD", "LUF", "146"},        {"GRD", "NLG", "7,98"},
        {"GRD", "ATS", "49,85"},      {"GRD", "PTE", "726"},        {"GRD", "FIM", "21,54"},
        {"GRD", "GRD", "1.235"},      {"GRD", "SIT", "868,24"},     {"GRD", "CYP", "2,12"},
        {"GRD", "MTL", "1,56"},       {"GRD", "SKK", "109,15"},     {"GRD", "EEK", "56,69"},
        {"GRD", "LVL", "2,55"},       {"GRD", "LTL", "12,51"},      {"GRD", "HRK", "27,30"},
        {"GRD", "BGN", "7,09"},       {"SIT", "EUR", "5,15"},       {"SIT", "DEM", "10,08"},
        {"SIT", "BEF", "208"},        {"SIT", "ESP", "857"},        {"SIT", "FRF", "33,79"},
        {"SIT", "IEP", "4,06"},       {"SIT", "ITL", "9.975"},      {"SIT", "LUF", "208"},
        {"SIT", "NLG", "11,35"},      {"SIT", "ATS", "70,89"},      {"SIT", "PTE", "1.033"},
        {"SIT", "FIM", "30,63"},      {"SIT", "GRD", "1.755"},      {"SIT", "SIT", "1.234,57"},
        {"SIT", "CYP", "3,02"},       {"SIT", "MTL", "2,21"},       {"SIT", "SKK", "155,20"},
        {"SIT", "EEK", "80,61"},      {"SIT", "LVL", "3,62"},       {"SIT", "LTL", "17,79"},
        {"SIT", "HRK", "38,82"},      {"SIT", "BGN", "10,08"},      {"CYP", "EUR", "2.109,38"},
        {"CYP", "DEM", "4.125,60"},   {"CYP", "BEF", "85.092"},     {"CYP", "ESP", "350.972"},
        {"CYP", "FRF", "13.836,65"},  {"CYP", "IEP", "1.661,28"},   {"CYP", "ITL", "4.084.338"},
        {"CYP", "LUF", "85.092"},     {"CYP", "NLG", "4.648,47"},   {"CYP", "ATS", "29.025,76"},
        {"CYP", "PTE", "422.894"},    {"CYP", "FIM", "12.541,83"},  {"CYP", "GRD", "718.773"},
        {"CYP", "SIT", "505.492,86"}, {"CYP", "CYP", "1.234,57"},   {"CYP", "MTL", "905,56"},
        {"CYP", "SKK", "63.547,31"},  {"CYP", "EEK", "33.004,69"},  {"CYP", "LVL", "1.482,48"},
        {"CYP", "LTL", "7.283,28"},   {"CYP", "HRK", "15.893,16"},  {"CYP", "BGN", "4.125,60"},
        {"MTL", "EUR", "2.875,77"},   {"MTL", "DEM", "5.624,52"},   {"MTL", "BEF", "116.008"},
        {"MTL", "ESP", "478.488"},    {"MTL", "FRF", "18.863,81"},  {"MTL", "IEP", "2.264,85"},
        {"MTL", "ITL", "5.568.266"},  {"MTL", "LUF", "116.008"},    {"MTL", "NLG", "6.337,36"},
        {"MTL", "ATS", "39.571,45"},  {"MTL", "PTE", "576.540"},    {"MTL", "FIM", "17.098,55"},
        {"MTL", "GRD", "979.918"},    {"MTL", "SIT", "689.149,38"}, {"MTL", "CYP", "1.683,11"},
        {"MTL", "MTL", "1.234,57"},   {"MTL", "SKK", "86.635,43"},  {"MTL", "EEK", "44.996,01"},
        {"MTL", "LVL", "2.021,10"},   {"MTL", "LTL", "9.929,46"},   {"MTL", "HRK", "21.667,48"},
        {"MTL", "BGN", "5.624,52"},   {"SKK", "EUR", "40,98"},      {"SKK", "DEM", "80,15"},
        {"SKK", "BEF", "1.653"},      {"SKK", "ESP", "6.819"},      {"SKK", "FRF", "268,81"},
        {"SKK", "IEP", "32,27"},      {"SKK", "ITL", "79.349"},     {"SKK", "LUF", "1.653"},
        {"SKK", "NLG", "90,31"},      {"SKK", "ATS", "563,90"},     {"SKK", "PTE", "8.216"},
        {"SKK", "FIM", "243,66"},     {"SKK", "GRD", "13.964"},     {"SKK", "SIT", "9.820,48"},
        {"SKK", "CYP", "23,98"},      {"SKK", "MTL", "17,59"},      {"SKK", "SKK", "1.234,57"},
        {"SKK", "EEK", "641,20"},     {"SKK", "LVL", "28,80"},      {"SKK", "LTL", "141,50"},
        {"SKK", "HRK", "308,76"},     {"SKK", "BGN", "80,15"},      {"EEK", "EUR", "78,90"},
        {"EEK", "DEM", "154,32"},     {"EEK", "BEF", "3.183"},      {"EEK", "ESP", "13.128"},
        {"EEK", "FRF", "517,57"},     {"EEK", "IEP", "62,14"},      {"EEK", "ITL", "152.778"},
        {"EEK", "LUF", "3.183"},      {"EEK", "NLG", "173,88"},     {"EEK", "ATS", "1.085,73"},
        {"EEK", "PTE", "15.819"},     {"EEK", "FIM", "469,14"},     {"EEK", "GRD", "26.886"},
        {"EEK", "SIT", "18.908,38"},  {"EEK", "CYP", "46,18"},      {"EEK", "MTL", "33,87"},
        {"EEK", "SKK", "2.377,04"},   {"EEK", "EEK", "1.234,57"},   {"EEK", "LVL", "55,45"},
        {"EEK", "LTL", "272,44"},     {"EEK", "HRK", "594,50"},     {"EEK", "BGN", "154,32"},
        {"LVL", "EUR", "1.756,63"},   {"LVL", "DEM", "3.435,67"},   {"LVL", "BEF", "70.862"},
        {"LVL", "ESP", "292.279"},    {"LVL", "FRF", "11.522,75"},  {"LVL", "IEP", "1.383,46"},
        {"LVL", "ITL", "3.401.313"},  {"LVL", "LUF", "70.862"},     {"LVL", "NLG", "3.871,11"},
        {"LVL", "ATS", "24.171,78"},  {"LVL", "PTE", "352.173"},    {"LVL", "FIM", "10.444,46"},
        {"LVL", "GRD", "598.572"},    {"LVL", "SIT", "420.959,23"}, {"LVL", "CYP", "1.028,11"},
        {"LVL", "MTL", "754,12"},     {"LVL", "SKK", "52.920,29"},  {"LVL", "EEK", "27.485,31"},
        {"LVL", "LVL", "1.234,57"},   {"LVL", "LTL", "6.065,30"},   {"LVL", "HRK", "13.235,34"},
        {"LVL", "BGN", "3.435,67"},   {"LTL", "EUR", "357,56"},     {"LTL", "DEM", "699,32"},
        {"LTL", "BEF", "14.424"},     {"LTL", "ESP", "59.492"},     {"LTL", "FRF", "2.345,41"},
        {"LTL", "IEP", "281,60"},     {"LTL", "ITL", "692.324"},    {"LTL", "LUF", "14.424"},
        {"LTL", "NLG", "787,95"},     {"LTL", "ATS", "4.920,07"},   {"LTL", "PTE", "71.683"},
        {"LTL", "FIM", "2.125,93"},   {"LTL", "GRD", "121.837"},    {"LTL", "SIT", "85.684,61"},
        {"LTL", "CYP", "209,27"},     {"LTL", "MTL", "153,50"},     {"LTL", "SKK", "10.771,72"},
        {"LTL", "EEK", "5.594,53"},   {"LTL", "LVL", "251,29"},     {"LTL", "LTL", "1.234,57"},
        {"LTL", "HRK", "2.694,00"},   {"LTL", "BGN", "699,32"},     {"HRK", "EUR", "163,86"},
        {"HRK", "DEM", "320,47"},     {"HRK", "BEF", "6.610"},      {"HRK", "ESP", "27.263"},
        {"HRK", "FRF", "1.074,82"},   {"HRK", "IEP", "129,05"},     {"HRK", "ITL", "317.268"},
        {"HRK", "LUF", "6.610"},      {"HRK", "NLG", "361,09"},     {"HRK", "ATS", "2.254,70"},
        {"HRK", "PTE", "32.850"},     {"HRK", "FIM", "974,24"},     {"HRK", "GRD", "55.834"},
        {"HRK", "SIT", "39.266,29"},  {"HRK", "CYP", "95,90"},      {"HRK", "MTL", "70,34"},
        {"HRK", "SKK", "4.936,30"},   {"HRK", "EEK", "2.563,78"},   {"HRK", "LVL", "115,16"},
        {"HRK", "LTL", "565,76"},     {"HRK", "HRK", "1.234,57"},   {"HRK", "BGN", "320,47"},
        {"BGN", "EUR", "631,22"},     {"BGN", "DEM", "1.234,57"},   {"BGN", "BEF", "25.464"},
        {"BGN", "ESP", "105.027"},    {"BGN", "FRF", "4.140,56"},   {"BGN", "IEP", "497,13"},
        {"BGN", "ITL", "1.222.221"},  {"BGN", "LUF", "25.464"},     {"BGN", "NLG", "1.391,04"},
        {"BGN", "ATS", "8.685,84"},   {"BGN", "PTE", "126.549"},    {"BGN", "FIM", "3.753,09"},
        {"BGN", "GRD", "215.090"},    {"BGN", "SIT", "151.266,64"}, {"BGN", "CYP", "369,44"},
        {"BGN", "MTL", "270,98"},     {"BGN", "SKK", "19.016,27"},  {"BGN", "EEK", "9.876,52"},
        {"BGN", "LVL", "443,63"},     {"BGN", "LTL", "2.179,49"},   {"BGN", "HRK", "4.755,96"},
        {"BGN", "BGN", "1.234,57"},
    };
    // The rows must number the square of the table's size. A currency added to the engine stops
    // the test here until the rows for its pairs, in both directions, have been produced with the
    // tool.
    ASSERT_EQ(std::size(rows), Currencies().size() * Currencies().size());
    for (const Row &row : rows)
        EXPECT_EQ(Converted("1.234,5678", row.From, row.To, LegalGerman()), row.Expected)
            << row.From << " > " << row.To;
}

// Ties are where the rounding rules part. Half to even would turn 1,005 into 1,00, and rounding
// upward would turn -1,005 into -1,00; the expected 1,01 and -1,01 fit neither. Binary floating
// point cannot hold these amounts exactly, so the rows also need exact arithmetic.
TEST(Legal, ExactHalvesGoAwayFromZero)
{
    // Per currency: an amount that is exactly 1,005 EUR, its negative, one step of its last
    // digit below; the shortest euro amount landing on a half of the sub-unit, its negative.
    // tests/tools/legal.py --halves
    struct Row {
        const char *Amount, *From, *To, *Expected;
    };
    // For the mark, 1,005 x 1,95583 = 1,96560915, so dividing by the rate leaves exactly half a
    // cent, while 1,96560914 lies just below and gives 1,00. The other way, 500 x 1,95583 =
    // 977,915 becomes 977,92. For currencies without decimals the half is one of a whole unit: 2
    // euro are 681,5 drachmas, written 682. For PTE the step below 201,48441 is written
    // "201,4844", its last zero left off.
    const Row rows[] = {
        {"1,96560915", "DEM", "EUR", "1,01"},
        {"-1,96560915", "DEM", "EUR", "-1,01"},
        {"1,96560914", "DEM", "EUR", "1,00"},
        {"500", "EUR", "DEM", "977,92"},
        {"-500", "EUR", "DEM", "-977,92"},
        {"40,5415995", "BEF", "EUR", "1,01"},
        {"-40,5415995", "BEF", "EUR", "-1,01"},
        {"40,5415994", "BEF", "EUR", "1,00"},
        {"5000", "EUR", "BEF", "201.700"},
        {"-5000", "EUR", "BEF", "-201.700"},
        {"167,21793", "ESP", "EUR", "1,01"},
        {"-167,21793", "ESP", "EUR", "-1,01"},
        {"167,21792", "ESP", "EUR", "1,00"},
        {"250", "EUR", "ESP", "41.597"},
        {"-250", "EUR", "ESP", "-41.597"},
        {"6,59236785", "FRF", "EUR", "1,01"},
        {"-6,59236785", "FRF", "EUR", "-1,01"},
        {"6,59236784", "FRF", "EUR", "1,00"},
        {"500", "EUR", "FRF", "3.279,79"},
        {"-500", "EUR", "FRF", "-3.279,79"},
        {"0,79150182", "IEP", "EUR", "1,01"},
        {"-0,79150182", "IEP", "EUR", "-1,01"},
        {"0,79150181", "IEP", "EUR", "1,00"},
        {"1250", "EUR", "IEP", "984,46"},
        {"-1250", "EUR", "IEP", "-984,46"},
        {"1945,95135", "ITL", "EUR", "1,01"},
        {"-1945,95135", "ITL", "EUR", "-1,01"},
        {"1945,95134", "ITL", "EUR", "1,00"},
        {"50", "EUR", "ITL", "96.814"},
        {"-50", "EUR", "ITL", "-96.814"},
        {"40,5415995", "LUF", "EUR", "1,01"},
        {"-40,5415995", "LUF", "EUR", "-1,01"},
        {"40,5415994", "LUF", "EUR", "1,00"},
        {"5000", "EUR", "LUF", "201.700"},
        {"-5000", "EUR", "LUF", "-201.700"},
        {"2,21472855", "NLG", "EUR", "1,01"},
        {"-2,21472855", "NLG", "EUR", "-1,01"},
        {"2,21472854", "NLG", "EUR", "1,00"},
        {"500", "EUR", "NLG", "1.101,86"},
        {"-500", "EUR", "NLG", "-1.101,86"},
        {"13,8291015", "ATS", "EUR", "1,01"},
        {"-13,8291015", "ATS", "EUR", "-1,01"},
        {"13,8291014", "ATS", "EUR", "1,00"},
        {"50", "EUR", "ATS", "688,02"},
        {"-50", "EUR", "ATS", "-688,02"},
        {"201,48441", "PTE", "EUR", "1,01"},
        {"-201,48441", "PTE", "EUR", "-1,01"},
        {"201,4844", "PTE", "EUR", "1,00"},
        {"250", "EUR", "PTE", "50.121"},
        {"-250", "EUR", "PTE", "-50.121"},
        {"5,97545865", "FIM", "EUR", "1,01"},
        {"-5,97545865", "FIM", "EUR", "-1,01"},
        {"5,97545864", "FIM", "EUR", "1,00"},
        {"500", "EUR", "FIM", "2.972,87"},
        {"-500", "EUR", "FIM", "-2.972,87"},
        {"342,45375", "GRD", "EUR", "1,01"},
        {"-342,45375", "GRD", "EUR", "-1,01"},
        {"342,45374", "GRD", "EUR", "1,00"},
        {"2", "EUR", "GRD", "682"},
        {"-2", "EUR", "GRD", "-682"},
        {"240,8382", "SIT", "EUR", "1,01"},
        {"-240,8382", "SIT", "EUR", "-1,01"},
        {"240,8381", "SIT", "EUR", "1,00"},
        {"0,125", "EUR", "SIT", "29,96"},
        {"-0,125", "EUR", "SIT", "-29,96"},
        {"0,58820037", "CYP", "EUR", "1,01"},
        {"-0,58820037", "CYP", "EUR", "-1,01"},
        {"0,58820036", "CYP", "EUR", "1,00"},
        {"2500", "EUR", "CYP", "1.463,19"},
        {"-2500", "EUR", "CYP", "-1.463,19"},
        {"0,4314465", "MTL", "EUR", "1,01"},
        {"-0,4314465", "MTL", "EUR", "-1,01"},
        {"0,4314464", "MTL", "EUR", "1,00"},
        {"50", "EUR", "MTL", "21,47"},
        {"-50", "EUR", "MTL", "-21,47"},
        {"30,27663", "SKK", "EUR", "1,01"},
        {"-30,27663", "SKK", "EUR", "-1,01"},
        {"30,27662", "SKK", "EUR", "1,00"},
        {"2,5", "EUR", "SKK", "75,32"},
        {"-2,5", "EUR", "SKK", "-75,32"},
        {"15,724833", "EEK", "EUR", "1,01"},
        {"-15,724833", "EEK", "EUR", "-1,01"},
        {"15,724832", "EEK", "EUR", "1,00"},
        {"25", "EUR", "EEK", "391,17"},
        {"-25", "EUR", "EEK", "-391,17"},
        {"0,70631802", "LVL", "EUR", "1,01"},
        {"-0,70631802", "LVL", "EUR", "-1,01"},
        {"0,70631801", "LVL", "EUR", "1,00"},
        {"1250", "EUR", "LVL", "878,51"},
        {"-1250", "EUR", "LVL", "-878,51"},
        {"3,470064", "LTL", "EUR", "1,01"},
        {"-3,470064", "LTL", "EUR", "-1,01"},
        {"3,470063", "LTL", "EUR", "1,00"},
        {"1,5625", "EUR", "LTL", "5,40"},
        {"-1,5625", "EUR", "LTL", "-5,40"},
        {"7,5721725", "HRK", "EUR", "1,01"},
        {"-7,5721725", "HRK", "EUR", "-1,01"},
        {"7,5721724", "HRK", "EUR", "1,00"},
        {"10", "EUR", "HRK", "75,35"},
        {"-10", "EUR", "HRK", "-75,35"},
        {"1,96560915", "BGN", "EUR", "1,01"},
        {"-1,96560915", "BGN", "EUR", "-1,01"},
        {"1,96560914", "BGN", "EUR", "1,00"},
        {"500", "EUR", "BGN", "977,92"},
        {"-500", "EUR", "BGN", "-977,92"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Converted(row.Amount, row.From, row.To, LegalGerman()), row.Expected)
            << row.Amount << " " << row.From << " > " << row.To;
}

TEST(Legal, TriangulationPrecisions)
{
    // For each N, an amount whose euro amount rounds up at N decimals across a rounding
    // boundary of the target but not at N + 1; 0 is the exact euro amount.
    // tests/tools/legal.py --triangulation
    struct Row {
        const char *Amount, *From, *To;
        // The number of decimals to which the euro amount is rounded before it is multiplied by
        // the target's rate, with 0 for no rounding.
        int EuroDecimals;
        const char *Expected;
    };
    // The first amount is 1,5266 euro exactly, since 1,5266 x 1,95583 = 2,985770078. At three
    // decimals it becomes 1,527, and 1,527 x 6,55957 = 10,01646 gives 10,02. At four decimals
    // nothing is lost, and 10,01384 gives 10,01, as does the exact amount. Each amount has rows
    // for N, N + 1 and 0; for N = 10 the middle one is missing because 11 decimals are not
    // accepted.
    const Row rows[] = {
        {"2,985770078", "DEM", "FRF", 3, "10,02"},
        {"2,985770078", "DEM", "FRF", 4, "10,01"},
        {"2,985770078", "DEM", "FRF", 0, "10,01"},
        {"2,9860830108", "DEM", "FRF", 4, "10,02"},
        {"2,9860830108", "DEM", "FRF", 5, "10,01"},
        {"2,9860830108", "DEM", "FRF", 0, "10,01"},
        {"2,98611430408", "DEM", "FRF", 5, "10,02"},
        {"2,98611430408", "DEM", "FRF", 6, "10,01"},
        {"2,98611430408", "DEM", "FRF", 0, "10,01"},
        {"2,986115477578", "DEM", "FRF", 6, "10,02"},
        {"2,986115477578", "DEM", "FRF", 7, "10,01"},
        {"2,986115477578", "DEM", "FRF", 0, "10,01"},
        {"2,9890976489288", "DEM", "FRF", 7, "10,03"},
        {"2,9890976489288", "DEM", "FRF", 8, "10,02"},
        {"2,9890976489288", "DEM", "FRF", 0, "10,02"},
        {"2,98313443278528", "DEM", "FRF", 8, "10,01"},
        {"2,98313443278528", "DEM", "FRF", 9, "10,00"},
        {"2,98313443278528", "DEM", "FRF", 0, "10,00"},
        {"2,986116079191308", "DEM", "FRF", 9, "10,02"},
        {"2,986116079191308", "DEM", "FRF", 10, "10,01"},
        {"2,986116079191308", "DEM", "FRF", 0, "10,01"},
        {"2,9831344356407918", "DEM", "FRF", 10, "10,01"},
        {"2,9831344356407918", "DEM", "FRF", 0, "10,00"},
        {"9924,545512", "ITL", "DEM", 3, "10,03"},
        {"9924,545512", "ITL", "DEM", 4, "10,02"},
        {"9924,545512", "ITL", "DEM", 0, "10,02"},
        {"9904,9117342", "ITL", "DEM", 4, "10,01"},
        {"9904,9117342", "ITL", "DEM", 5, "10,00"},
        {"9904,9117342", "ITL", "DEM", 0, "10,00"},
        {"9914,83705422", "ITL", "DEM", 5, "10,02"},
        {"9914,83705422", "ITL", "DEM", 6, "10,01"},
        {"9914,83705422", "ITL", "DEM", 0, "10,01"},
        {"9944,540597782", "ITL", "DEM", 6, "10,05"},
        {"9944,540597782", "ITL", "DEM", 7, "10,04"},
        {"9944,540597782", "ITL", "DEM", 0, "10,04"},
        {"9904,9412816802", "ITL", "DEM", 7, "10,01"},
        {"9904,9412816802", "ITL", "DEM", 8, "10,00"},
        {"9904,9412816802", "ITL", "DEM", 0, "10,00"},
        {"9924,74128051462", "ITL", "DEM", 8, "10,03"},
        {"9924,74128051462", "ITL", "DEM", 9, "10,02"},
        {"9924,74128051462", "ITL", "DEM", 0, "10,02"},
        {"9924,741285548922", "ITL", "DEM", 9, "10,03"},
        {"9924,741285548922", "ITL", "DEM", 10, "10,02"},
        {"9924,741285548922", "ITL", "DEM", 0, "10,02"},
        {"9904,9413036762272", "ITL", "DEM", 10, "10,01"},
        {"9904,9413036762272", "ITL", "DEM", 0, "10,00"},
        {"2,596559908", "BGN", "HRK", 3, "10,01"},
        {"2,596559908", "BGN", "HRK", 4, "10,00"},
        {"2,596559908", "BGN", "HRK", 0, "10,00"},
        {"2,5970684238", "BGN", "HRK", 4, "10,01"},
        {"2,5970684238", "BGN", "HRK", 5, "10,00"},
        {"2,5970684238", "BGN", "HRK", 0, "10,00"},
        {"2,59972052928", "BGN", "HRK", 5, "10,02"},
        {"2,59972052928", "BGN", "HRK", 6, "10,01"},
        {"2,59972052928", "BGN", "HRK", 0, "10,01"},
        {"2,597130228028", "BGN", "HRK", 6, "10,01"},
        {"2,597130228028", "BGN", "HRK", 7, "10,00"},
        {"2,597130228028", "BGN", "HRK", 0, "10,00"},
        {"2,5971303453778", "BGN", "HRK", 7, "10,01"},
        {"2,5971303453778", "BGN", "HRK", 8, "10,00"},
        {"2,5971303453778", "BGN", "HRK", 0, "10,00"},
        {"2,59713041578768", "BGN", "HRK", 8, "10,01"},
        {"2,59713041578768", "BGN", "HRK", 9, "10,00"},
        {"2,59713041578768", "BGN", "HRK", 0, "10,00"},
        {"2,610109582569038", "BGN", "HRK", 9, "10,06"},
        {"2,610109582569038", "BGN", "HRK", 10, "10,05"},
        {"2,610109582569038", "BGN", "HRK", 0, "10,05"},
        {"2,5971304200122728", "BGN", "HRK", 10, "10,01"},
        {"2,5971304200122728", "BGN", "HRK", 0, "10,00"},
        {"3,388673862", "FRF", "ITL", 3, "1.001"},
        {"3,388673862", "FRF", "ITL", 4, "1.000"},
        {"3,388673862", "FRF", "ITL", 0, "1.000"},
        {"3,3995627482", "FRF", "ITL", 4, "1.004"},
        {"3,3995627482", "FRF", "ITL", 5, "1.003"},
        {"3,3995627482", "FRF", "ITL", 0, "1.003"},
        {"3,39619112922", "FRF", "ITL", 5, "1.003"},
        {"3,39619112922", "FRF", "ITL", 6, "1.002"},
        {"3,39619112922", "FRF", "ITL", 0, "1.002"},
        {"3,402977660342", "FRF", "ITL", 6, "1.005"},
        {"3,402977660342", "FRF", "ITL", 7, "1.004"},
        {"3,402977660342", "FRF", "ITL", 0, "1.004"},
        {"3,3928166240292", "FRF", "ITL", 7, "1.002"},
        {"3,3928166240292", "FRF", "ITL", 8, "1.001"},
        {"3,3928166240292", "FRF", "ITL", 0, "1.001"},
        {"3,38942903905582", "FRF", "ITL", 8, "1.001"},
        {"3,38942903905582", "FRF", "ITL", 9, "1.000"},
        {"3,38942903905582", "FRF", "ITL", 0, "1.000"},
        {"3,409755458052502", "FRF", "ITL", 9, "1.007"},
        {"3,409755458052502", "FRF", "ITL", 10, "1.006"},
        {"3,409755458052502", "FRF", "ITL", 0, "1.006"},
        {"3,5351016616967112", "FRF", "ITL", 10, "1.044"},
        {"3,5351016616967112", "FRF", "ITL", 0, "1.043"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Converted(row.Amount, row.From, row.To, LegalGerman(row.EuroDecimals)),
                  row.Expected)
            << row.Amount << " " << row.From << " > " << row.To << " N=" << row.EuroDecimals;
    // Into and out of the euro, the euro decimals change nothing.
    EXPECT_EQ(Converted("2,985770078", "DEM", "EUR", LegalGerman(3)),
              Converted("2,985770078", "DEM", "EUR", LegalGerman()));
    // Here rounding would show. If the euro amount were rounded to three decimals first, 0,0005
    // would become 0,001, and 0,001 x 6,55957 = 0,00656 would give 0,01. Unrounded it is 0,00328
    // and gives 0,00. The precision applies to the intermediate euro amount between two national
    // currencies, not to a euro amount that was typed.
    EXPECT_EQ(Converted("0,0005", "EUR", "FRF", LegalGerman(3)), "0,00");
}

// Three groups of cases: rounding to whole units where a currency has no decimals, results that
// round to zero, and amounts far outside the range or precision of a double, which must still come
// out exact to the last digit.
TEST(Legal, SubUnitsAndExactFigures)
{
    // Worked out by hand, except the large rows (tests/tools/legal.py).
    struct Row {
        const char *Amount, *From, *To, *Expected;
    };
    // The sign is decided after rounding: -0,4 escudos and -0,004 euro become a zero without a
    // minus. A source equal to the target is rounded all the same, so 1.936,49 lire become 1.936.
    // The rows of twenty nines need the carry to run through every digit and add a new group. In
    // the DEM rows with 0,00977915 at the end, that fraction is 0,005 x 1,95583, so a half cent
    // decides the rounding of an amount with 41 digits before the comma.
    const Row rows[] = {
        {"1,5", "ITL", "ITL", "2"},
        {"2,5", "ITL", "ITL", "3"},
        {"-2,5", "ITL", "ITL", "-3"},
        {"1.936,49", "ITL", "ITL", "1.936"},
        {"0,4999", "ESP", "ESP", "0"},
        {"-0,4", "PTE", "PTE", "0"}, // no negative zero
        {"1234567,5", "GRD", "GRD", "1.234.568"},
        {"1,005", "EUR", "EUR", "1,01"}, // the window shows 1,00
        {"-1,005", "EUR", "EUR", "-1,01"},
        {"0,125", "EUR", "EUR", "0,13"},
        {"1,004999", "EUR", "EUR", "1,00"},
        {"-0,004", "EUR", "EUR", "0,00"},
        {"2,675", "DEM", "DEM", "2,68"},
        {"0,05", "BGN", "BGN", "0,05"},
        {"1", "EUR", "ITL", "1.936"},
        {"1", "EUR", "DEM", "1,96"},
        {"500", "EUR", "DEM", "977,92"}, // 977,915
        {"1.000", "EUR", "LUF", "40.340"},
        {"1", "ITL", "EUR", "0,00"},
        {"10", "ITL", "EUR", "0,01"},
        {"2.000", "DEM", "EUR", "1.022,58"},
        {"1E30", "EUR", "EUR", "1.000.000.000.000.000.000.000.000.000.000,00"},
        {"1E-400", "EUR", "EUR", "0,00"},
        {"123456789012345678901234567890,5", "ESP", "ESP",
         "123.456.789.012.345.678.901.234.567.891"},
        {"1E40", "DEM", "EUR", "5.112.918.811.962.184.852.466.727.680.831.156.082.072,57"},
        {"99999999999999999999,995", "EUR", "EUR", "100.000.000.000.000.000.000,00"},
        {"-99999999999999999999999999999999999999", "ITL", "EUR",
         "-51.645.689.908.948.648.690.523.532.358.607.012,45"},
        // Beyond 128 bits: exact halves on GMP's integers.
        {"1234567890123456789012345678901234567890,5", "ITL", "ITL",
         "1.234.567.890.123.456.789.012.345.678.901.234.567.891"},
        {"-1234567890123456789012345678901234567890,5", "ITL", "ITL",
         "-1.234.567.890.123.456.789.012.345.678.901.234.567.891"},
        {"19558300000000000000000000000000000000000,00977915", "DEM", "EUR",
         "10.000.000.000.000.000.000.000.000.000.000.000.000.000,01"},
        {"-19558300000000000000000000000000000000000,00977915", "DEM", "EUR",
         "-10.000.000.000.000.000.000.000.000.000.000.000.000.000,01"},
        {"19558300000000000000000000000000000000000,00977914", "DEM", "EUR",
         "10.000.000.000.000.000.000.000.000.000.000.000.000.000,00"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Converted(row.Amount, row.From, row.To, LegalGerman()), row.Expected)
            << row.Amount << " " << row.From << " > " << row.To;
    // Combines a wide amount with a rounded euro amount, so the intermediate rounding is also
    // exercised on numbers of this length.
    EXPECT_EQ(Converted("12345678901234567890123456789,99", "DEM", "FRF", LegalGerman(4)),
              "41.405.615.493.254.134.814.895.529.496,90");
}

// The range is enforced when the conversion is constructed, so a wrong precision is reported
// before any amount is read.
TEST(Legal, EuroDecimalsFrom3To10)
{
    // The values next to both limits and a negative one. Two decimals, the cent, are refused as
    // too coarse for the intermediate amount.
    for (const int n : {-1, 1, 2, 11})
        EXPECT_THROW(TLegalConversion(Currency("DEM"), Currency("FRF"), n), TEngineError) << n;
    // Zero lies outside the range from 3 to 10 but is accepted, because it selects the exact euro
    // amount. The two limits themselves are allowed.
    for (const int n : {0, 3, 10})
        EXPECT_NO_THROW(TLegalConversion(Currency("DEM"), Currency("FRF"), n)) << n;
}

// Reading, arithmetic and output are independent choices, and the rows run the same few amounts
// through combinations of them. The differences between rows with the same amount show which
// option causes what.
TEST(AmountConverter, Options)
{
    const TAmountOptions window = WindowOptions;
    TAmountOptions german;
    // Reading is left at its default here. The rows that use these options depend on that default
    // being the German one: "2.000" must mean two thousand, and "2.5" must be refused.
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
        // A reference, so the option objects above must outlive the rows; being locals of the same
        // test, declared earlier, they do.
        const TAmountOptions &Options;
        // Selects GeneralText(), the result before it is rounded to the sub-unit, instead of
        // Text(). It has no thousands separators: 2000 marks give "1022,58376239244" there and
        // "1.022,58" as ordinary text.
        bool General;
        const char *Expected;
    };
    // The arithmetic shows at 1,005. The nearest double lies slightly below it, so the window's
    // arithmetic gives 1,00, while the law's exact value is a true half and gives 1,01. The range
    // differs as well: 1E5000 is far above the largest double, about 1,8E308, and is refused with
    // the window's arithmetic in either reading, although its spelling is in order. PlainOutput
    // replaces the decimal comma by a point and leaves out the grouping, so 1000 euro are
    // "1955.83".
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

// The calls of this test build on each other: one converter goes through a success, a blank and a
// failure, and each check depends on what the calls before it left behind. Reordering them changes
// what is being tested.
TEST(AmountConverter, BlankAndFailureKeepWhatTheWindowKeeps)
{
    // The window keeps the amount in force on a blank field and the last result on a failure.
    TAmountConverter window(Currency("DEM"), Euro(), WindowOptions);
    EXPECT_TRUE(window.Convert(u"2"));
    // A blank text counts as success in the window's reading: the 2 from the call before stays in
    // force, and the result remains 1,02, which is 2 / 1,95583 = 1,0226 rounded.
    EXPECT_TRUE(window.Convert(u"  "));
    EXPECT_EQ(window.Text(), u"1,02");
    EXPECT_FALSE(window.Convert(u"x"));
    // The refused "x" must neither clear the text nor replace it with an error. The return value
    // tells the caller that the amount shown is not that of the last input.
    EXPECT_EQ(window.Text(), u"1,02");

    // The other readings refuse a blank text and also keep the last result.
    TAmountOptions options = LegalGerman();
    TAmountConverter legal(Currency("DEM"), Euro(), options);
    EXPECT_TRUE(legal.Convert(u"2.000"));
    // The same kind of input the window's options accept above. Here it is an error, and the
    // message quotes the blank exactly as typed.
    EXPECT_FALSE(legal.Convert(u" "));
    EXPECT_EQ(legal.Message(), u"' ' ist kein gültiger Betrag.");
    // The second failure in a row must replace the first one's message, so Message() describes the
    // latest refusal. The text is one character over the limit, and the message gives its length
    // instead of quoting it.
    EXPECT_FALSE(legal.Convert(std::u16string(32768, u'1')));
    EXPECT_EQ(legal.Message(), u"Der Betrag hat 32.768 Zeichen; erlaubt sind höchstens 32.767.");
    // After two failures the result is still that of the first call, 2000 / 1,95583 = 1022,58.
    // Message and text are kept separately: a failure changes the one and leaves the other alone.
    EXPECT_EQ(legal.Text(), u"1.022,58");
}
