// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// What a screen reader needs beyond Qt's stock accessibility interfaces:
// - a click label offers its click as the "Press" action and reads as a link, or as a status
//   bar when it is no link;
// - a drop-down list reads its accessible name when it has one (Qt on Linux names a list by its
//   current item and leaves the label to relations);
// - a top-level plain widget is a frame, not a filler;
// - a control with the dynamic property "accessibleDecoration" set is left out of its window's
//   children: part of a picture that another control already names.
#pragma once

// Installs the additions once per process; later calls do nothing.
void InstallAccessibility();
