// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Every message box of the program goes through ShowMessageBox, so that tests can replace the
// presenter and no box ever blocks them. The real box shows the text as plain text, shortened
// and with the quoted user text isolated (ShownMessageText); Ctrl+C copies the whole text.
#pragma once

#include <functional>
#include <QMessageBox>
#include <QString>
#include <string_view>

class QWidget;

struct TMessageBoxRequest {
    QWidget *Owner = nullptr; // nullptr: a box without owner window
    QString Text;
    QString Caption;
    QMessageBox::Icon Icon = QMessageBox::Critical; // one OK button always
};

using TMessagePresenter = std::function<void(const TMessageBoxRequest &)>;

// Shows the box modally through the current presenter and returns when it is closed. When no
// box can be shown (no widget application, no screen, a failure while showing it), caption and
// text go to standard error instead.
void ShowMessageBox(const TMessageBoxRequest &request) noexcept;

// Writes one line to standard error, escaped by the one rule of every program here
// (EscapeControls: control characters, line feeds included, and bytes of no UTF-8 become "?"),
// then a line feed. The UTF-8 form allocates nothing, so it also serves when memory has run out.
void WriteErrorLine(const QString &line) noexcept;
void WriteErrorLine(std::string_view utf8) noexcept;

// Qt's own messages (of the platform plugin, a style, the environment) by the same rule, as
// Qt formats them (qFormatLogMessage): they quote paths, options and environment values. For
// qInstallMessageHandler.
void WriteQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &text);

// Replaces the presenter and returns the previous one; an empty function restores real boxes.
TMessagePresenter SetMessagePresenter(TMessagePresenter presenter);
