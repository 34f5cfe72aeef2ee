// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The platform's style with the few behaviours users of this program expect from its controls:
// hints show 500 ms after the mouse comes to rest (Qt waits 700 ms), and a drop-down list opens
// below its field showing as many items as the list asks for, scrolling the rest (Fusion opens
// it over the field with every item, ignoring the count).
#pragma once

#include <QProxyStyle>

class TApplicationStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int HintShowDelay = 500; // ms

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
};
