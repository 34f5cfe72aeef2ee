// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Hint timing as the program's users know it: a hint stays 2,500 ms and goes away at any key or
// mouse button. Qt keeps a short hint about ten seconds and ignores modifier keys, so an
// application filter shows and hides hints itself. (The 500 ms until a hint shows come from
// TApplicationStyle.)
#pragma once

#include <QObject>

class QApplication;

class THints : public QObject
{
    Q_OBJECT

public:
    static constexpr int DisplayTime = 2500; // ms a hint stays on screen

    // Installs the timing for the whole application; the filter goes with this object.
    explicit THints(QApplication &application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
