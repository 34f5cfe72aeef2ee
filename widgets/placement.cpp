// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "widgets/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOnPrimaryScreen(QWidget &window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect area(QPoint(), window.size());
    area.moveCenter(screen->availableGeometry().center());
    // The client area, as the frame is not known before the first showing. This also marks the
    // window as placed, so Qt keeps the position at every later showing.
    window.setGeometry(area);
}
