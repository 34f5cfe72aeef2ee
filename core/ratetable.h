// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The rate table: how many units of a currency make one Euro, as decimal texts that are read
// anew at every use. The Euro has no slot; its rate is always 1.0.
#pragma once

#include "core/currency.h"
#include "core/formatsettings.h"
#include "engine/conversion.h"
#include "engine/currencies.h"

#include <array>
#include <QString>

namespace Zelvar
{

// A fixed underlying type, so that a caller's out-of-range slot is a defined value to refuse.
enum TRateSlot : int {
    rsDEM,
    rsBEF,
    rsESP,
    rsFRF,
    rsIEP,
    rsITL,
    rsLXG,
    rsNLG,
    rsATS,
    rsPTE,
    rsFIM,
    rsOther
};

using TRateTable = std::array<QString, 12>;

// The legal conversion rates, written with "," as the decimal mark: the currency table's rate
// texts in slot order (LXG's slot holds LUF's), and "0,00" in the free slot.
const TRateTable &BuiltInRates();

// The currency table's entry of a slot; nullptr for the free slot. Throws EArgumentError for a
// slot outside rsDEM..rsOther.
const TCurrency *SlotCurrency(TRateSlot slot);

// The currency table's entry of a code: the Euro, a slot's currency, or nullptr for the free
// slot. Throws EArgumentError for a code outside the enumeration.
const TCurrency *CurrencyOf(TInputCurrency code);
const TCurrency *CurrencyOf(TOutputCurrency code);

// Throws EArgumentError for a slot outside rsDEM..rsOther.
void CheckSlot(TRateSlot slot);

// Throw EArgumentError for a code outside the enumeration.
void CheckCurrency(TInputCurrency code);
void CheckCurrency(TOutputCurrency code);

// The last successful reading of each slot, by the engine's one reader of a rate text
// (TRateReader): a converter that looks its rates up at every recalculation reads each text
// once; a text that fails is not kept and fails again at its next use.
class TRateCache
{
public:
    double Read(TRateSlot slot, const QString &text, const TFormatSettings &fs);

private:
    std::array<TRateReader, 12> FReaders;
};

// The rate of a currency code read from its slot and rounded to a double, with the readings
// kept in cache; 1.0 for the Euro without reading any text. Throws EConvertError for an
// unreadable slot text, EOverflow for one beyond the double range, EArgumentError for a code
// outside the enumeration.
double InputRate(TInputCurrency code, const TRateTable &rates, const TFormatSettings &fs,
                 TRateCache &cache);
double OutputRate(TOutputCurrency code, const TRateTable &rates, const TFormatSettings &fs,
                  TRateCache &cache);

} // namespace Zelvar
