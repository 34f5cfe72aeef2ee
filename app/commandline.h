// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The program towards the terminal and the desktop: its command line, what it says on the
// terminal, its title, id and icon. The command line is read before the application object
// exists, so --help, --version and a wrong call need no display.
#pragma once

#include "core/formatsettings.h"

#include <QIcon>
#include <QString>
#include <QStringList>

// The exit code of a wrong call; 0 and 1 are the program's own (closed, start-up error).
inline constexpr int ExitWrongCall = 2;

struct TCommandLine {
    enum TAction { Run, Help, Version, WrongCall };
    TAction Action = Run;
    // --locale-fallback: German separators when the user's cannot read the built-in rates.
    bool LocaleFallback = false;
    // For WrongCall: one German line for standard error.
    QString Error;
};

// arguments[0] is the program. Qt's own options (-platform, -style, ...) are let through for
// the application object to take.
TCommandLine ParseCommandLine(const QStringList &arguments);

// The program's title, with the short version the windows show.
QString ProgramTitle();
// The program's file name, also its application name: the class of its windows (WM_CLASS),
// which the desktop entry's StartupWMClass names, so docks tie the windows to the entry.
QString ProgramName();
// The reverse-DNS id that names the desktop entry, the AppStream metainfo and the icon.
QString AppId();
// The icon in all the sizes the desktop's icon theme gets.
QIcon ProgramIcon();
QString HelpText();
QString VersionText();

// Whether every built-in rate reads with these separators.
bool ReadsBuiltInRates(const Zelvar::TFormatSettings &fs);

// Makes German the default locale, and so the program's number format, when the current
// default's separators cannot read the built-in rates. Returns whether it did. Called before
// the main window is built; a decimal-comma locale keeps the user's own separators.
bool UseGermanSeparatorsIfNeeded();

// The start-up error box's text as one line for standard error, with a hint how to start.
QString StartupErrorLine(const QString &boxText);

// One line for standard error when no window system can be reached, naming the displays the
// environment gives (an unset variable passed as a null string).
QString NoDisplayLine(const QString &display, const QString &waylandDisplay);
