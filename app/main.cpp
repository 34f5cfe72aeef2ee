// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// zelvar-demo: converts amounts between the Euro and the eleven national currencies it replaced.
//
// Where things live: the converter TZelvar (component/) knows nothing of windows; the main
// window TForm1 (Unit1.*, laid out in resources/Unit1.ui) maps its lists to currency codes,
// feeds the converter and shows the result; the application frame (platform/appframe.*) holds
// the title, the locale separators and the one error display every handler reports to; the
// start-up order is in startup.cpp.
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    return RunZelvarDemo(application);
}
