// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The German messages of the number engine and the rules for showing them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Zelvar
{

inline constexpr std::u16string_view ZeroDivideText = u"Gleitkommadivision durch Null";
inline constexpr std::u16string_view InvalidOpText = u"Ungültige Gleitkommaoperation";
inline constexpr std::u16string_view OverflowText = u"Gleitkommaüberlauf";

// "'<text>' ist kein gültiger Gleitkommawert", the text quoted exactly as it was given.
std::u16string NotANumberText(std::u16string_view text);

// The refusals of the readings that people use in files ("1.234,56", "631.23"), each quoting
// the text exactly as it was given; `position` counts characters from 1.
// "'abc' ist kein gültiger Betrag": the general refusal of those readings.
std::u16string NotAnAmountText(std::u16string_view text);
// "'2.5' ist kein gültiger Betrag: Der Punkt an Stelle 2 trennt keine Tausendergruppen; das
// Dezimalzeichen ist das Komma"; for the other separators "Das Leerzeichen an Stelle 3 …",
// "Das geschützte Leerzeichen …", "Das schmale geschützte Leerzeichen …", "Der Apostroph …".
// With a decimal mark other than the comma, the country's reading: "… Das Komma an Stelle 2
// trennt keine Tausendergruppen; das Dezimalzeichen ist der Punkt".
std::u16string MisplacedSeparatorText(std::u16string_view text, std::size_t position,
                                      char16_t separator, char16_t decimal = u',');
// "'1 234.567,8' ist kein gültiger Betrag: Die Tausender sind an Stelle 2 und 6 verschieden
// getrennt; erlaubt ist ein Trennzeichen je Betrag"
std::u16string MixedSeparatorsText(std::u16string_view text, std::size_t first, std::size_t second);
// "'1.000E3' ist kein gültiger Betrag: Ein Betrag mit Tausenderpunkten hat keinen Exponenten"
// ("… mit Tausendertrennzeichen …" for the other separators)
std::u16string GroupedExponentText(std::u16string_view text, char16_t separator);
// "'(-5)' ist kein gültiger Betrag: Er hat zwei Vorzeichen"
std::u16string TwoSignsText(std::u16string_view text);
// "'(,)' ist kein gültiger Betrag: Er hat keine Ziffer"
std::u16string NoDigitText(std::u16string_view text);
// "'1E-' ist kein gültiger Betrag: Nach dem Exponentenzeichen „E“ fehlen die Ziffern"
std::u16string ExponentWithoutDigitsText(std::u16string_view text, char16_t mark);
// "'1,000' ist mehrdeutig: deutsch geschrieben 1, wie in Irland geschrieben 1000; eindeutig
// mit „IR£“ davor oder ohne Tausendertrennzeichen": both readings' values, German decimals.
std::u16string AmbiguousText(std::u16string_view text, std::u16string_view german,
                             std::u16string_view own, std::u16string_view where,
                             std::u16string_view sign);
// "'£5' ist ein Betrag in Irisches Pfund (IEP), Zypern-Pfund (CYP) oder Maltesische Lira (MTL);
// umgerechnet wird aus Deutsche Mark (DEM)"; without a currency converted from "…; welche,
// sagt der Code".
std::u16string SeveralCurrenciesText(std::u16string_view text, std::u16string_view candidates,
                                     std::u16string_view fromName, std::u16string_view fromCode);
// "'100 DM' ist ein Betrag in Deutsche Mark (DEM); umgerechnet wird aus Französischer Franc
// (FRF)": names and codes as UTF-8 from the currency table.
std::u16string OtherCurrencyText(std::u16string_view text, std::string_view writtenName,
                                 std::string_view writtenCode, std::string_view fromName,
                                 std::string_view fromCode);
// "'1,5' ist kein gültiger Betrag: Das Komma an Stelle 2 ist hier nicht erlaubt; das
// Dezimalzeichen ist der Punkt"
std::u16string CommaNotAllowedText(std::u16string_view text, std::size_t position);
// "Der Betrag hat 40.000 Zeichen; erlaubt sind höchstens 32.767": the length, never the text,
// which may be too long to show.
std::u16string TooLongText(std::size_t length, std::size_t limit);

// A shown message ends with "." unless it already ends in a character whose code is "." or
// lower (punctuation such as "!" or "-", a blank, a control character) or is empty.
std::u16string WithFinalDot(std::u16string_view message);
// The same rule in place.
void AddFinalDot(std::u16string &message);

} // namespace Zelvar
