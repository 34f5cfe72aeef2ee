// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "app/Unit1.h"

#include "core/floattext.h"
#include "core/typedamount.h"
#include "core/zelvar.h"
#include "ui_Unit1.h"
#include "widgets/accessibility.h"
#include "widgets/appframe.h"
#include "widgets/placement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <QAccessible>
#include <QApplication>
#include <QShortcut>

using namespace Zelvar;

namespace
{

constexpr std::array<TStoredValue, 14> Zelvar1Stored{{
    {"InputCurrency", "icDEM"},
    {"OutputCurrency", "ocEUR"},
    {"Rate_DEM", "1,95583"},
    {"Rate_BEF", "40,3399"},
    {"Rate_ESP", "166,386"},
    {"Rate_FRF", "6,55957"},
    {"Rate_IEP", "0,787564"},
    {"Rate_ITL", "1936,27"},
    {"Rate_LXG", "40,3399"},
    {"Rate_NLG", "2,20371"},
    {"Rate_ATS", "13,7603"},
    {"Rate_PTE", "200,482"},
    {"Rate_FIM", "5,94573"},
    {"Rate_Other", "0,00"},
}};

// The currency that a list position selects; no selection leaves the currency as it is.
template <typename TCurrency, std::size_t N>
std::optional<TCurrency> AtPosition(const std::array<TCurrency, N> &codes, int position)
{
    if (position >= 0 && position < int(N))
        return codes[position];
    return std::nullopt;
}

} // namespace

std::span<const TStoredValue> Zelvar1StoredValues()
{
    return Zelvar1Stored;
}

TForm1::TForm1(TApplicationFrame &application, std::span<const TStoredValue> zelvar1Stored,
               QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), Application(application)
{
    InstallAccessibility();
    // A fixed-size window with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ui->setupUi(this);

    // The resources may be missing in a bare build: the button then shows no picture.
    QIcon door;
    door.addFile(QStringLiteral(":/zelvar/exit.png"), QSize(16, 16), QIcon::Normal);
    door.addFile(QStringLiteral(":/zelvar/exit-disabled.png"), QSize(16, 16), QIcon::Disabled);
    ui->BitBtn1->setIcon(door);
    ui->StatusBar1->setFont(QApplication::font("QStatusBar"));
    FitStatusBar();
    // The status bar takes no focus; F1 opens the about window from the keyboard.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &TForm1::StatusBar1Click);

    Zelvar1 = new TZelvar(this);
    Zelvar1->setObjectName(QStringLiteral("Zelvar1"));
    // The rates are read with the user's separators from the first stored value on.
    Zelvar1->setFormatSettings(Application.FormatSettings());
    connect(&Application, &TApplicationFrame::formatSettingsChanged, this,
            &TForm1::ApplyFormatSettings);
    ReadStoredValues(*Zelvar1, zelvar1Stored);

    Application.Guarded([this] { FormCreate(); });

    ui->Edit1->setFocus();
    ui->Edit1->selectAll();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    // Selecting from code raises no change event, hence the explicit first conversion.
    ui->ComboBox1->setCurrentIndex(0);
    ui->ComboBox2->setCurrentIndex(0);
    Convert();
}

void TForm1::Calculate()
{
    Application.Guarded([this] { Convert(); });
}

void TForm1::Convert()
{
    const TFormatSettings &fs = Application.FormatSettings();
    AssignTyped(*Zelvar1, AtPosition(InputListCodes, ui->ComboBox1->currentIndex()),
                AtPosition(OutputListCodes, ui->ComboBox2->currentIndex()), ui->Edit1->text(), fs);
    ui->Edit2->setText(FormatTwoDecimals(Zelvar1->OutputValue(), fs));
    ui->Edit2->setToolTip(FormatGeneral(Zelvar1->OutputValue(), fs));
    // The hint is the field's description: a screen reader that is not told keeps reading the
    // old one.
    QAccessibleEvent described(ui->Edit2, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void TForm1::BitBtn1Click()
{
    Application.Guarded([this] { close(); });
}

void TForm1::StatusBar1Click()
{
    Application.Guarded([this] {
        if (FShowAbout)
            FShowAbout();
    });
}

void TForm1::ApplyFormatSettings()
{
    // Runs from the event loop on a locale change; a refused pair goes to the error display.
    Application.Guarded([this] { Zelvar1->setFormatSettings(Application.FormatSettings()); });
}

void TForm1::FitStatusBar()
{
    // The bar follows the system's status-bar font. A larger font grows the bar, and the window
    // with it, downwards; a text too wide for one line wraps. The stored size stays as long as
    // the text fits it.
    QLabel *bar = ui->StatusBar1;
    const QRect stored = bar->geometry();
    const int frame = 2 * bar->frameWidth();
    const int lineWidth = bar->fontMetrics().horizontalAdvance(bar->text());
    bar->setWordWrap(lineWidth > stored.width() - frame - 2);
    const int textHeight = bar->wordWrap() ? bar->heightForWidth(stored.width())
                                           : bar->fontMetrics().height() + frame + 2;
    const int height = std::max(stored.height(), textHeight);
    bar->setGeometry(stored.x(), stored.y(), stored.width(), height);
    setFixedSize(width(), std::max(this->height(), stored.y() + height));
}

void TForm1::setVisible(bool visible)
{
    if (visible && !FPlaced) {
        CentreOnPrimaryScreen(*this);
        FPlaced = true;
    }
    QWidget::setVisible(visible);
}
