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

namespace
{

constexpr int NoSlot = -1; // the Euro: its rate is 1.0

int InputSlot(TInputCurrency code)
{
    CheckCurrency(code);
    // icDEM to icFIM share their ordinals with the slots.
    if (code <= icFIM)
        return code;
    if (code == icOther)
        return rsOther;
    return NoSlot;
}

int OutputSlot(TOutputCurrency code)
{
    CheckCurrency(code);
    // ocBEF to ocFIM share their ordinals with the slots; the mark sits at the end.
    if (code >= ocBEF && code <= ocFIM)
        return code;
    if (code == ocDEM)
        return rsDEM;
    if (code == ocOther)
        return rsOther;
    return NoSlot;
}

} // namespace

double InputRate(TInputCurrency code, const TRateTable &rates, const TFormatSettings &fs)
{
    const int slot = InputSlot(code);
    return slot == NoSlot ? 1.0 : StrToFloat(rates[slot], fs);
}

double OutputRate(TOutputCurrency code, const TRateTable &rates, const TFormatSettings &fs)
{
    const int slot = OutputSlot(code);
    return slot == NoSlot ? 1.0 : StrToFloat(rates[slot], fs);
}

double TRateCache::Read(TRateSlot slot, const QString &text, const TFormatSettings &fs)
{
    TEntry &entry = FEntries[slot];
    if (entry.Valid && entry.Text == text && entry.Fs == fs)
        return entry.Value;
    entry.Valid = false;
    entry.Value = StrToFloat(text, fs);
    entry.Text = text;
    entry.Fs = fs;
    entry.Valid = true;
    return entry.Value;
}

double InputRate(TInputCurrency code, const TRateTable &rates, const TFormatSettings &fs,
                 TRateCache &cache)
{
    const int slot = InputSlot(code);
    return slot == NoSlot ? 1.0 : cache.Read(TRateSlot(slot), rates[slot], fs);
}

double OutputRate(TOutputCurrency code, const TRateTable &rates, const TFormatSettings &fs,
                  TRateCache &cache)
{
    const int slot = OutputSlot(code);
    return slot == NoSlot ? 1.0 : cache.Read(TRateSlot(slot), rates[slot], fs);
}

} // namespace Zelvar
