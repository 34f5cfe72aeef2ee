// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The two locale separators that number texts are read and written with: the engine's own
// type, read from a QLocale here and nowhere else.
#pragma once

#include "engine/numbertext.h"

#include <optional>
#include <QChar>
#include <QString>

class QLocale;

namespace Zelvar
{

// The component's name for the engine's separators: Decimal and Thousand, UTF-16 code units.
using TFormatSettings = TSeparators;

// The separators as a German user has them: "1.234,56".
inline constexpr TFormatSettings GermanFormatSettings = GermanSeparators;

// One separator from a locale setting: std::nullopt (not readable) or a text longer than one
// character gives the fallback, an empty text the character with code 0.
QChar SeparatorFromSetting(const std::optional<QString> &setting, QChar fallback);

// The separators of a locale, by the rule above; fallbacks "." and ",".
TFormatSettings FormatSettingsFromLocale(const QLocale &locale);

// Throws EArgumentError for separators that would make number texts ambiguous: either one a
// digit, "+", "-", "E", "e" or half of a surrogate pair; a blank (code 32) as the decimal
// separator; both the same. Code 0 stands for an empty setting and stays allowed: as the
// thousands separator it means no grouping. Every locale Qt knows passes.
void CheckFormatSettings(const TFormatSettings &fs);

} // namespace Zelvar
