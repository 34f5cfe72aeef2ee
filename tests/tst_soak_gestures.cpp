// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "tests/tst_soak_gestures.h"

#include "app/Unit1.h"

#include <iterator>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

using namespace Zelvar;

namespace
{

// Letters typed into a list join into one search within the typing interval. So that a replay
// does not depend on typing speed, the interval is short, letters come in bursts within one
// gesture, and a new burst waits until the interval has passed.
constexpr int SearchInterval = 10;

// Sends one key click, with or without a text of its own. The test looks at the text's length, so
// a single NUL character still counts as text and takes the second path. That path also serves
// characters without a matching key code, such as ß or €, which arrive as Qt::Key_unknown plus
// their text.
void Key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
         const QString &text = {})
{
    if (text.isEmpty())
        QTest::keyClick(target, key, modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
}

// Escape cancels an open drop-down without choosing a row, so clearing the way for the next
// gesture does not itself change a currency.
void CloseDropDowns(TForm1 &form)
{
    for (QComboBox *list : form.findChildren<QComboBox *>())
        if (list->view()->isVisible())
            Key(list->view(), Qt::Key_Escape);
}

} // namespace

// Makes texts readable in the failure report: the quotes show blanks at either end, and a control
// character becomes two hex digits, so a tab prints as \x09 and character 127 as \x7f.
QString Visible(const QString &text)
{
    QString shown = QStringLiteral("\"");
    for (const QChar c : text)
        shown += c.unicode() < 32 || c.unicode() == 127
                     ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                     : QString(c);
    return shown + u'"';
}

// Both gesture sets draw from the same dice, so the whole stream follows from the one seed.
// Adding, removing or reordering a draw anywhere changes the gestures that follow it, and an old
// seed then no longer replays the same run.
TSoakUser::TSoakUser(TForm1 &form, quint64 seed)
    : FDice(seed), FField(form, FDice), FLists(form, FDice)
{
}

QString TSoakUser::Gesture()
{
    struct Kind {
        int Weight;
        const char *Name;
        QString (*Perform)(TSoakUser &);
    };
    // The weights are percentages and must add up to 100. The names are the keys under which the
    // test counts gestures, runs and boxes; it exempts "click" by name from the demand that a kind
    // reaches Calculate, so renaming that entry means changing the test too.
    static const Kind kinds[] = {
        {30, "type", [](TSoakUser &u) { return u.FField.TypeCharacter(); }},
        {8, "amount", [](TSoakUser &u) { return u.FField.TypeAmount(); }},
        {16, "edit key", [](TSoakUser &u) { return u.FField.EditKey(); }},
        {8, "paste", [](TSoakUser &u) { return u.FField.Paste(); }},
        {5, "empty", [](TSoakUser &u) { return u.FField.Empty(); }},
        {3, "click", [](TSoakUser &u) { return u.FField.Click(); }},
        {12, "list key", [](TSoakUser &u) { return u.FLists.ListKey(); }},
        {8, "drop-down", [](TSoakUser &u) { return u.FLists.DropDown(); }},
        {10, "wheel", [](TSoakUser &u) { return u.FLists.Wheel(); }},
    };
    int roll = FDice.Pick(100);
    for (const Kind &kind : kinds) {
        // Walks the table, taking off each weight passed. A roll of 37 is not below 30, so 7
        // remains, which is below 8 and picks "amount".
        if (roll < kind.Weight) {
            // Set before the gesture runs, because the test reads the kind even when the gesture
            // ends in an exception.
            FKind = kind.Name;
            return kind.Perform(*this);
        }
        roll -= kind.Weight;
    }
    // Reached only when the weights total less than 100 and the roll lies beyond them.
    qFatal("the gesture weights do not add up to 100");
}

TFieldGestures::TFieldGestures(TForm1 &form, TDice &dice)
    : FForm(form), FDice(dice), FEdit1(form.findChild<QLineEdit *>("Edit1"))
{
}

// The other field gestures call this first, so their keys reach the field and not a list or an
// open drop-down. The mouse focus reason matters: with a tab reason a line edit would select its
// text, and the next character would replace everything.
void TFieldGestures::Focus()
{
    CloseDropDowns(FForm);
    if (!FEdit1->hasFocus())
        FEdit1->setFocus(Qt::MouseFocusReason);
}

QString TFieldGestures::TypeCharacter()
{
    static const QString symbols = QStringLiteral(",.+-Ee ");
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßABXYZ€");
    Focus();
    // The limits give about 68 % digits, 22 % symbols, 6 % letters and 4 % control characters.
    const int roll = FDice.Pick(100);
    QChar c;
    if (roll < 68)
        c = QChar(u'0' + FDice.Pick(10));
    else if (roll < 90)
        c = symbols[FDice.Pick(symbols.size())];
    else if (roll < 96)
        c = letters[FDice.Pick(letters.size())];
    else
        c = QChar(FDice.Pick(32)); // a control character: the field takes none from the keyboard
    // For these ASCII characters Qt's key code equals the code of the character, in upper case for
    // letters: "e" is sent as Key_E with the text "e". Umlauts, ß, € and control characters keep
    // Key_unknown and are told apart by their text alone.
    Qt::Key key = Qt::Key_unknown;
    if (c.isDigit() || c == u' ' || c == u',' || c == u'.' || c == u'+' || c == u'-')
        key = Qt::Key(c.unicode());
    else if (c.unicode() < 128 && c.isLetter())
        key = Qt::Key(c.toUpper().unicode());
    Key(FEdit1, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    return QStringLiteral("type ") + Visible(QString(c));
}

// A whole amount typed over the field, key by key: mostly one that reads, of any size from
// far below a cent to beyond the double range.
QString TFieldGestures::TypeAmount()
{
    QString amount;
    if (FDice.Chance(20))
        amount += FDice.Chance(50) ? u'-' : u'+';
    // Zero to twelve digits before the separator.
    for (int n = FDice.Pick(13); n > 0; --n)
        amount += QChar(u'0' + FDice.Pick(10));
    // Without a digit so far the separator is forced, so an amount never starts directly with its
    // exponent. Digits may still be missing after it: a lone sign can become "-,".
    if (amount.isEmpty() || !amount.back().isDigit() || FDice.Chance(50)) {
        amount += FDice.Chance(70) ? u',' : u'.';
        for (int n = FDice.Pick(7); n > 0; --n)
            amount += QChar(u'0' + FDice.Pick(10));
    }
    if (FDice.Chance(30)) {
        amount += FDice.Chance(50) ? u'E' : u'e';
        if (FDice.Chance(50))
            amount += FDice.Chance(50) ? u'-' : u'+';
        // Zero to three digits, so the exponent reaches 999, far past the double range, and may
        // also stay unfinished as in "12E".
        for (int n = FDice.Pick(4); n > 0; --n)
            amount += QChar(u'0' + FDice.Pick(10));
    }
    if (FDice.Chance(5))
        amount = u' ' + amount + u' ';
    Focus();
    // With everything selected, the first key replaces the old text. The field then passes through
    // each partial amount, for "12,5" first "1", "12" and "12,", and the checks run on those too.
    Key(FEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(FEdit1, amount);
    return QStringLiteral("type amount ") + Visible(amount);
}

QString TFieldGestures::EditKey()
{
    struct Stroke {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char *Name;
    };
    static const Stroke strokes[] = {
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, {}, "End"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
        {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
        {Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete"},
        {Qt::Key_Return, {}, "Return"},
        {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_E, Qt::AltModifier, "Alt+E"},
    };
    Focus();
    if (FDice.Chance(10)) {
        // Ctrl with a letter, as the keyboard sends it: the letter's control character.
        const int letter = FDice.Pick(26);
        // A and V are left out here and fall through to the table below, which has its own Ctrl+A;
        // pasting belongs to Paste.
        if (letter != 'A' - 'A' && letter != 'V' - 'A') {
            // Control characters count from 1, so Ctrl+C, with letter 2, carries character 3.
            Key(FEdit1, Qt::Key(Qt::Key_A + letter), Qt::ControlModifier,
                QString(QChar(letter + 1)));
            return QStringLiteral("Ctrl+%1").arg(QChar(u'A' + letter));
        }
    }
    // Backspace stands in the table twice to double its chance.
    const Stroke &s = strokes[FDice.Pick(std::size(strokes))];
    Key(FEdit1, s.Key, s.Modifiers);
    return QString::fromLatin1(s.Name);
}

// Texts for the clipboard: mostly from the typing alphabet, sometimes one that starts an edge.
QString TFieldGestures::RandomText()
{
    // The entries are read as Latin-1, so they must stay within it. "\x7f" and "1" are separate
    // literals because a hex escape takes in every hex digit that follows; joined, they would be
    // read as one oversized character.
    static const char *const edges[] = {
        "1E309",
        "1E305",
        "1E308",
        "-1E308",
        "1.000,50",
        " 12 ",
        "12\t",
        " \t ",
        "\n",
        "1E-320",
        "4,9E-324",
        "1,7976931348623157E308",
        "99999999999999999999",
        "0,005",
        "1,005",
        "-0",
        "1E4932",
        "1E-4951",
        "1E499",
        "+,",
        ",",
        "-",
        "E5",
        "1E",
        "1E+",
        "\x7f"
        "1",
        "1\r\n",
    };
    if (FDice.Chance(30))
        return QString::fromLatin1(edges[FDice.Pick(std::size(edges))]);
    // The repeated digits are weights: 25 of the 36 characters are digits. The length is 0 to 13,
    // so the text can be empty.
    static const QString alphabet = QStringLiteral("0123456789012345678901234,.+-Ee \t\x01xé");
    QString text;
    for (int n = FDice.Pick(14); n > 0; --n)
        text += alphabet[FDice.Pick(alphabet.size())];
    return text;
}

QString TFieldGestures::Paste()
{
    Focus();
    QString what = QStringLiteral("the clipboard");
    // In the remaining fifth of the cases the clipboard stays as it is, so the paste may bring
    // back what an earlier Ctrl+C or Ctrl+X took from the field.
    if (FDice.Chance(80)) {
        const QString text = RandomText();
        QGuiApplication::clipboard()->setText(text);
        what = Visible(text);
    }
    const bool replace = FDice.Chance(50);
    if (replace)
        Key(FEdit1, Qt::Key_A, Qt::ControlModifier);
    Key(FEdit1, Qt::Key_V, Qt::ControlModifier);
    return (replace ? QStringLiteral("paste over all ") : QStringLiteral("paste ")) + what;
}

// If the field is already empty, its text does not change and no run follows; the test then
// demands that the result field stayed as it was.
QString TFieldGestures::Empty()
{
    Focus();
    Key(FEdit1, Qt::Key_A, Qt::ControlModifier);
    switch (FDice.Pick(3)) {
    case 0:
        Key(FEdit1, Qt::Key_Backspace);
        return QStringLiteral("empty with Backspace");
    case 1:
        Key(FEdit1, Qt::Key_Delete);
        return QStringLiteral("empty with Delete");
    default:
        Key(FEdit1, Qt::Key_X, Qt::ControlModifier);
        return QStringLiteral("empty with Ctrl+X");
    }
}

QString TFieldGestures::Click()
{
    Focus();
    // Keeps one pixel off either edge: a field 100 wide is clicked at 1 to 98. The width must be
    // above 2.
    const QPoint at(1 + FDice.Pick(FEdit1->width() - 2), FEdit1->height() / 2);
    const bool twice = FDice.Chance(25);
    if (twice)
        QTest::mouseDClick(FEdit1, Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(FEdit1, Qt::LeftButton, {}, at);
    return QStringLiteral("%1 Edit1 at %2").arg(twice ? "double-click" : "click").arg(at.x());
}

TListGestures::TListGestures(TForm1 &form, TDice &dice)
    : FForm(form), FDice(dice), FComboBox1(form.findChild<QComboBox *>("ComboBox1")),
      FComboBox2(form.findChild<QComboBox *>("ComboBox2"))
{
    // This setting holds for the whole application, so it covers both lists and their drop-downs.
    // The timer starts here because Letters reads it before its first burst.
    QGuiApplication::styleHints()->setKeyboardInputInterval(SearchInterval);
    FSinceSearch.start();
}

QComboBox *TListGestures::AnyList()
{
    return FDice.Chance(50) ? FComboBox1 : FComboBox2;
}

// One to three letters, typed into a list or its open drop-down as one search.
QString TListGestures::Letters(QComboBox *list)
{
    static const QString initials = QStringLiteral("DBSFIHLÖPEGMx");
    // An open drop-down takes the letters in its view, where they move the highlight; a closed
    // list takes them itself.
    QWidget *target = list->view()->isVisible() ? static_cast<QWidget *>(list->view()) : list;
    // Waits until strictly more than the interval has passed since the end of the last burst, so
    // that its letters do not join this search.
    while (FSinceSearch.elapsed() <= SearchInterval)
        QTest::qSleep(1);
    QString typed;
    for (int n = 1 + FDice.Pick(3); n > 0; --n) {
        const QChar c = initials[FDice.Pick(initials.size())];
        typed += c;
        // Ö is the only initial outside ASCII, so the fallback is its key. Another such letter
        // would need a key of its own.
        const Qt::Key key = c.unicode() < 128 ? Qt::Key(c.unicode()) : Qt::Key_Odiaeresis;
        Key(target, key, Qt::ShiftModifier, QString(c));
    }
    FSinceSearch.start();
    return QStringLiteral("letters %1").arg(typed);
}

QString TListGestures::ListKey()
{
    static const Qt::Key keys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_Down,
                                   Qt::Key_Home,     Qt::Key_End,  Qt::Key_PageUp,
                                   Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Right};
    QComboBox *list = AnyList();
    CloseDropDowns(FForm);
    list->setFocus(Qt::MouseFocusReason);
    const QString name = list->objectName() + u' ';
    if (FDice.Chance(25))
        return name + Letters(list);
    const Qt::Key key = keys[FDice.Pick(std::size(keys))];
    Key(list, key);
    return name + QKeySequence(key).toString();
}

// Opens the list with a key, moves in it and closes it by choosing, clicking or cancelling.
QString TListGestures::DropDown()
{
    static const Qt::Key moves[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_Down, Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    QComboBox *list = AnyList();
    CloseDropDowns(FForm);
    list->setFocus(Qt::MouseFocusReason);
    QString done = list->objectName();
    switch (FDice.Pick(3)) {
    case 0:
        Key(list, Qt::Key_F4);
        done += QStringLiteral(" F4");
        break;
    case 1:
        Key(list, Qt::Key_Down, Qt::AltModifier);
        done += QStringLiteral(" Alt+Down");
        break;
    default:
        Key(list, Qt::Key_Space);
        done += QStringLiteral(" Space");
    }
    QAbstractItemView *view = list->view();
    // The wait handles events for up to a second. If the list stays closed, the gesture ends here
    // with a noted problem, since the moves and the closing below need an open view.
    if (!view->isVisible() && !QTest::qWaitFor([view] { return view->isVisible(); }, 1000)) {
        Problems.append(done + QStringLiteral(": the list did not drop down"));
        return done;
    }
    for (int n = FDice.Pick(4); n > 0; --n) {
        if (FDice.Chance(20)) {
            done += u' ' + Letters(list);
        } else {
            const Qt::Key key = moves[FDice.Pick(std::size(moves))];
            Key(view, key);
            done += u' ' + QKeySequence(key).toString();
        }
    }
    // Each branch has to close the drop-down, as the test reports one left open. Return, Enter and
    // the click choose a row; Escape and F4 close without choosing.
    switch (FDice.Pick(6)) {
    case 0:
    case 1:
        Key(view, Qt::Key_Return);
        return done + QStringLiteral(" Return");
    case 2:
        Key(view, Qt::Key_Enter);
        return done + QStringLiteral(" Enter");
    case 3:
        Key(view, Qt::Key_Escape);
        return done + QStringLiteral(" Escape");
    case 4:
        Key(view, Qt::Key_F4);
        return done + QStringLiteral(" F4");
    default: {
        const QModelIndex item = list->model()->index(FDice.Pick(list->count()), 0);
        // Scrolling comes first: the rectangle of a row outside the visible part lies outside the
        // viewport, and the click would miss it. The rectangle is in viewport coordinates, so the
        // click goes to the viewport and not to the view.
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        return done + QStringLiteral(" click row %1").arg(item.row());
    }
    }
}

// Qt turns the wheel over a list into a choice only when the style allows it; the list takes
// the focus from a real wheel, so about half the turns go to the list that has it.
QString TListGestures::Wheel()
{
    QComboBox *list = AnyList();
    CloseDropDowns(FForm);
    if (FDice.Chance(50))
        list->setFocus(Qt::MouseFocusReason);
    const int notches = (1 + FDice.Pick(2)) * (FDice.Chance(50) ? 1 : -1);
    const QPointF at(list->width() / 2.0, list->height() / 2.0);
    // One notch is an angle delta of 120, so two notches down give -240.
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered directly and before the call returns, so the event can live on the stack. It also
    // bypasses the focus change of a real wheel, which is why the focus is set by hand above.
    QApplication::sendEvent(list, &wheel);
    return QStringLiteral("%1 wheel %2%3")
        .arg(list->objectName(), notches > 0 ? "+" : "")
        .arg(notches);
}
