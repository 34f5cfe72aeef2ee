// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "formatsettings.h"

#include <QLocale>

namespace Zelvar
{

QChar SeparatorFromSetting(const std::optional<QString> &setting, QChar fallback)
{
    if (!setting || setting->size() > 1)
        return fallback;
    return setting->isEmpty() ? QChar(0) : setting->front();
}

TFormatSettings FormatSettingsFromLocale(const QLocale &locale)
{
    const TFormatSettings fallback;
    return {SeparatorFromSetting(locale.decimalPoint(), fallback.DecimalSeparator),
            SeparatorFromSetting(locale.groupSeparator(), fallback.ThousandSeparator)};
}

} // namespace Zelvar
