// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The random user of the soak test: gestures on the main window, drawn from a seeded stream so
// that a run can be replayed.
#pragma once

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <utility>

class QComboBox;
class QLineEdit;
class TForm1;

// A text for the log: quoted, control characters as \xNN.
QString Visible(const QString &text);

// The seeded stream every gesture draws from.
class TDice
{
public:
    explicit TDice(quint64 seed) : FRandom(seed) {}
    int Pick(int n) { return int(FRandom.bounded(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }

private:
    QRandomGenerator FRandom;
};

// Gestures on the amount field Edit1: typing, editing keys, pasting, emptying, clicking.
class TFieldGestures
{
public:
    TFieldGestures(TForm1 &form, TDice &dice);
    // Closes an open drop-down and clicks into the field, as a user does before typing.
    void Focus();

    QString TypeCharacter();
    QString TypeAmount();
    QString EditKey();
    QString Paste();
    QString Empty();
    QString Click();

private:
    QString RandomText();

    TForm1 &FForm;
    TDice &FDice;
    QLineEdit *FEdit1;
};

// Gestures on the currency lists ComboBox1 and ComboBox2: keys, the drop-down, the wheel.
class TListGestures
{
public:
    TListGestures(TForm1 &form, TDice &dice);

    QString ListKey();
    QString DropDown();
    QString Wheel();

    // What did not react to a gesture as every list does, for the test to report.
    QStringList Problems;

private:
    QComboBox *AnyList();
    QString Letters(QComboBox *list);

    TForm1 &FForm;
    TDice &FDice;
    QComboBox *FComboBox1;
    QComboBox *FComboBox2;
    QElapsedTimer FSinceSearch;
};

// One gesture of any kind per call, drawn by weight.
class TSoakUser
{
public:
    TSoakUser(TForm1 &form, quint64 seed);
    // Performs one gesture and describes it for the log.
    QString Gesture();
    // The kind of the last gesture: "type", "paste", "wheel", ...
    const char *Kind() const { return FKind; }
    TFieldGestures &Field() { return FField; }
    QStringList TakeProblems() { return std::exchange(FLists.Problems, {}); }

private:
    TDice FDice;
    TFieldGestures FField;
    TListGestures FLists;
    const char *FKind = "";
};
