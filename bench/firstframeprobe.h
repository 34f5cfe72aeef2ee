// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// For bench/startup: once the window named "Form1" has painted its first frame, prints the
// wall-clock time and closes the window, so the script can time process start to first frame.
#pragma once

#include <cstdio>
#include <QDateTime>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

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
