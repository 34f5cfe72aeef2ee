// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The text a message box shows for a message, prepared without any window so that it can be
// tested and fuzzed on its own. The box copies the message itself, not this text.
#pragma once

#include <QString>

// Lines and characters per line the box shows at most; with the box's word wrap this keeps
// even the smallest usual screen large enough for the whole box.
inline constexpr qsizetype MaxShownLines = 10;
inline constexpr qsizetype MaxShownLineLength = 160;

// The message as the box shows it, as plain text:
// - the user text that our messages quote between the first and the last apostrophe is
//   wrapped, line by line, in U+2068 FIRST STRONG ISOLATE ... U+2069 POP DIRECTIONAL ISOLATE,
//   and isolates it leaves open or closes too often are balanced, so that no bidirectional
//   control in it can reorder the fixed parts of the message;
// - a line longer than MaxShownLineLength keeps its beginning and end around "…", and of more
//   than MaxShownLines lines the first ones and the last are kept around a line "…";
// - every line break (CR, CR LF, LF, U+2029, ...) is shown as a line feed.
// Runs in time linear in the message's length.
QString ShownMessageText(const QString &message);
