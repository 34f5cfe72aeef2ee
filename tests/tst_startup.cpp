// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The program's start-up as main() runs it: the title, the main window shown and the loop until
// it is closed (exit code 0), or the start-up error box and exit code 1 without the loop.
#include "app/startup.h"
#include "widgets/messagebox.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace
{

// Lists the object names of the top-level widgets on screen, in whatever order Qt returns them, so
// a caller expecting more than one name sorts first.
QStringList VisibleWindows()
{
    QStringList visible;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (const QWidget *w : all)
        if (w->isVisible())
            visible.append(w->objectName());
    return visible;
}

// A key of the desktop entry that the package installs.
QString DesktopEntryValue(const QString &key)
{
    // Both failures come back as text in brackets instead of an empty string, so the comparison in
    // the test fails and shows the reason.
    QFile file(QStringLiteral(ZELVAR_DESKTOP_ENTRY));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(%1 not readable)").arg(file.fileName());
    // With the "=" in the prefix, a longer key that merely begins with this one does not match.
    // The first matching line wins, whatever group it is in.
    const QString prefix = key + u'=';
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return QStringLiteral("(%1 missing)").arg(key);
}

// A null result has two uses: during a run the window did not come up, after a run it proves that
// the window was destroyed.
QWidget *FindTopLevel(const QString &name)
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *w : all)
        if (w->objectName() == name)
            return w;
    return nullptr;
}

} // namespace

// Each test queues a zero timer and then calls RunZelvarDemo, which blocks; the timer plays the
// user from inside the loop. What it sees is copied into locals and compared after the return,
// when the widgets are gone and a failed QCOMPARE leaves the test itself, not just the lambda.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Requests are recorded instead of shown, so no box waits for a click. The lambda holds
        // this, hence the reset in cleanupTestCase.
        SetMessagePresenter([this](const TMessageBoxRequest &r) { boxes.append(r); });
    }
    // Runs before each test and so undoes the English locale that the failure test sets.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup() { boxes.clear(); }
    void cleanupTestCase() { SetMessagePresenter({}); }

    void runsUntilTheMainWindowIsClosed();
    void failsWithTheStartupBoxUnderADecimalPoint();
    void statusBarShowsTheAboutWindowCreatedAtStartup();

private:
    QList<TMessageBoxRequest> boxes;
};

void TestStartup::runsUntilTheMainWindowIsClosed()
{
    QString title;
    QString result;
    QStringList shown;
    QStringList menu;
    // Declared after the locals the lambdas write to, so it is destroyed first and takes pending
    // timers with it, including the ten-second one.
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        shown = VisibleWindows();
        QWidget *form1 = FindTopLevel(QStringLiteral("Form1"));
        // Returning here leaves the loop running until the fallback timer ends it with 99, which
        // fails the exit code check.
        if (!form1)
            return;
        title = form1->windowTitle();
        result = form1->findChild<QLineEdit *>(QStringLiteral("Edit2"))->text();
        // The menu a right click on the amount field opens, as Qt builds it.
        const std::unique_ptr<QMenu> popup(
            form1->findChild<QLineEdit *>(QStringLiteral("Edit1"))->createStandardContextMenu());
        // The caller owns the menu from createStandardContextMenu, hence the unique_ptr; the texts
        // are copied out before it is deleted.
        const QList<QAction *> actions = popup->actions();
        for (const QAction *action : actions)
            if (!action->isSeparator())
                menu.append(action->text());
        QTest::mouseClick(form1->findChild<QPushButton *>(QStringLiteral("BitBtn1")),
                          Qt::LeftButton);
    });
    // Never hang the run if the window did not come up.
    QTimer::singleShot(10000, &context, [] { QCoreApplication::exit(99); });

    QCOMPARE(RunZelvarDemo(*qApp), 0);

    // The window class without the version, as the desktop entry names it.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("zelvar-demo"));
    QCOMPARE(DesktopEntryValue(QStringLiteral("StartupWMClass")),
             QCoreApplication::applicationName());
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("example.zelvar.demo"));
    // Qt's own texts in German, shortcuts included ("Strg", not "Ctrl").
    QCOMPARE(menu,
             (QStringList{QStringLiteral("&Rückgängig\tStrg+Z"),
                          QStringLiteral("Wieder&herstellen\tStrg+Y"),
                          QStringLiteral("&Ausschneiden\tStrg+X"),
                          QStringLiteral("&Kopieren\tStrg+C"), QStringLiteral("Einf&ügen\tStrg+V"),
                          QStringLiteral("Löschen"), QStringLiteral("Alles auswählen\tStrg+A")}));
    QCOMPARE(shown, QStringList{QStringLiteral("Form1")});
    QCOMPARE(title, QStringLiteral("TZelvar Demo-Projekt 1.01"));
    QCOMPARE(result, QStringLiteral("0,00"));
    QCOMPARE(boxes.size(), 0);
    QCOMPARE(FindTopLevel(QStringLiteral("Form1")), nullptr); // destroyed when the program ends
}

void TestStartup::failsWithTheStartupBoxUnderADecimalPoint()
{
    // Must come before the run: with a decimal point, '1,95583' is no valid floating-point value.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    bool looped = false;
    QObject context;
    // Fires only if events are processed during the run; otherwise it is dropped with context and
    // looped stays false.
    QTimer::singleShot(0, &context, [&] { looped = true; });

    QCOMPARE(RunZelvarDemo(*qApp), 1);

    QVERIFY(!looped);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Caption, QStringLiteral("Anwendungsfehler"));
    QCOMPARE(boxes[0].Owner, nullptr);
    QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
    // The address differs between runs, so any eight hex digits match; the rest of the text is
    // fixed from start to end.
    const QRegularExpression text(
        QStringLiteral("^Exception EReadError in Modul tst_startup bei [0-9A-F]{8}\\.\\n"
                       "Fehler beim Lesen von Zelvar1\\.InputCurrency: '1,95583' ist kein gültiger "
                       "Gleitkommawert\\.$"));
    QVERIFY2(text.match(boxes[0].Text).hasMatch(), qPrintable(boxes[0].Text));
    QCOMPARE(FindTopLevel(QStringLiteral("Form1")), nullptr);
}

void TestStartup::statusBarShowsTheAboutWindowCreatedAtStartup()
{
    bool hiddenAtStart = false;
    QStringList modalWhileShown;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        QWidget *form1 = FindTopLevel(QStringLiteral("Form1"));
        QWidget *form2 = FindTopLevel(QStringLiteral("Form2"));
        if (!form1 || !form2)
            return;
        hiddenAtStart = !form2->isVisible();
        // The click runs the about window's own loop; look at it from inside, then close it.
        QTimer::singleShot(0, form2, [&, form2] {
            // If the window is not modal and visible, the list stays empty and the final
            // comparison fails.
            if (form2->isVisible() && form2->isModal())
                modalWhileShown = VisibleWindows();
            // Ends the about window's loop, without which the mouseClick below would not return.
            QTest::keyClick(form2, Qt::Key_Return);
        });
        QTest::mouseClick(form1->findChild<QWidget *>(QStringLiteral("StatusBar1")),
                          Qt::LeftButton);
        // Reached only after the about window's loop has ended; closing the main window then lets
        // the run return 0.
        form1->close();
    });
    QTimer::singleShot(10000, &context, [] { QCoreApplication::exit(99); });

    QCOMPARE(RunZelvarDemo(*qApp), 0);
    QVERIFY(hiddenAtStart);
    modalWhileShown.sort();
    QCOMPARE(modalWhileShown, (QStringList{QStringLiteral("Form1"), QStringLiteral("Form2")}));
    QCOMPARE(boxes.size(), 0);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
