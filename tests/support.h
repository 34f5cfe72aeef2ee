// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// What several test programs share: the program's title, the expected messages and the locale
// change as the system announces it.
#pragma once

#include "core/exceptions.h"

#include <cstdio>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QString>

// The caption of every error box.
inline const QString Title = QStringLiteral("TZelvar Demo 1.01");

// What a call throws, as "<class name>: <message>", so a table row can name the exact failure.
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

// A double written exactly ("0x1.0000000000001p+0", "-0x0p+0"), for QCOMPARE: on doubles it
// compares only about 12 significant digits and takes every subnormal for zero, so a wrong last
// bit or a wrong subnormal would pass.
inline QString Exactly(double value)
{
    char text[40]; // QString::asprintf has no %a
    std::snprintf(text, sizeof text, "%a", value);
    return QString::fromLatin1(text);
}

// The conversion error for a text, as Failure() reports it.
inline QString NotANumber(const QString &text)
{
    return QStringLiteral("EConvertError: '") + text +
           QStringLiteral("' ist kein gültiger Gleitkommawert");
}

// The same error as the error display shows it, with its final dot.
inline QString ShownNotANumber(const QString &text)
{
    return QStringLiteral("'") + text + QStringLiteral("' ist kein gültiger Gleitkommawert.");
}

// Sets the default locale and tells the application, as a change of the system's settings does.
inline void ChangeLocale(const QLocale &locale)
{
    QLocale::setDefault(locale);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}
