// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The program's start-up: the application object, title, the main window and then the about
// window, both built hidden, the main window shown, the message loop until it is closed.
#pragma once

#include <memory>

class QApplication;

// The application object. Where Qt can open no window system (no display, an unreachable one)
// it would abort with exit code 134 after a few English lines; instead this writes one German
// line to standard error and ends the process with exit code 1. Qt's messages from a start that
// succeeds are passed on as usual. argc must outlive the object.
std::unique_ptr<QApplication> CreateApplication(int &argc, char **argv);

// Installs Qt's own German translation (qtbase_de from Qt's translation folder), so that what
// Qt itself shows, such as an edit field's context menu, reads German like the windows. Returns
// whether it is installed; once per application object.
bool InstallQtTranslation(QApplication &application);

// Returns the exit code: 0 after the main window has been closed; 1 after an error while the
// windows were being built, shown in the "Anwendungsfehler" box without running the loop.
int RunZelvarDemo(QApplication &application);
