// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// zelvar-search-provider: started by D-Bus when the desktop's search first asks, ends itself
// when idle. With --copy TEXT it is the short-lived process that holds the clipboard.
#include "engine/text.h"
#include "search/provider.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QTimer>

namespace
{

// Qt's own messages quote names and values from outside (a runtime folder, the environment):
// they reach standard error by the one escaping rule, as every other line does.
void WriteQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    try {
        const QByteArray utf8 = qFormatLogMessage(type, context, text).toUtf8();
        const std::string line =
            Zelvar::EscapeControls({utf8.constData(), std::size_t(utf8.size())}) + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    } catch (...) {
        std::fputs("zelvar-search-provider: Eine Meldung konnte nicht angezeigt werden.\n", stderr);
    }
}

// Holds TEXT on the clipboard until another program takes it over (a clipboard manager
// usually does at once) or ten minutes have passed.
int HoldClipboard(int argc, char **argv)
{
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland))
        return 1;
    QGuiApplication app(argc, argv);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromUtf8(argv[2]));
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [clipboard, &app] {
        if (!clipboard->ownsClipboard())
            app.quit();
    });
    QTimer::singleShot(10 * 60 * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(&WriteQtMessage);
    if (argc == 3 && std::strcmp(argv[1], "--copy") == 0)
        return HoldClipboard(argc, argv);
    if (argc != 1) {
        std::fputs("Aufruf: zelvar-search-provider (von D-Bus gestartet)\n", stderr);
        return 2;
    }
    // A huge request from the bus is demarshalled into buffers of its size. The C library
    // raises its mmap threshold to the largest buffer freed, so that the next such buffer comes
    // from the heap and stays there when freed (24 MB after an 8 MiB query). The default
    // threshold, fixed, gives every large buffer back when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QCoreApplication app(argc, argv);
    RegisterSearchTypes();
    // Idle for a minute: the next query starts it again in a few milliseconds.
    TSearchProvider provider(60 * 1000);
    new TGnomeSearchAdaptor(&provider);
    new TKRunnerAdaptor(&provider);
    QObject::connect(&provider, &TSearchProvider::Idle, &app, &QCoreApplication::quit);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QString::fromLatin1(SearchObjectPath), &provider) ||
        !bus.registerService(QString::fromLatin1(SearchBusName))) {
        std::fputs("zelvar-search-provider: Der Name auf dem Sitzungsbus ist nicht zu haben.\n",
                   stderr);
        return 1;
    }
    // With the session gone (logout, or a test's private bus), nobody can ask any more.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), &app,
                SLOT(quit()));
    return app.exec();
}
