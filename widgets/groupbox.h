// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// A group box whose accelerator moves the focus to its first control in tab order. QGroupBox
// returns to the child that had the focus last, which is not what users of this program expect.
#pragma once

#include <QGroupBox>

class TGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    // The first descendant that takes the focus from the Tab key, in tab order; nullptr if none.
    QWidget *FirstControl() const;

protected:
    bool event(QEvent *event) override;
};
