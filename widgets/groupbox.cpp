// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "widgets/groupbox.h"

#include <QEvent>

QWidget *TGroupBox::FirstControl() const
{
    // The window's focus chain is the tab order across the whole window.
    const QWidget *start = window();
    for (QWidget *w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(window()) &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

bool TGroupBox::event(QEvent *event)
{
    // The box grabs only its title's mnemonic, so every shortcut event here is that one.
    if (event->type() == QEvent::Shortcut && !isCheckable()) {
        if (QWidget *first = FirstControl()) {
            first->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QGroupBox::event(event);
}
