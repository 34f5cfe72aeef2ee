// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The property-editor base and the About property's editor, with the message-box presenter
// replaced so that Edit's box is recorded instead of shown.
#include "core/zelvar.h"
#include "design/aboutproperty.h"
#include "design/propertyeditor.h"
#include "widgets/messagebox.h"

#include <QMetaProperty>
#include <QTest>

using namespace Zelvar;

namespace
{

// Looks the property up by name at run time. An unknown name gives index -1 and from it an invalid
// QMetaProperty, so a misspelt name still compiles.
QMetaProperty Property(const char *name)
{
    const QMetaObject &meta = TZelvar::staticMetaObject;
    return meta.property(meta.indexOfProperty(name));
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each data row. attributes_data() only supplies the rows for attributes().
class TestPropertyEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void attributes_data();
    void attributes();
    void aboutValueIsFixed();
    void aboutEditShowsInformationBox();
    void baseEditorNamesItsPropertyAndEditsNothing();
    void componentHoldsEmptyAboutReference();

private:
    QList<TMessageBoxRequest> FBoxes;
    // The presenter that was installed before init(), kept so that cleanup() can put it back.
    TMessagePresenter FPrevious;
};

void TestPropertyEditor::init()
{
    // One object serves all tests, so boxes recorded by an earlier one would otherwise count in
    // the next.
    FBoxes.clear();
    FPrevious = SetMessagePresenter([this](const TMessageBoxRequest &r) { FBoxes.append(r); });
}

void TestPropertyEditor::cleanup()
{
    // The recording lambda captures this, so it must not stay installed once the object is gone.
    SetMessagePresenter(FPrevious);
}

void TestPropertyEditor::attributes_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<int>("value");
    QTest::addColumn<TPropertyAttributes>("set");

    // The number is checked beside the names: 136 is 128 + 8, and 68 below is 64 + 4. Renumbering
    // the flags would pass the comparison by name and fail the one by value.
    QTest::newRow("base: multi-select, revertable")
        << false << 136 << (paMultiSelect | paRevertable);
    QTest::newRow("About: dialog, read-only") << true << 68 << (paDialog | paReadOnly);
}

void TestPropertyEditor::attributes()
{
    QFETCH(bool, about);
    QFETCH(int, value);
    QFETCH(TPropertyAttributes, set);

    // Held by the base type, so the About row passes only if GetAttributes() dispatches to the
    // derived class.
    std::unique_ptr<TPropertyEditor> editor;
    if (about)
        editor = TPropertyEditor::New<TAboutProperty>(nullptr, 1);
    else
        editor = TPropertyEditor::New<TPropertyEditor>(nullptr, 1);

    const TPropertyAttributes attributes = editor->GetAttributes();
    QCOMPARE(attributes, set);
    QCOMPARE(attributes.toInt(), value);
}

void TestPropertyEditor::aboutValueIsFixed()
{
    // Declared before the editors, which are given its address, and so destroyed after them.
    TZelvar zelvar;
    auto single = TPropertyEditor::New<TAboutProperty>(nullptr, 1);
    single->SetPropEntry(0, &zelvar, Property("About"));
    QCOMPARE(single->GetValue(), QStringLiteral("(About)"));

    // Nothing selected yet, or a property other than About: still the same text.
    auto empty = TPropertyEditor::New<TAboutProperty>(nullptr, 0);
    QCOMPARE(empty->GetValue(), QStringLiteral("(About)"));
    auto other = TPropertyEditor::New<TAboutProperty>(nullptr, 1);
    other->SetPropEntry(0, &zelvar, Property("Rate_DEM"));
    QCOMPARE(other->GetValue(), QStringLiteral("(About)"));
}

void TestPropertyEditor::aboutEditShowsInformationBox()
{
    TZelvar zelvar;
    auto editor = TPropertyEditor::New<TAboutProperty>(nullptr, 1);
    editor->SetPropEntry(0, &zelvar, Property("About"));
    editor->Edit();

    // A failed QCOMPARE leaves the function, so first() is never called on an empty list.
    QCOMPARE(FBoxes.size(), 1);
    const TMessageBoxRequest &box = FBoxes.first();
    QCOMPARE(box.Caption, QStringLiteral("TZelvar-Component version 1.01"));
    QCOMPARE(box.Icon, QMessageBox::Information);
    // Lines are parted by a carriage return alone; two in a row make the blank line.
    QCOMPARE(box.Text, QStringLiteral("Copyright © 2001-2026 Zelvar-Projekt\r"
                                      "Alle Rechte vorbehalten.\r"
                                      "\r"
                                      "E-Mail : kontakt@zelvar.example\r"
                                      "WEB   : https://zelvar.example/"));
    QVERIFY(!box.Text.contains(u'\n'));
}

void TestPropertyEditor::baseEditorNamesItsPropertyAndEditsNothing()
{
    TZelvar first;
    TZelvar second;
    // Room for two entries, so indexes 0 and 1 are both filled before the editor is asked
    // anything.
    auto editor = TPropertyEditor::New<TPropertyEditor>(nullptr, 2);
    editor->SetPropEntry(0, &first, Property("Rate_DEM"));
    editor->SetPropEntry(1, &second, Property("Rate_DEM"));

    QCOMPARE(editor->PropCount(), 2);
    QCOMPARE(editor->GetName(), QStringLiteral("Rate_DEM"));
    QCOMPARE(editor->GetComponent(1), &second);
    QVERIFY(!editor->AllEqual()); // two components need an editor that knows the type

    editor->Edit();
    // init() emptied the list, so a box presented by the base Edit() would be the only entry.
    QVERIFY(FBoxes.isEmpty());

    auto one = TPropertyEditor::New<TPropertyEditor>(nullptr, 1);
    // A single entry has nothing to differ from, even while it is not yet set.
    QVERIFY(one->AllEqual());
}

void TestPropertyEditor::componentHoldsEmptyAboutReference()
{
    const QMetaProperty about = Property("About");
    QVERIFY(about.isValid());
    // propertyOffset() is the index of the first property the class declares itself, after the
    // inherited ones: About must stay declared first.
    QCOMPARE(TZelvar::staticMetaObject.indexOfProperty("About"),
             TZelvar::staticMetaObject.propertyOffset());
    QCOMPARE(QByteArray(about.typeName()), QByteArray("Zelvar::TAboutProperty*"));

    TZelvar zelvar;
    const QVariant value = about.read(&zelvar);
    // A valid variant shows that the read worked. The cast below gives nullptr for a wrong type
    // too, so it proves an empty reference only together with this and the type name above.
    QVERIFY(value.isValid());
    QCOMPARE(qvariant_cast<TAboutProperty *>(value), nullptr);
}

QTEST_MAIN(TestPropertyEditor)
#include "tst_propertyeditor.moc"
