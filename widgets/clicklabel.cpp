// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "widgets/clicklabel.h"

#include <cmath>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace
{

double Luminance(const QColor &colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

constexpr double ReadableContrast = 4.5;

} // namespace

double TClickLabel::Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TClickLabel::ReadableLinkColour(const QPalette &palette, QPalette::ColorGroup group)
{
    const QColor ground = palette.color(group, QPalette::Window);
    const QColor link = palette.color(group, QPalette::Link);
    if (Contrast(link, ground) >= ReadableContrast)
        return link;
    // Towards white on a dark ground, towards black on a light one; the end always reaches it.
    const QColor end = Luminance(ground) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed =
            QColor::fromRgbF(float(link.redF() + (end.redF() - link.redF()) * t),
                             float(link.greenF() + (end.greenF() - link.greenF()) * t),
                             float(link.blueF() + (end.blueF() - link.blueF()) * t));
        if (Contrast(mixed, ground) >= ReadableContrast)
            return mixed;
    }
    return end;
}

void TClickLabel::setLink(bool link)
{
    FLink = link;
    if (FShown || !link)
        ApplyLink();
}

bool TClickLabel::event(QEvent *event)
{
    // A link takes its focus and colour when it is first shown. A QLabel that can take the
    // focus builds a text document and loads its font as soon as its text is set, and the
    // colour needs the maths library: work and memory at start-up for a window that is built
    // hidden and may never be opened.
    if (event->type() == QEvent::Show && !FShown) {
        FShown = true;
        if (FLink)
            ApplyLink();
    }
    return QLabel::event(event);
}

void TClickLabel::ApplyLink()
{
    setFocusPolicy(FLink ? Qt::TabFocus : Qt::NoFocus);
    ApplyLinkColour();
}

void TClickLabel::ApplyLinkColour()
{
    if (!FLink || FColouring || !FShown)
        return;
    // From the inherited palette, so a later change of the theme comes through.
    const QPalette inherited =
        parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    QPalette own = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        own.setColor(group, QPalette::WindowText, ReadableLinkColour(inherited, group));
    FColouring = true;
    setPalette(own);
    FColouring = false;
}

void TClickLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        ApplyLinkColour();
    QLabel::changeEvent(event);
}

void TClickLabel::mousePressEvent(QMouseEvent *event)
{
    FPressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    FPressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Click();
}

void TClickLabel::keyPressEvent(QKeyEvent *event)
{
    const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_Space;
    if (FLink && activates && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        Click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The frame around the text only, which may be much narrower than the label.
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = style()
                      ->itemTextRect(fontMetrics(), contentsRect(), int(alignment()), true, text())
                      .adjusted(-1, 0, 1, 0)
                      .intersected(rect());
    option.backgroundColor = palette().color(QPalette::Window);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
