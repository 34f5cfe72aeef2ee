// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "ratetable.h"

#include "exceptions.h"
#include "floattext.h"

namespace Zelvar
{

const TRateTable &BuiltInRates()
{
    static const TRateTable rates{
        QStringLiteral("1,95583"), QStringLiteral("40,3399"),  QStringLiteral("166,386"),
        QStringLiteral("6,55957"), QStringLiteral("0,787564"), QStringLiteral("1936,27"),
        QStringLiteral("40,3399"), QStringLiteral("2,20371"),  QStringLiteral("13,7603"),
        QStringLiteral("200,482"), QStringLiteral("5,94573"),  QStringLiteral("0,00"),
    };
    return rates;
}

void CheckCurrency(TInputCurrency code)
{
    if (code > icOther)
        throw EArgumentError(
            QStringLiteral("Ungültige Eingabewährung %1 (erlaubt sind 0 bis 12)").arg(int(code)));
}

void CheckCurrency(TOutputCurrency code)
{
    if (code > ocOther)
        throw EArgumentError(
            QStringLiteral("Ungültige Ausgabewährung %1 (erlaubt sind 0 bis 12)").arg(int(code)));
}

double InputRate(TInputCurrency code, const TRateTable &rates, const TFormatSettings &fs)
{
    CheckCurrency(code);
    // icDEM to icFIM share their ordinals with the slots.
    if (code <= icFIM)
        return StrToFloat(rates[code], fs);
    if (code == icOther)
        return StrToFloat(rates[rsOther], fs);
    return 1.0;
}

double OutputRate(TOutputCurrency code, const TRateTable &rates, const TFormatSettings &fs)
{
    CheckCurrency(code);
    // ocBEF to ocFIM share their ordinals with the slots; the mark sits at the end.
    if (code >= ocBEF && code <= ocFIM)
        return StrToFloat(rates[code], fs);
    if (code == ocDEM)
        return StrToFloat(rates[rsDEM], fs);
    if (code == ocOther)
        return StrToFloat(rates[rsOther], fs);
    return 1.0;
}

} // namespace Zelvar
