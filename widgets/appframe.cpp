// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "widgets/appframe.h"

#include "core/exceptions.h"
#include "widgets/appstyle.h"
#include "widgets/messagebox.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QWidget>

using namespace Zelvar;

TApplicationFrame::TApplicationFrame(QApplication &application)
    : FFormatSettings(FormatSettingsFromLocale(QLocale())), FHints(application)
{
    // The proxy wraps the platform's default style; the application owns it from here on.
    QApplication::setStyle(new TApplicationStyle);
    application.installEventFilter(this);
}

void TApplicationFrame::setTitle(const QString &title)
{
    FTitle = title;
}

void TApplicationFrame::ShowException(const std::exception &error) noexcept
{
    if (const auto *own = dynamic_cast<const Exception *>(&error)) {
        if (dynamic_cast<const EAbort *>(own))
            return;
        ShowErrorText(WithFinalDot(own->Message()));
    } else {
        ShowErrorText(WithFinalDot(QString::fromLocal8Bit(error.what())));
    }
}

void TApplicationFrame::ShowUnknownException() noexcept
{
    ShowErrorText(QStringLiteral("Unbekannter Fehler."));
}

void TApplicationFrame::ShowErrorText(const QString &text) noexcept
{
    try {
        // A drag or a pressed button must not keep the mouse while the box is up.
        if (QWidget *grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
    } catch (...) {
        // The box is shown all the same.
    }
    // Shows the box, or writes the text to standard error when it cannot.
    ShowMessageBox({QApplication::activeWindow(), text, FTitle, QMessageBox::Critical});
}

void TApplicationFrame::ReadFormatSettings()
{
    const TFormatSettings fresh = FormatSettingsFromLocale(QLocale());
    if (fresh == FFormatSettings)
        return;
    FFormatSettings = fresh;
    emit formatSettingsChanged();
}

bool TApplicationFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Qt passes a locale change to the application and then to every window; reading the
    // locale again is cheap, and listeners hear only of a real change.
    if (event->type() == QEvent::LocaleChange)
        ReadFormatSettings();
    return QObject::eventFilter(watched, event);
}
