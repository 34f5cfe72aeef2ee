// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// TForm1, the main window: the amount and the input currency, the result and the output
// currency, the exit button and the status bar. One handler, Calculate, hands the selection and
// the amount to the converter Zelvar1 and shows its output twice.
#pragma once

#include "widgets/storedvalues.h"

#include <functional>
#include <memory>
#include <QWidget>
#include <span>
#include <utility>

class TApplicationFrame;
namespace Ui
{
class TForm1;
}
namespace Zelvar
{
class TZelvar;
}

// Zelvar1's stored values in their stored order: the currencies, then the built-in rates.
std::span<const TStoredValue> Zelvar1StoredValues();

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // Builds the window hidden: the controls from Unit1.ui, then Zelvar1 with its stored values
    // (a failure there is an EReadError and leaves no window), then FormCreate, whose errors go
    // to the error display.
    explicit TForm1(TApplicationFrame &application,
                    std::span<const TStoredValue> zelvar1Stored = Zelvar1StoredValues(),
                    QWidget *parent = nullptr);
    ~TForm1() override;

    // Shows the about window modally and returns when it is closed; a click on the status bar,
    // its accessible action and F1 call it. Start-up hands it over once the about window exists.
    void setShowAbout(std::function<void()> showModal) { FShowAbout = std::move(showModal); }

    // The first showing centres the window on the primary screen.
    void setVisible(bool visible) override;

public slots:
    // The handlers that Unit1.ui binds to the controls' events.
    void Calculate();
    void BitBtn1Click();
    void StatusBar1Click();

private:
    void FormCreate();
    void Convert();
    void ApplyFormatSettings();
    void FitStatusBar();

    std::unique_ptr<Ui::TForm1> ui;
    TApplicationFrame &Application;
    Zelvar::TZelvar *Zelvar1;
    std::function<void()> FShowAbout;
    bool FPlaced = false;
};
