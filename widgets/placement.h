// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Where a window opens the first time it is shown.
#pragma once

class QWidget;

// Centres the window on the primary screen's free area. Without a screen (none attached yet)
// it leaves the place to the window system.
void CentreOnPrimaryScreen(QWidget &window);
