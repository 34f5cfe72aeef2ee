// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The converter component. Expected doubles and texts come from the documented conversions and
// from tests/tools/derive.py (exact rational arithmetic), never from this code's output.
#include "exceptions.h"
#include "floattext.h"
#include "support.h"
#include "zelvar.h"

#include <cmath>
#include <limits>
#include <QLocale>
#include <QMetaProperty>
#include <QTest>

using namespace Zelvar;

namespace
{

constexpr TFormatSettings German = GermanFormatSettings;

const QString ZeroDivide = QStringLiteral("EZeroDivide: Gleitkommadivision durch Null");
const QString InvalidOp = QStringLiteral("EInvalidOp: Ungültige Gleitkommaoperation");
const QString Overflow = QStringLiteral("EOverflow: Gleitkommaüberlauf");

} // namespace

class TestZelvar : public QObject
{
    Q_OBJECT

private slots:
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
};

void TestZelvar::newInstanceHasDefaultsAndHasNotRecalculated()
{
    // Under separators that cannot read the built-in rates, any recalculation would throw.
    QLocale::setDefault(QLocale::c());
    QObject owner;
    auto *z = new TZelvar(&owner);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    QCOMPARE(z->parent(), &owner);
    QCOMPARE(z->About(), nullptr);
    QCOMPARE(z->InputCurrency(), icDEM);
    QCOMPARE(z->OutputCurrency(), ocEUR);
    QCOMPARE(z->InputValue(), 0.0);
    QCOMPARE(z->OutputValue(), 0.0);
    const QStringList rates{"1,95583", "40,3399", "166,386", "6,55957", "0,787564", "1936,27",
                            "40,3399", "2,20371", "13,7603", "200,482", "5,94573",  "0,00"};
    for (int slot = rsDEM; slot <= rsOther; ++slot)
        QCOMPARE(z->Rate(TRateSlot(slot)), rates[slot]);
    QCOMPARE(sizeof(TInputCurrency), 1u);
    QCOMPARE(sizeof(TOutputCurrency), 1u);
}

void TestZelvar::publishesPropertiesInStoredOrder()
{
    const QMetaObject &mo = TZelvar::staticMetaObject;
    QStringList names, types;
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
    QCOMPARE(types.mid(15), (QStringList{"double", "double"}));
    const QMetaEnum inputs = QMetaEnum::fromType<TInputCurrency>();
    const QMetaEnum outputs = QMetaEnum::fromType<TOutputCurrency>();
    QCOMPARE(inputs.keyCount(), 13);
    QCOMPARE(outputs.keyCount(), 13);
    QCOMPARE(inputs.keyToValue("icEUR"), 11);
    QCOMPARE(inputs.keyToValue("icOther"), 12);
    QCOMPARE(outputs.keyToValue("ocDEM"), 11);
    QCOMPARE(outputs.keyToValue("ocFIM"), 10);
}

// A window description restores the component by property name, currencies by their names.
void TestZelvar::writesStoredValuesByName()
{
    TZelvar z;
    QVERIFY(z.setProperty("InputCurrency", QStringLiteral("icEUR")));
    QVERIFY(z.setProperty("OutputCurrency", QStringLiteral("ocITL")));
    QVERIFY(z.setProperty("Rate_ITL", QStringLiteral("2000")));
    QVERIFY(z.setProperty("InputValue", 1.5));
    QCOMPARE(z.InputCurrency(), icEUR);
    QCOMPARE(z.OutputCurrency(), ocITL);
    QCOMPARE(z.OutputValue(), 3000.0);
}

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
    QTest::newRow("1 ITL-EUR") << "1" << icITL << ocEUR << 0.0005164568990894864 << "0,00"
                               << "0,000516456899089486";
    QTest::newRow("1,5 EUR-EUR") << "1,5" << icEUR << ocEUR << 1.5 << "1,50"
                                 << "1,5";
    QTest::newRow("-2,345 EUR-EUR") << "-2,345" << icEUR << ocEUR << -2.345 << "-2,35"
                                    << "-2,345";
    QTest::newRow("0,005 EUR-EUR") << "0,005" << icEUR << ocEUR << 0.005 << "0,01"
                                   << "0,005";
    QTest::newRow("1,005 EUR-EUR") << "1,005" << icEUR << ocEUR << 1.005 << "1,00"
                                   << "1,005";
    QTest::newRow("1E20 EUR-EUR") << "1E20" << icEUR << ocEUR << 1e20 << "1E20"
                                  << "1E20";
    QTest::newRow("' 12 ' EUR-EUR") << " 12 " << icEUR << ocEUR << 12.0 << "12,00"
                                    << "12";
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

void TestZelvar::converts()
{
    QFETCH(QString, amount);
    QFETCH(TInputCurrency, from);
    QFETCH(TOutputCurrency, to);
    QFETCH(double, output);
    QFETCH(QString, field);
    QFETCH(QString, hint);

    TZelvar z;
    z.setInputCurrency(from);
    z.setOutputCurrency(to);
    z.setInputValue(StrToFloat(amount, German));
    QCOMPARE(z.OutputValue(), output);
    QCOMPARE(FormatTwoDecimals(z.OutputValue(), German), field);
    QCOMPARE(FormatGeneral(z.OutputValue(), German), hint);
}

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

void TestZelvar::looksUpRateSlots()
{
    QFETCH(int, input);
    QFETCH(int, output);
    QFETCH(double, expected);
    TRateTable rates;
    for (int slot = 0; slot < int(rates.size()); ++slot)
        rates[slot] = QString::number(slot + 2);
    QCOMPARE(InputRate(TInputCurrency(input), rates, German), expected);
    QCOMPARE(OutputRate(TOutputCurrency(output), rates, German), expected);
}

void TestZelvar::euroNeverReadsASlot()
{
    TRateTable rates;
    rates.fill(QStringLiteral("abc"));
    QCOMPARE(InputRate(icEUR, rates, German), 1.0);
    QCOMPARE(OutputRate(ocEUR, rates, German), 1.0);
    QCOMPARE(InputRate(icBEF, BuiltInRates(), German), InputRate(icLXG, BuiltInRates(), German));
    QCOMPARE(InputRate(icOther, BuiltInRates(), German), 0.0);
}

void TestZelvar::zeroInputRateFails()
{
    TZelvar z;
    z.setInputCurrency(icEUR);
    z.setInputValue(2.0);
    QCOMPARE(z.OutputValue(), 2.0);

    QCOMPARE(Failure([&] { z.setInputCurrency(icOther); }), ZeroDivide);
    QCOMPARE(z.InputCurrency(), icOther);
    QCOMPARE(z.OutputValue(), 2.0);

    QCOMPARE(Failure([&] { z.setInputValue(0.0); }), InvalidOp);
    QCOMPARE(z.InputValue(), 0.0);
    QCOMPARE(z.OutputValue(), 2.0);

    // A rate that reads as zero only after rounding to a double is just as zero.
    QCOMPARE(Failure([&] { z.setRate_Other(QStringLiteral("1E-4000")); }), InvalidOp);
    QCOMPARE(Failure([&] { z.setInputValue(1.0); }), ZeroDivide);
}

void TestZelvar::unreadableRateFailsWhenUsed()
{
    TZelvar z;
    z.setInputCurrency(icEUR);
    z.setInputValue(1.0);
    QCOMPARE(Failure([&] { z.setRate_DEM(QStringLiteral("abc")); }), QString());
    QCOMPARE(z.Rate_DEM(), QStringLiteral("abc"));

    QCOMPARE(Failure([&] { z.setOutputCurrency(ocDEM); }), NotANumber("abc"));
    QCOMPARE(z.OutputCurrency(), ocDEM);
    QCOMPARE(z.OutputValue(), 1.0);
    // Nothing is remembered: the same text fails again.
    QCOMPARE(Failure([&] { z.setInputValue(1.0); }), NotANumber("abc"));

    QCOMPARE(Failure([&] { z.setRate_DEM(QString()); }), NotANumber(""));
    QCOMPARE(Failure([&] { z.setRate_DEM(QStringLiteral("1.5")); }), NotANumber("1.5"));
    QCOMPARE(Failure([&] { z.setRate_DEM(QStringLiteral(" 1,5 ")); }), QString());
    QCOMPARE(z.Rate_DEM(), QStringLiteral(" 1,5 "));
    QCOMPARE(z.OutputValue(), 1.5);
}

void TestZelvar::inputRateIsReadFirst()
{
    TZelvar z;
    z.setInputCurrency(icEUR);
    z.setRate_BEF(QStringLiteral("in"));
    z.setRate_FRF(QStringLiteral("out"));
    QCOMPARE(Failure([&] { z.setOutputCurrency(ocFRF); }), NotANumber("out"));
    QCOMPARE(Failure([&] { z.setInputCurrency(icBEF); }), NotANumber("in"));
    // An unreadable output rate wins over a zero input rate: both are read before dividing.
    QCOMPARE(Failure([&] { z.setInputCurrency(icOther); }), NotANumber("out"));
}

void TestZelvar::overflowKeepsLastResult_data()
{
    QTest::addColumn<TInputCurrency>("from");
    QTest::addColumn<TOutputCurrency>("to");
    QTest::addColumn<QString>("rateOther");
    QTest::addColumn<double>("amount"); // 0: the input currency is the failing assignment

    QTest::newRow("rate beyond double range") << icOther << ocEUR << "1E400" << 0.0;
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
    if (amount == 0) {
        const double last = z.OutputValue();
        QCOMPARE(Failure([&] { z.setInputCurrency(from); }), Overflow);
        QCOMPARE(z.InputCurrency(), from);
        QCOMPARE(z.OutputValue(), last);
        return;
    }
    z.setInputCurrency(from);
    const double last = z.OutputValue();
    QCOMPARE(Failure([&] { z.setInputValue(amount); }), Overflow);
    QCOMPARE(z.InputValue(), amount);
    QCOMPARE(z.OutputValue(), last);
}

void TestZelvar::tooSmallResultsBecomeZeroOrDenormal()
{
    TZelvar z;
    z.setInputCurrency(icITL);
    z.setInputValue(std::numeric_limits<double>::denorm_min());
    QCOMPARE(z.OutputValue(), 0.0);

    z.setInputCurrency(icEUR);
    z.setOutputCurrency(ocIEP);
    z.setInputValue(1e-310);
    // 1E-310 × 0,787564, rounded to the denormal grid of 2^-1074.
    QCOMPARE(z.OutputValue(), 7.87564e-311);
}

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
    QCOMPARE(Failure([&] { z.setOutputCurrency(ocFRF); }), NotANumber("abc"));

    const QByteArray name = property.toLatin1();
    const QVariant same = z.property(name.constData());
    QCOMPARE(Failure([&] { z.setProperty(name.constData(), same); }),
             recalculates ? NotANumber("abc") : QString());
    QCOMPARE(z.property(name.constData()), same);
}

void TestZelvar::outputValueCannotBeAssigned()
{
    TZelvar z;
    z.setInputValue(1.0);
    z.setOutputValue(5.0);
    QCOMPARE(z.OutputValue(), 0.5112918811962185);
    QVERIFY(z.setProperty("OutputValue", 5.0));
    QCOMPARE(z.OutputValue(), 0.5112918811962185);
}

void TestZelvar::readsRatesWithItsSeparators()
{
    TZelvar z;
    QCOMPARE(z.formatSettings(), GermanFormatSettings);
    z.setFormatSettings(TFormatSettings{u'.', u','});
    QCOMPARE(Failure([&] { z.setInputCurrency(icDEM); }), NotANumber("1,95583"));
    z.setRate_DEM(QStringLiteral("2.5"));
    z.setInputValue(5.0);
    QCOMPARE(z.OutputValue(), 2.0);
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
    state << z.formatSettings().DecimalSeparator << z.formatSettings().ThousandSeparator;
    return state;
}

} // namespace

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
    QTest::newRow("InputValue -NaN") << "setInputValue" << -nan << amount("NAN");
    QTest::newRow("InputValue infinity") << "setInputValue" << inf << amount("INF");
    QTest::newRow("InputValue -infinity") << "setInputValue" << -inf << amount("-INF");
    QTest::newRow("InputValue largest double")
        << "setInputValue" << std::numeric_limits<double>::max() << QString();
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
    z.setRate_Other(QStringLiteral("7"));
    const QVariantList before = State(z);
    const double result = z.OutputValue();
    TRateTable rates = BuiltInRates();

    const int k = int(argument);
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
        else
            QFAIL("unknown call");
    });
    QCOMPARE(thrown, failure);
    QCOMPARE(rates, BuiltInRates());
    if (failure.isEmpty() && call != QLatin1String("Rate")) {
        QVERIFY(State(z) != before);
    } else {
        QCOMPARE(State(z), before);
        QCOMPARE(z.OutputValue(), result);
    }
}

void TestZelvar::refusesSeparatorsThatCannotWork_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousand");
    QTest::addColumn<QString>("failure"); // empty: accepted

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
    const auto row = [](const char *name, QChar d, QChar t, const QString &failure) {
        QTest::newRow(name) << d << t << failure;
    };
    row("German", u',', u'.', {});
    row("English", u'.', u',', {});
    row("blank as group mark", u',', u' ', {});
    row("no-break space as group mark", u',', u'\u00A0', {});
    row("empty group setting: no grouping", u',', QChar(0), {});
    row("empty decimal setting", QChar(0), u'.', {});
    row("both settings empty", QChar(0), QChar(0), {});
    row("Arabic", u'\u066B', u'\u066C', {});
    row("both commas", u',', u',', thousand(u',', "es gleicht dem Dezimaltrennzeichen"));
    row("both dots", u'.', u'.', thousand(u'.', "es gleicht dem Dezimaltrennzeichen"));
    row("digit as decimal", u'5', u'.', decimal(u'5', "Ziffern sind nicht erlaubt"));
    row("Arabic-Indic digit as decimal", u'\u0661', u'.',
        decimal(u'\u0661', "Ziffern sind nicht erlaubt"));
    row("plus as decimal", u'+', u'.', decimal(u'+', "Vorzeichen sind nicht erlaubt"));
    row("minus as decimal", u'-', u'.', decimal(u'-', "Vorzeichen sind nicht erlaubt"));
    row("E as decimal", u'E', u'.', decimal(u'E', "das Exponentenzeichen ist nicht erlaubt"));
    row("e as decimal", u'e', u'.', decimal(u'e', "das Exponentenzeichen ist nicht erlaubt"));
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

void TestZelvar::refusesSeparatorsThatCannotWork()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousand);
    QFETCH(QString, failure);

    const TFormatSettings fs{decimal, thousand};
    QCOMPARE(Failure([&] { CheckFormatSettings(fs); }), failure);

    TZelvar z;
    z.setFormatSettings(German);
    z.setInputValue(100.0);
    const QVariantList before = State(z);
    QCOMPARE(Failure([&] { z.setFormatSettings(fs); }), failure);
    if (failure.isEmpty()) {
        QCOMPARE(z.formatSettings(), fs);
        QCOMPARE(z.OutputValue(), 51.12918811962185); // stored without recalculating
    } else {
        QCOMPARE(State(z), before);
    }
}

// The program reads its separators from the user's locale at start: none may be refused.
void TestZelvar::everyLocaleGivesUsableSeparators()
{
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(all.size() > 100);
    for (const QLocale &locale : all) {
        const TFormatSettings fs = FormatSettingsFromLocale(locale);
        const QString failure = Failure([&] { CheckFormatSettings(fs); });
        QVERIFY2(failure.isEmpty(), qPrintable(locale.name() + QStringLiteral(": ") + failure));
    }
}

QTEST_GUILESS_MAIN(TestZelvar)
#include "tst_zelvar.moc"
