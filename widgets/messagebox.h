// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Every message box of the program goes through ShowMessageBox, so that tests can replace the
// presenter and no box ever blocks them.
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

// Shows the box modally through the current presenter and returns when it is closed.
void ShowMessageBox(const TMessageBoxRequest &request);

// Replaces the presenter and returns the previous one; an empty function restores real boxes.
TMessagePresenter SetMessagePresenter(TMessagePresenter presenter);
