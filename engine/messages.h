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
std::u16string MisplacedSeparatorText(std::u16string_view text, std::size_t position,
                                      char16_t separator);
// "'1 234.567,8' ist kein gültiger Betrag: Die Tausender sind an Stelle 2 und 6 verschieden
// getrennt; erlaubt ist ein Trennzeichen je Betrag"
std::u16string MixedSeparatorsText(std::u16string_view text, std::size_t first, std::size_t second);
// "'1.000E3' ist kein gültiger Betrag: Ein Betrag mit Tausenderpunkten hat keinen Exponenten"
// ("… mit Tausendertrennzeichen …" for the other separators)
std::u16string GroupedExponentText(std::u16string_view text, char16_t separator);
// "'(-5)' ist kein gültiger Betrag: Er hat zwei Vorzeichen"
std::u16string TwoSignsText(std::u16string_view text);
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

} // namespace Zelvar
