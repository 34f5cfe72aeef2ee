// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "design/propertyeditor.h"

namespace
{

// Matches the length limit of a designer's value line.
constexpr int DefaultEditLimit = 255;

} // namespace

// Keeps the designer and one entry per selected component, and gives neutral answers to the rest.
// Create sizes the list, so it must run before SetPropEntry fills an entry; GetName and
// GetComponent then read those entries.
void TPropertyEditor::Create(QObject *designer, int propCount)
{
    FDesigner = designer;
    // A negative count becomes 0; assign also drops entries left from an earlier Create.
    FPropList.assign(static_cast<std::size_t>(qMax(propCount, 0)), TPropEntry{});
}

void TPropertyEditor::Activate() {}

bool TPropertyEditor::AllEqual()
{
    // No entries gives false too.
    return PropCount() == 1;
}

bool TPropertyEditor::AutoFill()
{
    return true;
}

void TPropertyEditor::Edit() {}

TPropertyAttributes TPropertyEditor::GetAttributes()
{
    return paMultiSelect | paRevertable;
}

int TPropertyEditor::GetEditLimit()
{
    return DefaultEditLimit;
}

QString TPropertyEditor::GetName()
{
    // An entry not yet filled has an invalid property, so the name stays empty.
    if (FPropList.empty() || !FPropList.front().Property.isValid())
        return {};
    return QString::fromLatin1(FPropList.front().Property.name());
}

void TPropertyEditor::GetProperties(const TGetPropProc &) {}

QString TPropertyEditor::GetValue()
{
    return {};
}

void TPropertyEditor::GetValues(const TGetStrProc &) {}

void TPropertyEditor::Initialize() {}

void TPropertyEditor::SetValue(const QString &) {}

TPropertyEditor::~TPropertyEditor() = default;

void TPropertyEditor::SetPropEntry(int index, QObject *instance, const QMetaProperty &property)
{
    // A negative index turns huge in the cast, so at() throws std::out_of_range for it too.
    FPropList.at(static_cast<std::size_t>(index)) = TPropEntry{instance, property};
}

QObject *TPropertyEditor::GetComponent(int index) const
{
    return FPropList.at(static_cast<std::size_t>(index)).Instance;
}
