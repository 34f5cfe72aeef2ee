// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// zelvar-convert as a user runs it: the real program in a process, its standard output, standard
// error and exit code. Single amounts read as the window reads them (--as-window) are checked
// against the main window itself, driven with the same text and list positions; the rest against
// literal bytes, the law's figures from tests/tools/legal.py and the window's arithmetic from
// tests/tools/derive.py (exact fractions).
#include "app/Unit1.h"
#include "core/typedamount.h"
#include "engine/text.h"
#include "widgets/appframe.h"
#include "widgets/messagebox.h"

#include <memory>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Zelvar;

namespace
{

// The -1 stays when the program couldn't be started and is set when it crashed. No test expects
// that value, so either case fails at the exit code.
struct TRun {
    int ExitCode = -1;
    QByteArray Out, Err;
};

// A cross-built test runs under the emulator, which does not follow exec: the program is
// started under it too.
void StartConvert(QProcess &process, const QStringList &args)
{
#ifdef ZELVAR_CONVERT_EMULATOR
    // The emulator setting can consist of several words, which splitCommand separates. After
    // takeFirst() the list holds the rest of them, the program and its arguments.
    QStringList command = QProcess::splitCommand(QStringLiteral(ZELVAR_CONVERT_EMULATOR));
    command << QStringLiteral(ZELVAR_CONVERT) << args;
    process.start(command.takeFirst(), command);
#else
    process.start(QStringLiteral(ZELVAR_CONVERT), args);
#endif
}

// Runs the program to its end with input as its standard input, and collects both streams and the
// exit code. Most tests here go through this function; those that need a shell, a terminal, a
// redirected output or another environment set up their own process.
TRun Run(const QStringList &args, const QByteArray &input = {})
{
    QProcess process;
    // A locale with a decimal point must change nothing.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks the other locale variables, so the result doesn't depend on the settings of
    // the machine that runs the tests.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    StartConvert(process, args);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Once the pending bytes are written, the program sees the end of its input. Without it, a run
    // that reads amounts from standard input would wait for more until the time runs out.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    TRun run;
    // The exit code is meaningful only after a normal exit, so a crash is mapped to -1.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

// The window's message, as --as-window gives it.
QByteArray NotANumber(const QByteArray &text)
{
    // The text ends without a line feed; callers add it, since some of them put a place such as
    // "zelvar-convert: -:2: " in front.
    return "'" + text + "' ist kein gültiger Gleitkommawert.";
}

// The message of the German and the plain reading.
QByteArray NotAnAmount(const QByteArray &text)
{
    // This is the bare form of the message. Where the reading can name the cause, such as a dot
    // that groups nothing, the text goes on after "Betrag" with a colon, and the tests spell it
    // out instead of calling this function.
    return "'" + text + "' ist kein gültiger Betrag.";
}

// The second line of a wrong call's message, appended by the usage lambdas in the data functions.
// Failures that concern an amount or a file come without it, and so does the refusal of a CSV
// export for which no column was named, although it also exits with 2.
const QByteArray UsageHint = "Aufrufe und Optionen zeigt: zelvar-convert --help\n";

} // namespace

// Two sources of truth meet here. Window() drives the real form within this process to get the
// expected text, and Run() asks the program. The other tests compare the program with literal
// output. The frame, the form and the collected boxes serve Window() alone.
class TestConvert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The presenter set in initTestCase captures this object, so it must not outlive the tests.
    void cleanupTestCase() { SetMessagePresenter({}); }

    void showsWhatTheWindowShows_data();
    void showsWhatTheWindowShows();
    void allFollowsTheOutputList();
    void readsAsPeopleWrite_data();
    void readsAsPeopleWrite();
    void errorsAndExitCodes_data();
    void errorsAndExitCodes();
    void failingLinesKeepTheirPlaces();
    void severalInputFilesNameTheFile();
    void csvRules_data();
    void csvRules();
    void rowsAcrossReadBlocks();
    void hostileFiles_data();
    void hostileFiles();
    void onATerminal();
    void writeErrorsAreReported();
    void errnoTextsInEveryLocale_data();
    void errnoTextsInEveryLocale();

private:
    // The window's result field and hint, or its error box's text, for a typed amount.
    struct TShown {
        // An empty Box means the amount was converted. If Box holds a message,
        // showsWhatTheWindowShows ignores the other two fields.
        QString Field, Hint, Box;
    };
    TShown Window(const QString &typed, const QString &from, const QString &to);

    // The form is built on the frame. Members are destroyed in reverse order, so declaring the
    // frame first keeps it alive until the form is gone.
    std::unique_ptr<TApplicationFrame> frame;
    std::unique_ptr<TForm1> form;
    QList<TMessageBoxRequest> boxes;
};

void TestConvert::initTestCase()
{
    // Without the program each test would fail with an exit code of -1 and no reason. This check
    // stops at once and names the path.
    QVERIFY2(QFile::exists(QStringLiteral(ZELVAR_CONVERT)), ZELVAR_CONVERT);
    // The window's error boxes go into a list, where Window() picks them up. A real box would wait
    // for a click.
    SetMessagePresenter([this](const TMessageBoxRequest &r) { boxes.append(r); });
    // The window in this process needs German separators to show German results. The program runs
    // under C.UTF-8 and has to print the same text nevertheless.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

TestConvert::TShown TestConvert::Window(const QString &typed, const QString &from,
                                        const QString &to)
{
    // A fresh window each time, as a fresh process is.
    form.reset();
    // The old form is already gone at this point. It was built on the old frame, which this
    // assignment destroys, so the reset has to come first.
    frame = std::make_unique<TApplicationFrame>(*qApp);
    form = std::make_unique<TForm1>(*frame);
    // An unknown code gives an empty TShown. It has no box, so the caller takes it for a success
    // with an empty field, and the comparison with the program's output fails.
    const auto input = InputCurrencyFromCode(from.toStdString());
    const auto output = OutputCurrencyFromCode(to.toStdString());
    if (!input || !output)
        return {};
    // The lists of codes are in the order of the combo boxes, so the distance from the start is
    // the index to select. Choosing by position keeps the test independent of the names shown.
    const int inputPosition = int(std::find(InputListCodes.begin(), InputListCodes.end(), *input) -
                                  InputListCodes.begin());
    const int outputPosition =
        int(std::find(OutputListCodes.begin(), OutputListCodes.end(), *output) -
            OutputListCodes.begin());
    form->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(inputPosition);
    form->findChild<QComboBox *>(QStringLiteral("ComboBox2"))->setCurrentIndex(outputPosition);
    // Messages from building the form or choosing the currencies are dropped, so that a box found
    // later stems from the calculations below.
    boxes.clear();
    // Choosing runs Calculate; typing the text runs it again.
    form->Calculate();
    form->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(typed);
    form->Calculate();
    const QLineEdit *edit2 = form->findChild<QLineEdit *>(QStringLiteral("Edit2"));
    // The list can hold more than one message, because Calculate has run repeatedly since it was
    // cleared. The last one belongs to the typed text.
    return {edit2->text(), edit2->toolTip(), boxes.isEmpty() ? QString() : boxes.last().Text};
}

void TestConvert::showsWhatTheWindowShows_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    // The rows carry no expected result, since the window supplies it. They cover plain amounts,
    // halves and signs, very large and very small values, unreadable text, overflow and characters
    // outside ASCII. The window takes a dot for a comma: 1.000 is one, while 1.000,50 turns into
    // 1,000,50 and is no number.
    const char *const rows[][3] = {
        {"0,00", "DEM", "EUR"},
        {"1", "DEM", "EUR"},
        {"100", "dem", "eur"},
        {"1", "EUR", "DEM"},
        {"1", "EUR", "ITL"},
        {"1000000", "EUR", "ITL"},
        {"1", "ITL", "EUR"},
        {"1.5", "EUR", "EUR"},
        {"-2,345", "EUR", "EUR"},
        {"0,005", "EUR", "EUR"},
        {"1,005", "EUR", "EUR"},
        {"0,125", "EUR", "EUR"},
        {"-0,001", "EUR", "EUR"},
        {"1E20", "EUR", "EUR"},
        {"1E25", "EUR", "EUR"},
        {" 12 ", "EUR", "EUR"},
        {"1.000", "EUR", "EUR"},
        {"0,31", "FIM", "FRF"},
        {"3,14159", "DEM", "DEM"},
        {"1E-320", "IEP", "ITL"},
        {"123456,78", "ATS", "PTE"},
        {"99,99", "LXG", "BEF"},
        {"7", "ESP", "NLG"},
        {"1E305", "EUR", "EUR"},
        {"", "DEM", "EUR"},
        {" \t ", "DEM", "EUR"},
        {"abc", "DEM", "EUR"},
        {"1.000,50", "EUR", "EUR"},
        {"12\t", "EUR", "EUR"},
        {"1 000", "EUR", "EUR"},
        {"-", "EUR", "EUR"},
        {"E5", "EUR", "EUR"},
        {"1E5000", "EUR", "EUR"},
        {"1E309", "EUR", "EUR"},
        {"1E305", "EUR", "ITL"},
        {"1,7E308", "IEP", "EUR"},
        // U+FEFF is a character in the window, before, after or alone; so are other
        // non-ASCII digits, spaces and signs.
        {"\uFEFF1", "DEM", "EUR"},
        {"1\uFEFF", "DEM", "EUR"},
        {"\uFEFF", "DEM", "EUR"},
        {"\uFF11", "DEM", "EUR"},
        {"\u0663", "DEM", "EUR"},
        {"1\u00A0000", "DEM", "EUR"},
        {"\u20AC5", "DEM", "EUR"},
        {"12\u202F5", "DEM", "EUR"},
        {"\u22125", "DEM", "EUR"},
    };
    // The row's name is put together from its three values, so a failure tells at once which
    // amount and which pair of currencies it concerns.
    for (const auto &row : rows)
        QTest::addRow("'%s' %s>%s", row[0], row[1], row[2])
            << QString::fromUtf8(row[0]) << row[1] << row[2];
}

void TestConvert::showsWhatTheWindowShows()
{
    QFETCH(QString, typed);
    QFETCH(QString, from);
    QFETCH(QString, to);

    const TShown shown = Window(typed, from, to);
    const QString asWindow = QStringLiteral("--as-window");
    // The "--" ends the options. Without it an amount such as -2,345 would be taken for an unknown
    // option.
    const TRun field = Run({asWindow, QStringLiteral("--"), typed, from, to});
    // With --full the program prints what the window shows as the tool tip of its result field, so
    // the same typed text is checked twice, once rounded and once in detail.
    const TRun hint =
        Run({asWindow, QStringLiteral("--full"), QStringLiteral("--"), typed, from, to});
    if (shown.Box.isEmpty()) {
        QCOMPARE(field.ExitCode, 0);
        QCOMPARE(field.Out, (shown.Field + u'\n').toUtf8());
        QCOMPARE(field.Err, QByteArray());
        QCOMPARE(hint.ExitCode, 0);
        QCOMPARE(hint.Out, (shown.Hint + u'\n').toUtf8());
    } else {
        // The box's message, escaped as every message on standard error is ("12\t" quoted as
        // "12?").
        const QByteArray box = shown.Box.toUtf8();
        const std::string escaped = EscapeControls({box.constData(), std::size_t(box.size())});
        // --full changes only what a success prints. A failure must look the same in both runs:
        // nothing on standard output, the message without the program's name in front, and exit
        // code 1.
        for (const TRun &run : {field, hint}) {
            QCOMPARE(run.ExitCode, 1);
            QCOMPARE(run.Out, QByteArray());
            QCOMPARE(run.Err, QByteArray::fromStdString(escaped + '\n'));
        }
    }
}

void TestConvert::allFollowsTheOutputList()
{
    const TRun run = Run({QStringLiteral("--as-window"), QStringLiteral("--all"),
                          QStringLiteral("2,5"), QStringLiteral("FIM")});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Err, QByteArray());
    QByteArray expected;
    // The list sets the order of the lines and the window the figures. Each line is the code, a
    // tab and the amount as the result field shows it.
    for (const TOutputCurrency to : OutputListCodes) {
        const QString code = QString::fromLatin1(CurrencyCode(to));
        expected += (code + u'\t' +
                     Window(QStringLiteral("2,5"), QStringLiteral("FIM"), code).Field + u'\n')
                        .toUtf8();
    }
    // The currencies that joined later follow in the order they joined; their figures are
    // 2.5 / 5.94573 × rate, worked out in exact fractions and rounded to the cent.
    expected += "GRD\t143,28\nSIT\t100,76\nCYP\t0,25\nMTL\t0,18\nSKK\t12,67\nEEK\t6,58\n"
                "LVL\t0,30\nLTL\t1,45\nHRK\t3,17\nBGN\t0,82\n";
    QCOMPARE(run.Out, expected);
    // These two checks are literal and thus independent of the list and the window used above. An
    // error common to both sides would pass the comparison but not these. 2,5 FIM are 0,42047 EUR,
    // and times 40,3399 that makes 16,96 LUF.
    QVERIFY(run.Out.startsWith("EUR\t0,42\nFIM\t2,50\nPTE\t"));
    QVERIFY(run.Out.contains("\nLUF\t16,96\n"));
}

void TestConvert::readsAsPeopleWrite_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("exitCode");

    // Builds the two lines that a wrong call writes: the message behind the program's name, then
    // the pointer to --help.
    const auto usage = [](const QByteArray &message) {
        return "zelvar-convert: " + message + "\n" + UsageHint;
    };
    // The message is split around the position of the dot, which differs from row to row.
    // Positions count characters from 1, so the dot in 2.5 is at 2.
    const QByteArray dot = " ist kein gültiger Betrag: Der Punkt an Stelle ";
    const QByteArray dotEnd = " trennt keine Tausendergruppen; das Dezimalzeichen ist das Komma.\n";
    // The window's arithmetic and texts, the German reading: figures from derive.py.
    QTest::newRow("thousands") << QStringList{"2.000", "DEM", "EUR"} << QByteArray()
                               << QByteArray("1.022,58\n") << QByteArray() << 0;
    // Dot and comma in one amount: 1250 divided by 1,95583 is 639,1148, shown as 639,11. The
    // window's reading would refuse the same text.
    QTest::newRow("grouped with decimals") << QStringList{"1.250,00", "DEM", "EUR"} << QByteArray()
                                           << QByteArray("639,11\n") << QByteArray() << 0;
    // The sign needs "--" in front, and the result keeps it. The dot groups 234 here, so the
    // amount is read as 1234,56.
    QTest::newRow("negative, grouped")
        << QStringList{"--", "-1.234,56", "DEM", "EUR"} << QByteArray() << QByteArray("-631,22\n")
        << QByteArray() << 0;
    QTest::newRow("the Luxembourg franc by its ISO code")
        << QStringList{"100", "LUF", "EUR"} << QByteArray() << QByteArray("2,48\n") << QByteArray()
        << 0;
    QTest::newRow("a dot that groups nothing") << QStringList{"2.5", "DEM", "EUR"} << QByteArray()
                                               << QByteArray() << "'2.5'" + dot + "2" + dotEnd << 1;
    // Three digits follow the dot, but the group before it is a lone 0, and no grouped number
    // starts that way. The amount is refused, not read as 500 or as a half.
    QTest::newRow("a leading zero before a dot")
        << QStringList{"0.500", "DEM", "EUR"} << QByteArray() << QByteArray()
        << "'0.500'" + dot + "2" + dotEnd << 1;
    // The grouping itself is right here, so the message names the exponent and no position.
    QTest::newRow("thousands and an exponent")
        << QStringList{"1.000E3", "EUR", "EUR"} << QByteArray() << QByteArray()
        << QByteArray("'1.000E3' ist kein gültiger Betrag: Ein Betrag mit Tausenderpunkten hat "
                      "keinen Exponenten.\n")
        << 1;
    // The same text as in the first row, read differently: to the window 2.000 is two, which gives
    // 1,02 EUR, while the German reading takes it as two thousand and gives 1.022,58.
    QTest::newRow("as the window reads")
        << QStringList{"--as-window", "2.000", "DEM", "EUR"} << QByteArray() << QByteArray("1,02\n")
        << QByteArray() << 0;
    // --plain changes both directions: the dot is the decimal separator of the input, and the
    // result has a dot and no grouping, 1234.58 and not 1.234,58.
    QTest::newRow("plain") << QStringList{"--plain", "631.23", "EUR", "DEM"} << QByteArray()
                           << QByteArray("1234.58\n") << QByteArray() << 0;
    QTest::newRow("plain, full") << QStringList{"--plain", "--full", "1", "EUR", "DEM"}
                                 << QByteArray() << QByteArray("1.95583\n") << QByteArray() << 0;
    // Under --plain the comma is an error with its position, not a second decimal separator. So
    // 1,5 can't be mistaken for fifteen or for one and a half.
    QTest::newRow("plain refuses a comma")
        << QStringList{"--plain", "1,5", "EUR", "DEM"} << QByteArray() << QByteArray()
        << QByteArray("'1,5' ist kein gültiger Betrag: Das Komma an Stelle 2 ist hier nicht "
                      "erlaubt; das Dezimalzeichen ist der Punkt.\n")
        << 1;
    // The law's rounding: figures from legal.py.
    QTest::newRow("legal, a half cent")
        << QStringList{"--legal", "1,005", "EUR", "EUR"} << QByteArray() << QByteArray("1,01\n")
        << QByteArray() << 0;
    // Halves are rounded away from zero on both sides, so the result mirrors that of the positive
    // amount in the row above.
    QTest::newRow("legal, a negative half")
        << QStringList{"--legal", "--", "-1,005", "EUR", "EUR"} << QByteArray()
        << QByteArray("-1,01\n") << QByteArray() << 0;
    // 500 times 1,95583 is exactly 977,915. The decimal half must survive up to the rounding for
    // the result to be 977,92.
    QTest::newRow("legal, a half pfennig")
        << QStringList{"--legal", "500", "EUR", "DEM"} << QByteArray() << QByteArray("977,92\n")
        << QByteArray() << 0;
    // Under the law's rounding lire have no decimals: 1.936,27 becomes 1.936, where the dot groups
    // thousands.
    QTest::newRow("legal, whole lire") << QStringList{"--legal", "1", "EUR", "ITL"} << QByteArray()
                                       << QByteArray("1.936\n") << QByteArray() << 0;
    // The exact product is 2390455045,09. It is rounded to whole lire, and --plain leaves out the
    // grouping.
    QTest::newRow("legal, plain") << QStringList{"--legal", "--plain", "1234567", "EUR", "ITL"}
                                  << QByteArray() << QByteArray("2390455045\n") << QByteArray()
                                  << 0;
    QTest::newRow("legal, the exact euro amount")
        << QStringList{"--legal", "0,1", "DEM", "FRF"} << QByteArray() << QByteArray("0,34\n")
        << QByteArray() << 0;
    // Together with the row above this shows what the intermediate rounding does. 0,1 DEM are
    // 0,05113 EUR, which gives 0,3354 FRF and so 0,34. Cut to three decimals first, 0,051 EUR
    // gives 0,3345 FRF and so 0,33.
    QTest::newRow("legal, the euro amount to 3 decimals")
        << QStringList{"--legal", "--euro-decimals", "3", "0,1", "DEM", "FRF"} << QByteArray()
        << QByteArray("0,33\n") << QByteArray() << 0;
    // The currencies without decimals stand out in this list: PTE, LUF, ITL, ESP, BEF and GRD are
    // rounded to whole units. The marks come back as 1.000,00, and the lew, which has the same
    // rate, gives the same figure.
    QTest::newRow("legal, every currency")
        << QStringList{"--legal", "--all", "1.000", "DEM"} << QByteArray()
        << QByteArray("EUR\t511,29\nFIM\t3.040,00\nPTE\t102.505\nATS\t7.035,53\nNLG\t1.126,74\n"
                      "LUF\t20.625\nITL\t989.999\nIEP\t402,68\nFRF\t3.353,85\nESP\t85.072\n"
                      "BEF\t20.625\nDEM\t1.000,00\nGRD\t174.223\nSIT\t122.525,99\nCYP\t299,25\n"
                      "MTL\t219,50\nSKK\t15.403,18\nEEK\t7.999,98\nLVL\t359,34\nLTL\t1.765,39\n"
                      "HRK\t3.852,33\nBGN\t1.000,00\n")
        << QByteArray() << 0;
    // A German file: the example from the report, then a bank statement in euros compared in
    // marks, where the law rounds 500 EUR (977,915 DEM) up and the window down.
    QTest::newRow("a column of German amounts")
        << QStringList{"--csv", "--column", "Betrag", "DEM", "EUR"}
        << QByteArray("Betrag\r\n2.000\r\n") << QByteArray("Betrag;EUR\r\n2.000;1.022,58\r\n")
        << QByteArray() << 0;
    // One field contains the delimiter within quotes, so a reader that simply splits at each
    // semicolon would take the wrong column in that row. The two rows below share this input.
    const QByteArray statement = "Buchungstag;Verwendungszweck;Betrag\n"
                                 "02.01.2026;Gehalt;2.000,00\n"
                                 "05.01.2026;Miete;-1.250,00\n"
                                 "07.01.2026;Kaution;-500,00\n"
                                 "12.01.2026;\"Versicherung; Jahresbeitrag\";-1.234,56\n"
                                 "15.01.2026;Erstattung;89,90\n";
    // No rounding option is given, and -500,00 still becomes -977,92, so --csv uses the law's
    // rounding unless told otherwise. The new column is named after the target currency.
    QTest::newRow("a bank statement, the law by default")
        << QStringList{"--csv", "--column", "Betrag", "EUR", "DEM"} << statement
        << QByteArray("Buchungstag;Verwendungszweck;Betrag;DEM\n"
                      "02.01.2026;Gehalt;2.000,00;3.911,66\n"
                      "05.01.2026;Miete;-1.250,00;-2.444,79\n"
                      "07.01.2026;Kaution;-500,00;-977,92\n"
                      "12.01.2026;\"Versicherung; Jahresbeitrag\";-1.234,56;-2.414,59\n"
                      "15.01.2026;Erstattung;89,90;175,83\n")
        << QByteArray() << 0;
    // The same input and the same output as in the row above: naming --legal explicitly is allowed
    // with --csv and changes nothing.
    QTest::newRow("a bank statement, --legal as before")
        << QStringList{"--legal", "--csv", "--column", "Betrag", "EUR", "DEM"} << statement
        << QByteArray("Buchungstag;Verwendungszweck;Betrag;DEM\n"
                      "02.01.2026;Gehalt;2.000,00;3.911,66\n"
                      "05.01.2026;Miete;-1.250,00;-2.444,79\n"
                      "07.01.2026;Kaution;-500,00;-977,92\n"
                      "12.01.2026;\"Versicherung; Jahresbeitrag\";-1.234,56;-2.414,59\n"
                      "15.01.2026;Erstattung;89,90;175,83\n")
        << QByteArray() << 0;
    QTest::newRow("plain lines") << QStringList{"--plain", "DEM", "EUR"}
                                 << QByteArray("1234.5\n1,5\n") << QByteArray("631.19\n\n")
                                 << QByteArray("zelvar-convert: -:2: '1,5' ist kein gültiger "
                                               "Betrag: Das Komma an Stelle 2 ist hier nicht "
                                               "erlaubt; das Dezimalzeichen ist der Punkt.\n")
                                 << 1;
    // The rates as the regulations publish them, and the last days the central banks give
    // for banknotes and coins, by hand.
    const QByteArray list(
        "EUR\tEuro\t1\t1999-01-01\t\t\n"
        "DEM\tDeutsche Mark\t1,95583\t1999-01-01\tunbefristet\tunbefristet\n"
        "BEF\tBelgischer Franc\t40,3399\t1999-01-01\tunbefristet\t2004-12-31\n"
        "ESP\tSpanische Peseta\t166,386\t1999-01-01\t2021-06-30\t2021-06-30\n"
        "FRF\tFranzösischer Franc\t6,55957\t1999-01-01\t2012-02-17\t2005-02-17\n"
        "IEP\tIrisches Pfund\t0,787564\t1999-01-01\tunbefristet\tunbefristet\n"
        "ITL\tItalienische Lira\t1936,27\t1999-01-01\t2011-12-06\t2011-12-06\n"
        "LUF\tLuxemburgischer Franc\t40,3399\t1999-01-01\tunbefristet\t2004-12-31\n"
        "NLG\tNiederländischer Gulden\t2,20371\t1999-01-01\t2032-01-01\t2007-01-01\n"
        "ATS\tÖsterreichischer Schilling\t13,7603\t1999-01-01\tunbefristet\tunbefristet\n"
        "PTE\tPortugiesischer Escudo\t200,482\t1999-01-01\t2022-02-28\t2002-12-31\n"
        "FIM\tFinnische Mark\t5,94573\t1999-01-01\t2012-02-29\t2012-02-29\n"
        "GRD\tGriechische Drachme\t340,750\t2001-01-01\t2012-03-01\t2004-03-01\n"
        "SIT\tSlowenischer Tolar\t239,640\t2007-01-01\tunbefristet\t2017-01-03\n"
        "CYP\tZypern-Pfund\t0,585274\t2008-01-01\t2017-12-31\t2009-12-31\n"
        "MTL\tMaltesische Lira\t0,429300\t2008-01-01\t2018-01-31\t2010-02-01\n"
        "SKK\tSlowakische Krone\t30,1260\t2009-01-01\tunbefristet\t2014-01-02\n"
        "EEK\tEstnische Krone\t15,6466\t2011-01-01\tunbefristet\tunbefristet\n"
        "LVL\tLettischer Lats\t0,702804\t2014-01-01\tunbefristet\tunbefristet\n"
        "LTL\tLitauischer Litas\t3,45280\t2015-01-01\tunbefristet\tunbefristet\n"
        "HRK\tKroatische Kuna\t7,53450\t2023-01-01\tunbefristet\t2025-12-31\n"
        "BGN\tBulgarischer Lew\t1,95583\t2026-01-01\tunbefristet\tunbefristet\n");
    // Each line has six fields separated by tabs, and for the euro the last two are empty. The
    // rates keep their trailing zeros, as in 340,750, so they must be printed as stored text and
    // not as formatted numbers.
    QTest::newRow("list") << QStringList{"--list"} << QByteArray() << list << QByteArray() << 0;
    // Replacing each comma works because the rates are the only place in the list where one
    // occurs. The replacement is done on a copy, so the row above keeps its text.
    QTest::newRow("list, plain") << QStringList{"--plain", "--list"} << QByteArray()
                                 << QByteArray(list).replace(',', '.') << QByteArray() << 0;
    // Whatever the clock says, the mark goes without a time limit and the franc no more.
    QTest::newRow("--exchange")
        << QStringList{"--exchange", "DEM"} << QByteArray()
        << QByteArray("Banknoten und Münzen tauscht die Deutsche Bundesbank "
                      "(https://www.bundesbank.de) unbefristet und kostenlos um.\n")
        << QByteArray() << 0;
    // The German spelling of the option answers in the same way, and the code may be in lower
    // case. Dates within a sentence are written in the German style, unlike the ISO dates of
    // --list.
    QTest::newRow("--umtausch")
        << QStringList{"--umtausch", "frf"} << QByteArray()
        << QByteArray("Banknoten tauschte die Banque de France (https://www.banque-france.fr) bis "
                      "zum 17.02.2012 um, Münzen bis zum 17.02.2005; heute nicht mehr.\n")
        << QByteArray() << 0;
    // One character over the limit. The whole text is digits, so the length alone is the reason
    // for the refusal, and it is an error of the amount with exit code 1, not a wrong call.
    QTest::newRow("an amount longer than the window's field")
        << QStringList{QString(32768, u'1'), "DEM", "EUR"} << QByteArray() << QByteArray()
        << QByteArray("Der Betrag hat 32.768 Zeichen; erlaubt sind höchstens 32.767.\n") << 1;
    // Options that do not go together.
    QTest::newRow("--euro-decimals without --legal")
        << QStringList{"--euro-decimals", "3", "0,1", "DEM", "FRF"} << QByteArray()
        << QByteArray("0,33\n") << QByteArray() << 0;
    // The row above shows that --euro-decimals works without --legal. --as-window is different: it
    // stands for the window's own arithmetic, which has no such step, so the two can't be
    // combined.
    QTest::newRow("--as-window with --euro-decimals")
        << QStringList{"--as-window", "--euro-decimals", "3", "1", "DEM", "FRF"} << QByteArray()
        << QByteArray()
        << usage("--euro-decimals gilt nicht mit --as-window: das Programm zelvar-demo rechnet "
                 "ohne Rundung des Euro-Betrags.")
        << 2;
    QTest::newRow("--as-window with --legal")
        << QStringList{"--as-window", "--legal", "1", "DEM", "EUR"} << QByteArray() << QByteArray()
        << usage("--legal und --as-window schließen sich aus.") << 2;
    // The values sit just outside the allowed range of 3 to 10, or are no number at all. The
    // message repeats the value as given, so each row builds its expected text from n.
    for (const char *n : {"2", "11", "x", ""})
        QTest::addRow("--euro-decimals %s", n)
            << QStringList{"--legal", "--euro-decimals", n, "1", "DEM", "FRF"} << QByteArray()
            << QByteArray()
            << usage(QByteArray("Ungültige Zahl von Euro-Nachkommastellen: ") + n +
                     " (erlaubt sind 3 bis 10)")
            << 2;
    QTest::newRow("--plain with --as-window")
        << QStringList{"--plain", "--as-window", "1", "DEM", "EUR"} << QByteArray() << QByteArray()
        << usage("--plain und --as-window schließen sich aus.") << 2;
    // --full: the exact value before the last rounding, 15 digits, halves away from zero
    // (legal.py); between two national currencies after the euro step.
    QTest::newRow("--full with --legal")
        << QStringList{"--legal", "--full", "1", "DEM", "EUR"} << QByteArray()
        << QByteArray("0,511291881196218\n") << QByteArray() << 0;
    // The euro amount is rounded first and the rest stays exact: 1 DEM becomes 0,511 EUR, and
    // times 6,55957 that is 3,35194027 FRF, printed with all its digits.
    QTest::newRow("--full, the euro to 3 decimals first")
        << QStringList{"--full", "--euro-decimals", "3", "1", "DEM", "FRF"} << QByteArray()
        << QByteArray("3,35194027\n") << QByteArray() << 0;
    QTest::newRow("--list with operands")
        << QStringList{"--list", "DEM"} << QByteArray() << QByteArray()
        << usage("--list zeigt die Währungen und nimmt keine Argumente.") << 2;
    // The euro is a known currency, but it has no exchange of old notes and coins. So the message
    // says what the option is for and doesn't call the code unknown.
    QTest::newRow("--exchange for the euro")
        << QStringList{"--exchange", "EUR"} << QByteArray() << QByteArray()
        << usage("--exchange gilt für die alten Landeswährungen, nicht für den Euro.") << 2;
}

void TestConvert::readsAsPeopleWrite()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, exitCode);

    const TRun run = Run(args, input);
    // Standard error is compared first, so that a failing row shows the program's own message
    // before a mere difference in the output or the exit code.
    QCOMPARE(run.Err, err);
    QCOMPARE(run.Out, out);
    QCOMPARE(run.ExitCode, exitCode);
}

void TestConvert::errorsAndExitCodes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const auto usage = [](const QByteArray &message) {
        return "zelvar-convert: " + message + "\n" + UsageHint;
    };
    // The message quotes the text after the window has turned the dot into a comma, so 1.000,50 is
    // reported as 1,000,50.
    QTest::newRow("not a number, as the window reads")
        << QStringList{"--as-window", "1.000,50", "EUR", "EUR"} << 1 << QByteArray()
        << NotANumber("1,000,50") + "\n";
    // Here the commas were typed. This reading quotes the text as it was given and calls it no
    // amount, where the window's reading speaks of a floating-point value.
    QTest::newRow("not an amount") << QStringList{"1,000,50", "EUR", "EUR"} << 1 << QByteArray()
                                   << NotAnAmount("1,000,50") + "\n";
    // 1E309 is beyond the largest double, about 1,8E308, so reading it already overflows. The
    // message then doesn't quote the amount.
    QTest::newRow("overflow when read, as the window")
        << QStringList{"--as-window", "1E309", "DEM", "EUR"} << 1 << QByteArray()
        << QByteArray("Gleitkommaüberlauf.\n");
    // The amount itself fits into a double, but 1E305 times 1936,27 is about 1,94E308 and doesn't.
    // The message is the same as for an overflow while reading.
    QTest::newRow("overflow when converted, as the window")
        << QStringList{"--as-window", "1E305", "EUR", "ITL"} << 1 << QByteArray()
        << QByteArray("Gleitkommaüberlauf.\n");
    // The amount is read once before any currency, so there is one message and no list with empty
    // results.
    QTest::newRow("--all, amount unreadable")
        << QStringList{"--all", "x", "EUR"} << 1 << QByteArray() << NotAnAmount("x") + "\n";
    // The figures are the correctly rounded products of the doubles, as Python's float gives them.
    QTest::newRow("--all, two currencies overflow")
        << QStringList{"--as-window", "--all", "1E306", "EUR"} << 1
        << QByteArray("EUR\t1,00000000000000002E306\nFIM\t5,94573000000000014E306\nPTE\t\n"
                      "ATS\t1,37603000000000009E307\nNLG\t2,20371000000000017E306\n"
                      "LUF\t4,03398999999999995E307\nITL\t\nIEP\t7,87564000000000119E305\n"
                      "FRF\t6,55956999999999997E306\nESP\t1,66386000000000008E308\n"
                      "BEF\t4,03398999999999995E307\nDEM\t1,95583000000000007E306\n"
                      "GRD\t\nSIT\t\nCYP\t5,85273999999999936E305\nMTL\t4,29300000000000009E305\n"
                      "SKK\t3,0126000000000003E307\nEEK\t1,56466000000000008E307\n"
                      "LVL\t7,02804000000000073E305\nLTL\t3,45280000000000002E306\n"
                      "HRK\t7,53450000000000105E306\nBGN\t1,95583000000000007E306\n")
        << QByteArray("PTE: Gleitkommaüberlauf.\nITL: Gleitkommaüberlauf.\nGRD: "
                      "Gleitkommaüberlauf.\nSIT: Gleitkommaüberlauf.\n");
    // A leading minus makes the amount an option. This is the counterpart of the rows that put
    // "--" in front of a negative amount.
    QTest::newRow("negative without --")
        << QStringList{"-5", "DEM", "EUR"} << 2 << QByteArray() << usage("Unbekannte Option: -5");
    QTest::newRow("unknown option") << QStringList{"--fast", "1", "DEM", "EUR"} << 2 << QByteArray()
                                    << usage("Unbekannte Option: --fast");
    // Every code of the currency table, EUR first.
    const QString Known = QStringLiteral("EUR, DEM, BEF, ESP, FRF, IEP, ITL, LUF, NLG, ATS, PTE, "
                                         "FIM, GRD, SIT, CYP, MTL, SKK, EEK, LVL, LTL, HRK, BGN");
    QTest::newRow("unknown input currency")
        << QStringList{"1", "XEU", "EUR"} << 2 << QByteArray()
        << usage(("Unbekannte Währung: XEU (bekannt: " + Known + ")").toUtf8());
    // The list of known codes in the message doesn't mention "Other", so the name must not work as
    // an input either.
    QTest::newRow("the free slot is not offered")
        << QStringList{"1", "EUR", "Other"} << 2 << QByteArray()
        << usage(("Unbekannte Währung: Other (bekannt: " + Known + ")").toUtf8());
    QTest::newRow("no arguments") << QStringList{} << 2 << QByteArray()
                                  << usage("Zu wenige Argumente.");
    QTest::newRow("one argument") << QStringList{"DEM"} << 2 << QByteArray()
                                  << usage("Zu wenige Argumente.");
    QTest::newRow("four arguments")
        << QStringList{"1", "2", "DEM", "EUR"} << 2 << QByteArray() << usage("Zu viele Argumente.");
    // Files may follow the currency codes even with --input, as severalInputFilesNameTheFile
    // shows. An amount in front of the codes may not, because the amounts already come from the
    // input.
    QTest::newRow("amount with --input")
        << QStringList{"--input", "-", "1", "DEM", "EUR"} << 2 << QByteArray()
        << usage("Zu viele Argumente: die Beträge kommen aus der Eingabe.");
    QTest::newRow("--all without a currency")
        << QStringList{"--all", "1"} << 2 << QByteArray()
        << usage("--all braucht einen Betrag und eine Währung.");
    QTest::newRow("--all with --csv")
        << QStringList{"--all", "--csv", "1", "DEM"} << 2 << QByteArray()
        << usage("--all rechnet einen Betrag um und passt nicht zu --csv oder --input.");
    // The column is valid in itself; only --csv is missing. One message covers the whole group of
    // options, so a new option that depends on --csv belongs in this text too.
    QTest::newRow("--column without --csv")
        << QStringList{"--column", "2", "DEM", "EUR"} << 2 << QByteArray()
        << usage("--delimiter, --column, --from-column, --header und --replace gelten nur mit "
                 "--csv.");
    // Columns count from 1, so 0 is refused while the command line is checked, before any input is
    // read.
    QTest::newRow("column 0") << QStringList{"--csv", "--column", "0", "DEM", "EUR"} << 2
                              << QByteArray()
                              << usage("Ungültige Spalte: 0 (eine Nummer ab 1 oder ein Name aus "
                                       "der Kopfzeile)");
    QTest::newRow("two-character delimiter")
        << QStringList{"--csv", "--delimiter=;;", "DEM", "EUR"} << 2 << QByteArray()
        << usage("Ungültiges Trennzeichen: ;; (erlaubt ist ein ASCII-Zeichen außer "
                 "Anführungszeichen und Zeilenende)");
    QTest::newRow("option without its value")
        << QStringList{"DEM", "EUR", "--input"} << 2 << QByteArray()
        << usage("Die Option --input braucht einen Wert.");
    QTest::newRow("flag with a value")
        << QStringList{"--full=1", "1", "DEM", "EUR"} << 2 << QByteArray()
        << usage("Die Option --full nimmt keinen Wert.");
    // An input that cannot be opened is no usage error: reported, as cat reports it.
    QTest::newRow("missing input file")
        << QStringList{"--input", "/nonexistent/amounts.txt", "DEM", "EUR"} << 1 << QByteArray()
        << QByteArray("zelvar-convert: /nonexistent/amounts.txt: Datei oder Verzeichnis nicht "
                      "gefunden\n");
    // Opening a folder for reading succeeds on Linux and only the read fails, so this is a
    // different path through the program from the missing file above. The exit code is 1 for both.
    QTest::newRow("input is a folder") << QStringList{"DEM", "EUR", "/"} << 1 << QByteArray()
                                       << QByteArray("zelvar-convert: /: Ist ein Verzeichnis\n");
    // The first operand decides the form of the call. As it is a currency code, the second is the
    // target and the rest are file names, even if one of them looks like a code. The test relies
    // on there being no file named EUR in the working directory.
    QTest::newRow("a code first: the third operand is a file")
        << QStringList{"DEM", "EUR", "EUR"} << 1 << QByteArray()
        << QByteArray("zelvar-convert: EUR: Datei oder Verzeichnis nicht gefunden\n");
    // The -1 directly after --column is its value, although it starts with a dash. So the message
    // is about the column and not about an unknown option.
    QTest::newRow("negative column")
        << QStringList{"--csv", "--column", "-1", "DEM", "EUR"} << 2 << QByteArray()
        << usage("Ungültige Spalte: -1 (eine Nummer ab 1 oder ein Name aus der Kopfzeile)");
    // With two operands this could be an amount without a target or a pair of codes. The program
    // takes it for a pair, so the misspelled currency is named.
    QTest::newRow("a first operand that is no code, two operands")
        << QStringList{"XEU", "EUR"} << 2 << QByteArray()
        << usage(("Unbekannte Währung: XEU (bekannt: " + Known + ")").toUtf8());
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QByteArray("zelvar-convert (TZelvar Demo) " ZELVAR_VERSION
                                           "\nCopyright © 2026 Zelvar-Team. Lizenz: MIT.\n")
                             << QByteArray();
}

void TestConvert::errorsAndExitCodes()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    const TRun run = Run(args);
    QCOMPARE(run.Err, err);
    QCOMPARE(run.Out, out);
    QCOMPARE(run.ExitCode, exitCode);
}

void TestConvert::failingLinesKeepTheirPlaces()
{
    // Eight lines: good, bad, empty, good with blanks and CRLF, good, only a tab, good, and a bad
    // one without a line feed at its end. The output must have eight lines too, the carriage
    // return must stay on the fourth, and the last gets the line feed its input lacked.
    const TRun run = Run({QStringLiteral("EUR"), QStringLiteral("ITL")},
                         "1\nabc\n\n 2,5 \r\n1.000,5\n\t\n3\n1.5");
    // Whole lire (legal.py): 2,5 EUR is 4.840,675 ITL, 1.000,5 EUR 1.937.238,135 ITL.
    QCOMPARE(run.Out, QByteArray("1.936\n\n\n4.841\r\n1.937.238\n\n5.809\n\n"));
    QCOMPARE(run.Err, NotAnAmount("abc").prepend("zelvar-convert: -:2: ") +
                          "\nzelvar-convert: -:8: '1.5' "
                          "ist kein gültiger Betrag: Der Punkt an Stelle 2 trennt keine "
                          "Tausendergruppen; das Dezimalzeichen ist das Komma.\n");
    // The good lines are converted all the same, but a single bad line is enough for exit code 1.
    QCOMPARE(run.ExitCode, 1);

    // 1.000,5 EUR is 1.937.238,135 ITL, 1.937.238,14 in the result field (derive.py).
    const TRun window =
        Run({QStringLiteral("--as-window"), QStringLiteral("EUR"), QStringLiteral("ITL")},
            "1\n1E305\r\n1000,5\n");
    // The overflowing line keeps its carriage return with nothing in front of it. With --as-window
    // the lire have two decimals, unlike in the run above.
    QCOMPARE(window.Out, QByteArray("1.936,27\n\r\n1.937.238,14\n"));
    QCOMPARE(window.Err, QByteArray("zelvar-convert: -:2: Gleitkommaüberlauf.\n"));
    QCOMPARE(window.ExitCode, 1);

    const TRun full =
        Run({QStringLiteral("--full"), QStringLiteral("DEM"), QStringLiteral("EUR")}, "1\n100\n");
    QCOMPARE(full.Out, QByteArray("0,511291881196218\n51,1291881196218\n"));
    QCOMPARE(full.ExitCode, 0);
    const TRun hint = Run({QStringLiteral("--as-window"), QStringLiteral("--full"),
                           QStringLiteral("DEM"), QStringLiteral("EUR")},
                          "1\n100\n");
    // The second figure differs in its last digit from that of the run above. The exact value of
    // 100 DEM ends in 218 at 15 digits, and the window's floating-point arithmetic arrives at 219;
    // --as-window has to reproduce that.
    QCOMPARE(hint.Out, QByteArray("0,511291881196218\n51,1291881196219\n"));

    // An input without a single line is no error: it gives no output and exit code 0.
    const TRun nothing = Run({QStringLiteral("DEM"), QStringLiteral("EUR")}, "");
    QCOMPARE(nothing.Out, QByteArray());
    QCOMPARE(nothing.ExitCode, 0);
}

void TestConvert::severalInputFilesNameTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.txt")),
                  b = dir.filePath(QStringLiteral("b.txt"));
    // Each file holds one good and one bad amount, in opposite order. So the two error places have
    // different line numbers, and a mix-up of the files would show.
    for (const auto &[path, text] :
         {std::pair{a, QByteArray("1\nx\n")}, {b, QByteArray("y\n2\n")}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Files as operands after the codes, or through --input (given first); "-" is standard
    // input.
    for (const QStringList &args :
         {QStringList{QStringLiteral("EUR"), QStringLiteral("DEM"), a, QStringLiteral("-"), b},
          QStringList{QStringLiteral("--input"), a, QStringLiteral("EUR"), QStringLiteral("DEM"),
                      QStringLiteral("--input=-"), b}}) {
        // The results follow the order of the inputs: 1 and x from the first file, 3 from standard
        // input, then y and 2 from the second. That gives 1,96, an empty line, 5,87, an empty line
        // and 3,91 for both ways of naming the files.
        const TRun run = Run(args, "3\n");
        QCOMPARE(run.Out, QByteArray("1,96\n\n5,87\n\n3,91\n"));
        QCOMPARE(run.Err, "zelvar-convert: " + (a + QStringLiteral(":2: ")).toUtf8() +
                              NotAnAmount("x") + "\nzelvar-convert: " +
                              (b + QStringLiteral(":1: ")).toUtf8() + NotAnAmount("y") + "\n");
        QCOMPARE(run.ExitCode, 1);
    }
}

void TestConvert::csvRules_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("exitCode");

    // Without --column the first line decides. It consists of amounts only, so column 1 is taken
    // and there is no header. The x in the second line doesn't matter, as it stands in another
    // column.
    QTest::newRow("bare amounts, column 1 by default")
        << QStringList{} << QByteArray("100;1\n1;x\n") << QByteArray("100;1;51,13\n1;x;0,51\n")
        << QByteArray() << 0;
    // Here the first line isn't made of amounts only, so column 1 would be a guess and might
    // convert account numbers. The run stops before writing anything, and the message lists the
    // names to choose from.
    QTest::newRow("no --column on an export: the header's names")
        << QStringList{} << QByteArray("Konto;Betrag\n1234567890;100\n") << QByteArray()
        << QByteArray("zelvar-convert: -:1: Die erste Zeile enthält nicht nur Beträge; welche "
                      "Spalte umgerechnet wird, sagt --column mit einer Nummer oder einem dieser "
                      "Namen: „Konto“, „Betrag“.\n")
        << 2;
    // The new field goes in front of the carriage return, not behind it, so the line end stays in
    // one piece.
    QTest::newRow("CRLF line ends are kept")
        << QStringList{"--column", "2"} << QByteArray("x;100\r\ny;1\r\n")
        << QByteArray("x;100;51,13\r\ny;1;0,51\r\n") << QByteArray() << 0;
    QTest::newRow("empty last line adds no row")
        << QStringList{} << QByteArray("1\n\n") << QByteArray("1;0,51\n\n") << QByteArray() << 0;
    // The last row has no line end and gets none, so the output differs from the input only by the
    // added column. If another input follows, a line feed is put in between, as hostileFiles
    // checks.
    QTest::newRow("no line end after the last row")
        << QStringList{} << QByteArray("1\n100") << QByteArray("1;0,51\n100;51,13") << QByteArray()
        << 0;
    // Quotes and blanks are ignored for reading the amount but copied to the output unchanged. The
    // second row ends with a delimiter, so it has an empty fourth field, and the result comes
    // after it.
    QTest::newRow("quoted fields keep their bytes")
        << QStringList{"--column", "2"}
        << QByteArray("\"a;b\";\"100\";\"say \"\"hi\"\"\"\n\"\";\" 1 \";\n")
        << QByteArray("\"a;b\";\"100\";\"say \"\"hi\"\"\";51,13\n\"\";\" 1 \";;0,51\n")
        << QByteArray() << 0;
    QTest::newRow("a line feed inside quotes, line numbers follow")
        << QStringList{"--column", "2"} << QByteArray("\"a\nb\";x\n\"c\r\nd\";1\ne;y\n")
        << QByteArray("\"a\nb\";x;\n\"c\r\nd\";1;0,51\ne;y;\n")
        << NotAnAmount("x").prepend("zelvar-convert: -:1: ") + "\n" +
               NotAnAmount("y").prepend("zelvar-convert: -:5: ") + "\n"
        << 1;
    // A doubled quote inside a quoted field stands for one quote. The message shows the decoded
    // text 1", while the output keeps the four quotes of the input.
    QTest::newRow("doubled quotes inside the amount")
        << QStringList{"--column", "1"} << QByteArray("\"1\"\"\"\n") << QByteArray("\"1\"\"\";\n")
        << NotAnAmount("1\"").prepend("zelvar-convert: -:1: ") + "\n"
        << 1;
    // The result contains a decimal comma, which is also the delimiter here. It has to be quoted
    // or it would split into two fields.
    QTest::newRow("comma delimiter quotes the result")
        << QStringList{"--delimiter", ",", "--column", "2"} << QByteArray("k,1000\n")
        << QByteArray("k,1000,\"511,29\"\n") << QByteArray() << 0;
    // An unquoted 2,5 is two fields with this delimiter, so column 1 holds 2 and gives 1,02. In
    // the first row the quotes keep the amount together, and it gives 1,28.
    QTest::newRow("comma delimiter splits a decimal comma")
        << QStringList{"--delimiter", ",", "--column", "1"} << QByteArray("\"2,5\",x\n2,5\n")
        << QByteArray("\"2,5\",x,\"1,28\"\n2,5,\"1,02\"\n") << QByteArray() << 0;
    // The argument is a backslash and the letter t, which the program takes for a tab. --full adds
    // a second field behind the rounded one and doesn't replace it.
    QTest::newRow("tab delimiter")
        << QStringList{"--delimiter", "\\t", "--full", "--column", "1"} << QByteArray("1\tx\n")
        << QByteArray("1\tx\t0,51\t0,511291881196218\n") << QByteArray() << 0;
    // The second row has only two fields. It gets an empty result and a message, the empty line
    // passes through unchanged, and the rows after it are still converted.
    QTest::newRow("missing column")
        << QStringList{"--column", "3"} << QByteArray("a;b;1\na;b\n\nc;d;100\n")
        << QByteArray("a;b;1;0,51\na;b;\n\nc;d;100;51,13\n")
        << QByteArray("zelvar-convert: -:2: Spalte 3 fehlt.\n") << 1;
    // With --full a failing row gets two empty fields, as many as a good row gets figures.
    // Otherwise the rows would differ in length.
    QTest::newRow("failing rows get empty fields")
        << QStringList{"--full", "--column", "1"} << QByteArray("abc;x\n1E5000\n")
        << QByteArray("abc;x;;\n1E5000;;\n")
        << NotAnAmount("abc").prepend("zelvar-convert: -:1: ") + "\n" +
               NotAnAmount("1E5000").prepend("zelvar-convert: -:2: ") + "\n"
        << 1;
    // The byte order mark stays at the start of the output and doesn't become part of the first
    // name. The row without an amount gets empty fields but no message: an empty amount isn't an
    // error here.
    QTest::newRow("header by name, behind a byte order mark")
        << QStringList{"--column", "Betrag", "--full"}
        << QByteArray("\xEF\xBB\xBFNr;Betrag\r\n1;100\r\n2;\r\n")
        << QByteArray("\xEF\xBB\xBFNr;Betrag;EUR;EUR genau\r\n1;100;51,13;51,1291881196218\r\n"
                      "2;;;\r\n")
        << QByteArray() << 0;
    // A column given by number doesn't tell whether the first line is a header, so --header has to
    // say it. With a column given by name that is clear, and the option isn't needed.
    QTest::newRow("header by number")
        << QStringList{"--header", "--column", "2"} << QByteArray("Nr;DM\n1;1\n")
        << QByteArray("Nr;DM;EUR\n1;1;0,51\n") << QByteArray() << 0;
    QTest::newRow("header after empty lines")
        << QStringList{"--column", "Betrag"} << QByteArray("\r\nBetrag\r\n1\r\n")
        << QByteArray("\r\nBetrag;EUR\r\n1;0,51\r\n") << QByteArray() << 0;
    // Whether the name exists depends on the file and not on the call, so the exit code is 1 and
    // there is no usage hint. Nothing of the skipped file is written.
    QTest::newRow("a name missing from the header")
        << QStringList{"--column", "Summe"} << QByteArray("Nr;Betrag\n1;100\n") << QByteArray()
        << QByteArray("zelvar-convert: -: Die Spalte „Summe“ steht nicht in der Kopfzeile („Nr“, "
                      "„Betrag“); die Datei wird übersprungen.\n")
        << 1;
    // A bank export: byte order mark, CRLF, quoted fields, marks and euros mixed in the
    // currency column, negative amounts as accountants write them, a balance line. In place,
    // the same export in euros; 4.000 DEM is 2.045,17 EUR, -1.500 DEM -766,94, -250 DEM
    // -127,82 (legal.py).
    const QByteArray export_ = "\xEF\xBB\xBF"
                               "Buchungstag;Verwendungszweck;Betrag;Währung\r\n"
                               "02.01.2001;Gehalt;4.000,00;DEM\r\n"
                               "05.01.2001;\"Miete; Januar\";-1.500,00;DEM\r\n"
                               "07.01.2002;Kaution;\"-500,00\";EUR\r\n"
                               "10.01.2002;Erstattung;1.234,56-;EUR\r\n"
                               "15.01.2002;Bargeld;(250,00); DM \r\n"
                               "20.01.2002;Fremd;10,00;XYZ\r\n"
                               "31.01.2002;Saldo;1.766,58;€\r\n";
    const QByteArray unknown = "zelvar-convert: -:7: Unbekannte Währung „XYZ“.\n";
    // With --replace the amount and the currency code are overwritten together, so a row can't end
    // up with euros labelled as marks. The unknown currency loses its amount but keeps its code.
    // Column names match in any case, even with an umlaut.
    QTest::newRow("a bank export in place, each row's currency from its column")
        << QStringList{"--column", "betrag", "--from-column", "WÄHRUNG", "--replace"} << export_
        << QByteArray("\xEF\xBB\xBF"
                      "Buchungstag;Verwendungszweck;Betrag;Währung\r\n"
                      "02.01.2001;Gehalt;2.045,17;EUR\r\n"
                      "05.01.2001;\"Miete; Januar\";-766,94;EUR\r\n"
                      "07.01.2002;Kaution;\"-500,00\";EUR\r\n"
                      "10.01.2002;Erstattung;-1.234,56;EUR\r\n"
                      "15.01.2002;Bargeld;-127,82;EUR\r\n"
                      "20.01.2002;Fremd;;XYZ\r\n"
                      "31.01.2002;Saldo;1.766,58;EUR\r\n")
        << unknown << 1;
    // Here the original fields stay byte for byte, including the trailing minus, the parentheses
    // and the blanks around DM. The appended figures are in the normal form, so 1.234,56- becomes
    // -1.234,56.
    QTest::newRow("a bank export, the figures appended")
        << QStringList{"--column", "Betrag", "--from-column", "Währung"} << export_
        << QByteArray("\xEF\xBB\xBF"
                      "Buchungstag;Verwendungszweck;Betrag;Währung;EUR\r\n"
                      "02.01.2001;Gehalt;4.000,00;DEM;2.045,17\r\n"
                      "05.01.2001;\"Miete; Januar\";-1.500,00;DEM;-766,94\r\n"
                      "07.01.2002;Kaution;\"-500,00\";EUR;-500,00\r\n"
                      "10.01.2002;Erstattung;1.234,56-;EUR;-1.234,56\r\n"
                      "15.01.2002;Bargeld;(250,00); DM ;-127,82\r\n"
                      "20.01.2002;Fremd;10,00;XYZ;\r\n"
                      "31.01.2002;Saldo;1.766,58;€;1.766,58\r\n")
        << unknown << 1;
    // The row's currency comes from column W and takes the place of the DEM given in the call. The
    // DM inside the amount contradicts it, so the row fails instead of one of the two being
    // chosen.
    QTest::newRow("an amount whose mark names another currency than its row")
        << QStringList{"--column", "1", "--from-column", "W"} << QByteArray("B;W\n5 DM;FRF\n")
        << QByteArray("B;W;EUR\n5 DM;FRF;\n")
        << QByteArray("zelvar-convert: -:2: '5 DM' ist ein Betrag in Deutsche Mark (DEM); "
                      "umgerechnet wird aus Französischer Franc (FRF)\n")
        << 1;
    QTest::newRow("in place, quoted where the delimiter needs it")
        << QStringList{"--delimiter", ",", "--column", "1", "--replace"} << QByteArray("1000,x\n")
        << QByteArray("\"511,29\",x\n") << QByteArray() << 0;
    // In place there is only one field to fill, so --full writes the exact value into it. When
    // appending, the rounded and the exact figure stand side by side.
    QTest::newRow("in place, the exact value")
        << QStringList{"--column", "1", "--replace", "--full"} << QByteArray("100;a\n")
        << QByteArray("51,1291881196218;a\n") << QByteArray() << 0;
    // Case and blanks are ignored only for the comparison. The header goes to the output as it
    // was, with the blanks around the name.
    QTest::newRow("a name found in any case, blanks around it ignored")
        << QStringList{"--column", "BETRAG"} << QByteArray("Nr; Betrag \n1;100\n")
        << QByteArray("Nr; Betrag ;EUR\n1;100;51,13\n") << QByteArray() << 0;
    // As case is ignored, both columns match. The file is skipped rather than converted from the
    // wrong column, and the message gives the positions so that a number can be used instead.
    QTest::newRow("a name that matches two columns")
        << QStringList{"--column", "betrag"} << QByteArray("Betrag;BETRAG\n1;2\n") << QByteArray()
        << QByteArray("zelvar-convert: -: Die Spalte „betrag“ steht zweimal in der Kopfzeile (1. "
                      "und 2. Spalte); die Datei wird übersprungen.\n")
        << 1;
    QTest::newRow("unterminated quote at the end")
        << QStringList{} << QByteArray("1\n\"2\n3\n") << QByteArray("1;0,51\n\"2\n3\n;")
        << QByteArray("zelvar-convert: -:2: Anführungszeichen nicht geschlossen.\n") << 1;
}

void TestConvert::csvRules()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, exitCode);

    // All rows convert from DEM to EUR. The row's options go between --csv and the two codes, so a
    // row lists only what is special about it.
    const TRun run = Run(QStringList{QStringLiteral("--csv")} + options +
                             QStringList{QStringLiteral("DEM"), QStringLiteral("EUR")},
                         input);
    QCOMPARE(run.Out, out);
    QCOMPARE(run.Err, err);
    QCOMPARE(run.ExitCode, exitCode);
}

void TestConvert::rowsAcrossReadBlocks()
{
    // Several MiB: rows, quoted line feeds and quotes fall on every offset of the read blocks,
    // and one field is longer than a block.
    QByteArray input, expected;
    // Each third row has a quoted field with a line feed, doubled quotes and a delimiter. The
    // filler lengths change with k by different periods, so the special characters move on from
    // row to row relative to the read blocks.
    for (int k = 0; input.size() < 3 * 1024 * 1024; ++k) {
        QByteArray row = QByteArray::number(k) + ";100;";
        if (k % 3 == 0)
            row += "\"Posten\n\"\"" + QByteArray(k % 97, 'x') + "\"\"; Kasse\"";
        else
            row += QByteArray(k % 89, 'y');
        // This one field is 768 KiB long and holds a line feed near its end. It stays below the 1
        // MiB limit for a record that hostileFiles checks, so it must be converted like the
        // others.
        if (k == 500)
            row += ";\"" + QByteArray(768 * 1024, 'z') + "\n\"";
        // The two kinds of line end alternate within one input, and each row has to keep its own.
        const QByteArray end = k % 2 ? "\r\n" : "\n";
        input += row + end;
        expected += row + ";51,13" + end;
    }
    const TRun run = Run({QStringLiteral("--csv"), QStringLiteral("--column=2"),
                          QStringLiteral("DEM"), QStringLiteral("EUR")},
                         input);
    QCOMPARE(run.Err, QByteArray());
    QCOMPARE(run.ExitCode, 0);
    // A wrong length is reported with both sizes. The contents are then compared as a plain bool,
    // so a difference doesn't print the data.
    QCOMPARE(run.Out.size(), expected.size());
    QVERIFY(run.Out == expected);
}

void TestConvert::hostileFiles_data()
{
    QTest::addColumn<QList<std::pair<QString, QByteArray>>>("files");
    QTest::addColumn<QString>("script"); // bash, in a folder with the files; $Z is the program
    QTest::addColumn<QByteArray>("out");
    // The number of line feeds in out, stated on its own. It is compared before the bytes, so a
    // lost row or two rows joined into one is reported as such.
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("err"); // a pattern for all of standard error
    QTest::addColumn<int>("exitCode");

    using TFiles = QList<std::pair<QString, QByteArray>>;
    const QByteArray bom = "\xEF\xBB\xBF";
    // This is part of a regular expression, so the full stop is escaped. The line feed is
    // included, which lets the rows put "$" right behind it and so demand that nothing follows.
    const QString notANumber = QStringLiteral("'\uFEFF' ist kein gültiger Betrag\\.\\n");
    // DEM to EUR: 1 → 0,51; 2 → 1,02.
    QTest::newRow("a line holding only U+FEFF")
        << TFiles{{"a", "1\n" + bom + "\n2\n"}} << "$Z DEM EUR a" << QByteArray("0,51\n\n1,02\n")
        << 3 << "^zelvar-convert: a:2: " + notANumber + "$" << 1;
    // The mark at the very start of the file is dropped and 1 is read normally. In the second line
    // the same character stands between blanks and is text, so that line is no empty line but an
    // error.
    QTest::newRow("U+FEFF and blanks")
        << TFiles{{"a", bom + "1\n \t" + bom + " \n2\n"}} << "$Z DEM EUR a"
        << QByteArray("0,51\n\n1,02\n") << 3 << "^zelvar-convert: a:2: [^\\n]*\\n$" << 1;
    // In CSV the field with the mark is copied unchanged and gets an empty result. A mark that
    // isn't at the start of the file isn't removed.
    QTest::newRow("U+FEFF in a CSV field")
        << TFiles{{"a", "1;x\n" + bom + ";y\n"}} << "$Z --csv --column 1 DEM EUR a"
        << QByteArray("1;x;0,51\n" + bom + ";y;\n") << 2
        << "^zelvar-convert: a:2: " + notANumber + "$" << 1;
    // The first two files end without a line feed, so one has to be put between the inputs, or the
    // rows would run together. The option stands behind the file names, where it must still be
    // recognised.
    QTest::newRow("CSV inputs without a final line feed")
        << TFiles{{"a", "1"}, {"b", "2"}, {"c", "x;3\n"}} << "$Z --csv DEM EUR a b c --column 2"
        << QByteArray("1;\n2;\nx;3;1,53\n") << 3
        << "^zelvar-convert: a:1: Spalte 2 fehlt\\.\\nzelvar-convert: b:1: Spalte 2 fehlt\\.\\n$"
        << 1;
    // The open quote ends with its file. If the state were carried over, the second file would be
    // swallowed as part of the quoted field.
    QTest::newRow("a CSV input ending inside quotes")
        << TFiles{{"a", "\"1\n"}, {"b", "2\n"}} << "$Z --csv --column 1 DEM EUR a b"
        << QByteArray("\"1\n;\n2;1,02\n") << 3
        << "^zelvar-convert: a:1: Anführungszeichen nicht geschlossen\\.\\n$" << 1;
    // The name is looked up in each file's own header. The first file contributes no line at all,
    // not even its header, and the second is converted as if it stood alone, but the exit code
    // remains 1.
    QTest::newRow("a column missing from one input, the next still converted")
        << TFiles{{"a", "Nr;Summe\n1;2\n"}, {"b", "Betrag\n100\n"}}
        << "$Z --csv --column Betrag DEM EUR a b" << QByteArray("Betrag;EUR\n100;51,13\n") << 2
        << "^zelvar-convert: a: Die Spalte „Betrag“ steht nicht in der Kopfzeile \\(„Nr“, "
           "„Summe“\\); die Datei wird übersprungen\\.\\n$"
        << 1;
    // The lines of the two files must not join to 12. The last line gets a line feed as well, even
    // though its input has none.
    QTest::newRow("line inputs without a final line feed")
        << TFiles{{"a", "1"}, {"b", "2"}} << "$Z DEM EUR a b" << QByteArray("0,51\n1,02\n") << 2
        << "^$" << 0;
    // This file can be opened, but reading it at offset 0 fails. Unlike an input that can't be
    // opened, a failed read stops the run: the third input isn't converted, while the result
    // already obtained is still written.
    QTest::newRow("a failed read ends the run")
        << TFiles{{"a", "1\n"}, {"b", "2\n"}} << "$Z DEM EUR a /proc/self/mem b"
        << QByteArray("0,51\n") << 1
        << "^zelvar-convert: /proc/self/mem: Lesefehler: Eingabe-/Ausgabefehler\\.\\n$" << 1;
    // The line has 1048576 + 1 digits, one byte over the limit, and its CRLF isn't counted. It is
    // replaced by an empty result with the same line end, so the third line stays in place.
    QTest::newRow("a line over 1 MiB")
        << TFiles{{"a", "1\n" + QByteArray(1024 * 1024 + 1, '7') + "\r\n2\n"}} << "$Z DEM EUR a"
        << QByteArray("0,51\n\r\n1,02\n") << 3
        << "^zelvar-convert: a:2: Zeile mit 1048577 Bytes ist länger als 1 MiB und wird "
           "übersprungen\\.\\n$"
        << 1;
    // The size counts two quotes, 1048576 line feeds and the two characters behind them, which
    // makes 1048580 bytes. The record comes out as one empty line, and the next record is
    // converted normally.
    QTest::newRow("a CSV record over 1 MiB, its line feeds counted")
        << TFiles{{"a", "\"" + QByteArray(1024 * 1024, '\n') + "\";1\n2\n"}} << "$Z --csv DEM EUR a"
        << QByteArray("\n2;1,02\n") << 2
        << "^zelvar-convert: a:1: Datensatz mit 1048580 Bytes ist länger als 1 MiB und wird "
           "übersprungen\\.\\n$"
        << 1;
    // These are 100000 names, f0 to f99999, each followed by a delimiter. The name that is looked
    // for comes after them, so finding it means going through the complete header.
    QByteArray header;
    for (int k = 0; k < 100000; ++k)
        header += "f" + QByteArray::number(k) + ";";
    // awk reduces each long row to its field count, its first field and its last two. The count is
    // 100000 names, the column Betrag and the added EUR, so 100002. The data row begins with an
    // empty field, hence the two blanks in its line.
    QTest::newRow("a column name at the end of 10⁵ fields")
        << TFiles{{"a", header + "Betrag\n" + QByteArray(100000, ';') + "2\n"}}
        << "$Z --csv --column Betrag DEM EUR a | awk -F';' '{print NF, $1, $(NF-1), $NF}'"
        << QByteArray("100002 f0 Betrag EUR\n100002  2 1,02\n") << 2 << "^$" << 0;
    // The missing file is reported and passed over, and the files before and after it are
    // converted. The message ends without a full stop, unlike those about a line.
    QTest::newRow("an input that cannot be opened")
        << TFiles{{"a", "1\n"}, {"c", "2\n"}} << "$Z DEM EUR a b c" << QByteArray("0,51\n1,02\n")
        << 2 << "^zelvar-convert: b: Datei oder Verzeichnis nicht gefunden\\n$" << 1;
    // The output is appended to the file being read. Converting would feed the program its own
    // results, so the file is refused. The script prints it afterwards to show that it is
    // unchanged, and hands on the program's exit code.
    QTest::newRow("the input is the output")
        << TFiles{{"f", "1\n"}} << "$Z DEM EUR f >> f; r=$?; cat f; exit $r" << QByteArray("1\n")
        << 1 << "^zelvar-convert: f: Die Eingabedatei ist die Ausgabedatei\\.\\n$" << 1;
    // 1200 files with at most 40 descriptors work only if each input is closed before many more
    // are opened. uniq folds the identical results into one line with their count, and pipefail
    // makes a failure of the program show in the exit code.
    QTest::newRow("more inputs than descriptors")
        << TFiles{}
        << "set -o pipefail; for i in $(seq 1000 2199); do echo 1 > $i; done; ulimit -n 40; "
           "$Z DEM EUR $(seq 1000 2199) | uniq -c"
        << QByteArray("   1200 0,51\n") << 1 << "^$" << 0;
}

void TestConvert::hostileFiles()
{
    using TFiles = QList<std::pair<QString, QByteArray>>;
    // The alias is needed because QFETCH is a macro: the comma inside the pair's template
    // arguments would split the type into two macro arguments.
    QFETCH(TFiles, files);
    QFETCH(QString, script);
    QFETCH(QByteArray, out);
    QFETCH(int, lines);
    QFETCH(QString, err);
    QFETCH(int, exitCode);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const auto &[name, bytes] : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QProcess process;
    process.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
#ifdef ZELVAR_CONVERT_EMULATOR
    // The scripts use $Z without quotes, so bash splits it into the emulator and the program. The
    // value is therefore words separated by blanks.
    env.insert(QStringLiteral("Z"), QStringLiteral(ZELVAR_CONVERT_EMULATOR " " ZELVAR_CONVERT));
#else
    env.insert(QStringLiteral("Z"), QStringLiteral(ZELVAR_CONVERT));
#endif
    process.setProcessEnvironment(env);
    // The script runs in the folder with the files, so the scripts and the expected messages use
    // bare names such as a, and the random path of the folder appears nowhere.
    process.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(120000));
    const QByteArray gotOut = process.readAllStandardOutput();
    const QString gotErr = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(gotOut.count('\n'), lines);
    QCOMPARE(gotOut, out);
    QVERIFY2(QRegularExpression(err).match(gotErr).hasMatch(), qPrintable(gotErr));
    QCOMPARE(process.exitCode(), exitCode);
}

void TestConvert::onATerminal()
{
    // script(1) gives the program a terminal; enough lines for the progress line to show.
    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    if (script.isEmpty())
        QSKIP("script (bsdutils) is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString amounts = dir.filePath(QStringLiteral("amounts.txt"));
    QFile file(amounts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int k = 0; k < 20000; ++k)
        file.write(QByteArray::number(k) + "\n");
    // Closing flushes the buffered lines. The program opens the file by its name, so unwritten
    // bytes would be missing from its input.
    file.close();

    // Runs a shell command on a terminal made by script(1) and returns all that appears there. The
    // terminal merges standard output and standard error and turns each line feed into CR LF,
    // which is why the expected texts below end in "\r\n".
    const auto onTerminal = [&](const QString &command) {
        QProcess process;
        process.start(script, {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
        process.waitForFinished(60000);
        return process.readAllStandardOutput();
    };
#ifdef ZELVAR_CONVERT_EMULATOR
    const QString bin = QStringLiteral(ZELVAR_CONVERT_EMULATOR " " ZELVAR_CONVERT);
#else
    const QString bin = QStringLiteral(ZELVAR_CONVERT);
#endif
    // The results go to /dev/null and only standard error is left on the terminal. That is the
    // situation in which the program shows its progress in percent.
    const QByteArray fromFile = onTerminal(bin + QStringLiteral(" --input '") + amounts +
                                           QStringLiteral("' DEM EUR >/dev/null"));
    QVERIFY2(fromFile.contains(" % gelesen"), fromFile.constData());
    // The sequence returns to the start of the line and erases it, so nothing of the progress line
    // is left in front of the shell's next prompt.
    QVERIFY2(fromFile.endsWith("\r\033[K"), "the progress line is wiped at the end");
    // The same lines through a pipe: their total isn't known, so there is no percentage to show,
    // and the terminal must stay empty.
    const QByteArray fromPipe =
        onTerminal(QStringLiteral("cat '") + amounts + QStringLiteral("' | ") + bin +
                   QStringLiteral(" DEM EUR >/dev/null"));
    QCOMPARE(fromPipe, QByteArray());

    // Control characters from the input reach a terminal as "?", not as escape sequences.
    const QByteArray escaped = onTerminal(QStringLiteral("printf '1\\033]0;x\\007\\n' | ") + bin +
                                          QStringLiteral(" DEM EUR"));
    // The escape character and the bell each become "?", and the rest of the sequence is harmless
    // text. The second CR LF is the empty result line of the failed amount, which arrives after
    // the message.
    QCOMPARE(escaped, QByteArray("zelvar-convert: -:1: '1?]0;x?' ist kein gültiger "
                                 "Betrag.\r\n\r\n"));
    // C1 controls (U+009B, the control sequence introducer) and bytes of no UTF-8 alike.
    const QByteArray c1 = onTerminal(QStringLiteral("printf '\\302\\2332J\\n' | ") + bin +
                                     QStringLiteral(" DEM EUR"));
    // The control character is two bytes in UTF-8 and one character, so it gives a single "?".
    QCOMPARE(c1, QByteArray("zelvar-convert: -:1: '?2J' ist kein gültiger "
                            "Betrag.\r\n\r\n"));
    const QByteArray badName =
        onTerminal(bin + QStringLiteral(" DEM EUR \"$(printf '\\377\\302\\233x')\""));
    QCOMPARE(badName, QByteArray("zelvar-convert: ??x: Datei oder Verzeichnis nicht gefunden\r\n"));
    // Results on the same terminal: no progress line to glue them to.
    const QByteArray together =
        onTerminal(bin + QStringLiteral(" DEM EUR '") + amounts + QStringLiteral("'"));
    // Only the last 200 bytes are printed on failure, because the output holds 20000 results. The
    // last of them is 19999 DEM, which is 10.225,33 EUR.
    QVERIFY2(!together.contains(" % gelesen"), together.right(200).constData());
    QVERIFY(together.endsWith("10.225,33\r\n"));
}

void TestConvert::writeErrorsAreReported()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full");
    // The two calls take different paths to the output: a single amount from the command line, and
    // a column of lines from standard input. Both must notice that their output can't be written.
    for (const QStringList &args : {QStringList{"1", "DEM", "EUR"}, QStringList{"DEM", "EUR"}}) {
        QProcess process;
        // Each write to this device fails as if the disk were full. A program that doesn't check
        // its final flush would end with 0 here, although nothing was written.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        StartConvert(process, args);
        QVERIFY(process.waitForStarted());
        process.write("1\n2\n");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        // The C library's German text.
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("zelvar-convert: Schreibfehler: Auf dem Gerät ist kein Speicherplatz "
                            "mehr verfügbar.\n"));
        QCOMPARE(process.exitCode(), 1);
    }
}

void TestConvert::errnoTextsInEveryLocale_data()
{
    // Each entry has the form NAME=value. The row with an empty list runs the program with none of
    // the locale variables set.
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("C") << QStringList{"LC_ALL=C"};
    // The C library ignores LANGUAGE while the locale is C, so a French or German translation
    // can't be picked through this variable alone. The expected text stays the same in all rows.
    QTest::newRow("C, LANGUAGE=fr") << QStringList{"LC_ALL=C", "LANGUAGE=fr"};
    QTest::newRow("fr_FR") << QStringList{"LC_ALL=fr_FR.UTF-8", "LANGUAGE=fr:en"};
    QTest::newRow("de_DE") << QStringList{"LC_ALL=de_DE.UTF-8"};
    QTest::newRow("nothing set") << QStringList{};
}

// The C library's German texts whatever locale and language the user has, generated or not.
void TestConvert::errnoTextsInEveryLocale()
{
    QFETCH(QStringList, environment);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The inherited settings have to go first, or a value from the tester's own session would
    // decide instead of the row.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LANG", "LANGUAGE"})
        env.remove(QLatin1String(name));
    // The setting is cut at its first "=": the name before it, everything after it as the value.
    // That leaves a value such as fr:en whole.
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process.setProcessEnvironment(env);
    // Two inputs with two different errors, a missing file and a folder. The second message also
    // shows that the run went on after the first file couldn't be opened.
    StartConvert(process, {"DEM", "EUR", "/nonexistent/a.txt", "/"});
    QVERIFY(process.waitForStarted());
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.readAllStandardError(),
             QByteArray("zelvar-convert: /nonexistent/a.txt: Datei oder Verzeichnis nicht "
                        "gefunden\nzelvar-convert: /: Ist ein Verzeichnis\n"));
    QCOMPARE(process.exitCode(), 1);
}

// The tests build TForm1 and find its widgets, so this main must create a QApplication, which
// Window() passes on to the frame.
QTEST_MAIN(TestConvert)
#include "tst_convert.moc"
