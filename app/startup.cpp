// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "app/startup.h"

#include "app/commandline.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "widgets/appframe.h"
#include "widgets/startuperror.h"

#include <memory>
#include <QApplication>
#include <QIcon>

using namespace Zelvar;

int RunZelvarDemo(QApplication &application)
{
    TApplicationFrame frame(application);
    frame.setTitle(ProgramTitle());
    QApplication::setWindowIcon(ProgramIcon());
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(AppId());

    std::unique_ptr<TForm1> form1;
    try {
        form1 = std::make_unique<TForm1>(frame);
        // The about window comes second, hidden; Form1 owns it, so it stays on top of the main
        // window and lives as long as it.
        auto *form2 = new TForm2(frame, form1.get());
        form1->setShowAbout([form2] { form2->ShowModal(); });
    } catch (const std::exception &error) {
        // Started from a terminal, the user learns it there too, box or not.
        fprintf(stderr, "%s\n", qUtf8Printable(StartupErrorLine(StartupErrorText(error))));
        ShowStartupError(error);
        return 1;
    }

    form1->show();
    // A window manager activates a new window itself; without one the window would take no keys.
    form1->activateWindow();
    return application.exec();
}
