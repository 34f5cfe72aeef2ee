// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "search/provider.h"

#include "search/answer.h"

#include <algorithm>
#include <malloc.h>
#include <optional>
#include <QCoreApplication>
#include <QDBusMetaType>
#include <QProcess>

namespace
{

// Every UTF-16 unit takes at least one byte in UTF-8: a text with more units than the byte
// bound is refused unread, and never copied. The bound is checked again inside the answer.
bool TooLong(qsizetype units)
{
    return units > qsizetype(Zelvar::MaxQueryBytes);
}

// GNOME Shell sends the query split at blanks; the reading wants it whole. Terms too long
// together are not joined.
std::optional<QString> Joined(const QStringList &terms)
{
    qsizetype units = terms.size() - 1;
    for (const QString &term : terms) {
        units += term.size();
        if (TooLong(units))
            return std::nullopt;
    }
    return terms.join(u' ');
}

std::optional<Zelvar::TSearchAnswer> Answer(const QString &query)
{
    if (TooLong(query.size()))
        return std::nullopt;
    const QByteArray utf8 = query.toUtf8();
    return Zelvar::AnswerQuery(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// A request from the bus, however huge, is demarshalled into strings before any call sees it,
// and freed after the answer has gone out, partly in the bus library's own thread. The C
// library keeps the freed pages of many small strings unless asked to give them back: 39 to
// 59 MB stayed after 10⁶ terms or ids, measured, and a huge query that came later was put into
// them and stayed too. Given back this long after the last call, when they are surely free.
constexpr int ReleaseDelayMilliseconds = 1000;

constexpr char IconName[] = ZELVAR_APP_ID;
// KRunner's kinds of match: an exact one is offered first.
constexpr int ExactMatch = 100;

} // namespace

QDBusArgument &operator<<(QDBusArgument &out, const TRunnerMatch &match)
{
    out.beginStructure();
    out << match.Id << match.Text << match.Icon << match.Type << match.Relevance
        << match.Properties;
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, TRunnerMatch &match)
{
    in.beginStructure();
    in >> match.Id >> match.Text >> match.Icon >> match.Type >> match.Relevance >> match.Properties;
    in.endStructure();
    return in;
}

QDBusArgument &operator<<(QDBusArgument &out, const TRunnerAction &action)
{
    out.beginStructure();
    out << action.Id << action.Text << action.Icon;
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, TRunnerAction &action)
{
    in.beginStructure();
    in >> action.Id >> action.Text >> action.Icon;
    in.endStructure();
    return in;
}

void RegisterSearchTypes()
{
    qDBusRegisterMetaType<TRunnerMatch>();
    qDBusRegisterMetaType<TRunnerAction>();
    qDBusRegisterMetaType<TRunnerMatches>();
    qDBusRegisterMetaType<TRunnerActions>();
    qDBusRegisterMetaType<TResultMetas>();
}

TSearchProvider::TSearchProvider(int idleMilliseconds, QObject *parent) : QObject(parent)
{
    FIdle.setSingleShot(true);
    FIdle.setInterval(idleMilliseconds);
    connect(&FIdle, &QTimer::timeout, this, [this] {
        // The holder ends with this process: it stays while the holder holds.
        if (FHolder.state() == QProcess::NotRunning)
            emit Idle();
        else
            FIdle.start();
    });
    FIdle.start();
    FRelease.setSingleShot(true);
    FRelease.setInterval(ReleaseDelayMilliseconds);
    connect(&FRelease, &QTimer::timeout, this, [] { malloc_trim(0); });
    FHolder.setProcessChannelMode(QProcess::ForwardedChannels);
}

void TSearchProvider::Copy(const QString &figure)
{
    // A holder of its own, not a detached one: many copies in a row would otherwise leave as
    // many holders, each for minutes. Killed, it ends at once and is reaped here.
    if (FHolder.state() != QProcess::NotRunning) {
        FHolder.kill();
        FHolder.waitForFinished();
    }
    FHolder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--copy"), figure});
}

void TSearchProvider::OpenWindow() const
{
    QProcess::startDetached(QStringLiteral(ZELVAR_DEMO_PROGRAM),
                            {QStringLiteral("--locale-fallback")});
}

TGnomeSearchAdaptor::TGnomeSearchAdaptor(TSearchProvider *provider)
    : QDBusAbstractAdaptor(provider), FProvider(provider)
{
}

QStringList TGnomeSearchAdaptor::GetInitialResultSet(const QStringList &terms)
{
    FProvider->Touch();
    const std::optional<QString> query = Joined(terms);
    if (!query || !Answer(*query))
        return {};
    return {*query};
}

QStringList TGnomeSearchAdaptor::GetSubsearchResultSet(const QStringList &,
                                                       const QStringList &terms)
{
    // A longer query may read quite differently ("100" then "100 DM"): asked afresh.
    return GetInitialResultSet(terms);
}

TResultMetas TGnomeSearchAdaptor::GetResultMetas(const QStringList &identifiers)
{
    FProvider->Touch();
    TResultMetas metas;
    for (const QString &id : identifiers.first(std::min(identifiers.size(), MaxResultMetas))) {
        const auto answer = Answer(id);
        if (!answer)
            continue;
        const QString figure = QString::fromStdString(answer->Figure);
        // The Shell copies clipboardText itself when the result is activated.
        metas.append(QVariantMap{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), figure},
            {QStringLiteral("description"), QString::fromStdString(answer->Description)},
            {QStringLiteral("clipboardText"), figure},
            {QStringLiteral("gicon"), QString::fromLatin1(IconName)},
        });
    }
    return metas;
}

void TGnomeSearchAdaptor::ActivateResult(const QString &, const QStringList &, uint)
{
    // The Shell has copied the figure (clipboardText); nothing is left to do.
    FProvider->Touch();
}

void TGnomeSearchAdaptor::LaunchSearch(const QStringList &, uint)
{
    FProvider->Touch();
    FProvider->OpenWindow();
}

TKRunnerAdaptor::TKRunnerAdaptor(TSearchProvider *provider)
    : QDBusAbstractAdaptor(provider), FProvider(provider)
{
}

TRunnerActions TKRunnerAdaptor::Actions()
{
    FProvider->Touch();
    return {};
}

TRunnerMatches TKRunnerAdaptor::Match(const QString &query)
{
    FProvider->Touch();
    if (TooLong(query.size()))
        return {};
    const QString trimmed = query.trimmed();
    const auto answer = Answer(trimmed);
    if (!answer)
        return {};
    TRunnerMatch match;
    match.Id = trimmed;
    match.Text = QString::fromStdString(answer->Figure);
    match.Icon = QString::fromLatin1(IconName);
    match.Type = ExactMatch;
    match.Relevance = 1.0;
    match.Properties.insert(QStringLiteral("subtext"), QString::fromStdString(answer->Description));
    return {match};
}

void TKRunnerAdaptor::Run(const QString &matchId, const QString &)
{
    FProvider->Touch();
    if (const auto answer = Answer(matchId))
        FProvider->Copy(QString::fromStdString(answer->Figure));
}
