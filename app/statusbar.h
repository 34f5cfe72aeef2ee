// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The main window's status bar: one sunken panel across the whole bar with centred text, and a
// click (press and release of the left button inside it).
#pragma once

#include "clicklabel.h"

class TStatusBar : public TClickLabel
{
    Q_OBJECT

public:
    explicit TStatusBar(QWidget *parent = nullptr);
};
