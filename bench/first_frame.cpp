// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The program's own start-up with a probe for bench/startup: once the main window's first frame
// has been painted, it prints the wall-clock time and closes the window, so the script can time
// process start to first frame.
#include "app/startup.h"

#include <cstdio>
#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <QWidget>

namespace
{

class TFirstFrameProbe : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!FSeen && event->type() == QEvent::Paint &&
            watched->objectName() == QStringLiteral("Form1")) {
            FSeen = true;
            auto *window = static_cast<QWidget *>(watched);
            // Queued, so the frame is on screen (painted and flushed) when it runs.
            QTimer::singleShot(0, window, [window] {
                std::fprintf(stderr, "first-frame-ms-since-epoch %lld\n",
                             static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                window->close();
            });
        }
        return false;
    }

private:
    bool FSeen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TFirstFrameProbe probe;
    application.installEventFilter(&probe);
    return RunZelvarDemo(application);
}
