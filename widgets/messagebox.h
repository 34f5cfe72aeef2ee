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

// Replaces the presenter and returns the previous one; an empty function restores real boxes.
TMessagePresenter SetMessagePresenter(TMessagePresenter presenter);
