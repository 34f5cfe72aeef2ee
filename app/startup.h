// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The program's start-up: title, the main window and then the about window, both built hidden,
// the main window shown, the message loop until it is closed.
#pragma once

class QApplication;

// Returns the exit code: 0 after the main window has been closed; 1 after an error while the
// windows were being built, shown in the "Anwendungsfehler" box without running the loop.
int RunZelvarDemo(QApplication &application);
