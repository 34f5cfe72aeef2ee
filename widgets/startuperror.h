// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The box for an error while the windows are being built: no owner window, caption
// "Anwendungsfehler", the exception's class, the program, the raising address relative to the
// module it lies in, and the message. The caller ends the program with exit code 1.
#pragma once

#include <exception>
#include <QString>

// "Exception <class> in Modul <program> bei <address>.\n<message><final dot>"
QString StartupErrorText(const std::exception &error);

void ShowStartupError(const std::exception &error) noexcept;
