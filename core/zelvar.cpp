// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "zelvar.h"

#include "exceptions.h"
#include "extended.h"

#include <QLocale>

namespace Zelvar
{

namespace
{

void CheckSlot(TRateSlot slot)
{
    if (slot < rsDEM || slot > rsOther)
        throw EArgumentError(
            QStringLiteral("Ungültiger Kursplatz %1 (erlaubt sind 0 bis 11)").arg(int(slot)));
}

} // namespace

TZelvar::TZelvar(QObject *owner)
    : QObject(owner), FRates(BuiltInRates()), FFormatSettings(FormatSettingsFromLocale(QLocale()))
{
}

void TZelvar::setInputCurrency(TInputCurrency value)
{
    CheckCurrency(value);
    FInputCurrency = value;
    Recalculate();
}

void TZelvar::setOutputCurrency(TOutputCurrency value)
{
    CheckCurrency(value);
    FOutputCurrency = value;
    Recalculate();
}

QString TZelvar::Rate(TRateSlot slot) const
{
    CheckSlot(slot);
    return FRates[slot];
}

void TZelvar::setRate(TRateSlot slot, const QString &text)
{
    CheckSlot(slot);
    FRates[slot] = text;
    Recalculate();
}

void TZelvar::setInputValue(double value)
{
    if (!std::isfinite(value))
        throw EArgumentError(
            QStringLiteral("Ungültiger Eingabebetrag %1 (erlaubt sind nur endliche Zahlen)")
                .arg(std::isnan(value) ? QStringLiteral("NAN")
                     : value > 0       ? QStringLiteral("INF")
                                       : QStringLiteral("-INF")));
    FInputValue = value;
    Recalculate();
}

void TZelvar::setFormatSettings(const TFormatSettings &fs)
{
    CheckFormatSettings(fs);
    FFormatSettings = fs;
}

double TZelvar::InputRate() const
{
    return Zelvar::InputRate(FInputCurrency, FRates, FFormatSettings, FRateCache);
}

double TZelvar::OutputRate() const
{
    return Zelvar::OutputRate(FOutputCurrency, FRates, FFormatSettings, FRateCache);
}

// Into Euros, then out of Euros: each step in extended precision, rounded to a double when
// stored. A zero input rate fails before anything is divided: with a zero amount as an invalid
// operation, with any other as a division by zero.
void TZelvar::Recalculate()
{
    const double amount = FInputValue;
    const double inputRate = InputRate();
    const double outputRate = OutputRate();

    if (inputRate == 0) {
        if (amount == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    const TExtendedScope scope; // MPFR's state switched once for both steps
    const double euros = ExtendedQuotient(amount, inputRate);
    FOutputValue = ExtendedProduct(euros, outputRate);
}

} // namespace Zelvar
