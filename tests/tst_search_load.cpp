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
#include <string>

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

// A provider started afresh: what an earlier request left in the one running is not measured.
uint FreshProviderPid()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (bus->isServiceRegistered(BusName)) {
        kill(pid_t(bus->servicePid(BusName).value()), SIGTERM);
        QElapsedTimer waited;
        waited.start();
        while (bus->isServiceRegistered(BusName) && waited.elapsed() < 10 * 1000)
            QThread::msleep(10);
    }
    return ProviderPid();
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

// A live clipboard holder: "zelvar-search-provider --copy FIGURE".
struct THolder {
    uint Pid;
    std::string Figure;
};

// The holders started on this test's bus: other runs' holders have another bus address in
// their environment.
QList<THolder> ClipboardHolders()
{
    const QByteArray ours = "DBUS_SESSION_BUS_ADDRESS=" + qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QList<THolder> holders;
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
        const bool holder = arguments.size() >= 3 &&
                            arguments[0].endsWith("/zelvar-search-provider") &&
                            arguments[1] == "--copy";
        // A process that has ended but is not yet reaped ("Z") holds nothing.
        const QByteArray state = stat.readAll();
        const bool ended = state.mid(state.lastIndexOf(')') + 2, 1) == "Z";
        if (holder && !ended && environment.readAll().split('\0').contains(ours))
            holders.append({pid, arguments[2].toStdString()});
    }
    return holders;
}

// The holders left at the end of a run would hold for ten minutes: ended here.
class SearchLoad : public testing::Test
{
protected:
    void TearDown() override
    {
        for (const THolder &holder : ClipboardHolders())
            kill(pid_t(holder.Pid), SIGKILL);
    }
};

TEST_F(SearchLoad, OtherCallerAnsweredDuringHugeMetasRequest)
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
    EXPECT_EQ(metas.first().value(QStringLiteral("name")).toString().toStdString(), "51,13 €");

    // Still the same process on the bus: not dropped and started afresh.
    EXPECT_EQ(ProviderPid(), pid);
    QDBusConnection::disconnectFromBus(QStringLiteral("zweiter"));
}

TEST_F(SearchLoad, ConcurrentCopiesLeaveOneHolder)
{
    if (qEnvironmentVariableIsSet("ZELVAR_EMULATOR"))
        GTEST_SKIP() << "qemu-user does not follow the exec that starts a holder";
    ProviderPid();
    // Sent in order on one connection, and answered in order: the last copy is "100 DM".
    QList<QDBusPendingCall> runs;
    for (int i = 1; i <= 100; ++i)
        runs.append(QDBusConnection::sessionBus().asyncCall(
            Call(KRunner, QStringLiteral("Run"), {QStringLiteral("%1 DM").arg(i), QString()})));
    for (QDBusPendingCall &run : runs) {
        run.waitForFinished();
        ASSERT_FALSE(run.isError()) << run.error().message().toStdString();
    }
    // A replaced holder ends a moment later; until it has, two may be seen.
    QElapsedTimer waited;
    waited.start();
    QList<THolder> holders = ClipboardHolders();
    while (holders.size() != 1 && waited.elapsed() < 30 * 1000) {
        QThread::msleep(100);
        holders = ClipboardHolders();
    }
    ASSERT_EQ(holders.size(), 1);
    EXPECT_EQ(holders.first().Figure, "51,13 €");
}

// The provider is built as this test is: with AddressSanitizer, freed memory goes to its
// quarantine, not back to the system.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitized = true;
#else
constexpr bool AddressSanitized = false;
#endif
#else
constexpr bool AddressSanitized = false;
#endif

TEST_F(SearchLoad, HugeRequestsLeaveNoMemoryBehind)
{
    if (qEnvironmentVariableIsSet("ZELVAR_EMULATOR"))
        GTEST_SKIP() << "the provider's VmRSS under qemu-user holds qemu's translated code too";
    if (AddressSanitized)
        GTEST_SKIP() << "AddressSanitizer's allocator holds freed memory in its quarantine";
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString query(HugeQueryBytes, u'1');
    const QStringList many(HugeIdCount, QStringLiteral("1"));
    struct TRow {
        const char *What;
        QDBusMessage Call;
    };
    const TRow rows[] = {
        {"KRunner, a huge query", Call(KRunner, QStringLiteral("Match"), {query})},
        {"GNOME, a huge term",
         Call(Gnome, QStringLiteral("GetInitialResultSet"), {QStringList{query}})},
        {"GNOME, a million terms", Call(Gnome, QStringLiteral("GetInitialResultSet"), {many})},
        {"GNOME, a million previous results",
         Call(Gnome, QStringLiteral("GetSubsearchResultSet"),
              {many, QStringList{QStringLiteral("100"), QStringLiteral("DM")}})},
        {"GNOME, metas of a huge id",
         Call(Gnome, QStringLiteral("GetResultMetas"), {QStringList{query}})},
        {"GNOME, metas of a million ids", Call(Gnome, QStringLiteral("GetResultMetas"), {many})},
    };
    const QDBusMessage usual = Call(KRunner, QStringLiteral("Match"), {QStringLiteral("100 DM")});
    // A copy of the query (16 MiB as UTF-16) or of the million strings kept anywhere is well
    // above this bound; below it is the allocator's slack.
    constexpr long BoundKiB = 8 * 1024;
    for (const TRow &row : rows) {
        const uint pid = FreshProviderPid();
        const long before = ResidentKiB(pid);
        ASSERT_GT(before, 0);
        // Twice: the C library's allocator keeps freed memory from the second huge buffer on.
        // Then a usual call, which allocates after the huge request.
        for (const QDBusMessage &call : {row.Call, row.Call, usual}) {
            const QDBusMessage reply = bus.call(call, QDBus::Block, 60 * 1000);
            ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage)
                << row.What << ": " << reply.errorMessage().toStdString();
        }
        // The memory may come back a moment after the answers: the provider gives it back once
        // the bus library has freed the request.
        QElapsedTimer waited;
        waited.start();
        long after = ResidentKiB(pid);
        while (after - before >= BoundKiB && waited.elapsed() < 10 * 1000) {
            QThread::msleep(100);
            after = ResidentKiB(pid);
        }
        EXPECT_LT(after - before, BoundKiB)
            << row.What << ": VmRSS " << before << " KiB, then " << after << " KiB";
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<QList<QVariantMap>>();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
