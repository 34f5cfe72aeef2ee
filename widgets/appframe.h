// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The application frame: the program's title, the locale separators and the one error display.
// Every event handler runs through Guarded(), so no exception ever reaches Qt's event loop.
#pragma once

#include "core/formatsettings.h"
#include "widgets/hints.h"

#include <exception>
#include <QObject>
#include <QString>
#include <utility>

class QApplication;

class TApplicationFrame : public QObject
{
    Q_OBJECT

public:
    // Reads the locale separators, installs the application style and the hint timing.
    explicit TApplicationFrame(QApplication &application);

    const QString &Title() const { return FTitle; }
    // The caption of every error box. Deliberately not Qt's application display name: on Linux
    // Qt appends that to every window caption.
    void setTitle(const QString &title);

    // The separators of the user's locale, read at start and again at every locale change.
    const Zelvar::TFormatSettings &FormatSettings() const { return FFormatSettings; }

    // The error display: the message with its final dot in a stop box captioned with the
    // title; an EAbort is passed over. Returns when the box is closed; nothing is undone.
    void ShowException(const std::exception &error) noexcept;

    // Runs one event handler and hands whatever it throws to the error display.
    template <class Handler> void Guarded(Handler &&handler) noexcept
    {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception &error) {
            ShowException(error);
        } catch (...) {
            ShowUnknownException();
        }
    }

signals:
    // The user's separators differ from those read before.
    void formatSettingsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowUnknownException() noexcept;
    void ShowErrorText(const QString &text) noexcept;
    void ReadFormatSettings();

    QString FTitle;
    Zelvar::TFormatSettings FFormatSettings;
    THints FHints;
};
