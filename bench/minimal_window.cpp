// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The yardstick for bench/startup: a minimal Qt Widgets window with the same kinds of controls
// as the main window (two groups with a list and a field each, a button, a status line) and
// nothing else: no style, hints, pictures, accessibility or converter.
#include "bench/firstframeprobe.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TFirstFrameProbe probe;
    application.installEventFilter(&probe);
    QWidget window;
    window.setObjectName(QStringLiteral("Form1"));
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto *layout = new QVBoxLayout(&window);
    for (const char *title : {"Eingabe", "Ausgabe"}) {
        auto *group = new QGroupBox(QString::fromUtf8(title));
        auto *inside = new QVBoxLayout(group);
        auto *list = new QComboBox;
        for (int k = 0; k < 12; ++k)
            list->addItem(QStringLiteral("Währung %1").arg(k));
        inside->addWidget(list);
        inside->addWidget(new QLineEdit(QStringLiteral("0,00")));
        layout->addWidget(group);
    }
    layout->addWidget(new QPushButton(QStringLiteral("Beenden")));
    layout->addWidget(new QLabel(QStringLiteral("Klick mich")));
    window.show();
    return application.exec();
}
