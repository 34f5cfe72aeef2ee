// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "app/Unit2.h"

#include "ui_Unit2.h"
#include "widgets/accessibility.h"
#include "widgets/appframe.h"
#include "widgets/placement.h"

#include <QDesktopServices>
#include <QKeyEvent>

TForm2::TForm2(TApplicationFrame &application, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm2>()), Application(application),
      FOpenUrl(&QDesktopServices::openUrl)
{
    InstallAccessibility();
    ui->setupUi(this);
    // A fixed dialog frame: title and close box, nothing to resize or minimise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

TForm2::~TForm2() = default;

int TForm2::ShowModal()
{
    return exec();
}

void TForm2::setVisible(bool visible)
{
    if (visible && !FPlaced) {
        CentreOnPrimaryScreen(*this);
        FPlaced = true;
    }
    QDialog::setVisible(visible);
}

void TForm2::setUrlOpener(TUrlOpener opener)
{
    FOpenUrl = std::move(opener);
}

void TForm2::BitBtn1Click()
{
    Application.Guarded([this] { close(); });
}

void TForm2::Label5Click()
{
    Application.Guarded([this] { Open(QUrl(QStringLiteral("mailto:kontakt@zelvar.example"))); });
}

void TForm2::Label7Click()
{
    Application.Guarded([this] { Open(QUrl(QStringLiteral("https://zelvar.example/"))); });
}

void TForm2::Open(const QUrl &url)
{
    // A request the desktop cannot carry out is ignored, however it fails: no message.
    try {
        FOpenUrl(url);
    } catch (...) {
    }
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->BitBtn1->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // QDialog closes on Escape; this window closes only by its button or its close box.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
