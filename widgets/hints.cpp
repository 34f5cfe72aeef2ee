// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "widgets/hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace
{

// Filters the application's events to time tooltips: a key or mouse press hides a visible one, and
// a tooltip request is answered with the fixed display time.
bool CancelsHint(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        return true;
    default:
        return false;
    }
}

} // namespace

THints::THints(QApplication &application)
{
    application.installEventFilter(this);
}

bool THints::eventFilter(QObject *watched, QEvent *event)
{
    if (CancelsHint(event->type()) && QToolTip::isVisible()) {
        QToolTip::hideText();
    } else if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
        // The text is read now, so a hint changed since the last showing is shown new.
        auto *widget = static_cast<QWidget *>(watched);
        const QString text = widget->toolTip();
        // An empty text falls through, leaving the request to the widget itself.
        if (!text.isEmpty()) {
            const auto *help = static_cast<QHelpEvent *>(event);
            QToolTip::showText(help->globalPos(), text, widget, QRect(), DisplayTime);
            // Ends the event here; otherwise the widget could show the text again with its own
            // timing.
            return true;
        }
    }
    // A press that hid a hint still goes on to its target.
    return QObject::eventFilter(watched, event);
}
