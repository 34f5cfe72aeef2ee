// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Reading and writing number texts. Expected values are the documented conversions, or come from
// tests/tools/derive.py (exact rational arithmetic), never from this code's output.
#include "core/exceptions.h"
#include "core/floattext.h"
#include "core/formatsettings.h"
#include "tests/support.h"

#include <cmath>
#include <limits>
#include <QLocale>
#include <QTest>

using namespace Zelvar;

namespace
{

// Passed explicitly to the reading and formatting calls, so the results do not depend on the
// locale of the machine. The tests that need other separators build their own settings.
constexpr TFormatSettings German = GermanFormatSettings;

// A TExtended is Significand × 2^Exponent with the significand taken as a whole number, so the
// smallest subnormal is 1 × 2^-16445. The smallest normal number has the same exponent: 2^63 ×
// 2^-16445 = 2^-16382.
constexpr std::int32_t Subnormal = -16445; // the exponent of extended subnormals

} // namespace

namespace Zelvar
{
// QCOMPARE finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// TExtended; elsewhere a failed comparison would print no values. The significand is padded to 16
// hex digits so that two values can be compared digit by digit. The caller frees the returned
// array.
char *toString(const TExtended &value)
{
    return QTest::toString(QStringLiteral("%1%2 * 2^%3")
                               .arg(value.Negative ? "-" : "+")
                               .arg(value.Significand, 16, 16, QChar(u'0'))
                               .arg(value.Exponent));
}
} // namespace Zelvar
// Lets a TExtended be stored as a column of a test table and fetched again. The macro specialises
// a global template, so it stands outside the namespaces.
Q_DECLARE_METATYPE(Zelvar::TExtended)

class TestFloatText : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs the slots by name: it runs X_data first to fill the table, then X once per row.
    // Renaming one without the other leaves the test without its rows.
    void readsNumbers_data();
    void readsNumbers();
    void rejectsTexts_data();
    void rejectsTexts();
    void readsBeyondDoubleRangeAsOverflow_data();
    void readsBeyondDoubleRangeAsOverflow();
    void readsExtendedValues_data();
    void readsExtendedValues();
    void roundsThroughExtendedPrecision();
    void roundsExtendedToDouble_data();
    void roundsExtendedToDouble();
    void readsWithOtherSeparators();

    void formatsTwoDecimals_data();
    void formatsTwoDecimals();
    void formatsGeneral_data();
    void formatsGeneral();
    void formatsWithOtherSeparators();
    void ignoresCLibraryLocale();

    void trimsControlCharacters_data();
    void trimsControlCharacters();
    void separatorsFromSettings_data();
    void separatorsFromSettings();
    void separatorsFromLocale();
    void addsFinalDot_data();
    void addsFinalDot();
};

void TestFloatText::readsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("integer") << "1" << 1.0;
    QTest::newRow("rate text") << "1,95583" << 1.95583;
    // No digit is needed on either side of the separator. A lone sign and a lone exponent are
    // still refused, see rejectsTexts_data.
    QTest::newRow("lone separator is zero") << "," << 0.0;
    QTest::newRow("separator first") << ",5" << 0.5;
    QTest::newRow("separator last") << "5," << 5.0;
    QTest::newRow("blanks around") << " 1,5 " << 1.5;
    QTest::newRow("many blanks") << "   12   " << 12.0;
    QTest::newRow("plus sign") << "+2,25" << 2.25;
    QTest::newRow("minus sign") << "-2,345" << -2.345;
    QTest::newRow("exponent") << "1E5" << 1e5;
    QTest::newRow("small e, negative exponent") << "25e-3" << 0.025;
    QTest::newRow("exponent without digits") << "1E" << 1.0;
    QTest::newRow("exponent sign without digits") << "1E+" << 1.0;
    // The exponent alone is beyond the range of double, but three decimals take it down: 10^-3 ×
    // 10^311 = 10^308. Range has to be judged on the whole value, not on the exponent as written.
    QTest::newRow("exponent 499 with mantissa scale") << "0,001E311" << 1e308;
    // A zero stays zero whatever its exponent, while 1E4999 is refused as beyond the extended
    // range.
    QTest::newRow("zero with the largest exponent") << "0E4999" << 0.0;
    QTest::newRow("exponent with leading zeros") << "1E0005" << 1e5;
    QTest::newRow("too small becomes zero") << "1E-4999" << 0.0;
    // The same text gives a nonzero TExtended in readsExtendedValues. It becomes zero in the step
    // to double, and without an error: only the upper end of the range raises one.
    QTest::newRow("extended denormal becomes zero") << "1E-4940" << 0.0;
    QTest::newRow("double denormal") << "5E-324" << std::numeric_limits<double>::denorm_min();
    QTest::newRow("largest double")
        << "1,7976931348623157E308" << std::numeric_limits<double>::max();
    // Leading and trailing zeros must neither use up precision nor shift the decimal point.
    QTest::newRow("many digits") << "000000000000000000000000000123,4560000000000000000000"
                                 << 123.456;
}

// QCOMPARE on plain doubles tolerates a small relative difference, which would hide an error in
// the last bits. Both sides therefore go through Exactly.
void TestFloatText::readsNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = StrToFloat(text, German);
    QCOMPARE(Exactly(value), Exactly(expected));
}

void TestFloatText::rejectsTexts_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("lone plus") << "+";
    QTest::newRow("exponent only") << "E5";
    // With German settings the dot is the thousands separator, and reading accepts none. Grouped
    // output of FormatTwoDecimals such as "1.936,27" therefore cannot be read back as it is.
    QTest::newRow("dot under German separators") << "1.5";
    QTest::newRow("thousands separator") << "1.000,50";
    QTest::newRow("blank inside") << "1 000";
    QTest::newRow("blank after sign") << "- 1";
    QTest::newRow("two separators") << "1,5,";
    QTest::newRow("double sign") << "--1";
    QTest::newRow("trailing sign") << "1-";
    // Blanks around a number are skipped, tabs are not. TrimControls would remove them, but
    // StrToExtended does not do that by itself.
    QTest::newRow("leading tab") << "\t1";
    QTest::newRow("trailing tab") << "1\t";
    QTest::newRow("trailing letter") << "12a";
    QTest::newRow("letters") << "abc";
    QTest::newRow("two exponents") << "1E5E5";
    QTest::newRow("exponent digit left over") << "1E5000";
    QTest::newRow("negative exponent digit left over") << "1E-5000";
    // The largest extended value is about 1,19E4932. Beyond it the text counts as no number at
    // all, whereas a value that is too large just for double is an overflow.
    QTest::newRow("beyond extended range") << "1E4999";
    QTest::newRow("beyond extended range, negative") << "-2E4932";
    // QChar::isDigit would accept these characters, so a digit test built on it would let them
    // through.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("١٢");
    QTest::newRow("nbsp around") << QString::fromUtf8("\u00A012");
    // The C function strtod would take this and the hex text in the next row, so handing the text
    // to it unchecked would break both.
    QTest::newRow("C infinity") << "inf";
    QTest::newRow("C hex") << "0x10";
    // The refused text becomes part of the message. Placeholders in it must come out unchanged and
    // not be filled in or consumed.
    QTest::newRow("percent sign kept in message") << "%1 %s";
}

// Calls StrToExtended and not StrToFloat, so the out-of-range rows test the limit of the extended
// format. The message must quote the text as it was given, outer blanks included.
void TestFloatText::rejectsTexts()
{
    QFETCH(QString, text);
    QCOMPARE(Failure([&] { StrToExtended(text, German); }), NotANumber(text));
}

void TestFloatText::readsBeyondDoubleRangeAsOverflow_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("1E400") << "1E400";
    QTest::newRow("1E309") << "1E309";
    // Still below the largest extended value of about 1,19E4932, so the first conversion succeeds.
    QTest::newRow("largest exponent within extended range") << "1E4932";
    QTest::newRow("negative") << "-1E309";
    // The largest double is about 1,79769313486231571E308 and the midpoint to 2^1024 about
    // 1,79769313486231581E308. This text lies above the midpoint, so it rounds out of range.
    QTest::newRow("rounds up past the largest double") << "1,7976931348623159E308";
}

// The first check expects no exception, which Failure reports as an empty string. It shows that
// the text itself is readable and that the overflow comes from narrowing to double.
void TestFloatText::readsBeyondDoubleRangeAsOverflow()
{
    QFETCH(QString, text);
    QCOMPARE(Failure([&] { StrToExtended(text, German); }), QString());
    QCOMPARE(Failure([&] { StrToFloat(text, German); }),
             QStringLiteral("EOverflow: Gleitkommaüberlauf"));
}

// Values from tests/tools/derive.py --extended (exact rationals) unless worked out in the row.
void TestFloatText::readsExtendedValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TExtended>("expected");

    // 2^63 × 2^-63 = 1. Normal values keep the top bit of the significand set, which makes their
    // representation unique.
    QTest::newRow("one") << "1" << TExtended{false, -63, 0x8000000000000000};
    QTest::newRow("negative zero keeps its sign") << "-0,0" << TExtended{true, 0, 0};
    // 0,1 × 2^67 = 14757395258967641292,8, so the last hex digit goes up from c to d.
    QTest::newRow("0,1 rounds up") << "0,1" << TExtended{false, -67, 0xcccccccccccccccd};
    QTest::newRow("rate text") << "1,95583" << TExtended{false, -63, 0xfa58a32f44912989};
    QTest::newRow("negative rate text") << "-1,95583" << TExtended{true, -63, 0xfa58a32f44912989};
    // 2^64 + 1 lies midway between 2^64 and 2^64 + 2: to the even significand, down.
    QTest::newRow("tie to even, 20 digits")
        << "18446744073709551617" << TExtended{false, 1, 0x8000000000000000};
    // 19 digits and a power of ten: 2^65 + 18 lies midway between 2^65 + 16 and 2^65 + 20.
    QTest::newRow("tie to even down, 19 digits scaled")
        << "36893488147419103250" << TExtended{false, 2, 0x8000000000000004};
    // 2^65 + 38 lies midway between 2^65 + 36 (odd significand) and 2^65 + 40.
    QTest::newRow("tie to even up, 19 digits scaled")
        << "3689348814741910327E1" << TExtended{false, 2, 0x800000000000000a};
    QTest::newRow("largest extended")
        << "1,18973149535723176502E4932" << TExtended{false, 16320, 0xffffffffffffffff};
    // Same exponent as the subnormals below; the set top bit of the significand makes the
    // difference.
    QTest::newRow("smallest normal extended")
        << "3,3621031431120935063E-4932" << TExtended{false, Subnormal, 0x8000000000000000};
    // With the exponent at its lower limit the significand loses its leading bits: 0x663278e62 has
    // 35 bits in place of 64.
    QTest::newRow("extended subnormal") << "1E-4940" << TExtended{false, Subnormal, 0x663278e62};
    QTest::newRow("smallest extended subnormal")
        << "3,6452E-4951" << TExtended{false, Subnormal, 1};
    // The smallest subnormal is about 3,6452E-4951 and half of it about 1,8226E-4951. 1,9 lies
    // above and rounds up to 1; 1,8 in the next row lies below and gives zero.
    QTest::newRow("above half the smallest subnormal")
        << "1,9E-4951" << TExtended{false, Subnormal, 1};
    // A value rounded down to zero is stored with exponent 0, not with Subnormal, and so equals a
    // zero that was read as such. The sign is kept, as the next row shows.
    QTest::newRow("below half the smallest subnormal") << "1,8E-4951" << TExtended{false, 0, 0};
    QTest::newRow("below half, negative") << "-1,8E-4951" << TExtended{true, 0, 0};
}

void TestFloatText::readsExtendedValues()
{
    QFETCH(QString, text);
    QFETCH(TExtended, expected);
    QCOMPARE(StrToExtended(text, German), expected);
}

// 1 + 2^-53 + 2^-70 lies just above the midpoint between 1 and the next double: read directly
// it would round up, but rounded to 64 bits first it lands on the midpoint and ties to even.
void TestFloatText::roundsThroughExtendedPrecision()
{
    const QString text =
        QStringLiteral("1,0000000000000001110231494954629083427022351315827108919620513916015625");
    // At 1 a 64-bit significand has steps of 2^-63, so 2^-70 is less than half a step and is lost.
    // What remains is the tie 1 + 2^-53, which goes to the even 1.
    QCOMPARE(Exactly(StrToFloat(text, German)), Exactly(1.0));
    // 0x400 × 2^-63 = 2^-53. The inner parentheses keep the preprocessor from splitting the braced
    // list at its commas.
    QCOMPARE(StrToExtended(text, German), (TExtended{false, -63, 0x8000000000000400}));
}

// Rows worked out by hand: Significand × 2^Exponent against the double grid.
void TestFloatText::roundsExtendedToDouble_data()
{
    QTest::addColumn<TExtended>("value");
    // The NaN is a marker within the column and not a result to compare with.
    QTest::addColumn<double>("expected"); // NaN: EOverflow expected

    constexpr double overflow = std::numeric_limits<double>::quiet_NaN();
    constexpr double max = std::numeric_limits<double>::max();
    constexpr double tiny = std::numeric_limits<double>::denorm_min(); // 2^-1074
    QTest::newRow("zero") << TExtended{} << 0.0;
    QTest::newRow("negative zero") << TExtended{true, 0, 0} << -0.0;
    // Going from 64 to 53 bits drops the low 11, so one step of the double is 0x800 and half a
    // step 0x400. Exactly half goes to the even neighbour, here 1.
    QTest::newRow("1 + 2^-53: tie to even, down")
        << TExtended{false, -63, 0x8000000000000400} << 1.0;
    // 0xc00 is one and a half steps. The neighbours are one step (odd) and two steps (even), so it
    // becomes 2 × 2^-52 = 2^-51.
    QTest::newRow("1 + 3 * 2^-53: tie to even, up")
        << TExtended{false, -63, 0x8000000000000c00} << 1.0 + 0x1p-51;
    QTest::newRow("just above a tie rounds up")
        << TExtended{false, -63, 0x8000000000000401} << 1.0 + 0x1p-52;
    // 2^1024 - 2^970 lies midway between the largest double and 2^1024.
    QTest::newRow("midway past the largest double")
        << TExtended{false, 960, 0xfffffffffffffc00} << overflow;
    // The dropped bits are 0x3ff, one less than half a step, so the value still rounds down to the
    // largest double.
    QTest::newRow("just below that midpoint") << TExtended{false, 960, 0xfffffffffffffbff} << max;
    QTest::newRow("negative, midway past") << TExtended{true, 960, 0xfffffffffffffc00} << overflow;
    QTest::newRow("largest extended") << TExtended{false, 16320, 0xffffffffffffffff} << overflow;
    // Subnormal doubles keep fewer bits: rounded once from all 64, not first to 53.
    QTest::newRow("(1,5 - 2^-60) * 2^-1074 rounds down, not twice to 2 * 2^-1074")
        << TExtended{false, -1137, 0xbffffffffffffff8} << tiny;
    // 0xc000000000000000 × 2^-1137 is 1,5 × 2^-1074, and the added 8 is worth 2^-60 of that unit.
    // Rounding to 53 bits first would drop it and leave a tie.
    QTest::newRow("(1,5 + 2^-60) * 2^-1074 rounds up")
        << TExtended{false, -1137, 0xc000000000000008} << 2 * tiny;
    QTest::newRow("1,5 * 2^-1074: tie to even, up")
        << TExtended{false, -1137, 0xc000000000000000} << 2 * tiny;
    QTest::newRow("2,5 * 2^-1074: tie to even, down")
        << TExtended{false, -1136, 0xa000000000000000} << 2 * tiny;
    // 2^63 × 2^-1138 = 2^-1075 lies midway between 0 and the smallest double, and zero counts as
    // even. One more unit in the significand tips it upwards, as in the next row.
    QTest::newRow("half the smallest subnormal: tie to zero")
        << TExtended{false, -1138, 0x8000000000000000} << 0.0;
    QTest::newRow("just above half the smallest subnormal")
        << TExtended{false, -1138, 0x8000000000000001} << tiny;
    QTest::newRow("negative, just above half")
        << TExtended{true, -1138, 0x8000000000000001} << -tiny;
    // The value is 2^-1022 - 2^-1075. Rounding up carries out of the subnormal doubles into the
    // smallest normal one.
    QTest::newRow("largest subnormal double + half a step: tie to even, up to 2^-1022")
        << TExtended{false, -1086, 0xfffffffffffff800} << 0x1p-1022;
    QTest::newRow("extended subnormal") << TExtended{false, Subnormal, 1} << 0.0;
}

void TestFloatText::roundsExtendedToDouble()
{
    QFETCH(TExtended, value);
    QFETCH(double, expected);
    // NaN is unequal even to itself, so the marker has to be recognised with isnan before any
    // comparison.
    if (std::isnan(expected)) {
        QCOMPARE(Failure([&] { ExtendedToDouble(value); }),
                 QStringLiteral("EOverflow: Gleitkommaüberlauf"));
        return;
    }
    const double result = ExtendedToDouble(value);
    QCOMPARE(Exactly(result), Exactly(expected));
}

void TestFloatText::readsWithOtherSeparators()
{
    // The decimal separator comes first, the thousands separator second.
    const TFormatSettings english{u'.', u','};
    QCOMPARE(StrToFloat(QStringLiteral("1.5"), english), 1.5);
    QCOMPARE(Failure([&] { StrToFloat(QStringLiteral("1,5"), english); }),
             NotANumber(QStringLiteral("1,5")));
    // An empty locale setting gives the character with code 0: no visible text has it.
    const TFormatSettings noMark{0, u'.'};
    // With code 0 as decimal separator the comma is just a foreign character. Whole numbers must
    // still be readable, as the next check shows.
    QCOMPARE(Failure([&] { StrToFloat(QStringLiteral("1,5"), noMark); }),
             NotANumber(QStringLiteral("1,5")));
    QCOMPARE(StrToFloat(QStringLiteral("15"), noMark), 15.0);
}

void TestFloatText::formatsTwoDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("negative zero") << -0.0 << "0,00";
    QTest::newRow("1/1.95583") << 0.5112918811962185 << "0,51";
    QTest::newRow("rounds half up") << 51.12918811962185 << "51,13";
    QTest::newRow("thousands") << 1936.27 << "1.936,27";
    QTest::newRow("millions") << 1936270000.0 << "1.936.270.000,00";
    QTest::newRow("below a cent") << 0.0005164568990894864 << "0,00";
    // Halves are rounded away from zero, so a negative number gives the same digits as its
    // positive counterpart.
    QTest::newRow("negative, half up in magnitude") << -2.345 << "-2,35";
    QTest::newRow("0,005 just above its decimal") << 0.005 << "0,01";
    // The double nearest to 1,005 is about 1,00499999999999989. With 18 digits that stays below
    // the half; a first rounding to 15 digits would make it 1,005 and then 1,01.
    QTest::newRow("1,005 just below its decimal") << 1.005 << "1,00";
    QTest::newRow("0,125 exact tie") << 0.125 << "0,13";
    // Grouping has to follow the rounding, because the carry adds the fourth integer digit that
    // needs a separator.
    QTest::newRow("carry into a new digit") << 999.995 << "1.000,00";
    // The sign depends on the rounded digits: no "-0,00" may appear, while -0,005 in the next row
    // keeps its minus.
    QTest::newRow("small negative drops its sign") << -0.004 << "0,00";
    QTest::newRow("small negative rounding to a cent") << -0.005 << "-0,01";
    // There are two roundings. The value has 19 digits; cutting to 18 takes the tie to the even
    // ...,12, and two decimals are then already reached. Rounding half up directly would give
    // ...,13.
    QTest::newRow("18-digit tie to even, keeps 2")
        << 1000000000000000.125 << "1.000.000.000.000.000,12";
    QTest::newRow("18-digit tie to even, rounds 7 up")
        << 1000000000000000.375 << "1.000.000.000.000.000,38";
    QTest::newRow("18 integer digits") << 1e17 << "100.000.000.000.000.000,00";
    QTest::newRow("18 integer digits, not exact")
        << 123456789012345678.0 << "123.456.789.012.345.680,00";
    // Too many integer digits for the 18-digit form, so the text changes to scientific notation
    // without grouping.
    QTest::newRow("19 integer digits fall back") << 1e20 << "1E20";
    // This fallback is not FormatGeneral, which stops at 15 digits. Compare the largest double
    // here and in formatsGeneral_data: 1,79769313486231571E308 against 1,79769313486232E308.
    QTest::newRow("fallback keeps 18 digits") << 1e25 << "1,00000000000000009E25";
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << "1,79769313486231571E308";
    QTest::newRow("negative fallback") << -1e20 << "-1E20";
    QTest::newRow("denormal") << std::numeric_limits<double>::denorm_min() << "0,00";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "INF";
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << "-INF";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "NAN";
}

void TestFloatText::formatsTwoDecimals()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(FormatTwoDecimals(value, German), expected);
}

void TestFloatText::formatsGeneral_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("1/1.95583") << 0.5112918811962185 << "0,511291881196218";
    QTest::newRow("100/1.95583") << 51.12918811962185 << "51,1291881196219";
    QTest::newRow("rate read back") << 1.95583 << "1,95583";
    QTest::newRow("integer") << 1936270000.0 << "1936270000";
    QTest::newRow("ITL to EUR") << 0.0005164568990894864 << "0,000516456899089486";
    // The 15 digits are taken from the 18-digit form and not from the exact binary value, so a
    // half is decided on those 18 digits.
    QTest::newRow("half up from the 18-digit form") << 0.3420045478015315 << "0,342004547801532";
    QTest::newRow("negative") << -2.345 << "-2,345";
    QTest::newRow("smallest fixed") << 0.0001 << "0,0001";
    // Below 0,0001 the notation turns scientific. The exponent has no padding zeros and no plus
    // sign.
    QTest::newRow("below 0,0001") << 0.00001 << "1E-5";
    QTest::newRow("largest fixed") << 999999999999999.0 << "999999999999999";
    // The notation is chosen after rounding: 15 digits turn the value into 10^15, which no longer
    // fits the fixed form.
    QTest::newRow("rounds up to 1E15") << 999999999999999.9 << "1E15";
    QTest::newRow("1E15") << 1e15 << "1E15";
    QTest::newRow("scientific with digits") << 123456789012345678.0 << "1,23456789012346E17";
    QTest::newRow("1E20") << 1e20 << "1E20";
    // 2^-26 is 1,490116119384765625E-8, 19 digits. The tie at 18 digits goes to the even ...76562,
    // and the last three digits 562 then round the 15-digit result up to ...77.
    QTest::newRow("18-digit tie") << std::ldexp(1.0, -26) << "1,49011611938477E-8";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1,79769313486232E308";
    QTest::newRow("smallest denormal")
        << std::numeric_limits<double>::denorm_min() << "4,94065645841247E-324";
    QTest::newRow("one third") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "INF";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "NAN";
}

void TestFloatText::formatsGeneral()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(FormatGeneral(value, German), expected);
}

void TestFloatText::formatsWithOtherSeparators()
{
    const TFormatSettings english{u'.', u','};
    // Grouping belongs to the two-decimal format; FormatGeneral on the next line writes the same
    // number without it.
    QCOMPARE(FormatTwoDecimals(1234567.891, english), QStringLiteral("1,234,567.89"));
    QCOMPARE(FormatGeneral(1234567.891, english), QStringLiteral("1234567.891"));
    QCOMPARE(FormatGeneral(1.5e-7, english), QStringLiteral("1.5E-7"));
    // A locale without a thousands separator gets no grouping.
    const TFormatSettings ungrouped{u',', 0};
    // Code 0 means no separator. It must not end up in the text as a character.
    QCOMPARE(FormatTwoDecimals(1234567.891, ungrouped), QStringLiteral("1234567,89"));
}

// The application object sets the C library's locale from the environment; the number
// routines must not follow it.
void TestFloatText::ignoresCLibraryLocale()
{
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    // The string returned by setlocale may be overwritten by the next call, so it is copied before
    // the locale is changed.
    const QByteArray saved = previous ? QByteArray(previous) : QByteArray("C");
    // A failed setlocale changes nothing, so skipping here leaves the locale as it was.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        QSKIP("no glibc locale with a decimal comma is generated on this machine");
    const double read = StrToFloat(QStringLiteral("1,5"), German);
    const QString written = FormatGeneral(1.5, GermanFormatSettings);
    // Restored before the comparisons, because a failing QCOMPARE leaves the function at once and
    // the following tests would run with the foreign locale.
    std::setlocale(LC_NUMERIC, saved.constData());
    QCOMPARE(Exactly(read), Exactly(1.5));
    QCOMPARE(written, QStringLiteral("1,5"));
}

void TestFloatText::trimsControlCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blanks") << "  12  "
                            << "12";
    QTest::newRow("tabs and newlines") << "\t\n12\r"
                                       << "12";
    // The code 0 characters are built as QChar because a plain string literal would end at the
    // first of them. The blank between 1 and 2 stays: trimming works at the two ends.
    QTest::newRow("code 0 and code 31")
        << QChar(0) + (QChar(0x1F) + QStringLiteral("1 2")) + QChar(0) << "1 2";
    QTest::newRow("only controls") << " \t\u0001 "
                                   << "";
    // Trimming covers the codes up to the blank, 32. QString::trimmed would also remove the
    // no-break space.
    QTest::newRow("code 127 and nbsp stay")
        << QStringLiteral("\u007F1\u00A0") << QStringLiteral("\u007F1\u00A0");
}

void TestFloatText::trimsControlCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TrimControls(text), expected);
}

void TestFloatText::separatorsFromSettings_data()
{
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QChar>("expected");
    QTest::newRow("one character") << true << "," << QChar(u',');
    // The character # stands for the caller's default. No row has it as its setting, so seeing it
    // proves that the default was taken.
    QTest::newRow("not readable") << false << "" << QChar(u'#');
    // A longer setting is dropped as a whole and not cut to its first character.
    QTest::newRow("longer than one") << true << ", " << QChar(u'#');
    // An empty setting is a valid answer and differs from an unreadable one: it gives code 0,
    // which the formatting treats as no separator, and not the default.
    QTest::newRow("empty gives code 0") << true << "" << QChar(0);
    QTest::newRow("narrow no-break space") << true << QStringLiteral("\u202F") << QChar(u'\u202F');
}

void TestFloatText::separatorsFromSettings()
{
    QFETCH(bool, readable);
    QFETCH(QString, setting);
    QFETCH(QChar, expected);
    // The table has no column for an optional, so the flag and the text are joined here; nullopt
    // stands for a setting that could not be read.
    const std::optional<QString> value = readable ? std::optional(setting) : std::nullopt;
    QCOMPARE(SeparatorFromSetting(value, u'#'), expected);
}

void TestFloatText::separatorsFromLocale()
{
    QCOMPARE(FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany)),
             GermanFormatSettings);
    QCOMPARE(FormatSettingsFromLocale(QLocale::c()), (TFormatSettings{u'.', u','}));
}

// The rows fit one rule on the last character: codes up to the dot, 0x2E, get no dot added, which
// covers controls, blank, exclamation mark and hyphen. From the slash, 0x2F, onwards one is added,
// even after a colon or a question mark.
void TestFloatText::addsFinalDot_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letter") << "Gleitkommaüberlauf"
                            << "Gleitkommaüberlauf.";
    QTest::newRow("quote after text") << "'abc' ist kein gültiger Gleitkommawert"
                                      << "'abc' ist kein gültiger Gleitkommawert.";
    QTest::newRow("digit") << "Fehler 3"
                           << "Fehler 3.";
    QTest::newRow("colon") << "Achtung:"
                           << "Achtung:.";
    QTest::newRow("question mark") << "Wirklich?"
                                   << "Wirklich?.";
    QTest::newRow("dot") << "Ende."
                         << "Ende.";
    QTest::newRow("exclamation mark") << "Halt!"
                                      << "Halt!";
    QTest::newRow("hyphen") << "A-"
                            << "A-";
    QTest::newRow("blank") << "A "
                           << "A ";
    QTest::newRow("control") << "A\n"
                             << "A\n";
    QTest::newRow("slash") << "A/"
                           << "A/.";
    // An empty message has no last character to look at and must stay empty.
    QTest::newRow("empty") << ""
                           << "";
}

void TestFloatText::addsFinalDot()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(WithFinalDot(message), expected);
}

// Creates a QCoreApplication without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(TestFloatText)
#include "tst_floattext.moc"
