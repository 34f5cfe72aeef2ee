// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// zelvar-demo: converts amounts between the Euro and the eleven national currencies it replaced.
//
// Where things live: the converter TZelvar (core/) knows nothing of windows; the main window
// TForm1 (Unit1.*, laid out in resources/Unit1.ui) maps its lists to currency codes, feeds the
// converter and shows the result; the application frame (widgets/appframe.*) holds the title,
// the locale separators and the one error display every handler reports to; the start-up order
// is in startup.cpp, the command line in commandline.cpp.
#include "app/commandline.h"
#include "app/startup.h"
#include "widgets/messagebox.h"

#include <cstdio>
#include <memory>
#include <QApplication>

int main(int argc, char *argv[])
{
    // Read before QApplication exists: that needs a display, --help and --version do not.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const TCommandLine commandLine = ParseCommandLine(arguments);
    switch (commandLine.Action) {
    case TCommandLine::Help:
        fputs(qUtf8Printable(HelpText()), stdout);
        return 0;
    case TCommandLine::Version:
        fputs(qUtf8Printable(VersionText()), stdout);
        return 0;
    case TCommandLine::WrongCall:
        WriteErrorLine(commandLine.Error);
        return ExitWrongCall;
    case TCommandLine::Run:
        break;
    }

    const std::unique_ptr<QApplication> application = CreateApplication(argc, argv);
    if (commandLine.LocaleFallback)
        UseGermanSeparatorsIfNeeded();
    return RunZelvarDemo(*application);
}
