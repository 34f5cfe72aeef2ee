// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The application frame: the error display every handler reports to, the locale separators,
// hint timing, the copy of a message box, the reading of stored values and the start-up box.
#include "core/exceptions.h"
#include "core/zelvar.h"
#include "tests/support.h"
#include "widgets/appframe.h"
#include "widgets/messagebox.h"
#include "widgets/startuperror.h"
#include "widgets/storedvalues.h"

#include <memory>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <stdexcept>

using namespace Zelvar;

namespace
{

// The kinds of throw the error display has to tell apart. The data table stores them as int, and
// the test casts them back before it calls Throw.
enum Thrown { OwnError, ForeignError, Abort, NotAnException };

// Meant to run inside Guarded, so that the frame meets a real throw. NotAnException ignores the
// message and throws a plain int, which no handler for an exception class can match, so only a
// catch-all takes it.
void Throw(Thrown kind, const QString &message)
{
    switch (kind) {
    case OwnError:
        throw EConvertError(message);
    case ForeignError:
        throw std::runtime_error(message.toStdString());
    case Abort:
        throw EAbort(message);
    case NotAnException:
        throw 42;
    }
}

// Where the running program's file is mapped first, read independently of the loader's API.
quintptr ProgramLoadAddress()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    // The kernel lists mapped files by their resolved path, so a program started through a
    // symbolic link would match no line without the canonical form.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    // A file of /proc reports no size, so it is read whole rather than up to atEnd().
    const QStringList lines = QString::fromLocal8Bit(maps.readAll()).split(u'\n');
    // The mappings come in ascending order of address, so the first line ending in the program's
    // path holds its lowest one. A line starting "555555554000-555555556000" yields
    // 0x555555554000, the hexadecimal number before the dash.
    for (const QString &line : lines)
        if (line.trimmed().endsWith(program))
            return line.section(u'-', 0, 0).toULongLong(nullptr, 16);
    // Zero stands for "not found"; the caller checks for it before subtracting.
    return 0;
}

} // namespace

// Every test function and every data row runs between init() and cleanup(), so each gets its own
// frame and an empty list of boxes. The presenter is installed once for the whole run and writes
// the requested boxes into that list, where the tests read them. A test that replaces the
// presenter has to put it back.
class TestAppFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // The presenter's lambda captures this, so it is taken out while the object still exists.
    void cleanupTestCase() { SetMessagePresenter({}); }

    // Qt Test pairs a function with its table by the suffix _data; renaming one without the other
    // would leave the test without its rows.
    void errorDisplayShowsTheMessage_data();
    void errorDisplayShowsTheMessage();
    void errorDisplayReleasesTheMouse();
    void titleNamesTheProgram();
    void localeChangeRereadsTheSeparators();
    void hintsShowTheirCurrentTextAndGoAway();
    void ctrlCCopiesAMessageBox();
    void storedValuesFailAsReadErrors_data();
    void storedValuesFailAsReadErrors();
    void startupErrorNamesClassModuleAndAddress();

private:
    std::unique_ptr<TApplicationFrame> frame;
    // Filled by the presenter in the order the boxes are asked for.
    QList<TMessageBoxRequest> boxes;
};

void TestAppFrame::initTestCase()
{
    // Recording the request instead of opening a modal box keeps a test from blocking until
    // somebody clicks.
    SetMessagePresenter([this](const TMessageBoxRequest &r) { boxes.append(r); });
}

void TestAppFrame::init()
{
    // The default locale belongs to the whole process, so it is set anew before each frame is
    // built; the expected texts and separators are the German ones.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frame = std::make_unique<TApplicationFrame>(*qApp);
    frame->setTitle(Title);
}

void TestAppFrame::cleanup()
{
    frame.reset();
    boxes.clear();
}

void TestAppFrame::errorDisplayShowsTheMessage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("shown"); // empty: no box

    // The values must be streamed in the order of the columns above. A list holding one empty
    // string expects a box with an empty text, while an empty list expects no box at all.
    const auto row = [](const char *name, Thrown kind, const QString &message,
                        const QStringList &shown) {
        QTest::newRow(name) << int(kind) << message << shown;
    };
    row("ends in a letter", OwnError, "'x' ist kein gültiger Gleitkommawert",
        {"'x' ist kein gültiger Gleitkommawert."});
    // The display adds the final dot after a colon just as after a letter, so "Fehler:" becomes
    // "Fehler:.". A dot, an exclamation mark or a blank at the end, or an empty message, adds
    // none.
    row("ends in a colon", OwnError, "Fehler:", {"Fehler:."});
    row("ends in a dot", OwnError, "Fertig.", {"Fertig."});
    row("ends in an exclamation mark", OwnError, "Achtung!", {"Achtung!"});
    row("ends in a blank", OwnError, "Achtung ", {"Achtung "});
    row("empty", OwnError, "", {""});
    row("library exception", ForeignError, "zu wenig Speicher", {"zu wenig Speicher."});
    row("abort is silent", Abort, "still", {});
    row("not an exception", NotAnException, "", {"Unbekannter Fehler."});
}

void TestAppFrame::errorDisplayShowsTheMessage()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QStringList, shown);

    QWidget window;
    window.show();
    window.activateWindow();
    // The box is expected to be owned by the active window, so the window has to be active before
    // anything is thrown.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    frame->Guarded([&] { Throw(Thrown(kind), message); });

    // The program goes on: the window stays usable and the next handler runs, with no box.
    bool nextRan = false;
    frame->Guarded([&] { nextRan = true; });
    QVERIFY(nextRan);
    QVERIFY(window.isVisible() && window.isEnabled());
    // Counted after the second handler, so a box raised by the successful call would show up here
    // too. A failed comparison leaves the function, which keeps the access to boxes[0] below
    // within range.
    QCOMPARE(boxes.size(), shown.size());
    if (!shown.isEmpty()) {
        QCOMPARE(boxes[0].Text, shown[0]);
        QCOMPARE(boxes[0].Caption, Title);
        QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].Owner, &window);
    }
}

void TestAppFrame::errorDisplayReleasesTheMouse()
{
    QWidget window;
    window.show();
    // Only a visible widget can grab the mouse, so the grab waits until the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grabMouse();
    QCOMPARE(QWidget::mouseGrabber(), &window);

    // Thrown without a text of its own: the message checked below comes from the exception class,
    // with the final dot added by the display.
    frame->Guarded([] { throw EZeroDivide(); });

    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("Gleitkommadivision durch Null."));
}

void TestAppFrame::titleNamesTheProgram()
{
    QCOMPARE(frame->Title(), Title);
}

void TestAppFrame::localeChangeRereadsTheSeparators()
{
    QCOMPARE(frame->FormatSettings(), GermanFormatSettings);
    // The spy counts from here on and is never reset, so the sizes below add up: one after the
    // American locale, still one after the British, two after the return to German.
    QSignalSpy changed(frame.get(), &TApplicationFrame::formatSettingsChanged);

    ChangeLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(frame->FormatSettings(), (TFormatSettings{u'.', u','}));
    QCOMPARE(changed.size(), 1);

    ChangeLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCOMPARE(changed.size(), 1); // the same separators: nothing to tell

    ChangeLocale(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(frame->FormatSettings(), GermanFormatSettings);
    QCOMPARE(changed.size(), 2);
}

void TestAppFrame::hintsShowTheirCurrentTextAndGoAway()
{
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);

    QWidget window;
    window.resize(200, 100);
    window.setToolTip(QStringLiteral("Klick mich"));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Sends the event Qt would send once the pointer has rested, so the test needs neither a real
    // pointer nor the wake-up delay.
    const auto restOnWindow = [&window] {
        QHelpEvent rest(QEvent::ToolTip, QPoint(10, 10), window.mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(&window, &rest);
    };

    restOnWindow();
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Klick mich"));
    QTest::keyClick(&window, Qt::Key_Shift); // any key, a modifier too (Qt fades it out)
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 1000);

    // The text changes between two hints, so a text remembered from the first one would fail the
    // comparison.
    window.setToolTip(QStringLiteral("0,51"));
    restOnWindow();
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("0,51"));
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(20, 20));
    // Checked without waiting, unlike after the key: a click has to hide the hint at once.
    QVERIFY(!QToolTip::isVisible());

    // Qt would keep a short hint some ten seconds; here it goes after two and a half: still
    // there after 2.3 s, gone well before 4 s (the slack is for a loaded machine).
    restOnWindow();
    QTRY_VERIFY(QToolTip::isVisible());
    QTest::qWait(2300);
    QVERIFY(QToolTip::isVisible());
    // Together with the wait before it, this allows about 3.5 s from the moment the hint was seen.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 1200);
}

void TestAppFrame::ctrlCCopiesAMessageBox()
{
    SetMessagePresenter({}); // the real box this time
    QGuiApplication::clipboard()->clear();
    // Both start with values the checks below refuse, so a box that never came up fails the test.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    // Owns both timers: when the function returns, a pending ten-second timer goes with it and
    // cannot close a box of a later test.
    QObject context;
    // Queued before the box opens, because ShowMessageBox returns only once the box is closed; the
    // timer fires in the box's own event loop, and the click at its end lets the call return.
    QTimer::singleShot(0, &context, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        icon = box->icon();
        buttons = box->buttons().size();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        box->buttons().constFirst()->click();
    });
    // Never hang the run if the box did not come up as expected.
    QTimer::singleShot(10000, &context, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });

    ShowMessageBox({nullptr, QStringLiteral("'abc' ist kein gültiger Gleitkommawert."), Title,
                    QMessageBox::Critical});
    // Restored before the first comparison, since a failing one returns at once and would leave
    // later tests with real boxes.
    SetMessagePresenter([this](const TMessageBoxRequest &r) { boxes.append(r); });

    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("---------------------------\n"
                            "TZelvar Demo 1.01\n"
                            "---------------------------\n"
                            "'abc' ist kein gültiger Gleitkommawert.\n"
                            "---------------------------\n"
                            "OK   \n"
                            "---------------------------\n"));
}

void TestAppFrame::storedValuesFailAsReadErrors_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    QTest::newRow("the setter's recalculation fails")
        << "InputCurrency"
        << "icDEM"
        << "Fehler beim Lesen von Zelvar1.InputCurrency: 'abc' ist kein gültiger "
           "Gleitkommawert";
    QTest::newRow("unknown enumeration name")
        << "OutputCurrency"
        << "ocXYZ"
        << "Fehler beim Lesen von Zelvar1.OutputCurrency: Ungültiger Eigenschaftswert";
    QTest::newRow("unknown property")
        << "Rate_XYZ"
        << "1"
        << "Fehler beim Lesen von Zelvar1.Rate_XYZ: Eigenschaft Rate_XYZ existiert nicht";
}

void TestAppFrame::storedValuesFailAsReadErrors()
{
    QFETCH(QString, property);
    QFETCH(QString, value);
    QFETCH(QString, message);

    TZelvar zelvar;
    zelvar.setObjectName(QStringLiteral("Zelvar1"));
    zelvar.setFormatSettings(GermanFormatSettings);
    // The stored values hold bare pointers into these two arrays, so both must outlive the
    // reading.
    const QByteArray name = property.toUtf8();
    const QByteArray text = value.toUtf8();
    // Euro to Euro reads no rate, so "abc" is stored without complaint until the mark is used.
    const TStoredValue stored[] = {{"InputCurrency", "icEUR"},
                                   {"Rate_DEM", "abc"},
                                   {name.constData(), text.constData()},
                                   {"Rate_BEF", "1"}};

    // Stays empty if nothing is thrown, which no row expects.
    QString caught;
    try {
        ReadStoredValues(zelvar, stored);
    } catch (const EReadError &e) {
        caught = e.Message();
    }

    QCOMPARE(caught, message);
    QCOMPARE(zelvar.Rate_DEM(), QStringLiteral("abc"));     // what was read before stays
    QCOMPARE(zelvar.Rate_BEF(), QStringLiteral("40,3399")); // nothing after the failure
}

void TestAppFrame::startupErrorNamesClassModuleAndAddress()
{
    const TStoredValue stored[] = {{"InputCurrency", "icDEM"}};
    TZelvar zelvar;
    zelvar.setObjectName(QStringLiteral("Zelvar1"));
    // With the dot as decimal separator, the mark's default rate "1,95583" is no valid number, so
    // selecting the mark makes the reading fail.
    zelvar.setFormatSettings({u'.', u','});
    QString text;
    quintptr raisedAt = 0;
    try {
        ReadStoredValues(zelvar, stored);
    } catch (const Exception &e) {
        text = StartupErrorText(e);
        // Copied inside the handler, because the exception is gone after it.
        raisedAt = reinterpret_cast<quintptr>(e.RaiseAddress());
    }

    const QRegularExpression layout(
        QStringLiteral("^Exception EReadError in Modul tst_appframe bei ([0-9A-F]{8})\\.\\n"
                       "Fehler beim Lesen von Zelvar1\\.InputCurrency: '1,95583' ist kein gültiger "
                       "Gleitkommawert\\.$"));
    const QRegularExpressionMatch match = layout.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    const quintptr base = ProgramLoadAddress();
    QVERIFY(base != 0);
    // The box shows the address relative to where the program was loaded: raised at 0x555555560A10
    // with a base of 0x555555554000, it reads 0000CA10.
    QCOMPARE(match.captured(1).toULongLong(nullptr, 16), quint64(raisedAt - base));

    // A library exception carries no raise address, so zeros are shown, and a text already ending
    // in a dot gets no second one.
    QCOMPARE(StartupErrorText(std::runtime_error("kaputt.")),
             QStringLiteral("Exception std::runtime_error in Modul tst_appframe bei 00000000.\n"
                            "kaputt."));
}

// Creates the application object that init() hands to the frame. The moc file follows because a
// class with Q_OBJECT defined in a source file needs its generated code in the same unit.
QTEST_MAIN(TestAppFrame)
#include "tst_appframe.moc"
