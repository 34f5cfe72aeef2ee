// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// How a typed amount and a chosen pair of currencies reach the converter: the one path that the
// main window and the command-line converter share, so both give the same texts.
#pragma once

#include "core/currency.h"
#include "core/formatsettings.h"

#include <array>
#include <optional>
#include <QString>
#include <string_view>

namespace Zelvar
{

class TZelvar;

// The currencies offered to a user, in the order of the window's two lists: the input list
// runs from the mark to the Euro, the output list the other way round. The free slot is never
// offered.
inline constexpr std::array<TInputCurrency, 12> InputListCodes{
    icDEM, icBEF, icESP, icFRF, icIEP, icITL, icLXG, icNLG, icATS, icPTE, icFIM, icEUR};
inline constexpr std::array<TOutputCurrency, 12> OutputListCodes{
    ocEUR, ocFIM, ocPTE, ocATS, ocNLG, ocLXG, ocITL, ocIEP, ocFRF, ocESP, ocBEF, ocDEM};

// The ISO code of an offered currency ("DEM", "EUR", "LUF" for the window's LXG) from the
// currency table, and back, case-insensitive ("LXG" too).
std::string_view CurrencyCode(TOutputCurrency code);
std::optional<TInputCurrency> InputCurrencyFromCode(std::string_view code);
std::optional<TOutputCurrency> OutputCurrencyFromCode(std::string_view code);

// Whether a typed text counts as no amount: the engine's blank rule (codes 0 to 32).
bool IsBlankAmount(const QString &typed);

// Assigns the input currency and the output currency (each only when given), then the typed
// amount, each through its setter, so the converter recalculates after every assignment. The
// amount is read as the amount field reads it, by the engine's rules (ReadTypedAmount): every
// "." becomes "," first (the dot always counts as the decimal mark), and a blank text leaves
// the amount in force; otherwise the replaced text, blanks and control characters kept, is read
// as StrToFloat reads it. A text longer than the field's 32,767 characters is refused unread.
//
// A currency value outside the lists is refused (EArgumentError) before anything is assigned.
// Otherwise throws what the reading or the last recalculation throws. A failing recalculation
// while a currency is assigned is held back: with a too large amount left from before, each
// currency assignment fails until the new amount is in; any later successful recalculation
// clears it.
void AssignTyped(TZelvar &zelvar, std::optional<TInputCurrency> input,
                 std::optional<TOutputCurrency> output, const QString &typed,
                 const TFormatSettings &fs);

} // namespace Zelvar
