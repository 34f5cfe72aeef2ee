// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The about window, offscreen. ShowModal blocks in its own event loop, so each test acts from
// a timer inside that loop, once the window is active; a watchdog closes the window if a step
// fails to, so a broken key fails the test instead of hanging it.
#include "app/Unit2.h"
#include "core/zelvar.h"
#include "engine/version.h"
#include "widgets/appframe.h"
#include "widgets/clicklabel.h"
#include "widgets/messagebox.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Zelvar;

namespace
{

// Builds a new TForm2 in every test and examines it from outside: child controls are found by
// object name, input is sent through QTest, and the outcome is read from widget state. Each form
// takes the application frame that init() creates and cleanup() destroys, and is a local of its
// test, so it is gone before the frame is. Tests of closing, reopening and tab order run the form
// through RunModal with a TMainWindow as parent; the others show it without blocking or only
// construct it. Link requests go to an opener set on the form, and message boxes are collected in
// FBoxes.
enum class TCloseBy { Click, Enter, Space, AltO, CloseBox, Escape };
// PressAction triggers the link through its accessibility interface, as a screen reader does, with
// no mouse or key event involved.
enum class TActivateBy { Click, Enter, Space, PressAction };

// A stand-in for the main window: two fields, the second one focused.
struct TMainWindow {
    // Must stay declared ahead of the two fields, whose initialisers take its address as their
    // parent. As their parent it also deletes them, so nothing else may.
    QWidget Window;
    QLineEdit *First = new QLineEdit(&Window);
    QLineEdit *Second = new QLineEdit(&Window);

    TMainWindow()
    {
        auto *layout = new QVBoxLayout(&Window);
        layout->addWidget(First);
        layout->addWidget(Second);
        Window.show();
        Window.activateWindow();
        // The second field, because a focus that merely fell to the first control in tab order
        // would then be noticed. Until the window is active this only sets the window's own focus
        // widget, so callers wait for activation before they compare QApplication::focusWidget().
        Second->setFocus();
    }
};

} // namespace

// Qt Test runs the private slots as tests, apart from init() and cleanup(), which it calls around
// every test and every data row, and the _data slots, which supply the rows for the slot of the
// same name.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysAndButtonsClose_data();
    void keysAndButtonsClose();
    void reopensWhereItWasLeft();
    void linksAskTheDesktop_data();
    void linksAskTheDesktop();
    void releaseOutsideIsNoClick();
    void tabReachesTheLinksAfterOK();
    void linksStayReadable_data();
    void linksStayReadable();
    void screenReadersReadTheLogoOnce();
    void textsFitTheirLabels();
    void versionTextsAreTheOneVersion();
    void controlsLieInStoredOrder_data();
    void controlsLieInStoredOrder();
    void describesTheWindow();
    void picturesLeaveTheirGroundUnpainted();

private:
    // Runs ShowModal; step runs inside its loop once the window is active. Returns false if the
    // window never became active or the watchdog had to close it.
    bool RunModal(TForm2 &form, const std::function<void()> &step);

    std::unique_ptr<TApplicationFrame> FFrame;
    // The boxes requested since init(), recorded instead of shown. A test that expects no error
    // message checks that this is empty.
    QList<TMessageBoxRequest> FBoxes;
    // The presenter found by init(), put back by cleanup() because the recording one captures this
    // object.
    TMessagePresenter FPrevious;
};

// The presenter is replaced before the frame is built, so a box requested during the frame's
// construction is recorded as well.
void TestAbout::init()
{
    FBoxes.clear();
    FPrevious = SetMessagePresenter([this](const TMessageBoxRequest &r) { FBoxes.append(r); });
    FFrame = std::make_unique<TApplicationFrame>(*qApp);
}

void TestAbout::cleanup()
{
    // The frame goes first, while the recording presenter is still installed; a box requested
    // during its destruction therefore still lands in FBoxes.
    FFrame.reset();
    SetMessagePresenter(FPrevious);
}

// ShowModal does not return until the window closes, so the work is queued beforehand: the
// zero-delay timer fires once the modal loop runs, and step executes while ShowModal is still on
// the stack. Step must therefore cause the window to close, at once or through a timer of its own;
// otherwise the watchdog ends the call. The locals captured by reference stay alive because
// ShowModal returns before they do.
bool TestAbout::RunModal(TForm2 &form, const std::function<void()> &step)
{
    bool watchdogFired = false;
    bool active = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Ends the loop directly, without the keys and buttons under test. An ordinary close leaves
    // the result Rejected too, so only the flag tells the two apart.
    connect(&watchdog, &QTimer::timeout, &form, [&] {
        watchdogFired = true;
        form.done(QDialog::Rejected);
    });
    QTimer::singleShot(0, &form, [&] {
        // Started ahead of the wait, so the five seconds cover activation and step together.
        watchdog.start(5000);
        // Not qWaitForWindowActive: that also counts the parent's activation as the window's.
        active = QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; });
        // Runs even if the window did not become active; the return value reports that.
        step();
    });
    form.ShowModal();
    return active && !watchdogFired;
}

void TestAbout::keysAndButtonsClose_data()
{
    QTest::addColumn<TCloseBy>("by");
    // Whether the action itself closes the window. Every row ends with a closed window, since the
    // test clicks OK if the action left it open.
    QTest::addColumn<bool>("closes");

    QTest::newRow("click on OK") << TCloseBy::Click << true;
    QTest::newRow("Enter") << TCloseBy::Enter << true;
    QTest::newRow("Space") << TCloseBy::Space << true;
    QTest::newRow("Alt+O") << TCloseBy::AltO << true;
    QTest::newRow("close box") << TCloseBy::CloseBox << true;
    QTest::newRow("Escape does nothing") << TCloseBy::Escape << false;
}

void TestAbout::keysAndButtonsClose()
{
    QFETCH(TCloseBy, by);
    QFETCH(bool, closes);

    TMainWindow main;
    QVERIFY(QTest::qWaitForWindowActive(&main.Window));
    QCOMPARE(QApplication::focusWidget(), main.Second);

    TForm2 form(*FFrame, &main.Window);
    auto *ok = form.findChild<QPushButton *>(QStringLiteral("BitBtn1"));
    QVERIFY(ok);

    // Observations are stored here and checked after RunModal. A failing QVERIFY or QCOMPARE
    // returns only from the function it stands in, so inside the lambda it would leave the window
    // open until the watchdog fired.
    bool modal = false;
    bool okHadFocus = false;
    bool openAfterStep = false;
    const bool finished = RunModal(form, [&] {
        modal = QApplication::activeModalWidget() == &form;
        okHadFocus = form.focusWidget() == ok;
        // Enter and Alt+O are sent to the window, which passes them to its default button and to
        // the shortcut in "&OK". Space and Escape go to the button that holds the focus.
        switch (by) {
        case TCloseBy::Click:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case TCloseBy::Enter:
            QTest::keyClick(&form, Qt::Key_Return);
            break;
        case TCloseBy::Space:
            QTest::keyClick(ok, Qt::Key_Space);
            break;
        case TCloseBy::AltO:
            QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
            break;
        case TCloseBy::CloseBox:
            form.windowHandle()->close(); // the window system's close request
            break;
        case TCloseBy::Escape:
            QTest::keyClick(ok, Qt::Key_Escape);
            break;
        }
        // Alt+O presses the button with a short animation; look once that has run.
        QTimer::singleShot(400, &form, [&] {
            // Reached only if the window is still open after 400 ms, as in the Escape row; the
            // click then lets ShowModal return before the watchdog fires. If the action closed the
            // window, the loop has ended, openAfterStep keeps its false, and the pending timer is
            // dropped along with the form.
            openAfterStep = form.isVisible();
            if (openAfterStep)
                QTest::mouseClick(ok, Qt::LeftButton);
        });
    });

    QVERIFY(finished);
    QVERIFY(modal);
    QVERIFY(okHadFocus);
    QCOMPARE(openAfterStep, !closes);
    QVERIFY(!form.isVisible());
    // Rejected in every row, OK included: the result does not tell how the window was closed.
    QCOMPARE(form.result(), int(QDialog::Rejected));

    // Activating the main window again is the window manager's part (there is none offscreen);
    // the main window must still know which control had the focus, to give it back then.
    QCOMPARE(main.Window.focusWidget(), main.Second);
}

void TestAbout::reopensWhereItWasLeft()
{
    TMainWindow main;
    QVERIFY(QTest::qWaitForWindowActive(&main.Window));
    // One form object is opened twice here, since the position to be kept is that of this object.
    TForm2 form(*FFrame, &main.Window);
    auto *ok = form.findChild<QPushButton *>(QStringLiteral("BitBtn1"));

    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QPoint firstCentre;
    QVERIFY(RunModal(form, [&] {
        // Read before the move, as it is the only trace of where the first opening placed the
        // window.
        firstCentre = form.geometry().center();
        form.move(40, 50); // the user drags it away
        QTest::mouseClick(ok, Qt::LeftButton);
    }));
    // One pixel of slack, x and y taken together, for the rounding in QRect::center(): a width of
    // 295 starting at 0 has its centre at 147, a width of 800 at 399.
    QVERIFY((firstCentre - screenCentre).manhattanLength() <= 1);

    QPoint secondPos;
    bool okHadFocus = false;
    QVERIFY(RunModal(form, [&] {
        secondPos = form.pos();
        okHadFocus = form.focusWidget() == ok;
        QTest::keyClick(&form, Qt::Key_Return);
    }));
    QCOMPARE(secondPos, QPoint(40, 50));
    QVERIFY(okHadFocus);
}

void TestAbout::linksAskTheDesktop_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("outcome"); // 0 opened, 1 the desktop refuses, 2 the opener throws
    QTest::addColumn<TActivateBy>("by");

    const QString mail = QStringLiteral("mailto:kontakt@zelvar.example");
    const QString web = QStringLiteral("https://zelvar.example/");
    const QString mailHint = QStringLiteral("E-Mail schreiben");
    const QString webHint = QStringLiteral("URL https://zelvar.example/ besuchen");
    QTest::newRow("author: mail") << "Label5" << mailHint << mail << 0 << TActivateBy::Click;
    QTest::newRow("maker: web site") << "Label7" << webHint << web << 0 << TActivateBy::Click;
    QTest::newRow("mail refused, ignored")
        << "Label5" << mailHint << mail << 1 << TActivateBy::Click;
    QTest::newRow("web site fails, ignored")
        << "Label7" << webHint << web << 2 << TActivateBy::Click;
    QTest::newRow("mail by Enter") << "Label5" << mailHint << mail << 0 << TActivateBy::Enter;
    QTest::newRow("web site by Space") << "Label7" << webHint << web << 0 << TActivateBy::Space;
    QTest::newRow("mail by a screen reader")
        << "Label5" << mailHint << mail << 0 << TActivateBy::PressAction;
    QTest::newRow("web site by a screen reader")
        << "Label7" << webHint << web << 2 << TActivateBy::PressAction;
}

// All three outcomes must look alike to the user: one request, no message box, the window still
// open. Comparing the whole list also catches an activation that asks twice. The form is shown
// without ShowModal, so the checks can stand directly in the test.
void TestAbout::linksAskTheDesktop()
{
    QFETCH(QString, label);
    QFETCH(QString, hint);
    QFETCH(QString, address);
    QFETCH(int, outcome);
    QFETCH(TActivateBy, by);

    TForm2 form(*FFrame);
    QStringList requests;
    form.setUrlOpener([&](const QUrl &url) {
        requests.append(url.toString());
        // The form has to absorb this exception, just as it ignores a false return; the checks at
        // the end are the same for both.
        if (outcome == 2)
            throw std::runtime_error("no handler for the scheme");
        return outcome == 0;
    });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *link = form.findChild<QLabel *>(label);
    QVERIFY(link);
    QCOMPARE(link->toolTip(), hint);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // Owned by Qt's accessibility cache, so it is not deleted here.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(read->role(), QAccessible::Link);
    QCOMPARE(read->text(QAccessible::Name), link->text());
    QCOMPARE(read->text(QAccessible::Description), hint);
    switch (by) {
    case TActivateBy::Click:
        QTest::mouseClick(link, Qt::LeftButton);
        break;
    case TActivateBy::Enter:
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Return);
        break;
    case TActivateBy::Space:
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Space);
        break;
    case TActivateBy::PressAction:
        // A screen reader can choose only among the actions offered, so the name must be listed
        // before the action is tried.
        QVERIFY(read->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    }

    QCOMPARE(requests, QStringList{address});
    QVERIFY(FBoxes.isEmpty());
    QVERIFY(form.isVisible());
}

void TestAbout::releaseOutsideIsNoClick()
{
    TForm2 form(*FFrame);
    int requests = 0;
    form.setUrlOpener([&](const QUrl &) { return ++requests, true; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *link = form.findChild<QLabel *>(QStringLiteral("Label7"));
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    // In the label's own coordinates height() is already the first row below it, so this point
    // lies clearly outside. The event still goes to the label, because a widget that took the
    // press also receives the release.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(5, link->height() + 10));
    QCOMPARE(requests, 0);
}

void TestAbout::tabReachesTheLinksAfterOK()
{
    TMainWindow main;
    QVERIFY(QTest::qWaitForWindowActive(&main.Window));
    TForm2 form(*FFrame, &main.Window);
    QStringList requests;
    form.setUrlOpener([&](const QUrl &url) { return requests.append(url.toString()), true; });
    auto *ok = form.findChild<QPushButton *>(QStringLiteral("BitBtn1"));
    auto *mail = form.findChild<QLabel *>(QStringLiteral("Label5"));
    auto *web = form.findChild<QLabel *>(QStringLiteral("Label7"));

    QList<QWidget *> focus;
    bool openAfterLinks = false;
    bool openAfterEscape = false;
    QVERIFY(RunModal(form, [&] {
        focus.append(form.focusWidget());
        // From OK, the first Tab reaches the mail link, opened with Return; the second the web
        // link, opened with Space; the third OK again, where no key is sent because it would close
        // the window. Together with the starting point that makes four entries in focus.
        for (int k = 0; k < 3; ++k) {
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
            focus.append(form.focusWidget());
            if (form.focusWidget() != ok)
                QTest::keyClick(form.focusWidget(), k == 0 ? Qt::Key_Return : Qt::Key_Space);
        }
        // Return on a link must be used up by the link. Passed on to the dialog, it would press
        // the default button and close the window.
        openAfterLinks = form.isVisible();
        // Escape does nothing, on a link as on OK.
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
        openAfterEscape = form.isVisible();
        // Back from the mail link to OK, so that the next Return closes the window and ends the
        // modal loop.
        QTest::keyClick(form.focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(form.focusWidget(), Qt::Key_Return); // OK again: closes
    }));

    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(focus, (QList<QWidget *>{ok, mail, web, ok}));
    // Exactly two entries, so the Escape pressed on the mail link must not have opened it again.
    QCOMPARE(requests, (QStringList{QStringLiteral("mailto:kontakt@zelvar.example"),
                                    QStringLiteral("https://zelvar.example/")}));
    QVERIFY(openAfterLinks);
    QVERIFY(openAfterEscape);
    QVERIFY(!form.isVisible());
}

void TestAbout::linksStayReadable_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("link");
    QTest::addColumn<bool>("asGiven"); // the palette's link colour is readable as it is

    QTest::newRow("light: Qt's blue") << QColor(0xef, 0xef, 0xef) << QColor(0, 0, 255) << true;
    QTest::newRow("dark: Qt's blue") << QColor(0x35, 0x35, 0x35) << QColor(0, 0, 255) << false;
    QTest::newRow("dark: a mid blue")
        << QColor(0x35, 0x35, 0x35) << QColor(0x2a, 0x82, 0xda) << false;
    QTest::newRow("dark: a light blue")
        << QColor(0x31, 0x36, 0x3b) << QColor(0x8a, 0xc4, 0xff) << true;
    QTest::newRow("light: a pale blue") << QColor(Qt::white) << QColor(0x99, 0xcc, 0xff) << false;
}

// Checked in both directions: a link colour that is readable on its ground must be kept unchanged,
// and one that is not must be replaced by one that is.
void TestAbout::linksStayReadable()
{
    QFETCH(QColor, window);
    QFETCH(QColor, link);
    QFETCH(bool, asGiven);

    // Fusion, as on a desktop without a platform theme. The palette is set before the window is
    // first shown, as a theme at start, or while it is open, as when the user switches the theme.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const bool whileOpen : {false, true}) {
        TForm2 form(*FFrame);
        // setStyle() does not take ownership. The style is created ahead of the loop and so
        // outlives each form that uses it.
        form.setStyle(fusion.get());
        if (whileOpen) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        }
        QPalette palette = form.style()->standardPalette();
        palette.setColor(QPalette::Window, window);
        // Keeps the ordinary text plausible for the ground: a grey of 0x35 has lightness 53 and
        // gets white, one of 0xef has 239 and gets black.
        palette.setColor(QPalette::WindowText, window.lightness() < 128 ? Qt::white : Qt::black);
        palette.setColor(QPalette::Link, link);
        form.setPalette(palette);
        if (!whileOpen) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        }

        for (const char *name : {"Label5", "Label7"}) {
            const QLabel *label = form.findChild<QLabel *>(name);
            // Both groups, because a palette holds separate colours for the active and the
            // inactive window, and a colour adjusted in one would leave the other as it was.
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                // Asked through foregroundRole(), the role the label draws its text with,
                // whichever that is.
                const QColor shown = label->palette().color(group, label->foregroundRole());
                const QColor ground = label->palette().color(group, QPalette::Window);
                // Confirms that the form's palette has reached the label; otherwise the contrast
                // would be measured against a different ground.
                QCOMPARE(ground, window);
                QVERIFY2(TClickLabel::Contrast(shown, ground) >= 4.5,
                         qPrintable(QStringLiteral("%1 (%2): %3 on %4")
                                        .arg(name, whileOpen ? "open" : "at start", shown.name(),
                                             ground.name())));
                QCOMPARE(shown == link, asGiven);
            }
        }
    }
}

void TestAbout::screenReadersReadTheLogoOnce()
{
    TForm2 form(*FFrame);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Informationen über dieses Programm"));

    QStringList names;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        // Both directions of the lookup must agree, although one child is left out: an index
        // counted over all widgets would be off from that child onwards.
        QCOMPARE(window->indexOfChild(child), i);
        names.append(child->text(QAccessible::Name));
        if (child->object()->objectName() == u"Image1") {
            QCOMPARE(child->role(), QAccessible::Graphic);
            QCOMPARE(child->text(QAccessible::Name), QStringLiteral("Euro-Medaille"));
        }
    }
    // The big T is part of the logo word and is not read on its own.
    QCOMPARE(names.count(QStringLiteral("ZELVAR")), 1);
    // Compares whole names, so a T within a longer text does not count.
    QVERIFY2(!names.contains(QStringLiteral("T")), qPrintable(names.join(u'|')));
    // Exactly one direct child widget is missing from what is read. With the check above that is
    // the big T, and no other control has been lost.
    QCOMPARE(names.size(), form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size() - 1);
}

// The window description writes the version out, as described; it must be the one version.
void TestAbout::versionTextsAreTheOneVersion()
{
    TForm2 form(*FFrame);
    const QString version = QLatin1StringView(Version);
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label3"))->text(),
             QStringLiteral("Demo-Programm v") + version);
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label8"))->text(), version);
}

void TestAbout::textsFitTheirLabels()
{
    // The fonts on Linux differ from those the layout was made with: every text must still fit
    // the place its label has, or it would be cut off.
    TForm2 form(*FFrame);
    const QList<QLabel *> labels = form.findChildren<QLabel *>();
    // Without this, a search that found no labels would skip the loop and pass.
    QVERIFY(labels.size() >= 8);
    for (const QLabel *label : labels) {
        if (label->text().isEmpty())
            continue; // the badge
        // The rectangle is relative to the start of the baseline, so right() and bottom() count
        // from there, and both are inclusive, hence the + 1 below. Ink can reach beyond the
        // advance and the advance beyond the ink, so the larger of the two must fit the width.
        const QRect ink = label->fontMetrics().boundingRect(label->text());
        const int advance = label->fontMetrics().horizontalAdvance(label->text());
        const QString what = label->objectName() + QStringLiteral(": ") + label->text();
        QVERIFY2(qMax(ink.right() + 1, advance) <= label->width(), qPrintable(what));
        // Rows from the top of the text line to its lowest ink: an ascent of 12 and a bottom() of
        // 2 need 12 + 2 + 1 = 15.
        QVERIFY2(label->fontMetrics().ascent() + ink.bottom() + 1 <= label->height(),
                 qPrintable(what));
    }
}

void TestAbout::controlsLieInStoredOrder_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("top");

    // The first two points share x = 240: at y = 25 the word must be on top, at y = 55 the T.
    QTest::newRow("logo word over the big T") << QPoint(240, 25) << "Label1";
    QTest::newRow("big T below the word") << QPoint(240, 55) << "Label2";
    QTest::newRow("version over the big T") << QPoint(260, 50) << "Label8";
    QTest::newRow("badge") << QPoint(30, 40) << "Image1";
    QTest::newRow("line") << QPoint(150, 79) << "Bevel1";
    QTest::newRow("button") << QPoint(147, 152) << "BitBtn1";
}

void TestAbout::controlsLieInStoredOrder()
{
    QFETCH(QPoint, point);
    QFETCH(QString, top);

    TForm2 form(*FFrame);
    // childAt() returns the uppermost child at a point, so where controls overlap the answer
    // depends on their stacking order. Over bare ground it returns null, which is ruled out before
    // the name is read.
    const QWidget *child = form.childAt(point);
    QVERIFY(child);
    QCOMPARE(child->objectName(), top);
}

void TestAbout::describesTheWindow()
{
    TForm2 form(*FFrame);
    QCOMPARE(form.objectName(), QStringLiteral("Form2"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Informationen über dieses Programm"));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(form.minimumSize(), QSize(295, 173));
    QCOMPARE(form.maximumSize(), QSize(295, 173));
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                    Qt::WindowContextHelpButtonHint)));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);

    // The logo word is the component's class name without its leading T, in capitals.
    const QString name = QString::fromLatin1(TZelvar::staticMetaObject.className())
                             .section(QStringLiteral("::"), -1);
    // The section keeps what follows the last "::", if there is one: "Zelvar::TZelvar" gives
    // "TZelvar", mid(1) "Zelvar", and in capitals "ZELVAR".
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(), name.mid(1).toUpper());

    auto *ok = form.findChild<QPushButton *>(QStringLiteral("BitBtn1"));
    QVERIFY(ok->isDefault());
    // The ampersand makes O the button's shortcut, on which the Alt+O row of keysAndButtonsClose
    // depends.
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QCOMPARE(ok->toolTip(), QStringLiteral("Fenster schließen"));
}

void TestAbout::picturesLeaveTheirGroundUnpainted()
{
    TForm2 form(*FFrame);
    const QImage badge = form.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().toImage();
    QCOMPARE(badge.size(), QSize(51, 61));
    // The bottom left corner, row 60 of 61, must be fully transparent, while a point near the
    // middle is fully opaque.
    QCOMPARE(qAlpha(badge.pixel(0, badge.height() - 1)), 0);
    QCOMPARE(qAlpha(badge.pixel(25, 24)), 255);

    // The tick: normal and disabled look the same, the olive ground stays unpainted.
    const QIcon icon = form.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->icon();
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    QCOMPARE(normal.size(), QSize(16, 16));
    // Given only a normal pixmap, QIcon has the style derive a greyed one for the disabled state,
    // so equality here means that does not happen.
    QCOMPARE(disabled, normal);
    QCOMPARE(qAlpha(normal.pixel(0, 0)), 0);
}

// Supplies a main() that creates the QApplication before any test runs; init() needs it for qApp.
// The moc output is included below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
