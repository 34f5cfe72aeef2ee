// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "core/ratetable.h"

#include "core/exceptions.h"
#include "core/qtext.h"

namespace Zelvar
{

namespace
{

// The slots' currencies in the enumerations' order: the window's LXG is the table's LUF.
constexpr std::array<std::string_view, rsOther> SlotCodes{"DEM", "BEF", "ESP", "FRF", "IEP", "ITL",
                                                          "LUF", "NLG", "ATS", "PTE", "FIM"};

constexpr int NoSlot = -1; // the Euro: its rate is 1.0

// The Euro must not fall through as its ordinal: icEUR is 11, which is also rsOther, so it would
// read the free slot. icOther is 12 and has to be mapped down to 11.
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

// Here the clash is at the other end: ocEUR is 0, the ordinal of rsDEM, while ocDEM is 11 and
// belongs in slot 0. Both therefore stay outside the range that is passed through.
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

const TCurrency *CurrencyOfSlot(int slot)
{
    return slot == NoSlot ? &Euro() : SlotCurrency(TRateSlot(slot));
}

} // namespace

void CheckSlot(TRateSlot slot)
{
    if (slot < rsDEM || slot > rsOther)
        throw EArgumentError(
            QStringLiteral("Ungültiger Kursplatz %1 (erlaubt sind 0 bis 11)").arg(int(slot)));
}

const TRateTable &BuiltInRates()
{
    // Built on the first call and shared from then on; a converter copies it before changing any
    // rate.
    static const TRateTable rates = [] {
        TRateTable table;
        // The loop stops before rsOther because SlotCurrency gives nullptr there, which must not
        // be dereferenced.
        for (int slot = rsDEM; slot < rsOther; ++slot)
            table[slot] = QString::fromUtf8(SlotCurrency(TRateSlot(slot))->RateText);
        table[rsOther] = QStringLiteral("0,00");
        return table;
    }();
    return rates;
}

const TCurrency *SlotCurrency(TRateSlot slot)
{
    CheckSlot(slot);
    // SlotCodes has 11 entries, indexes 0 to 10, so rsOther has to be caught before the lookup.
    return slot == rsOther ? nullptr : FindCurrency(SlotCodes[slot]);
}

const TCurrency *CurrencyOf(TInputCurrency code)
{
    return CurrencyOfSlot(InputSlot(code));
}

// The same currency gives the same table entry from either enumeration: icDEM (0) and ocDEM (11)
// both arrive at slot 0. Callers may therefore compare the pointers.
const TCurrency *CurrencyOf(TOutputCurrency code)
{
    return CurrencyOfSlot(OutputSlot(code));
}

void CheckCurrency(TInputCurrency code)
{
    // The enumeration's underlying type is unsigned, so only the upper end needs a test; a slot is
    // an int and needs both.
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

// The slot indexes FReaders unchecked, so it must already lie in 0 to 11. InputRate and OutputRate
// ensure this by taking slots from the mapping above and sorting out NoSlot first.
double TRateCache::Read(TRateSlot slot, const QString &text, const TFormatSettings &fs)
{
    return Engine([&] { return FReaders[slot].Read(View(text), fs.Decimal); });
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
    // NoSlot is -1 and must be tested before rates is indexed. Input and output use the same
    // reader for a slot, so marks on either side go through reader 0.
    return slot == NoSlot ? 1.0 : cache.Read(TRateSlot(slot), rates[slot], fs);
}

} // namespace Zelvar
