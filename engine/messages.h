// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The German messages of the number engine and the rules for showing them.
#pragma once

#include <string>
#include <string_view>

namespace Zelvar
{

inline constexpr std::u16string_view ZeroDivideText = u"Gleitkommadivision durch Null";
inline constexpr std::u16string_view InvalidOpText = u"Ungültige Gleitkommaoperation";
inline constexpr std::u16string_view OverflowText = u"Gleitkommaüberlauf";

// "'<text>' ist kein gültiger Gleitkommawert", the text quoted exactly as it was given.
std::u16string NotANumberText(std::u16string_view text);

// A shown message ends with "." unless it already ends in a character whose code is "." or
// lower (punctuation such as "!" or "-", a blank, a control character) or is empty.
std::u16string WithFinalDot(std::u16string_view message);

} // namespace Zelvar
