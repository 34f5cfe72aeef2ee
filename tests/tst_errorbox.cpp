// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The real message box, not the tests' stand-in: hostile amounts pasted into the main window
// must come up at once as plain text with the user text isolated, and the program's other
// boxes go the same way. Also the text preparation on its own, and standard error when no box
// can be shown.
#include "app/Unit1.h"
#include "core/exceptions.h"
#include "design/aboutproperty.h"
#include "widgets/appframe.h"
#include "widgets/boxtext.h"
#include "widgets/messagebox.h"
#include "widgets/startuperror.h"

#include <cstdio>
#include <memory>
#include <new>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

using namespace Zelvar;

namespace
{

const QString Title = QStringLiteral("TZelvar Demo 1.01");
const QString Fsi = QStringLiteral("\u2068");
const QString Pdi = QStringLiteral("\u2069");
const QString NotANumberEnd = QStringLiteral("' ist kein gültiger Gleitkommawert.");

QString Tables(int levels)
{
    return QStringLiteral("<table><tr><td>").repeated(levels);
}

// What a real box showed, read while it was up.
struct TSeenBox {
    bool Seen = false;
    qint64 Milliseconds = -1;
    Qt::TextFormat Format = Qt::AutoText;
    bool EveryLabelPlain = false;
    QString Text;
    QString Caption;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QString Copied;
    // The message's first character stands left of its German words, as in a left-to-right
    // paragraph; in a right-to-left one it would stand at the right end.
    bool LeftToRight = false;
};

// Where the label's layout puts its first character and the first German word.
bool StartsLeftOfTheWords(const QLabel &label)
{
    const QString text = label.text();
    const qsizetype words = text.indexOf(QStringLiteral("ist kein"));
    const QTextDocument *document = label.findChild<QTextDocument *>();
    if (words < 0 || !document) {
        // Painted without a document: Qt takes the direction from the text, isolates skipped.
        return words >= 0 && !text.isRightToLeft();
    }
    const QTextBlock block = document->firstBlock();
    if (!block.layout() || block.layout()->lineCount() == 0)
        return false;
    const QTextLine line = block.layout()->lineForTextPosition(0);
    return line.cursorToX(0) < line.cursorToX(int(words));
}

// Waits for the next modal message box, reads it, copies it with Ctrl+C and closes it with its
// OK button. A box that never comes is given up after a bound only a hang would exceed.
class TBoxWatcher : public QObject
{
public:
    explicit TBoxWatcher(TSeenBox &seen) : FSeen(seen)
    {
        FClock.start();
        Poll();
    }

private:
    void Poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (FClock.elapsed() < 20000)
                QTimer::singleShot(5, this, [this] { Poll(); });
            return;
        }
        FSeen.Seen = true;
        FSeen.Milliseconds = FClock.elapsed();
        FSeen.Format = box->textFormat();
        const QList<QLabel *> labels = box->findChildren<QLabel *>();
        FSeen.EveryLabelPlain = !labels.isEmpty();
        for (const QLabel *label : labels)
            FSeen.EveryLabelPlain = FSeen.EveryLabelPlain && label->textFormat() == Qt::PlainText;
        FSeen.Text = box->text();
        if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            FSeen.LeftToRight = StartsLeftOfTheWords(*label);
        FSeen.Caption = box->windowTitle();
        FSeen.Icon = box->icon();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        FSeen.Copied = QGuiApplication::clipboard()->text();
        box->button(QMessageBox::Ok)->click();
    }

    TSeenBox &FSeen;
    QElapsedTimer FClock;
};

QString CopyLayout(const QString &caption, const QString &message)
{
    const QString line = QStringLiteral("---------------------------\n");
    return line + caption + u'\n' + line + message + u'\n' + line + QStringLiteral("OK   \n") +
           line;
}

} // namespace

class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pastedTextShowsAsText_data();
    void pastedTextShowsAsText();
    void everyBoxShowsPlainText_data();
    void everyBoxShowsPlainText();
    void shownText_data();
    void shownText();
    void shownTextStaysBounded();
    void unshownBoxGoesToStandardError();

private:
    QTemporaryDir FDir;
};

void TestErrorBox::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetMessagePresenter({}); // real boxes throughout
    QVERIFY(FDir.isValid());
}

void TestErrorBox::pastedTextShowsAsText_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    const auto isolated = [](const QString &user) {
        return u'\'' + Fsi + user + Pdi + NotANumberEnd;
    };
    // A line of more than 160 characters keeps 106 in front and 53 at the end; of the 53, the
    // last 35 are the fixed end from the closing apostrophe on.
    const auto shortened = [](const QString &user) {
        return u'\'' + Fsi + user.first(105) + QStringLiteral("\u2026") + user.last(18) + Pdi +
               NotANumberEnd;
    };
    // A pipe without a writer: opening it for reading would block for good.
    const QString pipe = FDir.filePath(QStringLiteral("pipe"));
    QVERIFY(!QFile::exists(pipe));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(!pipe.contains(u'.')); // the window would turn a dot into a comma

    QTest::newRow("bold") << "<b>5</b>" << isolated("<b>5</b>");
    QTest::newRow("16 nested tables") << Tables(16) << shortened(Tables(16));
    QTest::newRow("100 nested tables") << Tables(100) << shortened(Tables(100));
    QTest::newRow("picture from /dev/zero")
        << "<img src=/dev/zero>" << isolated("<img src=/dev/zero>");
    const QString fromPipe = QStringLiteral("<img src=%1>").arg(pipe);
    QTest::newRow("picture from a pipe without writer") << fromPipe << isolated(fromPipe);
    QTest::newRow("right-to-left override")
        << "12\u202E34 abc" << isolated(QStringLiteral("12\u202E34 abc"));
    QTest::newRow("link") << "<a href=mailto:x>5</a>" << isolated("<a href=mailto:x>5</a>");
    QTest::newRow("a right-to-left letter first")
        << QStringLiteral("שלום 5") << isolated(QStringLiteral("שלום 5"));
    QTest::newRow("an Arabic letter first")
        << QStringLiteral("م 12") << isolated(QStringLiteral("م 12"));
}

void TestErrorBox::pastedTextShowsAsText()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    TApplicationFrame frame(*qApp);
    frame.setTitle(Title);
    TForm1 form(frame);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *edit1 = form.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    QVERIFY(edit1);

    TSeenBox seen;
    QGuiApplication::clipboard()->setText(pasted);
    edit1->setFocus();
    QTest::keyClick(edit1, Qt::Key_A, Qt::ControlModifier);
    {
        TBoxWatcher watcher(seen);
        QTest::keyClick(edit1, Qt::Key_V, Qt::ControlModifier); // returns when the box is closed
    }

    QCOMPARE(edit1->text(), pasted);
    QVERIFY2(seen.Seen, "no message box came up");
    QVERIFY2(seen.Milliseconds < 10000, qPrintable(QString::number(seen.Milliseconds)));
    QCOMPARE(seen.Format, Qt::PlainText);
    QVERIFY(seen.EveryLabelPlain);
    QCOMPARE(seen.Text, shown);
    QCOMPARE(seen.Caption, Title);
    QCOMPARE(seen.Icon, QMessageBox::Critical);
    QCOMPARE(seen.Copied, CopyLayout(Title, u'\'' + pasted + NotANumberEnd));
    QVERIFY(seen.LeftToRight);
}

void TestErrorBox::everyBoxShowsPlainText_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<int>("icon");

    const QString readError = QStringLiteral(
        "Fehler beim Lesen von Zelvar1.InputCurrency: '<i>1,95583</i>' ist kein gültiger "
        "Gleitkommawert");
    QTest::newRow("error display") << "error display" << Title
                                   << "Fehler beim Lesen von Zelvar1.InputCurrency: '" + Fsi +
                                          "<i>1,95583</i>" + Pdi + NotANumberEnd
                                   << readError + u'.' << int(QMessageBox::Critical);
    QTest::newRow("start-up error") << "start-up error"
                                    << "Anwendungsfehler"
                                    << "\nFehler beim Lesen von Zelvar1.InputCurrency: '" + Fsi +
                                           "<i>1,95583</i>" + Pdi + NotANumberEnd
                                    << readError + u'.' << int(QMessageBox::Critical);
    const QString about = QStringLiteral("Copyright © 2001-2026 Zelvar-Projekt\r"
                                         "Alle Rechte vorbehalten.\r\r"
                                         "E-Mail : kontakt@zelvar.example\r"
                                         "WEB   : https://zelvar.example/");
    QTest::newRow("design-time information")
        << "about"
        << "TZelvar-Component version 1.01" << QString(about).replace(u'\r', u'\n') << about
        << int(QMessageBox::Information);
}

void TestErrorBox::everyBoxShowsPlainText()
{
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QString, copied);
    QFETCH(int, icon);

    TApplicationFrame frame(*qApp);
    frame.setTitle(Title);
    const EReadError error(QStringLiteral("Fehler beim Lesen von Zelvar1.InputCurrency: "
                                          "'<i>1,95583</i>' ist kein gültiger Gleitkommawert"));
    TSeenBox seen;
    {
        TBoxWatcher watcher(seen);
        if (box == u"error display") {
            frame.ShowException(error);
        } else if (box == u"start-up error") {
            ShowStartupError(error);
        } else {
            const std::unique_ptr<TAboutProperty> editor =
                TPropertyEditor::New<TAboutProperty>(nullptr, 1);
            editor->Edit();
        }
    }

    QVERIFY(seen.Seen);
    QCOMPARE(seen.Format, Qt::PlainText);
    QVERIFY(seen.EveryLabelPlain);
    QCOMPARE(seen.Caption, caption);
    QCOMPARE(seen.Icon, QMessageBox::Icon(icon));
    // The start-up box begins with the class, module and address; only its end is fixed here.
    if (box == u"start-up error") {
        QVERIFY2(seen.Text.startsWith(QStringLiteral("Exception EReadError in Modul tst_errorbox")),
                 qPrintable(seen.Text));
        QVERIFY2(seen.Text.endsWith(shown), qPrintable(seen.Text));
        QVERIFY(seen.Copied.contains(u'\n' + copied + u'\n'));
        QVERIFY(!seen.Copied.contains(Fsi));
    } else {
        QCOMPARE(seen.Text, shown);
        QCOMPARE(seen.Copied, CopyLayout(caption, copied));
    }
}

void TestErrorBox::shownText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    const QString x150 = QString(150, u'x');
    const QString y100 = QString(100, u'y');
    const QString fsi = Fsi, pdi = Pdi;
    const auto row = [](const char *name, const QString &message, const QString &shown) {
        QTest::newRow(name) << message << shown;
    };
    row("no quotes: unchanged", "Gleitkommaüberlauf.", "Gleitkommaüberlauf.");
    row("empty", "", "");
    row("one apostrophe: nothing quoted", "l'a", "l'a");
    row("empty quote: nothing to isolate", "'' ist kein gültiger Gleitkommawert.",
        "'' ist kein gültiger Gleitkommawert.");
    row("apostrophes inside the quote", "'a'b' x", "'" + fsi + "a'b" + pdi + "' x");
    row("override is closed with the isolate", "'\u202Eab' x",
        "'" + fsi + "\u202Eab" + pdi + "' x");
    row("stray pop of an isolate dropped", "'a\u2069\u202Eb' x",
        "'" + fsi + "a\u202Eb" + pdi + "' x");
    row("isolates left open are closed", "'\u2067a\u2066b' x",
        "'" + fsi + "\u2067a\u2066b" + pdi + pdi + pdi + "' x");
    row("balanced isolates kept", "'\u2067a\u2069' x", "'" + fsi + "\u2067a\u2069" + pdi + "' x");
    row("first-strong isolate left open is closed", "'\u2068a' x",
        "'" + fsi + "\u2068a" + pdi + pdi + "' x");
    row("first-strong isolate balanced kept", "'a\u2068b\u2069' x",
        "'" + fsi + "a\u2068b\u2069" + pdi + "' x");
    row("quote over two lines isolated per line", "'a\u202E\nb' x",
        "'" + fsi + "a\u202E" + pdi + "\n" + fsi + "b" + pdi + "' x");
    row("every line break shown as a line feed", "a\rb\r\nc\u2029d", "a\nb\nc\nd");
    row("line of 160 kept", QString(160, u'z'), QString(160, u'z'));
    row("line of 161: 106 in front, 53 at the end", QString(106, u'a') + u'b' + QString(54, u'c'),
        QString(106, u'a') + u'\u2026' + QString(53, u'c'));
    row("shortened inside the quote", "'" + x150 + y100 + "' x",
        "'" + fsi + x150.first(105) + u'\u2026' + y100.last(50) + pdi + "' x");
    row("shortened across the quote's end", "'" + x150 + "'" + y100,
        "'" + fsi + x150.first(105) + pdi + u'\u2026' + y100.last(53));
    // A pair cut apart would leave half a character; the cut moves to keep it whole.
    row("surrogate pair at the front cut", QString(105, u'a') + "\U0001F600" + QString(60, u'b'),
        QString(105, u'a') + u'\u2026' + QString(53, u'b'));
    row("surrogate pair at the end cut", QString(110, u'a') + "\U0001F600" + QString(52, u'b'),
        QString(106, u'a') + u'\u2026' + QString(52, u'b'));
    QStringList lines;
    for (int k = 1; k <= 11; ++k)
        lines << QString::number(k);
    row("eleven lines: the first eight and the last", lines.join(u'\n'),
        "1\n2\n3\n4\n5\n6\n7\n8\n\u2026\n11");
    row("ten lines kept", lines.first(10).join(u'\n'), lines.first(10).join(u'\n'));
}

void TestErrorBox::shownText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ShownMessageText(message), shown);
}

// However long the message, the shown text keeps to the bounds.
void TestErrorBox::shownTextStaysBounded()
{
    const QString huge = u'\'' + QStringLiteral("\u202E<b>x\n").repeated(20000) + NotANumberEnd;
    const QString shown = ShownMessageText(huge);
    QCOMPARE(shown.count(u'\n'), MaxShownLines - 1);
    QVERIFY(shown.size() < MaxShownLines * (MaxShownLineLength + 4));
    QVERIFY(shown.endsWith(QStringLiteral("\u2026\n") + NotANumberEnd));

    const QString wide = u'\'' + QString(40000, u'9') + NotANumberEnd;
    QCOMPARE(ShownMessageText(wide).size(), MaxShownLineLength + 2); // and the two isolate marks
}

// A box that cannot be shown leaves its text on standard error, with control characters
// that a terminal would obey written out.
void TestErrorBox::unshownBoxGoesToStandardError()
{
    QTemporaryFile capture;
    QVERIFY(capture.open());
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    QVERIFY(saved >= 0);
    QVERIFY(dup2(capture.handle(), STDERR_FILENO) >= 0);

    const TMessagePresenter previous =
        SetMessagePresenter([](const TMessageBoxRequest &) { throw std::bad_alloc(); });
    ShowMessageBox({nullptr, QStringLiteral("'\x1b[2J<b>5</b>\u009B' ist kein\rgültiger Wert."),
                    Title, QMessageBox::Critical});
    SetMessagePresenter(previous);

    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    capture.seek(0);
    QCOMPARE(QString::fromUtf8(capture.readAll()),
             QStringLiteral("TZelvar Demo 1.01: '?[2J<b>5</b>?' ist kein\ngültiger Wert.\n"));
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
