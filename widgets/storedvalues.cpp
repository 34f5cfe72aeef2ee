// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "widgets/storedvalues.h"

#include "core/exceptions.h"

#include <QMetaProperty>
#include <QObject>
#include <QVariant>

using namespace Zelvar;

namespace
{

// Assigns stored texts to a component's Qt properties one after another, stopping at the first
// failure. WriteProperty reports the bare reason, and ReadStoredValues catches it and rethrows it
// through this function, which puts the component and property in front.
[[noreturn]] void ThrowReadError(const QObject &component, const char *property,
                                 const QString &message)
{
    // The four texts go into one arg() call, so a "%1" inside a name or message stays as it is.
    throw EReadError(QStringLiteral("Fehler beim Lesen von %1%2%3: %4")
                         .arg(component.objectName(), QStringLiteral("."),
                              QString::fromUtf8(property), message));
}

void WriteProperty(QObject &component, const TStoredValue &stored)
{
    const QMetaObject *meta = component.metaObject();
    // Finds declared properties only, inherited ones included; a name that is not declared gives
    // -1 and is an error, where setProperty would add a dynamic property.
    const int index = meta->indexOfProperty(stored.Property);
    if (index < 0)
        throw EReadError(QStringLiteral("Eigenschaft %1 existiert nicht")
                             .arg(QString::fromUtf8(stored.Property)));
    // An enumeration property takes its value's name; QMetaProperty converts it.
    if (!meta->property(index).write(&component, QString::fromUtf8(stored.Value)))
        throw EReadError(QStringLiteral("Ungültiger Eigenschaftswert"));
}

} // namespace

void ReadStoredValues(QObject &component, std::span<const TStoredValue> values)
{
    for (const TStoredValue &stored : values) {
        try {
            WriteProperty(component, stored);
        } catch (const Exception &e) {
            ThrowReadError(component, stored.Property, e.Message());
        }
    }
}
