// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The search provider under load, over the private session bus that dbus-run-session gives
// this program: what any peer on a desktop's bus could send it. A huge request is answered in
// part and keeps no other caller waiting, concurrent copies leave one clipboard holder, and
// huge requests leave no memory behind. The provider is started by D-Bus from the build tree's
// service file, as in search_dbus.
#include "search/provider.h"
#include <csignal>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

namespace
{

const QString BusName = QString::fromLatin1(SearchBusName);
const QString ObjectPath = QString::fromLatin1(SearchObjectPath);
const QString Gnome = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString KRunner = QStringLiteral("org.kde.krunner1");

// Far more than a desktop ever sends, each well beyond what the provider answers.
constexpr int HugeIdCount = 1000000;
constexpr qsizetype HugeQueryBytes = 8 * 1024 * 1024;

QDBusMessage Call(const QString &interface, const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(BusName, ObjectPath, interface, method);
    message.setArguments(arguments);
    return message;
}

// The provider's process, started by the bus on the first call if it is not running.
uint ProviderPid()
{
    const QDBusMessage started =
        QDBusConnection::sessionBus().call(Call(KRunner, QStringLiteral("Actions"), {}));
    EXPECT_EQ(started.type(), QDBusMessage::ReplyMessage) << started.errorMessage().toStdString();
    const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(BusName);
    EXPECT_TRUE(pid.isValid()) << pid.error().message().toStdString();
    return pid.value();
}

// The process's resident memory in KiB, from the kernel's own account.
long ResidentKiB(uint pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The live clipboard holders ("zelvar-search-provider --copy FIGURE") started on this test's
// bus: other runs' holders have another bus address in their environment.
QList<uint> ClipboardHolders()
{
    const QByteArray ours = "DBUS_SESSION_BUS_ADDRESS=" + qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QList<uint> holders;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const uint pid = entry.toUInt(&number);
        if (!number)
            continue;
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!commandLine.open(QIODevice::ReadOnly) || !environment.open(QIODevice::ReadOnly) ||
            !stat.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = commandLine.readAll().split('\0');
        const bool holder = arguments.size() >= 2 &&
                            arguments[0].endsWith("/zelvar-search-provider") &&
                            arguments[1] == "--copy";
        // A process that has ended but is not yet reaped ("Z") holds nothing.
        const QByteArray state = stat.readAll();
        const bool ended = state.mid(state.lastIndexOf(')') + 2, 1) == "Z";
        if (holder && !ended && environment.readAll().split('\0').contains(ours))
            holders.append(pid);
    }
    return holders;
}

// The holders left at the end of a run would hold for ten minutes: ended here.
class SearchLoad : public testing::Test
{
protected:
    void TearDown() override
    {
        for (const uint pid : ClipboardHolders())
            kill(pid_t(pid), SIGKILL);
    }
};

TEST_F(SearchLoad, HugeMetasRequestDelaysNoOtherCaller)
{
    const uint pid = ProviderPid();
    QDBusConnection first = QDBusConnection::sessionBus();
    QDBusConnection second =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("zweiter"));
    ASSERT_TRUE(second.isConnected());

    const QStringList ids(HugeIdCount, QStringLiteral("100 DM"));
    const QDBusPendingCall huge =
        first.asyncCall(Call(Gnome, QStringLiteral("GetResultMetas"), {ids}), 120 * 1000);
    // The bus keeps one sender's messages in order: once the provider has answered this ping,
    // it has read the huge request before it.
    const QDBusMessage ping =
        first.call(QDBusMessage::createMethodCall(BusName, ObjectPath,
                                                  QStringLiteral("org.freedesktop.DBus.Peer"),
                                                  QStringLiteral("Ping")),
                   QDBus::Block, 60 * 1000);
    ASSERT_EQ(ping.type(), QDBusMessage::ReplyMessage) << ping.errorMessage().toStdString();

    // Three seconds for a call that takes a millisecond: a liveness bound, generous for a
    // loaded machine, not a speed goal.
    const QDBusMessage other = second.call(
        Call(KRunner, QStringLiteral("Match"), {QStringLiteral("100 DM")}), QDBus::Block, 3000);
    ASSERT_EQ(other.type(), QDBusMessage::ReplyMessage) << other.errorMessage().toStdString();

    QDBusPendingCall waited = huge;
    waited.waitForFinished();
    ASSERT_FALSE(huge.isError()) << huge.error().message().toStdString();
    const auto metas = qdbus_cast<QList<QVariantMap>>(huge.reply().arguments().value(0));
    // The first ids are answered, as many as the bound.
    ASSERT_EQ(metas.size(), MaxResultMetas);
    EXPECT_EQ(metas.first().value(QStringLiteral("name")).toString(), QStringLiteral("51,13 €"));

    // Still the same process on the bus: not dropped and started afresh.
    EXPECT_EQ(ProviderPid(), pid);
    QDBusConnection::disconnectFromBus(QStringLiteral("zweiter"));
}

TEST_F(SearchLoad, ConcurrentCopiesLeaveOneHolder)
{
    if (qEnvironmentVariableIsSet("ZELVAR_EMULATOR"))
        GTEST_SKIP() << "qemu-user does not follow the exec that starts a holder";
    ProviderPid();
    QList<QDBusPendingCall> runs;
    for (int i = 0; i < 100; ++i)
        runs.append(QDBusConnection::sessionBus().asyncCall(
            Call(KRunner, QStringLiteral("Run"), {QStringLiteral("%1 DM").arg(i + 1), QString()})));
    for (QDBusPendingCall &run : runs) {
        run.waitForFinished();
        ASSERT_FALSE(run.isError()) << run.error().message().toStdString();
    }
    // A replaced holder ends a moment later; until it has, two may be seen.
    QElapsedTimer waited;
    waited.start();
    QList<uint> holders = ClipboardHolders();
    while (holders.size() != 1 && waited.elapsed() < 30 * 1000) {
        QThread::msleep(100);
        holders = ClipboardHolders();
    }
    EXPECT_EQ(holders.size(), 1);
}

TEST_F(SearchLoad, HugeRequestsLeaveNoMemoryBehind)
{
    const uint pid = ProviderPid();
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString query(HugeQueryBytes, u'1');
    const QStringList many(HugeIdCount, QStringLiteral("1"));
    const QList<QDBusMessage> calls = {
        Call(KRunner, QStringLiteral("Match"), {query}),
        Call(Gnome, QStringLiteral("GetInitialResultSet"), {QStringList{query}}),
        Call(Gnome, QStringLiteral("GetInitialResultSet"), {many}),
        Call(Gnome, QStringLiteral("GetSubsearchResultSet"),
             {many, QStringList{QStringLiteral("100"), QStringLiteral("DM")}}),
        Call(Gnome, QStringLiteral("GetResultMetas"), {QStringList{query}}),
        Call(Gnome, QStringLiteral("GetResultMetas"), {many}),
    };
    const long before = ResidentKiB(pid);
    ASSERT_GT(before, 0);
    // Twice: the C library's allocator keeps freed memory from the second huge buffer on.
    for (int round = 0; round < 2; ++round)
        for (const QDBusMessage &call : calls) {
            const QDBusMessage reply = bus.call(call, QDBus::Block, 60 * 1000);
            ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage)
                << call.member().toStdString() << ": " << reply.errorMessage().toStdString();
        }
    // A copy of the query (16 MiB as UTF-16) or of the million strings kept anywhere is well
    // above this bound; below it is the allocator's slack. The bus library frees a request
    // after its answer has gone out, so the memory may come back a moment later.
    constexpr long BoundKiB = 8 * 1024;
    QElapsedTimer waited;
    waited.start();
    long after = ResidentKiB(pid);
    while (after - before >= BoundKiB && waited.elapsed() < 10 * 1000) {
        QThread::msleep(100);
        after = ResidentKiB(pid);
    }
    EXPECT_LT(after - before, BoundKiB) << "VmRSS " << before << " KiB, then " << after << " KiB";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<QList<QVariantMap>>();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
