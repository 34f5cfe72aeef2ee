// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// A component's stored values as a window description holds them: property names and value
// texts, assigned in their stored order through the component's own setters.
#pragma once

#include <span>

class QObject;

struct TStoredValue {
    const char *Property;
    const char *Value; // UTF-8; an enumeration value by its name ("icDEM")
};

// Writes each value through QMetaProperty::write, so every setter runs as for a user's
// assignment. Any failure becomes EReadError "Fehler beim Lesen von <component>.<property>:
// <message>"; the values before it stay assigned.
void ReadStoredValues(QObject &component, std::span<const TStoredValue> values);
