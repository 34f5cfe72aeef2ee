// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// A label that reports a click: the left button pressed and released inside it. The status bar
// and the about window's links are such labels.
//
// A link also takes the focus from the Tab key, shows it with a focus frame, reports a click on
// Enter or Space, and draws its text in the palette's link colour, made lighter or darker where
// that colour would not stand out from the window (contrast below 4.5:1). Both take effect when
// the label is first shown.
#pragma once

#include <QLabel>

class TClickLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool link READ IsLink WRITE setLink)

public:
    explicit TClickLabel(QWidget *parent = nullptr) : QLabel(parent) {}

    bool IsLink() const { return FLink; }
    void setLink(bool link);

    // Reports a click, as a mouse click does; keys and assistive technology call it.
    void Click() { emit clicked(); }

    // The contrast of two colours by their relative luminance, from 1 to 21.
    static double Contrast(const QColor &a, const QColor &b);
    // The palette's link colour of the group, moved towards white or black until it reaches a
    // contrast of 4.5 to the window colour.
    static QColor ReadableLinkColour(const QPalette &palette, QPalette::ColorGroup group);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void ApplyLink();
    void ApplyLinkColour();

    bool FPressed = false;
    bool FLink = false;
    bool FShown = false;
    bool FColouring = false;
};
