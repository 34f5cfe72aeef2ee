// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// QString and the engine's UTF-16 texts share their code units: views without copying, and the
// engine's failures raised as the component's exceptions. Internal to zelvar_core.
#pragma once

#include "core/exceptions.h"
#include "core/formatsettings.h"
#include "engine/errors.h"
#include "engine/numbertext.h"

#include <QString>
#include <string_view>

namespace Zelvar
{

inline std::u16string_view View(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

inline QString ToQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

inline TSeparators Separators(const TFormatSettings &fs)
{
    return {fs.DecimalSeparator.unicode(), fs.ThousandSeparator.unicode()};
}

// Runs an engine call; its TEngineError leaves as the matching exception class of the component.
template <typename F> decltype(auto) Engine(F &&call)
{
    try {
        return call();
    } catch (const TEngineError &e) {
        RaiseEngineError(e);
    }
}

} // namespace Zelvar
