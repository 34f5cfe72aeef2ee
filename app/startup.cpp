// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "app/startup.h"

#include "app/commandline.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "widgets/appframe.h"
#include "widgets/messagebox.h"
#include "widgets/startuperror.h"

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QList>
#include <QTranslator>

using namespace Zelvar;

namespace
{

struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

// Qt's messages while the application object is built; only that one thread runs then.
QList<THeldMessage> HeldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt found no platform it could open and aborts when this returns.
        const auto variable = [](const char *name) {
            return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : QString();
        };
        WriteErrorLine(NoDisplayLine(variable("DISPLAY"), variable("WAYLAND_DISPLAY")));
        std::_Exit(1);
    }
    HeldMessages.append({type, QByteArray(context.category), text});
}

} // namespace

std::unique_ptr<QApplication> CreateApplication(int &argc, char **argv)
{
    qInstallMessageHandler(&HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    // From here on Qt's messages reach standard error by the program's one escaping rule.
    qInstallMessageHandler(&WriteQtMessage);
    for (const THeldMessage &message : std::as_const(HeldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.constData());
        qt_message_output(message.Type, context, message.Text);
    }
    HeldMessages.clear();
    return application;
}

bool InstallQtTranslation(QApplication &application)
{
    const QString name = QStringLiteral("qtbase_de");
    if (application.findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return true;
    auto *translator = new QTranslator(&application);
    translator->setObjectName(name);
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

int RunZelvarDemo(QApplication &application)
{
    TApplicationFrame frame(application);
    frame.setTitle(ProgramTitle());
    // The window class (WM_CLASS) comes from the application name: without a version, so that
    // docks tie the windows to the desktop entry's StartupWMClass across updates. The title
    // stays the box caption.
    QCoreApplication::setApplicationName(ProgramName());
    QApplication::setWindowIcon(ProgramIcon());
    // Lets a Wayland desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(AppId());
    // The windows are German whatever the locale; so is what Qt adds to them.
    InstallQtTranslation(application);

    std::unique_ptr<TForm1> form1;
    try {
        form1 = std::make_unique<TForm1>(frame);
        // The about window comes second, hidden; Form1 owns it, so it stays on top of the main
        // window and lives as long as it.
        auto *form2 = new TForm2(frame, form1.get());
        form1->setShowAbout([form2] { form2->ShowModal(); });
    } catch (const std::exception &error) {
        // Started from a terminal, the user learns it there too, box or not.
        WriteErrorLine(StartupErrorLine(StartupErrorText(error)));
        ShowStartupError(error);
        return 1;
    }

    form1->show();
    // A window manager activates a new window itself; without one the window would take no keys.
    form1->activateWindow();
    return application.exec();
}
