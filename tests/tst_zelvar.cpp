// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The converter component. Expected doubles and texts come from the documented conversions and
// from tests/tools/derive.py (exact rational arithmetic), never from this code's output.
#include "core/exceptions.h"
#include "core/floattext.h"
#include "core/typedamount.h"
#include "core/zelvar.h"
#include "tests/support.h"

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <QLocale>
#include <QMetaProperty>
#include <QTest>

using namespace Zelvar;

namespace
{

// The expected texts below fit these separators, comma for decimals and dot for groups, so helpers
// pass them explicitly instead of relying on the default locale.
constexpr TFormatSettings German = GermanFormatSettings;

// A nonzero amount divided by a zero rate gives this failure, while zero divided by zero gives
// InvalidOp below. The texts start with the class name because the failure strings they are
// compared with are built as class name, colon, blank, message.
const QString ZeroDivide = QStringLiteral("EZeroDivide: Gleitkommadivision durch Null");
const QString InvalidOp = QStringLiteral("EInvalidOp: Ungültige Gleitkommaoperation");
const QString Overflow = QStringLiteral("EOverflow: Gleitkommaüberlauf");

// What an operation gave: the bits of its result (a double, or an extended significand), or
// what it threw. Built without floating point, so that it can be taken inside a changed
// floating-point environment and compared outside.
struct TOutcome {
    // Empty on success. Bits is 0 whenever this is filled, so two failures compare equal exactly
    // when their texts do. Comparing bits rather than doubles also keeps 0.0 and -0.0 apart.
    QString Failure;
    std::uint64_t Bits = 0;
    friend bool operator==(const TOutcome &, const TOutcome &) = default;
};

// Runs one operation and turns a thrown Exception into data, so a whole list of cases can run
// before the first check. Exceptions of other types are not caught here and pass through to the
// caller.
TOutcome Capture(const std::function<std::uint64_t()> &f)
{
    try {
        return {QString(), f()};
    } catch (const Exception &e) {
        return {QString::fromLatin1(e.ClassName()) + QStringLiteral(": ") + e.Message(), 0};
    }
}

// Expected outcome of a success, as the bit pattern of the double. The -1E-400 case needs this: it
// expects -0.0, which an ordinary comparison would accept as 0.0.
TOutcome Value(double d)
{
    return {QString(), std::bit_cast<std::uint64_t>(d)};
}

TOutcome Fails(const QString &failure)
{
    return {failure, 0};
}

// Reads a text with the German separators and returns the bits of the double. A failure is thrown
// on to the caller, where Capture records it.
std::uint64_t Read(const char *text)
{
    return std::bit_cast<std::uint64_t>(StrToFloat(QString::fromLatin1(text), German));
}

// Converts through a fresh component, so no rate text or earlier result carries over from another
// case. Each setter after the separators recalculates, which makes their order matter: the steps
// before the last have to succeed for the failure to come from the intended pair.
std::uint64_t Convert(const char *amount, TInputCurrency from, TOutputCurrency to,
                      const char *rateOther = "0,00")
{
    TZelvar z;
    z.setFormatSettings(German);
    // The input currency last: the failing cases fail only there.
    z.setRate_Other(QString::fromLatin1(rateOther));
    // At this point the pair is still the default DEM to EUR. For 1E305 and ITL the steps give
    // about 5.1E304, then about 9.9E307 once ITL is the output, both within double range.
    // Switching the input to EUR then gives 1E305 × 1936,27, about 1.9E308, which overflows.
    z.setInputValue(StrToFloat(QString::fromLatin1(amount), German));
    z.setOutputCurrency(to);
    z.setInputCurrency(from);
    return std::bit_cast<std::uint64_t>(z.OutputValue());
}

// The rounding mode and the traps a host program might have set: changed for the lifetime of
// this object, the caller's environment put back afterwards. Traps need glibc's
// feenableexcept and a processor that traps (not every ARM core does).
class TForeignEnvironment
{
public:
    TForeignEnvironment(int rounding, bool traps)
    {
        // Saved before anything is changed, since the destructor can restore only what was
        // captured here.
        std::fegetenv(&FSaved);
        // Flags left over from earlier arithmetic are cleared before the traps are switched on,
        // because on some processors a pending flag would fire as soon as its trap is enabled.
        std::feclearexcept(FE_ALL_EXCEPT);
        std::fesetround(rounding);
#if defined(__GLIBC__)
        // feenableexcept returns -1 when it cannot enable the traps, and FTrapping then stays
        // false. Underflow and inexact are left out of the mask; inexact results are part of
        // ordinary rounding.
        if (traps)
            FTrapping = feenableexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID) != -1;
#else
        Q_UNUSED(traps);
#endif
    }
    ~TForeignEnvironment()
    {
        // Puts back rounding mode, flags and traps together. fesetenv installs the saved state
        // without raising the flags gathered meanwhile, and as this is a destructor it also runs
        // when an exception leaves the block.
        std::fesetenv(&FSaved);
    }
    // Tells whether the traps were really enabled, which can differ from what the constructor was
    // asked for.
    bool Trapping() const
    {
        return FTrapping;
    }

private:
    std::fenv_t FSaved;
    bool FTrapping = false;
};

// A rate looked up with a cache of its own, so that nothing is kept between the checks.
double InputRate(TInputCurrency code, const TRateTable &rates, const TFormatSettings &fs)
{
    TRateCache cache;
    // Calls the four-argument lookup of the namespace, not this wrapper. The cache dies with the
    // call, so a second lookup of the same text has to read it again.
    return Zelvar::InputRate(code, rates, fs, cache);
}

double OutputRate(TOutputCurrency code, const TRateTable &rates, const TFormatSettings &fs)
{
    TRateCache cache;
    return Zelvar::OutputRate(code, rates, fs, cache);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table, and the
// test of the same name then runs once for each row. The tests build their own TZelvar, so the
// default locale is the one thing they share.
class TestZelvar : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the tests. A new TZelvar takes its separators from the default locale, and many
    // tests below do not set them, so built-in rates such as 1,95583 would be unreadable to them
    // under a locale with a decimal dot.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void newInstanceHasDefaultsAndHasNotRecalculated();
    void publishesPropertiesInStoredOrder();
    void writesStoredValuesByName();
    void converts_data();
    void converts();
    void looksUpRateSlots_data();
    void looksUpRateSlots();
    void euroNeverReadsASlot();
    void zeroInputRateFails();
    void unreadableRateFailsWhenUsed();
    void inputRateIsReadFirst();
    void overflowKeepsLastResult_data();
    void overflowKeepsLastResult();
    void tooSmallResultsBecomeZeroOrDenormal();
    void settersRecalculateWithoutComparing_data();
    void settersRecalculateWithoutComparing();
    void outputValueCannotBeAssigned();
    void readsRatesWithItsSeparators();
    void refusesValuesItCannotHold_data();
    void refusesValuesItCannotHold();
    void refusesSeparatorsThatCannotWork_data();
    void refusesSeparatorsThatCannotWork();
    void everyLocaleGivesUsableSeparators();
    void ignoresFloatingPointEnvironment_data();
    void ignoresFloatingPointEnvironment();
};

// Checks the starting state and that the constructor stores it without converting. Building the
// object under the C locale makes this visible, since reading 1,95583 there would throw.
void TestZelvar::newInstanceHasDefaultsAndHasNotRecalculated()
{
    // Under separators that cannot read the built-in rates, any recalculation would throw.
    QLocale::setDefault(QLocale::c());
    // Owns the component: as its QObject parent it deletes it at the end of the test, also when a
    // failed check returns early.
    QObject owner;
    auto *z = new TZelvar(&owner);
    // Put back before the first check, because a failing QCOMPARE leaves the function at once and
    // would otherwise hand the C locale to the tests that follow.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    QCOMPARE(z->parent(), &owner);
    QCOMPARE(z->About(), nullptr);
    QCOMPARE(z->InputCurrency(), icDEM);
    QCOMPARE(z->OutputCurrency(), ocEUR);
    QCOMPARE(Exactly(z->InputValue()), Exactly(0.0));
    QCOMPARE(Exactly(z->OutputValue()), Exactly(0.0));
    const QStringList rates{"1,95583", "40,3399", "166,386", "6,55957", "0,787564", "1936,27",
                            "40,3399", "2,20371", "13,7603", "200,482", "5,94573",  "0,00"};
    // The rates are compared as text, so the trailing zeros of 0,00 count. The list index is the
    // slot number, from DEM at 0 to Other at 11.
    for (int slot = rsDEM; slot <= rsOther; ++slot)
        QCOMPARE(z->Rate(TRateSlot(slot)), rates[slot]);
    // With one byte each, 255 is the largest number a caller can cast into these types. The
    // refusal rows below use that value as well as 13, the first one past the end.
    QCOMPARE(sizeof(TInputCurrency), 1u);
    QCOMPARE(sizeof(TOutputCurrency), 1u);
}

// Pins names, order and types of the published properties through the meta-object, so renaming or
// reordering one in the class shows up here.
void TestZelvar::publishesPropertiesInStoredOrder()
{
    const QMetaObject &mo = TZelvar::staticMetaObject;
    QStringList names, types;
    // Starting at propertyOffset skips what is inherited from QObject, such as objectName.
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        names << QString::fromLatin1(mo.property(i).name());
        types << QString::fromLatin1(mo.property(i).typeName());
    }
    QCOMPARE(names, (QStringList{"About", "InputCurrency", "OutputCurrency", "Rate_DEM", "Rate_BEF",
                                 "Rate_ESP", "Rate_FRF", "Rate_IEP", "Rate_ITL", "Rate_LXG",
                                 "Rate_NLG", "Rate_ATS", "Rate_PTE", "Rate_FIM", "Rate_Other",
                                 "OutputValue", "InputValue"}));
    QCOMPARE(types.mid(0, 4), (QStringList{"Zelvar::TAboutProperty*", "Zelvar::TInputCurrency",
                                           "Zelvar::TOutputCurrency", "QString"}));
    // Index 15 is the first entry after the twelve rates, which take indexes 3 to 14.
    QCOMPARE(types.mid(15), (QStringList{"double", "double"}));
    const QMetaEnum inputs = QMetaEnum::fromType<TInputCurrency>();
    const QMetaEnum outputs = QMetaEnum::fromType<TOutputCurrency>();
    QCOMPARE(inputs.keyCount(), 13);
    QCOMPARE(outputs.keyCount(), 13);
    // The two enumerations number their codes differently: 11 is icEUR on the input side but ocDEM
    // on the output side. An index from one must therefore not be cast to the other.
    QCOMPARE(inputs.keyToValue("icEUR"), 11);
    QCOMPARE(inputs.keyToValue("icOther"), 12);
    QCOMPARE(outputs.keyToValue("ocDEM"), 11);
    QCOMPARE(outputs.keyToValue("ocFIM"), 10);
}

// A window description restores the component by property name, currencies by their names.
void TestZelvar::writesStoredValuesByName()
{
    TZelvar z;
    // The property system turns the key name into the enumeration value. setProperty returns false
    // for an unknown property or a value it cannot convert, so the return value is checked too.
    QVERIFY(z.setProperty("InputCurrency", QStringLiteral("icEUR")));
    QVERIFY(z.setProperty("OutputCurrency", QStringLiteral("ocITL")));
    QVERIFY(z.setProperty("Rate_ITL", QStringLiteral("2000")));
    QVERIFY(z.setProperty("InputValue", 1.5));
    QCOMPARE(z.InputCurrency(), icEUR);
    QCOMPARE(z.OutputCurrency(), ocITL);
    // 1.5 / 1 × 2000 is exactly 3000. The built-in lira rate would give 2904.405, so the result
    // also shows that the rate written by name was used.
    QCOMPARE(Exactly(z.OutputValue()), Exactly(3000.0));
}

// Each row gives an amount as typed, a currency pair, the exact double and two renderings of it:
// the field with two decimals and group marks, and the hint with up to 15 significant digits and
// no grouping. The value is amount / input rate × output rate, with 1 as the rate of the euro.
void TestZelvar::converts_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<TInputCurrency>("from");
    QTest::addColumn<TOutputCurrency>("to");
    QTest::addColumn<double>("output");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("hint");

    QTest::newRow("0,00 DEM-EUR") << "0,00" << icDEM << ocEUR << 0.0 << "0,00"
                                  << "0";
    QTest::newRow("1 DEM-EUR") << "1" << icDEM << ocEUR << 0.5112918811962185 << "0,51"
                               << "0,511291881196218";
    QTest::newRow("100 DEM-EUR") << "100" << icDEM << ocEUR << 51.12918811962185 << "51,13"
                                 << "51,1291881196219";
    QTest::newRow("1 EUR-DEM") << "1" << icEUR << ocDEM << 1.95583 << "1,96"
                               << "1,95583";
    QTest::newRow("1 EUR-ITL") << "1" << icEUR << ocITL << 1936.27 << "1.936,27"
                               << "1936,27";
    QTest::newRow("1000000 EUR-ITL")
        << "1000000" << icEUR << ocITL << 1936270000.0 << "1.936.270.000,00"
        << "1936270000";
    // The field rounds this small result to 0,00 while the hint still shows it, so the two texts
    // need separate expectations.
    QTest::newRow("1 ITL-EUR") << "1" << icITL << ocEUR << 0.0005164568990894864 << "0,00"
                               << "0,000516456899089486";
    QTest::newRow("1,5 EUR-EUR") << "1,5" << icEUR << ocEUR << 1.5 << "1,50"
                                 << "1,5";
    // Rounding goes by magnitude: -2,345 becomes -2,35, away from zero.
    QTest::newRow("-2,345 EUR-EUR") << "-2,345" << icEUR << ocEUR << -2.345 << "-2,35"
                                    << "-2,345";
    QTest::newRow("0,005 EUR-EUR") << "0,005" << icEUR << ocEUR << 0.005 << "0,01"
                                   << "0,005";
    // The field is rounded from the stored double, not from the typed digits. The double nearest
    // 1.005 lies slightly below it, at about 1.00499999999999989, so the field shows 1,00. The one
    // nearest 0.005 lies slightly above, so the row before gives 0,01.
    QTest::newRow("1,005 EUR-EUR") << "1,005" << icEUR << ocEUR << 1.005 << "1,00"
                                   << "1,005";
    // At this size the field switches to the exponent form and shows neither decimals nor group
    // marks.
    QTest::newRow("1E20 EUR-EUR") << "1E20" << icEUR << ocEUR << 1e20 << "1E20"
                                  << "1E20";
    // Blanks around a typed number are skipped when it is read.
    QTest::newRow("' 12 ' EUR-EUR") << " 12 " << icEUR << ocEUR << 12.0 << "12,00"
                                    << "12";
    // Neither side is the euro, so both rates take part: 0,31 / 5,94573 × 6,55957 is about 0,3420.
    QTest::newRow("0,31 FIM-FRF") << "0,31" << icFIM << ocFRF << 0.3420045478015315 << "0,34"
                                  << "0,342004547801532";
    QTest::newRow("1 DEM-DEM") << "1" << icDEM << ocDEM << 1.0 << "1,00"
                               << "1";

    // Every code on both sides, 1234,56 each.
    QTest::newRow("BEF-FRF") << "1234,56" << icBEF << ocFRF << 200.74870634780947 << "200,75"
                             << "200,748706347809";
    QTest::newRow("ESP-IEP") << "1234,56" << icESP << ocIEP << 5.843610711478129 << "5,84"
                             << "5,84361071147813";
    QTest::newRow("FRF-LXG") << "1234,56" << icFRF << ocLXG << 7592.270064043832 << "7.592,27"
                             << "7592,27006404383";
    QTest::newRow("IEP-NLG") << "1234,56" << icIEP << ocNLG << 3454.4649293263788 << "3.454,46"
                             << "3454,46492932638";
    QTest::newRow("ITL-ATS") << "1234,56" << icITL << ocATS << 8.773526402826054 << "8,77"
                             << "8,77352640282605";
    QTest::newRow("LXG-PTE") << "1234,56" << icLXG << ocPTE << 6135.539699404311 << "6.135,54"
                             << "6135,53969940431";
    QTest::newRow("NLG-FIM") << "1234,56" << icNLG << ocFIM << 3330.910341560368 << "3.330,91"
                             << "3330,91034156037";
    QTest::newRow("ATS-DEM") << "1234,56" << icATS << ocDEM << 175.47506121232817 << "175,48"
                             << "175,475061212328";
    QTest::newRow("PTE-BEF") << "1234,56" << icPTE << ocBEF << 248.41146309394358 << "248,41"
                             << "248,411463093944";
    QTest::newRow("FIM-ESP") << "1234,56" << icFIM << ocESP << 34548.07065911166 << "34.548,07"
                             << "34548,0706591117";
    QTest::newRow("EUR-ITL") << "1234,56" << icEUR << ocITL << 2390441.4912 << "2.390.441,49"
                             << "2390441,4912";
    QTest::newRow("DEM-EUR") << "1234,56" << icDEM << ocEUR << 631.2205048496035 << "631,22"
                             << "631,220504849603";

    // Rounding the quotient to 64 bits and then to a double gives another last bit than
    // computing in doubles throughout would.
    QTest::newRow("extended: ESP-NLG")
        << "83027,78" << icESP << ocNLG << 1099.6667331614437 << "1.099,67"
        << "1099,66673316144";
    QTest::newRow("extended: DEM-ITL")
        << "73025,74" << icDEM << ocITL << 72295419.12630445 << "72.295.419,13"
        << "72295419,1263044";
    QTest::newRow("extended: NLG-DEM")
        << "91441,71" << icNLG << ocDEM << 81156.06847965476 << "81.156,07"
        << "81156,0684796548";
    QTest::newRow("extended: ATS-FIM")
        << "54250,10" << icATS << ocFIM << 23441.091187910148 << "23.441,09"
        << "23441,0911879101";
}

// Checks the value first, then both texts made from it, so a wrong conversion is told apart from
// wrong formatting.
void TestZelvar::converts()
{
    QFETCH(QString, amount);
    QFETCH(TInputCurrency, from);
    QFETCH(TOutputCurrency, to);
    QFETCH(double, output);
    QFETCH(QString, field);
    QFETCH(QString, hint);

    TZelvar z;
    // The amount is still 0 while the currencies are set, so these two recalculations give 0. That
    // works because no row uses icOther, whose built-in rate of 0,00 would make the first of them
    // fail as 0 / 0.
    z.setInputCurrency(from);
    z.setOutputCurrency(to);
    z.setInputValue(StrToFloat(amount, German));
    QCOMPARE(Exactly(z.OutputValue()), Exactly(output));
    QCOMPARE(FormatTwoDecimals(z.OutputValue(), German), field);
    QCOMPARE(FormatGeneral(z.OutputValue(), German), hint);
}

// Uses a different rate for each slot, so a code mapped to the wrong slot gives a wrong number.
// DEM is 11 as an output code but must read slot 0 and give 2; icOther is 12 but must read slot 11
// and give 13. The euro gives 1, a rate no slot holds.
void TestZelvar::looksUpRateSlots_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("output");
    QTest::addColumn<double>("expected"); // slot k holds the rate k + 2

    QTest::newRow("DEM") << int(icDEM) << int(ocDEM) << 2.0;
    QTest::newRow("BEF") << int(icBEF) << int(ocBEF) << 3.0;
    QTest::newRow("ESP") << int(icESP) << int(ocESP) << 4.0;
    QTest::newRow("FRF") << int(icFRF) << int(ocFRF) << 5.0;
    QTest::newRow("IEP") << int(icIEP) << int(ocIEP) << 6.0;
    QTest::newRow("ITL") << int(icITL) << int(ocITL) << 7.0;
    QTest::newRow("LXG") << int(icLXG) << int(ocLXG) << 8.0;
    QTest::newRow("NLG") << int(icNLG) << int(ocNLG) << 9.0;
    QTest::newRow("ATS") << int(icATS) << int(ocATS) << 10.0;
    QTest::newRow("PTE") << int(icPTE) << int(ocPTE) << 11.0;
    QTest::newRow("FIM") << int(icFIM) << int(ocFIM) << 12.0;
    QTest::newRow("Other") << int(icOther) << int(ocOther) << 13.0;
    QTest::newRow("EUR") << int(icEUR) << int(ocEUR) << 1.0;
}

// Fills the table itself instead of taking the built-in rates, because there BEF and LXG share one
// value and a mix-up of the two would go unnoticed.
void TestZelvar::looksUpRateSlots()
{
    QFETCH(int, input);
    QFETCH(int, output);
    QFETCH(double, expected);
    TRateTable rates;
    for (int slot = 0; slot < int(rates.size()); ++slot)
        rates[slot] = QString::number(slot + 2);
    QCOMPARE(Exactly(InputRate(TInputCurrency(input), rates, German)), Exactly(expected));
    QCOMPARE(Exactly(OutputRate(TOutputCurrency(output), rates, German)), Exactly(expected));
}

void TestZelvar::euroNeverReadsASlot()
{
    TRateTable rates;
    // Any slot that is read now throws, so getting 1.0 for the euro proves that no text was looked
    // at.
    rates.fill(QStringLiteral("abc"));
    QCOMPARE(Exactly(InputRate(icEUR, rates, German)), Exactly(1.0));
    QCOMPARE(Exactly(OutputRate(ocEUR, rates, German)), Exactly(1.0));
    QCOMPARE(Exactly(InputRate(icBEF, BuiltInRates(), German)),
             Exactly(InputRate(icLXG, BuiltInRates(), German)));
    // Looking up a zero rate succeeds; the failure comes later, when the converter divides by it.
    QCOMPARE(Exactly(InputRate(icOther, BuiltInRates(), German)), Exactly(0.0));
}

// Follows one component through several failures. After each, the newly assigned property is kept
// while OutputValue stays at the last good result, 2.0.
void TestZelvar::zeroInputRateFails()
{
    TZelvar z;
    z.setInputCurrency(icEUR);
    z.setInputValue(2.0);
    QCOMPARE(Exactly(z.OutputValue()), Exactly(2.0));

    // 2 / 0 is a division by zero. With the amount set to 0 below, the same rate gives 0 / 0 and
    // so the other exception.
    QCOMPARE(Failure([&] { z.setInputCurrency(icOther); }), ZeroDivide);
    QCOMPARE(z.InputCurrency(), icOther);
    QCOMPARE(Exactly(z.OutputValue()), Exactly(2.0));

    QCOMPARE(Failure([&] { z.setInputValue(0.0); }), InvalidOp);
    QCOMPARE(Exactly(z.InputValue()), Exactly(0.0));
    QCOMPARE(Exactly(z.OutputValue()), Exactly(2.0));

    // A rate that reads as zero only after rounding to a double is just as zero.
    QCOMPARE(Failure([&] { z.setRate_Other(QStringLiteral("1E-4000")); }), InvalidOp);
    QCOMPARE(Failure([&] { z.setInputValue(1.0); }), ZeroDivide);
}

// A rate text is stored as given and read only when a conversion needs it, so a bad text surfaces
// at the setter that triggers such a conversion, not necessarily at the one that stored it.
void TestZelvar::unreadableRateFailsWhenUsed()
{
    TZelvar z;
    z.setInputCurrency(icEUR);
    z.setInputValue(1.0);
    // Converting EUR to EUR reads no slot, so storing the bad text raises nothing, although the
    // setter recalculates.
    QCOMPARE(Failure([&] { z.setRate_DEM(QStringLiteral("abc")); }), QString());
    QCOMPARE(z.Rate_DEM(), QStringLiteral("abc"));

    QCOMPARE(Failure([&] { z.setOutputCurrency(ocDEM); }), NotANumber("abc"));
    QCOMPARE(z.OutputCurrency(), ocDEM);
    QCOMPARE(Exactly(z.OutputValue()), Exactly(1.0));
    // Nothing is remembered: the same text fails again.
    QCOMPARE(Failure([&] { z.setInputValue(1.0); }), NotANumber("abc"));

    QCOMPARE(Failure([&] { z.setRate_DEM(QString()); }), NotANumber(""));
    // With German separators a dot is not a decimal sign, and the text is refused rather than read
    // as 15. The output currency is DEM by now, so this setter fails at once.
    QCOMPARE(Failure([&] { z.setRate_DEM(QStringLiteral("1.5")); }), NotANumber("1.5"));
    QCOMPARE(Failure([&] { z.setRate_DEM(QStringLiteral(" 1,5 ")); }), QString());
    // The blanks are skipped for reading but kept in the stored text.
    QCOMPARE(z.Rate_DEM(), QStringLiteral(" 1,5 "));
    QCOMPARE(Exactly(z.OutputValue()), Exactly(1.5));
}

// Fixes which error is reported when several apply. With both rates unreadable the input text is
// named, so the input rate is read before the output rate.
void TestZelvar::inputRateIsReadFirst()
{
    TZelvar z;
    z.setInputCurrency(icEUR);
    // Both bad texts can be stored without failure because the pair is still EUR to EUR.
    z.setRate_BEF(QStringLiteral("in"));
    z.setRate_FRF(QStringLiteral("out"));
    QCOMPARE(Failure([&] { z.setOutputCurrency(ocFRF); }), NotANumber("out"));
    QCOMPARE(Failure([&] { z.setInputCurrency(icBEF); }), NotANumber("in"));
    // An unreadable output rate wins over a zero input rate: both are read before dividing.
    QCOMPARE(Failure([&] { z.setInputCurrency(icOther); }), NotANumber("out"));
}

// Covers the places where a value can leave the double range: the rate itself, the quotient and
// the product.
void TestZelvar::overflowKeepsLastResult_data()
{
    QTest::addColumn<TInputCurrency>("from");
    QTest::addColumn<TOutputCurrency>("to");
    QTest::addColumn<QString>("rateOther");
    QTest::addColumn<double>("amount"); // 0: the input currency is the failing assignment

    QTest::newRow("rate beyond double range") << icOther << ocEUR << "1E400" << 0.0;
    // 1E300 / 1E-10 is 1E310, above the largest double of about 1.8E308. The next row reaches
    // about 1.9E308 by multiplying 1E305 by 1936,27.
    QTest::newRow("quotient beyond double range") << icOther << ocEUR << "1E-10" << 1e300;
    QTest::newRow("product beyond double range") << icEUR << ocITL << "0,00" << 1e305;
    QTest::newRow("negative product") << icEUR << ocITL << "0,00" << -1e305;
}

void TestZelvar::overflowKeepsLastResult()
{
    QFETCH(TInputCurrency, from);
    QFETCH(TOutputCurrency, to);
    QFETCH(QString, rateOther);
    QFETCH(double, amount);

    TZelvar z;
    z.setInputCurrency(icEUR);
    z.setInputValue(3.0);
    z.setRate_Other(rateOther);
    z.setOutputCurrency(to);
    // In this row the rate is too large in itself, so assigning the currency fails and no amount
    // is needed.
    if (amount == 0) {
        const double last = z.OutputValue();
        QCOMPARE(Failure([&] { z.setInputCurrency(from); }), Overflow);
        QCOMPARE(z.InputCurrency(), from);
        QCOMPARE(Exactly(z.OutputValue()), Exactly(last));
        return;
    }
    // Succeeds with the amount 3 in the remaining rows: 3 / 1E-10 is 3E10, and 3 EUR are 5808,81
    // ITL. That gives the later failure a result to leave untouched.
    z.setInputCurrency(from);
    const double last = z.OutputValue();
    QCOMPARE(Failure([&] { z.setInputValue(amount); }), Overflow);
    // The amount is stored before the conversion runs, so after a failure InputValue is new and
    // OutputValue is old.
    QCOMPARE(Exactly(z.InputValue()), Exactly(amount));
    QCOMPARE(Exactly(z.OutputValue()), Exactly(last));
}

// Results too small for a double raise no exception, unlike those that are too large.
void TestZelvar::tooSmallResultsBecomeZeroOrDenormal()
{
    TZelvar z;
    z.setInputCurrency(icITL);
    // The smallest positive double divided by 1936,27 is far below half of itself and therefore
    // rounds to 0.
    z.setInputValue(std::numeric_limits<double>::denorm_min());
    QCOMPARE(Exactly(z.OutputValue()), Exactly(0.0));

    z.setInputCurrency(icEUR);
    z.setOutputCurrency(ocIEP);
    z.setInputValue(1e-310);
    // 1E-310 × 0,787564, rounded to the denormal grid of 2^-1074.
    QCOMPARE(Exactly(z.OutputValue()), Exactly(7.87564e-311));
}

// Takes its rows from the meta-object, so a property added to the class gets a row by itself and
// is expected to recalculate. About and OutputValue are the exceptions.
void TestZelvar::settersRecalculateWithoutComparing_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("recalculates");
    const QMetaObject &mo = TZelvar::staticMetaObject;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        const QString name = QString::fromLatin1(mo.property(i).name());
        QTest::newRow(mo.property(i).name())
            << name << (name != QLatin1String("About") && name != QLatin1String("OutputValue"));
    }
}

// Every recalculation fails in this state, so assigning a property the value it already has
// shows whether its setter recalculated.
void TestZelvar::settersRecalculateWithoutComparing()
{
    QFETCH(QString, property);
    QFETCH(bool, recalculates);

    TZelvar z;
    z.setInputCurrency(icEUR);
    z.setInputValue(1.0);
    z.setRate_FRF(QStringLiteral("abc"));
    // From here on the output rate is unreadable, so a recalculation throws whichever property
    // caused it.
    QCOMPARE(Failure([&] { z.setOutputCurrency(ocFRF); }), NotANumber("abc"));

    const QByteArray name = property.toLatin1();
    const QVariant same = z.property(name.constData());
    // A setter that returned early on an equal value would give an empty failure here.
    QCOMPARE(Failure([&] { z.setProperty(name.constData(), same); }),
             recalculates ? NotANumber("abc") : QString());
    QCOMPARE(z.property(name.constData()), same);
}

// OutputValue has a setter, and writing by name reports success, but the value is ignored: 1 DEM
// stays 0.5112918811962185.
void TestZelvar::outputValueCannotBeAssigned()
{
    TZelvar z;
    z.setInputValue(1.0);
    z.setOutputValue(5.0);
    QCOMPARE(Exactly(z.OutputValue()), Exactly(0.5112918811962185));
    QVERIFY(z.setProperty("OutputValue", 5.0));
    QCOMPARE(Exactly(z.OutputValue()), Exactly(0.5112918811962185));
}

void TestZelvar::readsRatesWithItsSeparators()
{
    TZelvar z;
    QCOMPARE(z.formatSettings(), GermanFormatSettings);
    z.setInputValue(1.0); // reads Rate_DEM with the German separators
    QCOMPARE(Exactly(z.OutputValue()), Exactly(0.5112918811962185));
    // Stores the new separators without converting, so the German rate text still in place raises
    // nothing yet.
    z.setFormatSettings(TFormatSettings{u'.', u','});
    // The same text under other separators is read anew, not taken from the last reading.
    QCOMPARE(Failure([&] { z.setInputCurrency(icDEM); }), NotANumber("1,95583"));
    // Readable now that the dot is the decimal sign. The amount of 5 below then gives 5 / 2.5,
    // exactly 2.
    z.setRate_DEM(QStringLiteral("2.5"));
    z.setInputValue(5.0);
    QCOMPARE(Exactly(z.OutputValue()), Exactly(2.0));
}

// Four rounding modes, each without and with traps, make eight rows.
void TestZelvar::ignoresFloatingPointEnvironment_data()
{
    QTest::addColumn<int>("rounding");
    QTest::addColumn<bool>("traps");
    const std::pair<const char *, int> modes[] = {{"to nearest", FE_TONEAREST},
                                                  {"upward", FE_UPWARD},
                                                  {"downward", FE_DOWNWARD},
                                                  {"toward zero", FE_TOWARDZERO}};
    for (const auto &[name, mode] : modes) {
        QTest::addRow("%s", name) << mode << false;
        QTest::addRow("%s, traps on", name) << mode << true;
    }
}

// Reading, rounding and converting give the same bits and the same exceptions whatever rounding
// mode and traps the caller has set, and no trap fires (a SIGFPE would end the test). Expected
// values from tests/tools/derive.py and the hand-worked rows of tst_floattext.
void TestZelvar::ignoresFloatingPointEnvironment()
{
    QFETCH(int, rounding);
    QFETCH(bool, traps);

    // Run returns bits instead of a double, so cases that yield an extended significand fit the
    // same table.
    struct TCase {
        const char *Name;
        std::function<std::uint64_t()> Run;
        TOutcome Expected;
    };
    // Two range limits meet here. A text that fits the extended range but rounds past the largest
    // double fails with Overflow, whereas 1E4933 exceeds even the extended range and is refused as
    // not a number.
    const TCase cases[] = {
        {"0,1 rounds up", [] { return Read("0,1"); }, Value(0.1)},
        {"31 digits", [] { return Read("0,100000000000000000000000000001"); }, Value(0.1)},
        {"tie after rounding to 64 bits",
         [] {
             // This is 1 + 2^-53 + 2^-70. Rounding to 64 bits drops the last term and leaves a tie
             // between 1 and the next double, which goes to the even one, 1.0. Rounding straight
             // to a double would give 1 + 2^-52, so the case pins the two-step rounding.
             return Read("1,000000000000000111023149495462908342702235131582710891962051391601"
                         "5625");
         },
         Value(1.0)},
        {"just above half the smallest double", [] { return Read("2,4703282292062328E-324"); },
         Value(std::numeric_limits<double>::denorm_min())},
        {"below the doubles", [] { return Read("-1E-400"); }, Value(-0.0)},
        {"rounds past the largest double", [] { return Read("1,7976931348623159E308"); },
         Fails(Overflow)},
        {"beyond the extended range", [] { return Read("1E4933"); }, Fails(NotANumber("1E4933"))},
        {"rate significand",
         [] { return StrToExtended(QStringLiteral("1,95583"), German).Significand; },
         TOutcome{QString(), 0xfa58a32f44912989}},
        {"extended subnormal",
         [] { return StrToExtended(QStringLiteral("1E-4940"), German).Significand; },
         TOutcome{QString(), 0x663278e62}},
        {"subnormal double rounded once",
         [] {
             // The value is just under 1.5 times 2^-1074, the smallest double, so one rounding
             // gives 1 times. Rounding to 53 bits first would make it exactly 1.5, and the tie
             // would then go to 2 times.
             return std::bit_cast<std::uint64_t>(
                 ExtendedToDouble(TExtended{false, -1137, 0xbffffffffffffff8}));
         },
         Value(std::numeric_limits<double>::denorm_min())},
        {"midway past the largest double",
         [] {
             // The value is 2^1024 - 2^970, halfway between the largest double and 2^1024. The tie
             // goes to the even side, which is 2^1024 and out of range.
             return std::bit_cast<std::uint64_t>(
                 ExtendedToDouble(TExtended{false, 960, 0xfffffffffffffc00}));
         },
         Fails(Overflow)},
        {"1 DEM-EUR", [] { return Convert("1", icDEM, ocEUR); }, Value(0.5112918811962185)},
        {"extended: ESP-NLG", [] { return Convert("83027,78", icESP, ocNLG); },
         Value(1099.6667331614437)},
        {"denormal result", [] { return Convert("1E-310", icEUR, ocIEP); }, Value(7.87564e-311)},
        {"product beyond the doubles", [] { return Convert("1E305", icEUR, ocITL); },
         Fails(Overflow)},
        {"quotient beyond the doubles", [] { return Convert("1E300", icOther, ocEUR, "1E-10"); },
         Fails(Overflow)},
        {"zero rate", [] { return Convert("7", icOther, ocEUR); }, Fails(ZeroDivide)},
        {"zero rate, zero amount", [] { return Convert("0", icOther, ocEUR); }, Fails(InvalidOp)},
    };

    std::vector<TOutcome> outcomes;
    bool trapping = false;
    {
        const TForeignEnvironment environment(rounding, traps);
        // Copied out because the environment object is gone once the block ends.
        trapping = environment.Trapping();
        // No check stands inside this block. The outcomes are collected in case order, so the
        // index ties each one to its expectation later.
        for (const TCase &c : cases)
            outcomes.push_back(Capture(c.Run));
    }
    // Missing trap support is reported, not failed, because the rounding mode was still tested.
    if (traps && !trapping)
        qInfo("this platform does not trap floating-point exceptions: rounding mode only");
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const TOutcome &got = outcomes[k];
        const TOutcome &expected = cases[k].Expected;
        // Bits are printed as 16 hexadecimal digits with leading zeros, so a difference in the
        // last bit or in the sign can be seen.
        QVERIFY2(got == expected, qPrintable(QStringLiteral("%1: got %2 %3, expected %4 %5")
                                                 .arg(QLatin1String(cases[k].Name), got.Failure)
                                                 .arg(got.Bits, 16, 16, QChar(u'0'))
                                                 .arg(expected.Failure)
                                                 .arg(expected.Bits, 16, 16, QChar(u'0'))));
    }
}

namespace
{

// Every published property and every rate slot, to show that a refusal changed nothing.
QVariantList State(const TZelvar &z)
{
    QVariantList state;
    const QMetaObject &mo = TZelvar::staticMetaObject;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        state << mo.property(i).read(&z);
    // The separators are not published as properties, so the loop above misses them and they are
    // added by hand.
    state << QChar(z.formatSettings().Decimal) << QChar(z.formatSettings().Thousand);
    return state;
}

} // namespace

// The argument column is a double for all calls, since it also has to carry NaN and the
// infinities. Slot and currency numbers are small enough to be exact in it. An empty failure marks
// a value that must be accepted, and such rows sit right at the limits.
void TestZelvar::refusesValuesItCannotHold_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<double>("argument");
    QTest::addColumn<QString>("failure");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto slot = [](int k) {
        return QStringLiteral("EArgumentError: Ungültiger Kursplatz %1 (erlaubt sind 0 bis 11)")
            .arg(k);
    };
    const auto in = [](int k) {
        return QStringLiteral("EArgumentError: Ungültige Eingabewährung %1 (erlaubt sind 0 bis 12)")
            .arg(k);
    };
    const auto out = [](int k) {
        return QStringLiteral("EArgumentError: Ungültige Ausgabewährung %1 (erlaubt sind 0 bis 12)")
            .arg(k);
    };
    const auto amount = [](const char *shown) {
        return QStringLiteral("EArgumentError: Ungültiger Eingabebetrag %1 (erlaubt sind nur "
                              "endliche Zahlen)")
            .arg(QLatin1StringView(shown));
    };
    QTest::newRow("setRate slot 12, one past the table") << "setRate" << 12.0 << slot(12);
    QTest::newRow("setRate slot 200") << "setRate" << 200.0 << slot(200);
    QTest::newRow("setRate slot -1") << "setRate" << -1.0 << slot(-1);
    QTest::newRow("Rate slot 12") << "Rate" << 12.0 << slot(12);
    // The smallest int is written as a difference because 2147483648 does not fit an int.
    QTest::newRow("Rate slot -2147483648") << "Rate" << -2147483648.0 << slot(-2147483647 - 1);
    QTest::newRow("setRate slot 11 is the last") << "setRate" << 11.0 << QString();
    QTest::newRow("InputCurrency 13") << "setInputCurrency" << 13.0 << in(13);
    QTest::newRow("InputCurrency 255") << "setInputCurrency" << 255.0 << in(255);
    QTest::newRow("InputCurrency icOther is the last") << "setInputCurrency" << 12.0 << QString();
    QTest::newRow("OutputCurrency 13") << "setOutputCurrency" << 13.0 << out(13);
    QTest::newRow("OutputCurrency 200") << "setOutputCurrency" << 200.0 << out(200);
    QTest::newRow("InputRate lookup 13") << "InputRate" << 13.0 << in(13);
    QTest::newRow("OutputRate lookup 255") << "OutputRate" << 255.0 << out(255);
    QTest::newRow("InputValue NaN") << "setInputValue" << nan << amount("NAN");
    // The sign of a NaN does not appear in the message, while that of an infinity does.
    QTest::newRow("InputValue -NaN") << "setInputValue" << -nan << amount("NAN");
    QTest::newRow("InputValue infinity") << "setInputValue" << inf << amount("INF");
    QTest::newRow("InputValue -infinity") << "setInputValue" << -inf << amount("-INF");
    // Accepted because the test converts EUR to IEP: multiplying by 0,787564 makes the largest
    // double smaller, so the result does not overflow.
    QTest::newRow("InputValue largest double")
        << "setInputValue" << std::numeric_limits<double>::max() << QString();
    // The window's path: an impossible currency with a valid amount is still refused, and the
    // amount is not taken either.
    QTest::newRow("AssignTyped InputCurrency 13, amount 5") << "AssignTypedInput" << 13.0 << in(13);
    QTest::newRow("AssignTyped OutputCurrency 200, amount 5")
        << "AssignTypedOutput" << 200.0 << out(200);
    QTest::newRow("AssignTyped OutputCurrency ocOther, amount 5")
        << "AssignTypedOutput" << 12.0 << QString();
}

// A refused value leaves the converter exactly as it was, without recalculating: the valid
// rows change the state, the refused ones must not.
void TestZelvar::refusesValuesItCannotHold()
{
    QFETCH(QString, call);
    QFETCH(double, argument);
    QFETCH(QString, failure);

    TZelvar z;
    z.setFormatSettings(German);
    z.setInputCurrency(icEUR);
    z.setOutputCurrency(ocIEP);
    z.setInputValue(100.0);
    // Replaces the built-in 0,00, under which the row that accepts icOther would end in a division
    // by zero. With 7 the conversion 100 / 7 × 0,787564 succeeds.
    z.setRate_Other(QStringLiteral("7"));
    // Taken after the whole setup, so a later difference can come only from the call under test.
    const QVariantList before = State(z);
    const double result = z.OutputValue();
    TRateTable rates = BuiltInRates();

    const int k = int(argument);
    // Maps the call name of the row to the real call. The AssignTyped calls pass the valid amount
    // 5, so a refusal there can only be due to the currency.
    const QString thrown = Failure([&] {
        if (call == QLatin1String("setRate"))
            z.setRate(TRateSlot(k), QStringLiteral("2"));
        else if (call == QLatin1String("Rate"))
            z.Rate(TRateSlot(k));
        else if (call == QLatin1String("setInputCurrency"))
            z.setInputCurrency(TInputCurrency(k));
        else if (call == QLatin1String("setOutputCurrency"))
            z.setOutputCurrency(TOutputCurrency(k));
        else if (call == QLatin1String("InputRate"))
            InputRate(TInputCurrency(k), rates, German);
        else if (call == QLatin1String("OutputRate"))
            OutputRate(TOutputCurrency(k), rates, German);
        else if (call == QLatin1String("setInputValue"))
            z.setInputValue(argument);
        else if (call == QLatin1String("AssignTypedInput"))
            AssignTyped(z, TInputCurrency(k), ocIEP, QStringLiteral("5"), German);
        else if (call == QLatin1String("AssignTypedOutput"))
            AssignTyped(z, icEUR, TOutputCurrency(k), QStringLiteral("5"), German);
        else
            QFAIL("unknown call");
    });
    QCOMPARE(thrown, failure);
    QCOMPARE(rates, BuiltInRates());
    // An accepted call has to leave a trace, which shows that State notices changes at all.
    // Reading a rate is exempt because it changes nothing.
    if (failure.isEmpty() && call != QLatin1String("Rate")) {
        QVERIFY(State(z) != before);
    } else {
        QCOMPARE(State(z), before);
        QCOMPARE(Exactly(z.OutputValue()), Exactly(result));
    }
}

void TestZelvar::refusesSeparatorsThatCannotWork_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousand");
    QTest::addColumn<QString>("failure"); // empty: accepted

    // Builds the expected message with the code unit as four upper-case hexadecimal digits. For
    // the digit 5 as decimal sign it reads: Ungültiges Dezimaltrennzeichen U+0035: Ziffern sind
    // nicht erlaubt.
    const auto refused = [](const char *which, char16_t c, const char *why) {
        return QStringLiteral("EArgumentError: Ungültiges %1 U+%2: %3")
            .arg(QLatin1StringView(which),
                 QStringLiteral("%1").arg(c, 4, 16, QChar(u'0')).toUpper(), QString::fromUtf8(why));
    };
    const auto decimal = [&](char16_t c, const char *why) {
        return refused("Dezimaltrennzeichen", c, why);
    };
    const auto thousand = [&](char16_t c, const char *why) {
        return refused("Tausendertrennzeichen", c, why);
    };
    // The QChar parameters convert the character literals, because the type streamed into a row
    // has to match its column.
    const auto row = [](const char *name, QChar d, QChar t, const QString &failure) {
        QTest::newRow(name) << d << t << failure;
    };
    row("German", u',', u'.', {});
    row("English", u'.', u',', {});
    row("blank as group mark", u',', u' ', {});
    row("no-break space as group mark", u',', u'\u00A0', {});
    row("empty group setting: no grouping", u',', QChar(0), {});
    row("empty decimal setting", QChar(0), u'.', {});
    // Two empty settings are equal and still accepted, so the rule that the separators must differ
    // does not cover empty ones.
    row("both settings empty", QChar(0), QChar(0), {});
    row("Arabic", u'\u066B', u'\u066C', {});
    // When both are the same, the message names the group mark, not the decimal sign.
    row("both commas", u',', u',', thousand(u',', "es gleicht dem Dezimaltrennzeichen"));
    row("both dots", u'.', u'.', thousand(u'.', "es gleicht dem Dezimaltrennzeichen"));
    row("digit as decimal", u'5', u'.', decimal(u'5', "Ziffern sind nicht erlaubt"));
    // The ban on digits goes beyond 0 to 9 and covers digits of other scripts.
    row("Arabic-Indic digit as decimal", u'\u0661', u'.',
        decimal(u'\u0661', "Ziffern sind nicht erlaubt"));
    row("plus as decimal", u'+', u'.', decimal(u'+', "Vorzeichen sind nicht erlaubt"));
    row("minus as decimal", u'-', u'.', decimal(u'-', "Vorzeichen sind nicht erlaubt"));
    row("E as decimal", u'E', u'.', decimal(u'E', "das Exponentenzeichen ist nicht erlaubt"));
    row("e as decimal", u'e', u'.', decimal(u'e', "das Exponentenzeichen ist nicht erlaubt"));
    // A blank is refused here but accepted as group mark in a row above, so the two roles have
    // different rules.
    row("blank as decimal", u' ', u'.', decimal(u' ', "Leerzeichen sind nicht erlaubt"));
    row("high surrogate as decimal", char16_t(0xD800), u'.',
        decimal(char16_t(0xD800), "ein einzelnes Surrogat ist nicht erlaubt"));
    row("low surrogate as decimal", char16_t(0xDFFF), u'.',
        decimal(char16_t(0xDFFF), "ein einzelnes Surrogat ist nicht erlaubt"));
    row("digit as group mark", u',', u'0', thousand(u'0', "Ziffern sind nicht erlaubt"));
    row("minus as group mark", u',', u'-', thousand(u'-', "Vorzeichen sind nicht erlaubt"));
    row("E as group mark", u',', u'E', thousand(u'E', "das Exponentenzeichen ist nicht erlaubt"));
    row("surrogate as group mark", u',', char16_t(0xDC00),
        thousand(char16_t(0xDC00), "ein einzelnes Surrogat ist nicht erlaubt"));
}

// Puts each pair through the check on its own and then through the setter, which must give the
// same failure text.
void TestZelvar::refusesSeparatorsThatCannotWork()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousand);
    QFETCH(QString, failure);

    const TFormatSettings fs{decimal.unicode(), thousand.unicode()};
    QCOMPARE(Failure([&] { CheckFormatSettings(fs); }), failure);

    TZelvar z;
    z.setFormatSettings(German);
    z.setInputValue(100.0);
    const QVariantList before = State(z);
    QCOMPARE(Failure([&] { z.setFormatSettings(fs); }), failure);
    if (failure.isEmpty()) {
        QCOMPARE(z.formatSettings(), fs);
        // 100 DEM converted under the German separators. Had the setter recalculated, the rate
        // 1,95583 would be unreadable under several of the accepted pairs, such as the English
        // one.
        QCOMPARE(Exactly(z.OutputValue()), Exactly(51.12918811962185)); // stored, not recalculated
    } else {
        QCOMPARE(State(z), before);
    }
}

// The program reads its separators from the user's locale at start: none may be refused.
void TestZelvar::everyLocaleGivesUsableSeparators()
{
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Guards against a locale list that comes back nearly empty, with which the loop would pass
    // having checked almost nothing.
    QVERIFY(all.size() > 100);
    for (const QLocale &locale : all) {
        const TFormatSettings fs = FormatSettingsFromLocale(locale);
        const QString failure = Failure([&] { CheckFormatSettings(fs); });
        // The message starts with the locale name, since the loop has no data rows to show which
        // one failed.
        QVERIFY2(failure.isEmpty(), qPrintable(locale.name() + QStringLiteral(": ") + failure));
    }
}

// Runs the tests under a QCoreApplication, so no display is needed. The include after it brings in
// the meta-object code, which has to be compiled here because the test class is declared in this
// source file.
QTEST_GUILESS_MAIN(TestZelvar)
#include "tst_zelvar.moc"
