// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "startup.h"

#include "appframe.h"
#include "commandline.h"
#include "startuperror.h"
#include "Unit1.h"
#include "Unit2.h"

#include <cstdio>
#include <memory>
#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QTimer>

using namespace Zelvar;

namespace
{

// For bench/startup: with ZELVAR_FIRST_FRAME_EXIT set, the program prints the wall-clock time of
// its first painted frame and closes, so the script can time process start to first frame.
class TFirstFrameProbe : public QObject
{
public:
    explicit TFirstFrameProbe(QWidget &window) : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !FSeen) {
            FSeen = true;
            // Queued, so the frame is on screen (painted and flushed) when it runs.
            QTimer::singleShot(0, watched, [watched] {
                fprintf(stderr, "first-frame-ms-since-epoch %lld\n",
                        static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                static_cast<QWidget *>(watched)->close();
            });
        }
        return false;
    }

private:
    bool FSeen = false;
};

} // namespace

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
        auto *form2 = new TForm2(form1.get());
        form1->setShowAbout([form2] { form2->ShowModal(); });
    } catch (const std::exception &error) {
        // Started from a terminal, the user learns it there too, box or not.
        fprintf(stderr, "%s\n", qUtf8Printable(StartupErrorLine(StartupErrorText(error))));
        ShowStartupError(error);
        return 1;
    }

    if (qEnvironmentVariableIsSet("ZELVAR_FIRST_FRAME_EXIT"))
        new TFirstFrameProbe(*form1);
    form1->show();
    // A window manager activates a new window itself; without one the window would take no keys.
    form1->activateWindow();
    return application.exec();
}
