// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// TForm2, the about window: the component's name as a logo, the program's name and version, a
// badge, the maker's copyright and two links, one for a mail to the author and one for the
// maker's web site; the links take the focus from Tab (after OK) and open on Enter or Space.
// Start-up creates it hidden; the main window shows it with ShowModal.
#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>
#include <memory>

class TApplicationFrame;
namespace Ui
{
class TForm2;
}

class TForm2 : public QDialog
{
    Q_OBJECT

public:
    // Asks the desktop to open an address; the answer is not looked at.
    using TUrlOpener = std::function<bool(const QUrl &)>;

    // The handlers report through the application's error display.
    explicit TForm2(TApplicationFrame &application, QWidget *parent = nullptr);
    ~TForm2() override;

    // Shows the window modally and returns when it is closed (exec() does the same). The first
    // time it is centred on the primary screen, later it opens where it was left.
    int ShowModal();
    void setVisible(bool visible) override;

    // Tests put an opener here instead of QDesktopServices::openUrl, so no mail program or
    // browser starts.
    void setUrlOpener(TUrlOpener opener);

public slots:
    // The handlers that Unit2.ui binds to the controls' events.
    void BitBtn1Click();
    void Label5Click();
    void Label7Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Open(const QUrl &url);

    std::unique_ptr<Ui::TForm2> ui;
    TApplicationFrame &Application;
    TUrlOpener FOpenUrl;
    bool FPlaced = false;
};
