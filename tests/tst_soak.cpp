// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// A soak test of the main window: the real TForm1, driven by a seeded random stream of user
// gestures (typing, deleting, selecting, pasting, emptying the field, choosing currencies with
// keys, the drop-down list and the wheel). After every run of Calculate and after every gesture
// the checks below must hold; every so often, and at the end, a typed amount must still convert.
//
//   tst_soak --events 100000 --seed 42     (or ZELVAR_SOAK_EVENTS / ZELVAR_SOAK_SEED)
//   tst_soak --seed random                 a new seed, drawn at random
//
// Without a seed every run uses the same one, so a failure under ctest repeats. The seed is
// printed first, so any run can be replayed.
#include "app/Unit1.h"
#include "core/exceptions.h"
#include "core/floattext.h"
#include "core/zelvar.h"
#include "tests/support.h"
#include "tests/tst_soak_gestures.h"
#include "widgets/appframe.h"
#include "widgets/messagebox.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QMetaEnum>
#include <QRandomGenerator>
#include <QTest>

using namespace Zelvar;

namespace
{

const QString Overflow = QStringLiteral("Gleitkommaüberlauf.");

struct TSoakOptions {
    quint64 Seed = 20260101;
    qint64 Events = 3000;
    int ProbeEvery = 250; // gestures between two checks that a typed amount still converts
};

// The currency a list item names, from the code in its parentheses: "Euro (EUR)" gives icEUR
// or ocEUR. Read from the item text, not from a copy of the window's position tables.
template <class Currency> Currency CurrencyOfItem(const QString &item, const char *prefix)
{
    const QByteArray key = prefix + item.sliced(item.size() - 4, 3).toLatin1();
    bool ok = false;
    const int value = QMetaEnum::fromType<Currency>().keyToValue(key.constData(), &ok);
    if (!ok || !item.endsWith(u')'))
        qFatal("unknown currency item %s", qPrintable(item));
    return Currency(value);
}

// What one run of Calculate must end in, worked out on a fresh converter from the amount
// text, the chosen currencies and the amount in force before the run.
struct TOutcome {
    QString Message; // empty: no error
    double Output = 0;
    double Input = 0; // InputValue after the run
};

TOutcome ExpectedOutcome(const QString &amountText, TInputCurrency in, TOutputCurrency out,
                         double previousInput)
{
    const QString text = QString(amountText).replace(u'.', u',');
    TOutcome outcome;
    outcome.Input = previousInput;
    if (!TrimControls(text).isEmpty()) {
        try {
            outcome.Input = StrToFloat(text, GermanFormatSettings);
        } catch (const EConvertError &) {
            outcome.Message = ShownNotANumber(text);
            return outcome;
        } catch (const EOverflow &) {
            outcome.Message = Overflow;
            return outcome;
        }
    }
    // Only the last assignment's recalculation decides: it sees the final state.
    TZelvar zelvar;
    zelvar.setFormatSettings(GermanFormatSettings);
    try {
        zelvar.setInputValue(outcome.Input);
        zelvar.setInputCurrency(in);
    } catch (const EOverflow &) {
    }
    try {
        zelvar.setOutputCurrency(out);
        outcome.Output = zelvar.OutputValue();
    } catch (const EOverflow &) {
        outcome.Message = Overflow;
    }
    return outcome;
}

// The hint read back lies within one unit of its own 15th significant digit of the value.
// Read as an extended value: rounding to a double would overflow for a hint such as
// "1,79769313486232E308", which lies above the largest double. Halved, both fit a double; the
// halving and the 53 bits cost at most one step of the double grid.
bool HintMatches(const QString &hint, double value)
{
    TExtended read;
    try {
        read = StrToExtended(hint, GermanFormatSettings);
    } catch (const Exception &) {
        return false;
    }
    if (read.Significand == 0)
        return value == 0;
    const double half = std::ldexp(static_cast<double>(read.Significand), read.Exponent - 1);
    const double unit = std::pow(10.0, std::floor(std::log10(half) + std::log10(2.0)) - 14);
    const double readHalf = read.Negative ? -half : half;
    return std::fabs(readHalf - value / 2) <= unit / 2 + std::numeric_limits<double>::denorm_min();
}

QtMessageHandler QtTestMessageHandler = nullptr;

// The offscreen platform cannot grab the keyboard for a drop-down or raise it, and says so at
// every one; that would drown the log.
void QuietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(u"This plugin does not support"))
        QtTestMessageHandler(type, context, message);
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

public:
    explicit TestSoak(const TSoakOptions &options) : FOptions(options) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomGestures();

private:
    void AfterRun();
    void CheckGesture(bool ran);
    void ProbeConverts(TSoakUser &user);
    void Require(bool holds, const QString &what);
    TInputCurrency ChosenInput() const;
    TOutputCurrency ChosenOutput() const;
    QString State() const;

    TSoakOptions FOptions;
    std::unique_ptr<TApplicationFrame> FFrame;
    std::unique_ptr<TForm1> FForm;
    QLineEdit *FEdit1 = nullptr;
    QLineEdit *FEdit2 = nullptr;
    QComboBox *FComboBox1 = nullptr;
    QComboBox *FComboBox2 = nullptr;
    TZelvar *FZelvar1 = nullptr;
    QList<TMessageBoxRequest> FBoxes;
    qsizetype FBoxesSeen = 0;
    qint64 FRuns = 0;
    // The result field, its hint and the amount in force after the last run.
    QString FField;
    QString FHint;
    double FInput = 0;
    QStringList FViolations;
};

void TestSoak::initTestCase()
{
    SetMessagePresenter([this](const TMessageBoxRequest &r) { FBoxes.append(r); });
    QtTestMessageHandler = qInstallMessageHandler(QuietOffscreen);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FFrame = std::make_unique<TApplicationFrame>(*qApp);
    FFrame->setTitle(Title);
    FForm = std::make_unique<TForm1>(*FFrame);
    FForm->show();
    FForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    QCOMPARE(FFrame->FormatSettings(), GermanFormatSettings);

    FEdit1 = FForm->findChild<QLineEdit *>("Edit1");
    FEdit2 = FForm->findChild<QLineEdit *>("Edit2");
    FComboBox1 = FForm->findChild<QComboBox *>("ComboBox1");
    FComboBox2 = FForm->findChild<QComboBox *>("ComboBox2");
    FZelvar1 = FForm->findChild<TZelvar *>(QStringLiteral("Zelvar1"));
    QVERIFY(FEdit1 && FEdit2 && FComboBox1 && FComboBox2 && FZelvar1);
    QCOMPARE(FBoxes.size(), 0);

    // Connected after the window's own bindings, so each check runs right after Calculate.
    connect(FEdit1, &QLineEdit::textChanged, this, &TestSoak::AfterRun);
    connect(FComboBox1, &QComboBox::activated, this, &TestSoak::AfterRun);
    connect(FComboBox2, &QComboBox::activated, this, &TestSoak::AfterRun);

    FField = FEdit2->text();
    FHint = FEdit2->toolTip();
    FInput = FZelvar1->InputValue();
    QCOMPARE(FField, FormatTwoDecimals(FZelvar1->OutputValue(), GermanFormatSettings));
    QCOMPARE(FHint, FormatGeneral(FZelvar1->OutputValue(), GermanFormatSettings));
}

void TestSoak::cleanupTestCase()
{
    FForm.reset();
    FFrame.reset();
    SetMessagePresenter({});
    qInstallMessageHandler(QtTestMessageHandler);
}

TInputCurrency TestSoak::ChosenInput() const
{
    return CurrencyOfItem<TInputCurrency>(FComboBox1->currentText(), "ic");
}

TOutputCurrency TestSoak::ChosenOutput() const
{
    return CurrencyOfItem<TOutputCurrency>(FComboBox2->currentText(), "oc");
}

QString TestSoak::State() const
{
    return QStringLiteral("Edit1 %1, %2 > %3, Edit2 \"%4\" hint \"%5\", InputValue %6, "
                          "OutputValue %7")
        .arg(Visible(FEdit1->text()), FComboBox1->currentText(), FComboBox2->currentText(),
             FEdit2->text(), FEdit2->toolTip())
        .arg(FZelvar1->InputValue(), 0, 'g', 17)
        .arg(FZelvar1->OutputValue(), 0, 'g', 17);
}

void TestSoak::Require(bool holds, const QString &what)
{
    if (!holds)
        FViolations.append(what + QStringLiteral("\n      ") + State());
}

// Right after each run of Calculate: either a clean result in both formats, or exactly one
// error box with the expected message and the result field untouched.
void TestSoak::AfterRun()
{
    ++FRuns;
    const TOutcome expected =
        ExpectedOutcome(FEdit1->text(), ChosenInput(), ChosenOutput(), FInput);
    const qsizetype newBoxes = FBoxes.size() - FBoxesSeen;
    const QString field = FEdit2->text();
    const QString hint = FEdit2->toolTip();
    const double output = FZelvar1->OutputValue();

    Require(FZelvar1->InputCurrency() == ChosenInput() &&
                FZelvar1->OutputCurrency() == ChosenOutput(),
            QStringLiteral("the converter's currencies are not the chosen ones"));
    Require(FZelvar1->InputValue() == expected.Input,
            QStringLiteral("InputValue is not %1").arg(expected.Input, 0, 'g', 17));
    if (expected.Message.isEmpty()) {
        Require(newBoxes == 0, QStringLiteral("a box after a run that converts: %1")
                                   .arg(newBoxes ? FBoxes.last().Text : QString()));
        Require(output == expected.Output,
                QStringLiteral("OutputValue is not %1").arg(expected.Output, 0, 'g', 17));
        Require(field == FormatTwoDecimals(output, GermanFormatSettings),
                QStringLiteral("the result field is not the two-decimal text of OutputValue"));
        Require(hint == FormatGeneral(output, GermanFormatSettings),
                QStringLiteral("the hint is not the general text of OutputValue"));
        Require(HintMatches(hint, output),
                QStringLiteral("the hint is more than a unit of its 15th digit off"));
    } else {
        Require(newBoxes == 1,
                QStringLiteral("%1 boxes for the error %2").arg(newBoxes).arg(expected.Message));
        if (newBoxes >= 1) {
            const TMessageBoxRequest &box = FBoxes.last();
            Require(box.Text == expected.Message && box.Caption == Title &&
                        box.Icon == QMessageBox::Critical,
                    QStringLiteral("box \"%1\" (%2), expected %3 with a stop icon")
                        .arg(box.Text, box.Caption, expected.Message));
        }
        Require(field == FField && hint == FHint,
                QStringLiteral("after an error the result field changed from \"%1\" / \"%2\"")
                    .arg(FField, FHint));
    }
    FBoxesSeen = FBoxes.size();
    FField = field;
    FHint = hint;
    FInput = expected.Input;
}

// After each gesture: boxes come only from runs, nothing else writes the result field, the
// window is still open and no drop-down was left open.
void TestSoak::CheckGesture(bool ran)
{
    Require(FBoxes.size() == FBoxesSeen,
            QStringLiteral("a box outside Calculate: %1")
                .arg(FBoxes.isEmpty() ? QString() : FBoxes.last().Text));
    FBoxesSeen = FBoxes.size();
    if (!ran)
        Require(FEdit2->text() == FField && FEdit2->toolTip() == FHint,
                QStringLiteral("the result field changed without a run"));
    Require(FForm->isVisible(), QStringLiteral("the window closed"));
    Require(!QApplication::activePopupWidget(), QStringLiteral("a drop-down stayed open"));
}

// The window still reacts: a valid amount typed over everything converts for the chosen
// currencies, as a fresh converter works it out.
void TestSoak::ProbeConverts(TSoakUser &user)
{
    const qsizetype boxes = FBoxes.size();
    user.Field().Focus();
    QTest::keyClick(FEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(FEdit1, QStringLiteral("12,5"));
    const TOutcome expected =
        ExpectedOutcome(QStringLiteral("12,5"), ChosenInput(), ChosenOutput(), 0);
    Require(FEdit1->text() == QStringLiteral("12,5") && FBoxes.size() == boxes &&
                expected.Message.isEmpty() &&
                FEdit2->text() == FormatTwoDecimals(expected.Output, GermanFormatSettings) &&
                FEdit2->toolTip() == FormatGeneral(expected.Output, GermanFormatSettings),
            QStringLiteral("the typed amount 12,5 did not convert to %1")
                .arg(FormatGeneral(expected.Output, GermanFormatSettings)));
}

void TestSoak::randomGestures()
{
    TSoakUser user(*FForm, FOptions.Seed);
    struct TKindCount {
        qint64 Gestures = 0;
        qint64 Runs = 0;
        qint64 Boxes = 0;
    };
    std::map<QByteArray, TKindCount> counts;
    QStringList recent; // the last gestures, for the report of a failure
    qint64 probes = 0;
    QElapsedTimer clock;
    clock.start();
    for (qint64 k = 1; k <= FOptions.Events; ++k) {
        const qint64 runsBefore = FRuns;
        const qsizetype boxesBefore = FBoxes.size();
        QString gesture;
        try {
            gesture = user.Gesture();
            QCoreApplication::processEvents();
        } catch (const std::exception &error) {
            Require(false, QStringLiteral("an exception escaped: %1").arg(error.what()));
        } catch (...) {
            Require(false, QStringLiteral("an exception escaped"));
        }
        TKindCount &count = counts[user.Kind()];
        ++count.Gestures;
        count.Runs += FRuns - runsBefore;
        count.Boxes += FBoxes.size() - boxesBefore;
        recent.append(QStringLiteral("%1: %2").arg(k).arg(gesture));
        if (recent.size() > 25)
            recent.removeFirst();
        CheckGesture(FRuns > runsBefore);
        for (const QString &problem : user.TakeProblems())
            Require(false, problem);
        if (k % FOptions.ProbeEvery == 0 || k == FOptions.Events) {
            ProbeConverts(user);
            ++probes;
            recent.append(QStringLiteral("%1: (typed 12,5 over everything)").arg(k));
        }
        if (!FViolations.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, gesture %2:\n   %3\n  last gestures:\n   %4")
                                 .arg(FOptions.Seed)
                                 .arg(k)
                                 .arg(FViolations.join(QStringLiteral("\n   ")),
                                      recent.join(QStringLiteral("\n   ")))));
    }
    qInfo("%lld gestures, %lld runs of Calculate, %lld error boxes, %lld probes in %.1f s",
          FOptions.Events, FRuns, qint64(FBoxes.size()), probes, clock.elapsed() / 1000.0);
    QVERIFY(FOptions.Events == 0 || probes > 0);
    for (const auto &[kind, count] : counts)
        qInfo("  %-10s %7lld gestures %7lld runs %6lld boxes", kind.constData(), count.Gestures,
              count.Runs, count.Boxes);
    // A gesture kind that never reaches Calculate would leave its part of the window untested.
    if (FOptions.Events >= 2000)
        for (const auto &[kind, count] : counts)
            if (kind != "click")
                QVERIFY2(count.Runs > 0, kind.constData());
}

namespace
{

std::optional<quint64> Number(const char *text)
{
    bool ok = false;
    const quint64 value = QByteArray(text).toULongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A number, or "random" for a new seed.
std::optional<quint64> SeedNumber(const char *text)
{
    if (qstrcmp(text, "random") == 0)
        return QRandomGenerator::system()->generate64();
    return Number(text);
}

} // namespace

int main(int argc, char *argv[])
{
    TSoakOptions options;
    std::optional<quint64> seed = SeedNumber(qgetenv("ZELVAR_SOAK_SEED").constData());
    std::optional<quint64> events = Number(qgetenv("ZELVAR_SOAK_EVENTS").constData());
    // The options of our own; the rest goes to Qt and Qt Test.
    QList<char *> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if ((arg == "--seed" || arg == "--events") && i + 1 < argc) {
            std::optional<quint64> &value = arg == "--seed" ? seed : events;
            ++i;
            value = arg == "--seed" ? SeedNumber(argv[i]) : Number(argv[i]);
            if (!value) {
                std::fprintf(stderr, "tst_soak: %s wants a number\n", arg.constData());
                return 2;
            }
        } else {
            rest.append(argv[i]);
        }
    }
    if (seed)
        options.Seed = *seed;
    if (events)
        options.Events = qint64(*events);
    std::printf(
        "tst_soak: seed %llu, %lld gestures (replay: tst_soak --seed %llu --events %lld)\n",
        static_cast<unsigned long long>(options.Seed), static_cast<long long>(options.Events),
        static_cast<unsigned long long>(options.Seed), static_cast<long long>(options.Events));
    std::fflush(stdout);

    int restCount = int(rest.size());
    rest.append(nullptr);
    QApplication application(restCount, rest.data());
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestSoak test(options);
    return QTest::qExec(&test, restCount, rest.data());
}

#include "tst_soak.moc"
