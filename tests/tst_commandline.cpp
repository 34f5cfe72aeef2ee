// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The command line: what it accepts, what the program answers on the terminal without a
// display, the German separators that --locale-fallback puts in place only where needed, and
// the start-up error's line on standard error.
#include "app/commandline.h"
#include "app/startup.h"
#include "widgets/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Zelvar;

namespace
{

// The real program, with a display it cannot reach: whatever needs one fails.
QProcess *StartProgram(QObject *owner, const QStringList &arguments,
                       const QString &lang = QStringLiteral("de_DE.UTF-8"),
                       const QString &runtimeDir = {})
{
    // The process belongs to owner, so callers hold a plain pointer and delete nothing. It is
    // returned right after start(), which doesn't wait: a program that can't be started shows up
    // only when a caller waits or reads.
    auto *process = new QProcess(owner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_NUMERIC outrank LANG, so a value inherited from the shell would make the lang
    // parameter ineffective. The two display variables must be unset as well, since the expected
    // message reports both as "nicht gesetzt".
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "LC_ALL", "LC_NUMERIC", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    // Qt lets a -platform argument override this variable. That is how the tests further down get
    // the offscreen platform while the others run into the unreachable X11 display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LANG"), lang);
    if (!runtimeDir.isEmpty())
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    process->setProcessEnvironment(env);
#ifdef ZELVAR_DEMO_EMULATOR
    // The macro may hold a command with options of its own, so it is split into words and the
    // program becomes one of the emulator's arguments. start() takes the list by reference, so it
    // sees the list after takeFirst() has removed the emulator's name.
    QStringList command = QProcess::splitCommand(QStringLiteral(ZELVAR_DEMO_EMULATOR));
    command << QStringLiteral(ZELVAR_DEMO_PROGRAM) << arguments;
    process->start(command.takeFirst(), command);
#else
    process->start(QStringLiteral(ZELVAR_DEMO_PROGRAM), arguments);
#endif
    return process;
}

} // namespace

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once per
// row. The parser and the separator rule are called within this process; answersWithoutDisplay and
// the last two slots start the real program, because they check its streams.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. The default locale is shared
    // by the whole process and the fallback tests change it, so without this step one row's
    // separators would leak into the next.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void parses_data();
    void parses();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void fallbackOnlyWhereTheRatesDoNotRead_data();
    void fallbackOnlyWhereTheRatesDoNotRead();
    void fallbackOpensTheWindowUnderADecimalPoint();
    void startupErrorIsOneLineOnStandardError();
    void qtsOwnMessagesAreEscaped();
};

void TestCommandLine::parses_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The enum travels as int: row() casts it when filling the table and parses() casts
    // line.Action the same way before comparing.
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<QString>("error"); // a part of the message

    const auto row = [](const char *name, QStringList args, TCommandLine::TAction action,
                        bool fallback = false, const QString &error = {}) {
        // ParseCommandLine expects the full argument list with the program's name in front, so the
        // rows can leave it out. The row "help" thus becomes {"zelvar-demo", "--help"}. args is
        // taken by value, which makes the change local to the row.
        args.prepend(QStringLiteral("zelvar-demo"));
        QTest::newRow(name) << args << int(action) << fallback << error;
    };
    row("nothing", {}, TCommandLine::Run);
    row("fallback", {"--locale-fallback"}, TCommandLine::Run, true);
    row("fallback, one dash", {"-locale-fallback"}, TCommandLine::Run, true);
    row("help", {"--help"}, TCommandLine::Help);
    row("help, short", {"-h"}, TCommandLine::Help);
    row("version", {"--version"}, TCommandLine::Version);
    row("version, short", {"-v"}, TCommandLine::Version);
    // The unknown option comes first and still doesn't count. As the row has no error text,
    // parses() also demands that no message is left over beside the Help action.
    row("help wins over an unknown option", {"--bogus", "--help"}, TCommandLine::Help);
    // "offscreen" must be consumed as the value of -platform and not be refused as an argument,
    // and the program's own option behind it must still be found. The row with a bare -platform
    // covers the missing value.
    row("Qt's platform option", {"-platform", "offscreen", "--locale-fallback"}, TCommandLine::Run,
        true);
    row("Qt's style option with =", {"-style=fusion"}, TCommandLine::Run);
    row("Qt's reverse option", {"-reverse"}, TCommandLine::Run);
    row("unknown long option", {"--bogus"}, TCommandLine::WrongCall, false,
        "Unbekannte Option „--bogus“.");
    row("unknown short option", {"-x"}, TCommandLine::WrongCall, false, "Unbekannte Option „-x“.");
    row("an argument", {"100"}, TCommandLine::WrongCall, false, "keine Argumente");
    // After "--" everything is an argument, even text that looks like an option. So this is a
    // wrong call and not a request for help.
    row("after --", {"--", "--help"}, TCommandLine::WrongCall, false, "keine Argumente");
    row("Qt option without its value", {"-platform"}, TCommandLine::WrongCall, false,
        "Der Option „-platform“ fehlt ihr Wert.");
    row("flag with a value", {"--locale-fallback=ja"}, TCommandLine::WrongCall, false,
        "Die Option „--locale-fallback“ nimmt keinen Wert.");
    // Qt's options that read a file or load code from a named path, in each spelling.
    row("Qt's style sheet", {"-stylesheet", "/dev/zero"}, TCommandLine::WrongCall, false,
        "Die Option „-stylesheet“ nimmt das Programm nicht an.");
    // The option is written with two dashes and an attached value, yet the message names it with
    // one dash and without the value. Both spellings therefore end in the same text.
    row("Qt's style sheet with =", {"--stylesheet=/dev/zero"}, TCommandLine::WrongCall, false,
        "„-stylesheet“");
    row("Qt's plugin path", {"-platformpluginpath", "/tmp"}, TCommandLine::WrongCall, false,
        "„-platformpluginpath“");
    row("Qt's plugin", {"-plugin", "evdevmouse"}, TCommandLine::WrongCall, false, "„-plugin“");
    row("Qt's window icon", {"-qwindowicon", "/dev/zero"}, TCommandLine::WrongCall, false,
        "„-qwindowicon“");
    row("Qt's QML debugger", {"-qmljsdebugger=port:1234"}, TCommandLine::WrongCall, false,
        "„-qmljsdebugger“");
}

void TestCommandLine::parses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(bool, fallback);
    QFETCH(QString, error);

    const TCommandLine line = ParseCommandLine(arguments);
    QCOMPARE(int(line.Action), action);
    QCOMPARE(line.LocaleFallback, fallback);
    // A row without an error text requires an empty message. Otherwise the given part must occur
    // in it, framed by the program's name in front and the pointer to --help at the end, so each
    // refusal has the same shape.
    if (error.isEmpty()) {
        QVERIFY(line.Error.isEmpty());
    } else {
        QVERIFY2(line.Error.contains(error), qPrintable(line.Error));
        QVERIFY(line.Error.startsWith(QStringLiteral("zelvar-demo: ")));
        QVERIFY(line.Error.endsWith(QStringLiteral("„zelvar-demo --help“ zeigt die "
                                                   "Aufrufmöglichkeiten.")));
    }
}

void TestCommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    // 0 stands for a question answered, 2 for a wrong call, and 1 for a correct call that fails
    // because no display can be reached.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // a pattern for standard output
    QTest::addColumn<QString>("err"); // and for standard error

    QTest::newRow("help") << QStringList{"--help"} << 0
                          << "^Aufruf: zelvar-demo \\[Optionen\\]\\n(.|\\n)*--locale-fallback"
                          << "^$";
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << "^zelvar-demo \\(TZelvar Demo\\) " ZELVAR_VERSION "\\n.*MIT.*\\n$"
                             << "^$";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "^$"
                                    << "^zelvar-demo: Unbekannte Option „--bogus“\\.[^\\n]*\\n$";
    QTest::newRow("an argument") << QStringList{"datei.txt"} << 2 << "^$"
                                 << "„datei\\.txt“";
    // Nothing but one German line, where Qt alone would abort with English ones.
    QTest::newRow("no display")
        << QStringList{} << 1 << "^$"
        << "^zelvar-demo: Keine grafische Anzeige erreichbar \\(DISPLAY: nicht gesetzt, "
           "WAYLAND_DISPLAY: nicht gesetzt\\)\\. Das Programm braucht ein Fenstersystem, X11 "
           "oder Wayland\\.\\n$";
    QTest::newRow("no display, from the menu")
        << QStringList{"--locale-fallback"} << 1 << "^$"
        << "^zelvar-demo: Keine grafische Anzeige[^\\n]*\\n$";
    // What the command line brings reaches standard error by the one escaping rule: no escape
    // sequence for the terminal, no line feed that starts a line of its own.
    QTest::newRow("escape sequence") << QStringList{"\x1b]0;x\a"} << 2 << "^$"
                                     << "^zelvar-demo: [^\\n\\x1b\\a]*„\\?\\]0;x\\?“[^\\n]*\\n$";
    // The line feed in the option's name comes out as "?", so "--bo\ngus" is shown as "--bo?gus".
    // The pattern allows a single line feed, the one that ends the message.
    QTest::newRow("line feed") << QStringList{"--bo\ngus"} << 2 << "^$"
                               << "^zelvar-demo: Unbekannte Option „--bo\\?gus“\\.[^\\n]*\\n$";
    // Refused before the application object could read the file.
    QTest::newRow("style sheet") << QStringList{"-stylesheet", "/dev/zero"} << 2 << "^$"
                                 << "„-stylesheet“";
}

void TestCommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess *process = StartProgram(this, arguments);
    // False after ten seconds, and also when the program couldn't be started. The exit status is
    // checked before the exit code, because the code means nothing after a crash.
    QVERIFY(process->waitForFinished(10000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    const QString stdOut = QString::fromUtf8(process->readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(process->readAllStandardError());
    QCOMPARE(process->exitCode(), exitCode);
    QVERIFY2(QRegularExpression(out).match(stdOut).hasMatch(), qPrintable(stdOut));
    QVERIFY2(QRegularExpression(err).match(stdErr).hasMatch(), qPrintable(stdErr));
}

void TestCommandLine::fallbackOnlyWhereTheRatesDoNotRead_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("replaced");
    // These two columns give the separators in force after the call, whether they were replaced or
    // kept.
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");

    const QChar german[] = {u',', u'.'};
    // What counts is whether the built-in rates, written like 1,95583, can be read, not the
    // language. de_CH is replaced because it uses a decimal point, while fr_FR and nl_NL have a
    // decimal comma and stay as they are, with their own thousands separators.
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << true << german[0] << german[1];
    QTest::newRow("C") << QLocale::c() << true << german[0] << german[1];
    QTest::newRow("de_CH") << QLocale(QStringLiteral("de_CH")) << true << german[0] << german[1];
    QTest::newRow("ar_EG") << QLocale(QStringLiteral("ar_EG")) << true << german[0] << german[1];
    QTest::newRow("de_DE") << QLocale(QStringLiteral("de_DE")) << false << german[0] << german[1];
    QTest::newRow("de_AT") << QLocale(QStringLiteral("de_AT")) << false << QChar(u',')
                           << QChar(u'\u00a0');
    QTest::newRow("fr_FR keeps its own")
        << QLocale(QStringLiteral("fr_FR")) << false << QChar(u',') << QChar(u'\u202f');
    QTest::newRow("nl_NL") << QLocale(QStringLiteral("nl_NL")) << false << german[0] << german[1];
}

void TestCommandLine::fallbackOnlyWhereTheRatesDoNotRead()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, replaced);
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);

    QLocale::setDefault(locale);
    // The first check looks at the untouched locale and must come before the call, which may
    // change the default. QLocale() is then constructed again below, because it copies the default
    // of that moment and an earlier object would still carry the old separators.
    QCOMPARE(ReadsBuiltInRates(FormatSettingsFromLocale(QLocale())), !replaced);
    QCOMPARE(UseGermanSeparatorsIfNeeded(), replaced);
    const TFormatSettings fs = FormatSettingsFromLocale(QLocale());
    QCOMPARE(QChar(fs.Decimal), decimal);
    QCOMPARE(QChar(fs.Thousand), thousands);
    QVERIFY(ReadsBuiltInRates(fs));
}

void TestCommandLine::fallbackOpensTheWindowUnderADecimalPoint()
{
    QList<TMessageBoxRequest> boxes;
    // Messages are collected here instead of opening a box that would block the test. The lambda
    // refers to the local list, so the presenter has to be reset before this function returns.
    SetMessagePresenter([&boxes](const TMessageBoxRequest &r) { boxes.append(r); });
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    UseGermanSeparatorsIfNeeded();

    QString result;
    QObject context;
    // The timer fires once RunZelvarDemo has entered its event loop, when the window exists.
    // Typing by key clicks goes through the edit's normal input handling, and closing the window
    // lets RunZelvarDemo return.
    QTimer::singleShot(0, &context, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("Form1")) {
                auto *edit1 = w->findChild<QLineEdit *>(QStringLiteral("Edit1"));
                QTest::keyClicks(edit1, QStringLiteral("12345,6"));
                result = w->findChild<QLineEdit *>(QStringLiteral("Edit2"))->text();
                w->close();
            }
        }
    });
    // This ends the loop with a code of its own if the window isn't found or doesn't close, so the
    // test fails at the comparison with 0 and doesn't hang. context is destroyed with the
    // function, which cancels the timer for later tests.
    QTimer::singleShot(10000, &context, [] { QCoreApplication::exit(99); });
    const int exitCode = RunZelvarDemo(*qApp);
    SetMessagePresenter({});

    QCOMPARE(exitCode, 0);
    QCOMPARE(boxes.size(), 0);
    QCOMPARE(result, QStringLiteral("6.312,21")); // 12345,6 DEM in Euro, German separators
}

void TestCommandLine::startupErrorIsOneLineOnStandardError()
{
    // Without a window system to close the box on, the program waits in it; the line is
    // written before the box and read while it is up.
    QProcess *process =
        StartProgram(this, {QStringLiteral("-platform"), QStringLiteral("offscreen")},
                     QStringLiteral("en_US.UTF-8"));
    // waitForReadyRead watches only the current read channel, which is standard output by default.
    // Without this line the loop would wait for output on the wrong stream.
    process->setReadChannel(QProcess::StandardError);
    QByteArray err;
    QElapsedTimer waited;
    waited.start();
    // The data may arrive in pieces, so the loop goes on until the program's prefix has been seen
    // and the text ends with a line feed. The elapsed time bounds it in case the line doesn't
    // come.
    while (!err.contains("zelvar-demo: ") || !err.endsWith('\n')) {
        if (waited.elapsed() > 10000 || !process->waitForReadyRead(10000))
            break;
        err += process->readAllStandardError();
    }
    process->kill();
    process->waitForFinished();

    QString line;
    // Qt may write lines of its own to the same stream, so only a line with the program's prefix
    // is taken.
    for (const QString &l : QString::fromUtf8(err).split(u'\n'))
        if (l.startsWith(QStringLiteral("zelvar-demo: ")))
            line = l;
    // The address varies from run to run, hence a pattern of eight hexadecimal digits. Under en_US
    // the decimal separator is a point, so reading the built-in 1,95583 fails; the hint must name
    // the option that helps.
    const QRegularExpression expected(QStringLiteral(
        "^zelvar-demo: Exception EReadError in Modul zelvar-demo bei [0-9A-F]{8}\\. Fehler beim "
        "Lesen von Zelvar1\\.InputCurrency: '1,95583' ist kein gültiger Gleitkommawert\\. "
        "Hinweis: .*„zelvar-demo --locale-fallback“.*$"));
    QVERIFY2(expected.match(line).hasMatch(), err.constData());
}

void TestCommandLine::qtsOwnMessagesAreEscaped()
{
    // Qt warns about a runtime folder others may read, and quotes its name: an escape sequence
    // in it reaches standard error as "?", as the program's own messages do.
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString runtimeDir = base.filePath(QStringLiteral("x\x1b]0;y\a"));
    QVERIFY(QDir().mkpath(runtimeDir));
    // This is mode 0750. Qt expects 0700 for the runtime folder, so the two group permissions are
    // what makes it print the warning.
    QVERIFY(QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ExeGroup));
    QProcess *process = StartProgram(this,
                                     {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                      QStringLiteral("--locale-fallback")},
                                     QStringLiteral("de_DE.UTF-8"), runtimeDir);
    process->setReadChannel(QProcess::StandardError);
    QByteArray err;
    QElapsedTimer waited;
    waited.start();
    // "runtime directory" is part of Qt's English warning. Waiting for the line feed as well makes
    // sure the quoted folder name has arrived completely before the program is killed.
    while (!err.contains("runtime directory") || !err.endsWith('\n')) {
        if (waited.elapsed() > 10000 || !process->waitForReadyRead(10000))
            break;
        err += process->readAllStandardError();
    }
    process->kill();
    process->waitForFinished();
    // The name x, ESC, ]0;y, BEL must come out as x?]0;y?, with one "?" per control character. The
    // second check covers all that was read, so no other message may carry the raw bytes either.
    QVERIFY2(err.contains("x?]0;y?"), err.constData());
    QVERIFY2(!err.contains('\x1b') && !err.contains('\a'), err.constData());
}

// The window test passes *qApp to RunZelvarDemo, so this main has to create a QApplication. The
// moc file is included because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
