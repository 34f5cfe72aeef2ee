// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// A label that reports a click: the left button pressed and released inside it. The status bar
// and the about window's links are such labels.
#pragma once

#include <QLabel>

class TClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TClickLabel(QWidget *parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool FPressed = false;
};
