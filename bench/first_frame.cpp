// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The program's own start-up with a probe for bench/startup: once the main window's first frame
// has been painted, it prints the wall-clock time and closes the window, so the script can time
// process start to first frame.
#include "app/startup.h"
#include "bench/firstframeprobe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TFirstFrameProbe probe;
    application.installEventFilter(&probe);
    return RunZelvarDemo(application);
}
