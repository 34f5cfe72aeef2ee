// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// What a call throws, as "<class name>: <message>", so a table row can name the exact failure.
#pragma once

#include "exceptions.h"

#include <QString>

// Empty when nothing was thrown.
template <class F> QString Failure(F &&f)
{
    try {
        f();
    } catch (const Zelvar::Exception &e) {
        return QString::fromLatin1(e.ClassName()) + QStringLiteral(": ") + e.Message();
    }
    return {};
}

inline QString NotANumber(const QString &text)
{
    return QStringLiteral("EConvertError: '") + text +
           QStringLiteral("' ist kein gültiger Gleitkommawert");
}
