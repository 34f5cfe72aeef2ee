// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The base of design-time property editors: a form designer makes one editor for a property of
// the selected components and asks it for the value text, the attributes and the values to
// offer; a button in the designer's property list calls Edit. Concrete editors override what
// differs for their property type; this base edits nothing by itself.
#pragma once

#include <QFlags>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// How a designer treats a property; stored as a 16-bit set, bit n = 1 << n. The bits that no
// editor here uses (value list, sub-properties, auto-update, sorted list) are left out.
enum TPropertyAttribute : quint16 {
    paDialog = 1 << 2,      // the designer shows a button that calls Edit
    paMultiSelect = 1 << 3, // the property is edited for several selected components at once
    paReadOnly = 1 << 6,    // the value text cannot be typed in
    paRevertable = 1 << 7,  // the designer offers to revert the value to its inherited one
};
Q_DECLARE_FLAGS(TPropertyAttributes, TPropertyAttribute)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPropertyAttributes)

class TPropertyEditor
{
public:
    using TGetPropProc = std::function<void(TPropertyEditor &)>;
    using TGetStrProc = std::function<void(const QString &)>;

    // Designers make editors through this: it builds the editor of the given class and runs
    // its virtual constructor Create.
    template <class TEditor> static std::unique_ptr<TEditor> New(QObject *designer, int propCount)
    {
        std::unique_ptr<TEditor> editor(new TEditor);
        editor->Create(designer, propCount);
        return editor;
    }

    TPropertyEditor(const TPropertyEditor &) = delete;
    TPropertyEditor &operator=(const TPropertyEditor &) = delete;

    // The thirteen operations, declared in the order of their slots in the virtual table.

    // The virtual constructor: remembers the designer and makes room for one entry per
    // selected component.
    virtual void Create(QObject *designer, int propCount);
    // The designer selected the property's line: nothing to prepare here.
    virtual void Activate();
    // Whether all selected components hold the same value; one component always does,
    // several can only be compared by an editor that knows the property's type.
    virtual bool AllEqual();
    // Whether the designer may complete a typed value from GetValues.
    virtual bool AutoFill();
    // The designer's button or a double click: nothing to edit here.
    virtual void Edit();
    // {paMultiSelect, paRevertable}.
    virtual TPropertyAttributes GetAttributes();
    // The longest value text the designer lets the user type.
    virtual int GetEditLimit();
    // The property's name, as the designer lists it.
    virtual QString GetName();
    // Sub-properties shown below this one: none here.
    virtual void GetProperties(const TGetPropProc &proc);
    // The value text shown in the designer: empty here, an editor for the type writes it.
    virtual QString GetValue();
    // The values the designer offers in a drop-down list: none here.
    virtual void GetValues(const TGetStrProc &proc);
    // Called once the designer has filled the entries.
    virtual void Initialize();
    // A value typed into the designer: ignored here, an editor for the type reads it.
    virtual void SetValue(const QString &value);

    // Declared after the thirteen so that their slots keep the order above.
    virtual ~TPropertyEditor();

    // The designer names the component and property for each entry before Initialize.
    void SetPropEntry(int index, QObject *instance, const QMetaProperty &property);
    int PropCount() const { return static_cast<int>(FPropList.size()); }
    QObject *GetComponent(int index) const;
    QObject *Designer() const { return FDesigner; }

protected:
    TPropertyEditor() = default;

private:
    struct TPropEntry {
        QPointer<QObject> Instance;
        QMetaProperty Property;
    };

    QPointer<QObject> FDesigner;
    std::vector<TPropEntry> FPropList;
};
