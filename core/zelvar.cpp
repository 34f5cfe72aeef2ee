// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "core/zelvar.h"

#include "core/exceptions.h"
#include "engine/conversion.h"

#include <QLocale>

namespace Zelvar
{

// FRates is this object's own copy of the built-in table, so setRate affects no other converter.
TZelvar::TZelvar(QObject *owner)
    : QObject(owner), FRates(BuiltInRates()), FFormatSettings(FormatSettingsFromLocale(QLocale()))
{
}

void TZelvar::setInputCurrency(TInputCurrency value)
{
    CheckCurrency(value);
    // The currency stays stored even if Recalculate throws. AssignTyped depends on this: it holds
    // the failure back and goes on to the amount.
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
    // The text is stored unread, whatever it holds. Recalculate reads only the two selected
    // currencies, so "abc" in rsFIM raises nothing while marks are converted to Euros and fails
    // once FIM is chosen.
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
    // The stored rate texts are not rewritten: "2,5" becomes unreadable once the decimal separator
    // is ".", which shows at the next recalculation that uses it.
    FFormatSettings = fs;
}

double TZelvar::InputRate() const
{
    // The qualification is needed because the member of the same name hides the free function.
    return Zelvar::InputRate(FInputCurrency, FRates, FFormatSettings, FRateCache);
}

double TZelvar::OutputRate() const
{
    return Zelvar::OutputRate(FOutputCurrency, FRates, FFormatSettings, FRateCache);
}

// Into Euros, then out of Euros, by the engine's rule.
void TZelvar::Recalculate()
{
    const double amount = FInputValue;
    // Both rates are read before FOutputValue is touched, so a failure in either leaves the old
    // result; if both are unreadable, the input rate's error is the one raised.
    const double inputRate = InputRate();
    const double outputRate = OutputRate();
    FOutputValue = Engine([&] { return ConvertAmount(amount, inputRate, outputRate); });
}

} // namespace Zelvar
