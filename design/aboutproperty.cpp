// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "design/aboutproperty.h"

#include "engine/version.h"
#include "widgets/messagebox.h"

#include <QApplication>
#include <QStringList>

using namespace Zelvar;

namespace
{

// Five lines joined by "\r" alone, the line break of the message boxes this text was written for.
QString AboutText()
{
    const QStringList lines{
        QStringLiteral("Copyright © 2001-2026 Zelvar-Projekt"),
        QStringLiteral("Alle Rechte vorbehalten."),
        QString(),
        QStringLiteral("E-Mail : kontakt@zelvar.example"),
        QStringLiteral("WEB   : https://zelvar.example/"),
    };
    return lines.join(u'\r');
}

} // namespace

TPropertyAttributes TAboutProperty::GetAttributes()
{
    return paDialog | paReadOnly;
}

QString TAboutProperty::GetValue()
{
    return QStringLiteral("(About)");
}

void TAboutProperty::Edit()
{
    TMessageBoxRequest request;
    request.Owner = QApplication::activeWindow(); // the designer's window, if it has the focus
    request.Text = AboutText();
    request.Caption = QStringLiteral("TZelvar-Component version ") + QLatin1StringView(Version);
    request.Icon = QMessageBox::Information;
    ShowMessageBox(request);
}
