#include "zelvar.h"

#include "exceptions.h"
#include "floattext.h"

#include <cmath>
#include <QLocale>

TZelvar::TZelvar(QObject *owner)
    : QObject(owner), FRates(BuiltInRates()), FFormatSettings(FormatSettingsFromLocale(QLocale()))
{
}

void TZelvar::setInputCurrency(Zelvar::TInputCurrency value)
{
    FInputCurrency = value;
    Recalculate();
}

void TZelvar::setOutputCurrency(Zelvar::TOutputCurrency value)
{
    FOutputCurrency = value;
    Recalculate();
}

void TZelvar::setRate(TRateSlot slot, const QString &text)
{
    FRates[slot] = text;
    Recalculate();
}

void TZelvar::setInputValue(double value)
{
    FInputValue = value;
    Recalculate();
}

double TZelvar::InputRate() const
{
    return ::InputRate(FInputCurrency, FRates, FFormatSettings);
}

double TZelvar::OutputRate() const
{
    return ::OutputRate(FOutputCurrency, FRates, FFormatSettings);
}

// Into Euros, then out of Euros: each step in extended precision, rounded to a double when
// stored. The checks stand in for the floating-point unit's division-by-zero, invalid-operation
// and overflow exceptions.
void TZelvar::Recalculate()
{
    const long double amount = FInputValue;
    const double inputRate = InputRate();
    const double outputRate = OutputRate();

    if (inputRate == 0) {
        if (amount == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    const double euros = ExtendedToDouble(amount / inputRate);
    FOutputValue = ExtendedToDouble(static_cast<long double>(euros) * outputRate);
}
