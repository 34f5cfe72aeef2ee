// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The search provider on the session bus: one object that answers GNOME Shell's
// org.gnome.Shell.SearchProvider2 and KRunner's org.kde.krunner1 from AnswerQuery. The
// result ids are the queries themselves, so nothing is kept between calls. Every call ends in
// microseconds; the process ends itself when it has been idle for a while and its clipboard
// holder has ended, and D-Bus starts it again on the next query.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

inline constexpr char SearchBusName[] = ZELVAR_SEARCH_BUS_NAME;
inline constexpr char SearchObjectPath[] = ZELVAR_SEARCH_OBJECT_PATH;

// A result set holds one id (the query), and a shell asks for the metas of the few results it
// shows. A longer list is no shell's: its first ids are answered, the rest not even looked at,
// so that one caller's flood costs the others no more than the bus library's reading of it.
inline constexpr qsizetype MaxResultMetas = 10;

// KRunner's match: id, text, icon name, kind, relevance (0 to 1), properties ("subtext").
struct TRunnerMatch {
    QString Id, Text, Icon;
    int Type = 0;
    double Relevance = 0;
    QVariantMap Properties;
};
// KRunner's action on a match: id, text, icon name.
struct TRunnerAction {
    QString Id, Text, Icon;
};
using TRunnerMatches = QList<TRunnerMatch>;
using TRunnerActions = QList<TRunnerAction>;
using TResultMetas = QList<QVariantMap>;
Q_DECLARE_METATYPE(TRunnerMatch)
Q_DECLARE_METATYPE(TRunnerAction)
Q_DECLARE_METATYPE(TRunnerMatches)
Q_DECLARE_METATYPE(TRunnerActions)
Q_DECLARE_METATYPE(TResultMetas)

QDBusArgument &operator<<(QDBusArgument &out, const TRunnerMatch &match);
const QDBusArgument &operator>>(const QDBusArgument &in, TRunnerMatch &match);
QDBusArgument &operator<<(QDBusArgument &out, const TRunnerAction &action);
const QDBusArgument &operator>>(const QDBusArgument &in, TRunnerAction &action);

// Registers the types above with QtDBus; once, before the object is exported.
void RegisterSearchTypes();

// The exported object. It restarts the idle timer on every call.
class TSearchProvider : public QObject
{
    Q_OBJECT

public:
    explicit TSearchProvider(int idleMilliseconds, QObject *parent = nullptr);
    // Every call restarts the idle timer, and the one that gives freed memory back.
    void Touch()
    {
        FIdle.start();
        FRelease.start();
    }
    // Copies the figure: a short-lived process of its own holds the clipboard, so that the
    // provider itself never loads the graphical toolkit. There is one holder: a new copy ends
    // the one before.
    void Copy(const QString &figure);
    // The window, for a search the user wants to go on with there.
    void OpenWindow() const;

signals:
    void Idle();

private:
    QTimer FIdle, FRelease;
    QProcess FHolder;
};

class TGnomeSearchAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    explicit TGnomeSearchAdaptor(TSearchProvider *provider);

public slots:
    QStringList GetInitialResultSet(const QStringList &terms);
    QStringList GetSubsearchResultSet(const QStringList &previousResults, const QStringList &terms);
    TResultMetas GetResultMetas(const QStringList &identifiers);
    void ActivateResult(const QString &identifier, const QStringList &terms, uint timestamp);
    void LaunchSearch(const QStringList &terms, uint timestamp);

private:
    TSearchProvider *FProvider;
};

class TKRunnerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    explicit TKRunnerAdaptor(TSearchProvider *provider);

public slots:
    TRunnerActions Actions();
    TRunnerMatches Match(const QString &query);
    void Run(const QString &matchId, const QString &actionId);

private:
    TSearchProvider *FProvider;
};
