// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The main window driven like a user does: key events into the amount field, choices in the
// lists' popups or with keys, so the real signals fire. Message boxes are caught by the
// presenter. Expected figures are the documented conversions or exact arithmetic.
#include "app/Unit1.h"
#include "core/exceptions.h"
#include "core/ratetable.h"
#include "core/typedamount.h"
#include "core/zelvar.h"
#include "engine/currencies.h"
#include "engine/version.h"
#include "tests/support.h"
#include "widgets/appframe.h"
#include "widgets/messagebox.h"

#include <memory>
#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Zelvar;

namespace
{

// Positions in the two lists.
enum { InDEM = 0, InITL = 5, InEUR = 11 };
// The two lists mirror each other, so a currency's positions in them add up to 11: the lira is 5
// in the input list and 6 in the output list.
enum { OutEUR = 0, OutITL = 6, OutDEM = 11 };

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. init() and cleanup() run around each row, so a row starts with a new
// window and an empty list of boxes.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // The installed presenter captures this object, so it is taken out again before the object
    // goes away.
    void cleanupTestCase() { SetMessagePresenter({}); }

    void opensReadyToType();
    void listsAndStoredRatesFollowTheCurrencyTable();
    void convertsTypedAmounts_data();
    void convertsTypedAmounts();
    void listPositionsSelectCurrencies_data();
    void listPositionsSelectCurrencies();
    void badAmountsShowTheirErrorAndKeepTheResult_data();
    void badAmountsShowTheirErrorAndKeepTheResult();
    void tooLargeAmountLeavesThePreviousAmount();
    void emptyFieldKeepsThePreviousAmount();
    void choosingWithAnInvalidTextAssignsTheCurrency();
    void choosingTheSameItemAgainCalculates();
    void keysChooseInTheLists();
    void dropDownShowsEightItems();
    void recoversFromAnOverflowLeftByTheAmount_data();
    void recoversFromAnOverflowLeftByTheAmount();
    void tabOrderAndAccelerators();
    void statusBarClickShowsTheAboutWindow();
    void keyboardAndScreenReadersOpenTheAboutWindow_data();
    void keyboardAndScreenReadersOpenTheAboutWindow();
    void controlsAreNamedForScreenReaders_data();
    void controlsAreNamedForScreenReaders();
    void statusBarFitsLargerFonts_data();
    void statusBarFitsLargerFonts();
    void exitButton_data();
    void exitButton();
    void localeChangeRefreshesTheSeparators();
    void failingFormCreateIsShownAndTheWindowStays();

private:
    // Replaces the current window with a new one. init() calls it for the normal case; a test
    // calls it again when it needs other stored values or another font at construction.
    void build(std::span<const TStoredValue> stored = Zelvar1StoredValues());
    // Looks the control up by object name and type at the time of the call, so the result belongs
    // to the window that exists now and must not be kept across build().
    QLineEdit *edit(const char *name) const { return form->findChild<QLineEdit *>(name); }
    QComboBox *combo(const char *name) const { return form->findChild<QComboBox *>(name); }
    TZelvar *zelvar() const { return form->findChild<TZelvar *>(QStringLiteral("Zelvar1")); }
    void type(const QString &text);
    void paste(const QString &text);
    void clear();
    void choose(QComboBox *list, int position);
    void perform(const QString &action);

    // Declared before the form because the form is built on a reference to the frame: members are
    // destroyed in reverse order, so the form goes first.
    std::unique_ptr<TApplicationFrame> frame;
    std::unique_ptr<TForm1> form;
    // Filled by the presenter in the order the boxes are raised. Tests that count boxes after a
    // preparing step clear the list in between.
    QList<TMessageBoxRequest> boxes;
};

void TestMainWindow::initTestCase()
{
    // Set once and before the first init(), so a box raised while a window is still being built is
    // recorded too.
    SetMessagePresenter([this](const TMessageBoxRequest &r) { boxes.append(r); });
}

void TestMainWindow::init()
{
    // Must come before build(), because the texts written at the start, such as "0,00", already
    // use the decimal comma. Setting it for each row also gives the tests after a locale change
    // the German format again.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    build();
}

void TestMainWindow::build(std::span<const TStoredValue> stored)
{
    // The old form has to go before the next line replaces the frame it was built on. On the first
    // call both are still empty and this does nothing.
    form.reset();
    frame = std::make_unique<TApplicationFrame>(*qApp);
    frame->setTitle(Title);
    form = std::make_unique<TForm1>(*frame, stored);
    form->show();
    form->activateWindow();
    // Focus checks and accelerators need an active window. A failure here returns from build()
    // only; the calling test is marked as failed but runs on.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestMainWindow::cleanup()
{
    // Same order as in build(): the form first, then the frame it refers to.
    form.reset();
    frame.reset();
    boxes.clear();
}

// Replaces the whole amount with the typed text, one key event per character.
void TestMainWindow::type(const QString &text)
{
    QLineEdit *edit1 = edit("Edit1");
    edit1->setFocus();
    // Selects the old amount so that the first character typed replaces it. With an empty text
    // nothing is typed, and the old amount stays in place, still selected.
    QTest::keyClick(edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit1, text);
}

// Replaces the whole amount in one change, as pasting does.
void TestMainWindow::paste(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QLineEdit *edit1 = edit("Edit1");
    edit1->setFocus();
    QTest::keyClick(edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit1, Qt::Key_V, Qt::ControlModifier);
    // Makes sure the field took the text unchanged, tabs and blanks included; otherwise a row
    // about such characters would test some other text.
    QCOMPARE(edit1->text(), text);
}

void TestMainWindow::clear()
{
    QLineEdit *edit1 = edit("Edit1");
    edit1->setFocus();
    QTest::keyClick(edit1, Qt::Key_A, Qt::ControlModifier);
    // Deletes the selection in a single change. type() with an empty text could not do this, since
    // it would only select the amount.
    QTest::keyClick(edit1, Qt::Key_Backspace);
    QCOMPARE(edit1->text(), QString());
}

// Drops the list down, highlights the item and takes it with Enter.
void TestMainWindow::choose(QComboBox *list, int position)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    // The popup may appear with a delay, so the view is polled until it is visible; the key below
    // is meant for an open popup.
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(list->model()->index(position, 0));
    // Enter in the popup counts as a choice even if the item is already the current one, which
    // choosingTheSameItemAgainCalculates() relies on.
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list->currentIndex(), position);
}

// "type:<text>", "paste:<text>", "clear", "in:<position>", "out:<position>"
void TestMainWindow::perform(const QString &action)
{
    // Everything after the first colon: "out:0" gives "0", and "clear", which has no colon, gives
    // an empty text.
    const QString arg = action.section(u':', 1);
    // An action matching none of the branches fails the test, so a misspelt row cannot pass by
    // doing nothing.
    if (action.startsWith(u"type:"))
        type(arg);
    else if (action.startsWith(u"paste:"))
        paste(arg);
    else if (action == u"clear")
        clear();
    else if (action.startsWith(u"in:"))
        choose(combo("ComboBox1"), arg.toInt());
    else if (action.startsWith(u"out:"))
        choose(combo("ComboBox2"), arg.toInt());
    else
        QFAIL(qPrintable(action));
}

void TestMainWindow::opensReadyToType()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("TZelvar Demo-Projekt 1.01"));
    QCOMPARE(form->size(), QSize(427, 173));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    const QPoint offCentre =
        form->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    // Placed before the frame is known, so the frame's border may shift it a little.
    QVERIFY2(qAbs(offCentre.x()) <= 3 && qAbs(offCentre.y()) <= 3, "centred on the screen");
    QCOMPARE(QApplication::focusWidget(), edit("Edit1"));
    // The whole amount is selected at the start, so the first key typed replaces it.
    QCOMPARE(edit("Edit1")->selectedText(), QStringLiteral("0,00"));
    QCOMPARE(combo("ComboBox1")->currentText(), QStringLiteral("Deutsche Mark (DEM)"));
    QCOMPARE(combo("ComboBox2")->currentText(), QStringLiteral("Euro (EUR)"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("0,00"));
    QCOMPARE(edit("Edit2")->toolTip(), QStringLiteral("0"));
    QVERIFY(zelvar());
    // As a child of the form, the converter is deleted with it, and zelvar() can find it by name.
    QCOMPARE(zelvar()->parent(), form.get());
    QCOMPARE(zelvar()->Rate_Other(), QStringLiteral("0,00"));
    QCOMPARE(boxes.size(), 0);
    // Screen readers would otherwise read the group's title and "Währung".
    QCOMPARE(edit("Edit1")->accessibleName(), QStringLiteral("Eingabebetrag"));
    QCOMPARE(combo("ComboBox2")->accessibleName(), QStringLiteral("Ausgabewährung"));
}

// The window keeps its own texts and stored values as described; they must name the currencies
// and carry the rates of the one currency table, and the caption the one version.
void TestMainWindow::listsAndStoredRatesFollowTheCurrencyTable()
{
    // The blank makes the whole last word count: without it a caption ending in "21.01" would also
    // match a version "1.01".
    QVERIFY(form->windowTitle().endsWith(u' ' + QLatin1StringView(Version)));
    // Takes the three characters after the last opening bracket: "Deutsche Mark (DEM)" gives
    // "DEM".
    const auto code = [](const QString &item) {
        return item.sliced(item.lastIndexOf(u'(') + 1, 3).toStdString();
    };
    QComboBox *input = combo("ComboBox1");
    QComboBox *output = combo("ComboBox2");
    // The counts are checked first because the loop below uses one index for both lists and both
    // code tables.
    QCOMPARE(input->count(), int(InputListCodes.size()));
    QCOMPARE(output->count(), int(OutputListCodes.size()));
    for (int k = 0; k < input->count(); ++k) {
        // Looks the currency up in two ways, by the code in the visible text and by the code
        // listed for that position; both must lead to the same currency.
        QCOMPARE(FindCurrency(code(input->itemText(k))), CurrencyOf(InputListCodes[k]));
        QCOMPARE(FindCurrency(code(output->itemText(k))), CurrencyOf(OutputListCodes[k]));
    }
    // Counts the rates compared, since the loop alone would not notice a rate missing from the
    // stored values.
    int rates = 0;
    for (const TStoredValue &stored : Zelvar1StoredValues()) {
        const QString property = QString::fromUtf8(stored.Property);
        if (!property.startsWith(u"Rate_") || property == u"Rate_Other")
            continue;
        // Drops the five characters of "Rate_", so "Rate_DEM" is looked up as "DEM".
        const TCurrency *currency = FindCurrency(property.sliced(5).toStdString());
        QVERIFY2(currency, stored.Property);
        // Compares the texts, not the numbers, so a rate written differently fails even if its
        // value is equal.
        QCOMPARE(QString::fromUtf8(stored.Value), QString::fromUtf8(currency->RateText));
        ++rates;
    }
    // The value of rsOther serves as the number of rates expected, with Rate_Other itself left out
    // above.
    QCOMPARE(rates, int(rsOther));
}

void TestMainWindow::convertsTypedAmounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The result field shows two decimals with group separators; the hint shows the same result
    // with up to 15 significant digits and no grouping.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("hint");

    QTest::newRow("zero DEM>EUR") << "0,00" << int(InDEM) << int(OutEUR) << "0,00"
                                  << "0";
    // 1 / 1,95583 = 0,511291881196218, which the field rounds to 0,51.
    QTest::newRow("1 DEM>EUR") << "1" << int(InDEM) << int(OutEUR) << "0,51"
                               << "0,511291881196218";
    QTest::newRow("100 DEM>EUR") << "100" << int(InDEM) << int(OutEUR) << "51,13"
                                 << "51,1291881196219";
    QTest::newRow("1 EUR>DEM") << "1" << int(InEUR) << int(OutDEM) << "1,96"
                               << "1,95583";
    QTest::newRow("1 EUR>ITL") << "1" << int(InEUR) << int(OutITL) << "1.936,27"
                               << "1936,27";
    QTest::newRow("1000000 EUR>ITL") << "1000000" << int(InEUR) << int(OutITL) << "1.936.270.000,00"
                                     << "1936270000";
    // 1 / 1936,27 is about 0,0005, so the field shows zero while the hint still tells the real
    // result.
    QTest::newRow("1 ITL>EUR") << "1" << int(InITL) << int(OutEUR) << "0,00"
                               << "0,000516456899089486";
    // A dot in the input is taken as a decimal mark even under the German locale: "1.5" means one
    // and a half.
    QTest::newRow("dot is the decimal mark") << "1.5" << int(InEUR) << int(OutEUR) << "1,50"
                                             << "1,5";
    // The half is rounded away from zero, so -2,345 becomes -2,35 and not -2,34.
    QTest::newRow("negative rounds half up") << "-2,345" << int(InEUR) << int(OutEUR) << "-2,35"
                                             << "-2,345";
    QTest::newRow("0,005") << "0,005" << int(InEUR) << int(OutEUR) << "0,01"
                           << "0,005";
    // The double nearest to 1,005 is about 1,00499999999999989. It lies below the half and gives
    // 1,00, whereas the double for 0,005 lies just above its half and gives 0,01.
    QTest::newRow("1,005 lies below") << "1,005" << int(InEUR) << int(OutEUR) << "1,00"
                                      << "1,005";
    // An amount this large appears in exponent form in the field as well, without decimals or
    // grouping.
    QTest::newRow("1E20") << "1E20" << int(InEUR) << int(OutEUR) << "1E20"
                          << "1E20";
    QTest::newRow("blanks around") << " 12 " << int(InEUR) << int(OutEUR) << "12,00"
                                   << "12";
    // Follows from the dot being a decimal mark: "1.000" is one with three decimals, not a
    // thousand.
    QTest::newRow("1.000 is one") << "1.000" << int(InEUR) << int(OutEUR) << "1,00"
                                  << "1";
    // With equal currencies the amount passes through unchanged, as the hint shows; only the field
    // rounds it.
    QTest::newRow("same currency") << "3,14159" << int(InDEM) << int(OutDEM) << "3,14"
                                   << "3,14159";
}

void TestMainWindow::convertsTypedAmounts()
{
    QFETCH(QString, typed);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, field);
    QFETCH(QString, hint);

    // Both currencies are chosen before the amount is typed, so the last keystroke triggers the
    // calculation that is checked.
    choose(combo("ComboBox1"), from);
    choose(combo("ComboBox2"), to);
    // Partial texts such as "-" are errors of their own; only the last keystroke counts here.
    type(typed.chopped(1));
    boxes.clear();
    // For a one-character amount such as "1" the call to type() above typed nothing and left the
    // old amount selected, so this key replaces it. For "100" it completes the "10" already there.
    QTest::keyClicks(edit("Edit1"), typed.right(1));

    // The calculation leaves the input as typed; " 12 " keeps its blanks although it is read as
    // 12.
    QCOMPARE(edit("Edit1")->text(), typed);
    QCOMPARE(boxes.size(), 0);
    QCOMPARE(edit("Edit2")->text(), field);
    QCOMPARE(edit("Edit2")->toolTip(), hint);
}

void TestMainWindow::listPositionsSelectCurrencies_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("inputItem");
    QTest::addColumn<QString>("outputItem");
    QTest::addColumn<QString>("inputRate");
    QTest::addColumn<QString>("outputRate");

    const char *names[] = {"Deutsche Mark (DEM)",
                           "Belgische Franc (BEF)",
                           "Spanische Peseten (ESP)",
                           "Französische Franc (FRF)",
                           "Irische Pfund (IEP)",
                           "Italienische Lira (ITL)",
                           "Luxemburgische Franc (LXG)",
                           "Holländischer Gulden (NLG)",
                           "Österreichische Schilling (ATS)",
                           "Portugisiche Escudo (PTE)",
                           "Finnische Mark (FIM)",
                           "Euro (EUR)"};
    // In the order of the names above: units of each currency for one Euro. The same texts are
    // used as input and as expected hints, so they must be written just as the hint writes them,
    // without trailing zeros.
    const char *rates[] = {"1,95583", "40,3399", "166,386", "6,55957", "0,787564", "1936,27",
                           "40,3399", "2,20371", "13,7603", "200,482", "5,94573",  "1"};
    // The output list runs the other way round: the Euro first, the mark last.
    for (int p = 0; p < 12; ++p) {
        // The input position of the currency found at output position p: for p = 6 it is 5, the
        // lira. The two ends follow the same rule, 0 giving 11 and 11 giving 0.
        const int q = p == 0 ? 11 : p == 11 ? 0 : 11 - p;
        QTest::addRow("position %d", p)
            << p << QString::fromUtf8(names[p]) << QString::fromUtf8(names[q])
            << QString::fromLatin1(rates[p]) << QString::fromLatin1(rates[q]);
    }
}

void TestMainWindow::listPositionsSelectCurrencies()
{
    QFETCH(int, position);
    QFETCH(QString, inputItem);
    QFETCH(QString, outputItem);
    QFETCH(QString, inputRate);
    QFETCH(QString, outputRate);

    QCOMPARE(combo("ComboBox1")->count(), 12);
    QCOMPARE(combo("ComboBox2")->count(), 12);
    QCOMPARE(combo("ComboBox1")->itemText(position), inputItem);
    QCOMPARE(combo("ComboBox2")->itemText(position), outputItem);

    // One unit of the input currency's rate is one Euro ...
    choose(combo("ComboBox1"), position);
    choose(combo("ComboBox2"), OutEUR);
    // Pasting brings in the complete rate as one change, so no unfinished number is calculated on
    // the way to the box count at the end.
    paste(inputRate);
    // For example 40,3399 Belgian francs at a rate of 40,3399 to the Euro are exactly one Euro.
    QCOMPARE(edit("Edit2")->toolTip(), QStringLiteral("1"));
    // ... and one Euro is the output currency's rate.
    choose(combo("ComboBox1"), InEUR);
    choose(combo("ComboBox2"), position);
    paste(QStringLiteral("1"));
    QCOMPARE(edit("Edit2")->toolTip(), outputRate);
    QCOMPARE(boxes.size(), 0);
}

void TestMainWindow::badAmountsShowTheirErrorAndKeepTheResult_data()
{
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("letters") << int(OutEUR) << "abc" << ShownNotANumber(QStringLiteral("abc"));
    // Dots become commas before the text is read, so the message quotes "1,000,50", which has two
    // decimal marks and is no number.
    QTest::newRow("dots replaced in the message")
        << int(OutEUR) << "1.000,50" << ShownNotANumber(QStringLiteral("1,000,50"));
    // Blanks around a number are accepted, but a tab next to digits is an error. A text of nothing
    // but blanks and tabs counts as empty instead, see emptyFieldKeepsThePreviousAmount().
    QTest::newRow("a tab is no blank") << int(OutEUR) << "12\t" << ShownNotANumber("12\t");
    QTest::newRow("blank inside") << int(OutEUR) << "1 000" << ShownNotANumber("1 000");
    // The largest double is about 1,8E308, so this text already fails while it is being read.
    QTest::newRow("beyond a double")
        << int(OutEUR) << "1E309" << QStringLiteral("Gleitkommaüberlauf.");
    // The amount itself fits into a double, but 1E305 * 1936,27 is about 1,94E308 and exceeds the
    // largest one, so the conversion fails and not the reading.
    QTest::newRow("conversion beyond a double")
        << int(OutITL) << "1E305" << QStringLiteral("Gleitkommaüberlauf.");
}

void TestMainWindow::badAmountsShowTheirErrorAndKeepTheResult()
{
    QFETCH(int, to);
    QFETCH(QString, text);
    QFETCH(QString, message);

    choose(combo("ComboBox1"), InEUR);
    choose(combo("ComboBox2"), to);
    // Puts a result in place that differs from the initial zero, 2,00 or 3.872,54 depending on the
    // row, so that keeping it can be told from resetting it.
    type(QStringLiteral("2"));
    const QString field = edit("Edit2")->text();
    const QString hint = edit("Edit2")->toolTip();
    boxes.clear();

    // One change gives one error. Typed key by key, "abc" would raise a box for each letter.
    paste(text);

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, message);
    QCOMPARE(boxes[0].Caption, Title);
    QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
    // The wrong text stays in the field for the user to correct.
    QCOMPARE(edit("Edit1")->text(), text);
    QCOMPARE(edit("Edit2")->text(), field);
    QCOMPARE(edit("Edit2")->toolTip(), hint);
    QVERIFY(form->isVisible());
}

void TestMainWindow::tooLargeAmountLeavesThePreviousAmount()
{
    type(QStringLiteral("1"));
    paste(QStringLiteral("1E309"));
    QCOMPARE(boxes.size(), 1);
    // The text fails while being read, so the converter never receives it and still holds the 1
    // from before.
    QCOMPARE(zelvar()->InputValue(), 1.0);

    choose(combo("ComboBox2"), OutDEM);
    QCOMPARE(boxes.size(), 2); // the text is read again and fails again
    // The new currency was assigned although the text failed again: the 1 kept from before is
    // converted from DEM to DEM.
    QCOMPARE(zelvar()->OutputValue(), 1.0);
}

void TestMainWindow::emptyFieldKeepsThePreviousAmount()
{
    type(QStringLiteral("1"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("0,51"));
    // A marker that no calculation produces. If it is gone afterwards, the field was really
    // written again and did not just keep its old text.
    edit("Edit2")->setText(QStringLiteral("stale"));

    clear();
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("0,51")); // written anew from the output
    choose(combo("ComboBox2"), OutDEM);
    // The amount 1 is still in the converter, now converted from DEM to DEM.
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("1,00"));

    // Blanks and control characters only count as empty too.
    paste(QStringLiteral(" \t "));
    choose(combo("ComboBox1"), InEUR);
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("1,96"));
    QCOMPARE(boxes.size(), 0);
}

void TestMainWindow::choosingWithAnInvalidTextAssignsTheCurrency()
{
    type(QStringLiteral("1"));
    paste(QStringLiteral("abc"));
    // Drops the box raised by pasting "abc", so that the count below covers the choice alone.
    boxes.clear();

    choose(combo("ComboBox2"), OutITL);

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, ShownNotANumber(QStringLiteral("abc")));
    // The field still shows the Euro result, because the calculation stopped at the unreadable
    // amount before the field was written.
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("0,51"));
    // The assignment before the failing step stays, and the converter recalculated with it.
    QCOMPARE(zelvar()->OutputCurrency(), ocITL);
    // The amount kept is still 1: 1 / 1,95583 * 1936,27 = 989,999130803802. QCOMPARE compares
    // doubles with a small relative tolerance, so 15 digits are enough.
    QCOMPARE(zelvar()->OutputValue(), 989.999130803802);
}

void TestMainWindow::choosingTheSameItemAgainCalculates()
{
    // Typing into the result field changes nothing else; the next calculation overwrites it.
    QTest::keyClicks(edit("Edit2"), QStringLiteral("x"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("0,00x"));
    // Text typed into the result field does not reach the converter.
    QCOMPARE(zelvar()->OutputValue(), 0.0);

    // DEM is already the current input currency. The index does not change, yet the choice must
    // still calculate and overwrite the "x".
    choose(combo("ComboBox1"), InDEM);
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("0,00"));

    QTest::keyClicks(edit("Edit2"), QStringLiteral("y"));
    choose(combo("ComboBox2"), OutEUR);
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("0,00"));
}

void TestMainWindow::keysChooseInTheLists()
{
    type(QStringLiteral("1"));
    QComboBox *list = combo("ComboBox2");
    list->setFocus();
    // The keys go to the closed list, and each one both moves the selection and calculates at
    // once.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("1,00")); // DEM to DEM
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("0,51"));
    // The Irish pound also starts with "I" but comes one position later, at 7.
    QTest::keyClick(list, Qt::Key_I); // "Italienische Lira (ITL)", the first with "I"
    QCOMPARE(list->currentIndex(), int(OutITL));
    QCOMPARE(edit("Edit2")->toolTip(), QStringLiteral("989,999130803802"));
}

void TestMainWindow::dropDownShowsEightItems()
{
    QComboBox *list = combo("ComboBox2");
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(view->indexAt(QPoint(2, 2)).row(), 0);
    // Row 0 at the upper edge and row 7 at the lower edge make eight visible rows. The two pixels
    // keep the points inside the viewport.
    QCOMPARE(view->indexAt(QPoint(2, view->viewport()->height() - 2)).row(), 7);
    list->hidePopup();
}

// A too large amount left in the converter used to make every later run fail in its currency
// assignments; a later recalculation of the same run that succeeds now replaces that error.
void TestMainWindow::recoversFromAnOverflowLeftByTheAmount_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message"); // empty: no box
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("hint");

    const QString overflow = QStringLiteral("Gleitkommaüberlauf.");
    // The rows start from 1E305 with EUR to ITL, a conversion that overflows, and with the result
    // still at its initial zero.
    QTest::newRow("typing a correct amount") << "type:1"
                                             << ""
                                             << "1.936,27"
                                             << "1936,27";
    // EUR to EUR no longer overflows. The double nearest to 1E305 lies slightly below it, which
    // the field shows with its extra digits while the hint rounds to 1E305.
    QTest::newRow("choosing another output currency") << "out:0"
                                                      << ""
                                                      << "9,99999999999999939E304"
                                                      << "1E305";
    // An empty field keeps the previous amount, here the 1E305, so the conversion overflows again
    // and the result stays as it was.
    QTest::newRow("emptying the field") << "clear" << overflow << "0,00"
                                        << "0";
    // The unreadable text is what gets reported, not the overflow left over from before, and only
    // one box appears.
    QTest::newRow("typing a bad amount") << "paste:abc" << ShownNotANumber("abc") << "0,00"
                                         << "0";
    QTest::newRow("choosing with the amount still too large") << "in:11" << overflow << "0,00"
                                                              << "0";
}

void TestMainWindow::recoversFromAnOverflowLeftByTheAmount()
{
    QFETCH(QString, action);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(QString, hint);

    choose(combo("ComboBox1"), InEUR);
    choose(combo("ComboBox2"), OutITL);
    paste(QStringLiteral("1E305"));
    QCOMPARE(boxes.size(), 1);
    // Unlike 1E309, this amount can be read, so it stays in the converter although its conversion
    // failed. That is the state the actions start from.
    QCOMPARE(zelvar()->InputValue(), 1E305);
    boxes.clear();

    perform(action);

    QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(boxes[0].Text, message);
    QCOMPARE(edit("Edit2")->text(), field);
    QCOMPARE(edit("Edit2")->toolTip(), hint);
}

void TestMainWindow::tabOrderAndAccelerators()
{
    // The first control is listed again at the end, so the loop also checks that Tab wraps around
    // from the exit button.
    const QList<QWidget *> order{edit("Edit1"),
                                 combo("ComboBox1"),
                                 edit("Edit2"),
                                 combo("ComboBox2"),
                                 form->findChild<QWidget *>("BitBtn1"),
                                 edit("Edit1")};
    // Starts at 1 because order[0] already has the focus when the window opens.
    for (qsizetype k = 1; k < order.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[k]);
    }
    // Reaching the field with Tab selects the whole amount again, ready to be typed over.
    QCOMPARE(edit("Edit1")->selectedText(), QStringLiteral("0,00"));

    // A group's accelerator goes to its first control, not to the one that had the focus.
    combo("ComboBox2")->setFocus();
    // Sent to the form and not to a control: the accelerator must work wherever the focus is.
    QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), edit("Edit2"));
    QCOMPARE(edit("Edit2")->selectedText(), QStringLiteral("0,00"));
    combo("ComboBox1")->setFocus();
    QTest::keyClick(form.get(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), edit("Edit1"));
}

void TestMainWindow::statusBarClickShowsTheAboutWindow()
{
    QWidget *bar = form->findChild<QWidget *>(QStringLiteral("StatusBar1"));
    int shown = 0;
    // Puts a counter in place of the about window. The second call throws after counting, so the
    // count tells that the call was made even though it failed.
    form->setShowAbout([&shown] {
        if (++shown == 2)
            throw EZeroDivide();
    });

    QTest::mouseClick(bar, Qt::LeftButton);
    QCOMPARE(shown, 1);
    // Pressed on the bar but released elsewhere: no click.
    QTest::mousePress(bar, Qt::LeftButton);
    // The point lies outside the bar, above and to the left of its corner.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(shown, 1);
    QTest::mouseClick(bar, Qt::RightButton);
    QCOMPARE(shown, 1);
    // What the about window throws goes to the error display, not into the event loop.
    QTest::mouseClick(bar, Qt::LeftButton);
    QCOMPARE(shown, 2);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("Gleitkommadivision durch Null."));
    QCOMPARE(bar->toolTip(), QStringLiteral("Klick mich"));
}

void TestMainWindow::keyboardAndScreenReadersOpenTheAboutWindow_data()
{
    QTest::addColumn<QString>("focus"); // empty: the status bar's accessible Press action

    QTest::newRow("F1 in the amount field") << "Edit1";
    QTest::newRow("F1 in the output list") << "ComboBox2";
    QTest::newRow("F1 on the exit button") << "BitBtn1";
    QTest::newRow("Press action of the status bar") << "";
}

void TestMainWindow::keyboardAndScreenReadersOpenTheAboutWindow()
{
    QFETCH(QString, focus);

    int shown = 0;
    // Counts the calls and opens nothing, so no window can take the focus that is checked below.
    form->setShowAbout([&shown] { ++shown; });
    if (focus.isEmpty()) {
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(
            form->findChild<QWidget *>(QStringLiteral("StatusBar1")));
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(bar->text(QAccessible::Description), QStringLiteral("Klick mich"));
        QVERIFY(bar->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // Triggers the bar through the accessibility interface, without any mouse or key event.
        bar->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        QWidget *target = form->findChild<QWidget *>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_F1);
        // F1 must leave the focus where it was, so the user can go on typing.
        QCOMPARE(QApplication::focusWidget(), target);
    }
    QCOMPARE(shown, 1);
    QVERIFY(boxes.isEmpty());
}

void TestMainWindow::controlsAreNamedForScreenReaders_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label"); // the label that names it too, if any

    QTest::newRow("window") << "Form1" << QAccessible::Window << "TZelvar Demo-Projekt 1.01"
                            << "";
    QTest::newRow("amount") << "Edit1" << QAccessible::EditableText << "Eingabebetrag"
                            << "";
    QTest::newRow("input list") << "ComboBox1" << QAccessible::ComboBox << "Eingabewährung"
                                << "Label1";
    QTest::newRow("result") << "Edit2" << QAccessible::EditableText << "Ausgabebetrag"
                            << "";
    QTest::newRow("output list") << "ComboBox2" << QAccessible::ComboBox << "Ausgabewährung"
                                 << "Label2";
    QTest::newRow("exit button") << "BitBtn1" << QAccessible::Button << "Beenden"
                                 << "";
    QTest::newRow("status bar") << "StatusBar1" << QAccessible::StatusBar
                                << "Copyright © 2001-2026 Zelvar-Projekt"
                                << "";
}

void TestMainWindow::controlsAreNamedForScreenReaders()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, label);

    // findChild() searches the descendants only and would not find the form itself.
    QWidget *widget = control == u"Form1" ? form.get() : form->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(read->role(), role);
    QCOMPARE(read->text(QAccessible::Name), name);
    if (auto *list = qobject_cast<QComboBox *>(widget)) {
        // The chosen item stays readable as the value and in the list below.
        QCOMPARE(read->text(QAccessible::Value), list->currentText());
        QCOMPARE(read->childCount(), 1);
        QCOMPARE(read->child(0)->object(), list->view());
    }
    if (!label.isEmpty()) {
        auto *buddy = form->findChild<QLabel *>(label);
        // Both labels read the same, so the label alone could not tell the two lists apart; the
        // accessible names checked above do.
        QCOMPARE(buddy->text(), QStringLiteral("Währung"));
        QCOMPARE(buddy->buddy(), widget);
        bool labelled = false;
        // Asks for the objects that act as a label for this control. The label must be among them,
        // but others may be there too.
        const auto relations = read->relations(QAccessible::Label);
        for (const auto &[other, relation] : relations)
            labelled = labelled || other->object() == buddy;
        QVERIFY(labelled);
    }
}

void TestMainWindow::statusBarFitsLargerFonts_data()
{
    QTest::addColumn<int>("points"); // 0: the platform's default font

    QTest::newRow("default font") << 0;
    QTest::newRow("14 pt") << 14;
    QTest::newRow("16 pt") << 16;
    QTest::newRow("24 pt") << 24;
}

void TestMainWindow::statusBarFitsLargerFonts()
{
    QFETCH(int, points);

    // Kept for putting the application font back, and for comparing in the row that changes
    // nothing.
    const QFont before = QApplication::font();
    if (points)
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    // init() has already built a window with the normal font; this one replaces it, so that the
    // layout is worked out with the new font.
    build();
    // Put back before the first check, because a failing check leaves the function at once and the
    // large font would then carry over to later tests.
    QApplication::setFont(before);

    auto *bar = form->findChild<QLabel *>(QStringLiteral("StatusBar1"));
    const QFontMetrics metrics = bar->fontMetrics();
    // Confirms that the bar still uses the font it was built with after the application font was
    // put back. Otherwise the size checks below would measure the normal font.
    QCOMPARE(metrics.height(),
             QFontMetrics(points ? QFont(QStringLiteral("DejaVu Sans"), points) : before).height());
    const QRect text = bar->contentsRect();
    // The text may fit in either of two ways: wrapped, with enough height for its lines, or on one
    // line within the contents area.
    if (bar->wordWrap())
        QVERIFY(bar->heightForWidth(bar->width()) <= bar->height());
    else
        QVERIFY(metrics.horizontalAdvance(bar->text()) <= text.width() &&
                metrics.height() <= text.height());
    // The bar grows downwards only: the rest of the window keeps its place and size.
    QCOMPARE(bar->geometry().topLeft(), QPoint(0, 154));
    QCOMPARE(bar->width(), 427);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a bar at 154 with a
    // height of 19 ends at 172, and the form is 173 high.
    QCOMPARE(bar->geometry().bottom() + 1, form->height());
    QCOMPARE(form->width(), 427);
    QCOMPARE(form->findChild<QWidget *>(QStringLiteral("GroupBox2"))->geometry(),
             QRect(212, 12, 209, 105));
    // A line that fits into 19 pixels with its frame needs no growth, so the window keeps its
    // designed size: 154 + 19 = 173.
    if (metrics.height() + 2 * bar->frameWidth() <= 19)
        QCOMPARE(form->size(), QSize(427, 173));
}

void TestMainWindow::exitButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Also states the negative cases: Enter outside the button and Escape must leave the window
    // open.
    QTest::addColumn<bool>("closes");

    QTest::newRow("Alt+B") << "Edit1" << int(Qt::Key_B) << int(Qt::AltModifier) << true;
    QTest::newRow("Enter on the button") << "BitBtn1" << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("Space on the button") << "BitBtn1" << int(Qt::Key_Space) << 0 << true;
    QTest::newRow("Enter elsewhere") << "Edit1" << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("Escape") << "BitBtn1" << int(Qt::Key_Escape) << 0 << false;
}

void TestMainWindow::exitButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);

    auto *target = form->findChild<QWidget *>(focus);
    target->setFocus();
    // The row holds key and modifiers as plain int, so they are turned back into the Qt types
    // here.
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // An accelerator presses the button visibly first: its click comes a moment later.
    if (closes)
        QTRY_VERIFY(!form->isVisible());
    else
        QVERIFY(form->isVisible());
}

void TestMainWindow::localeChangeRefreshesTheSeparators()
{
    // Under a decimal point the built-in rate texts no longer read.
    ChangeLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // A single character is a single change, so exactly one box is expected.
    type(QStringLiteral("1"));
    QCOMPARE(boxes.size(), 1);
    // The message names the stored rate and not the typed "1", because it is the rate's comma that
    // cannot be read under this locale.
    QCOMPARE(boxes[0].Text, ShownNotANumber(QStringLiteral("1,95583")));

    // A comma and a narrow no-break space: the result is read and written with them.
    const QLocale french(QLocale::French, QLocale::France);
    ChangeLocale(french);
    choose(combo("ComboBox1"), InEUR);
    choose(combo("ComboBox2"), OutITL);
    // Takes the group separator from the locale itself, so the test does not depend on which space
    // character the locale data contains.
    QCOMPARE(edit("Edit2")->text(),
             QStringLiteral("1") + french.groupSeparator() + QStringLiteral("936,27"));
    // Still only the box from the English locale: with the comma back, the rates read again.
    QCOMPARE(boxes.size(), 1);
}

void TestMainWindow::failingFormCreateIsShownAndTheWindowStays()
{
    // Stored values that read, but a first conversion that does not.
    const TStoredValue stored[] = {{"InputCurrency", "icEUR"}, {"Rate_DEM", "abc"}};
    // Replaces the window made by init(), which raised no box, so the box counted below comes from
    // this construction.
    build(stored);

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, ShownNotANumber(QStringLiteral("abc")));
    QCOMPARE(boxes[0].Caption, Title);
    // No conversion succeeded, so nothing was ever written into the result field, not even a zero.
    QCOMPARE(edit("Edit2")->text(), QString());
    // The list stands at its first position although the stored input currency is the Euro.
    QCOMPARE(combo("ComboBox1")->currentIndex(), int(InDEM));
    QVERIFY(form->isVisible());
}

// Provides main() and the QApplication that build() passes to the frame. The .moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
