/*
 * Starts haproxy as a child process, with its configuration from QUORVANE_HAPROXY_DIR and its
 * settings passed as environment variables: listen port, shard map, runtime socket in folder_, and
 * three upstream addresses. The constructor waits until the port accepts connections and the
 * runtime socket exists, then sets url_. Any failed step instead leaves a message in failure_ and
 * returns early. Command, State and ProcessorSeconds then query the running process through its
 * runtime socket or /proc. The destructor stops it.
 */
#include "Haproxy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace quorvane::netclient {

quint16 FreeLoopbackPort() {
    QTcpServer probe;
    // Port 0 lets the system choose a free port; 0 is returned if listening fails. The port is
    // released when the probe goes out of scope.
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

QString HaproxyProgram() {
    // With paths given, only those three folders are searched. An empty string means haproxy was
    // not found.
    return QStandardPaths::findExecutable(
        QStringLiteral("haproxy"),
        {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/sbin")});
}

Haproxy::Haproxy(const QStringList& processes, const QString& shards, const QString& certificate) {
    const QString program = HaproxyProgram();
    if (program.isEmpty()) {
        failure_ = QStringLiteral("haproxy is not installed (make deps installs it)");
        return;
    }
    const QString map = ShardMap();
    // Shard text given by the caller is written as UTF-8; otherwise the packaged map is copied.
    // QFile::copy fails if the destination already exists.
    if (!shards.isEmpty()) {
        QFile file(map);
        if (!file.open(QIODevice::WriteOnly) || file.write(shards.toUtf8()) < 0) {
            failure_ = QStringLiteral("cannot write %1").arg(map);
            return;
        }
    } else if (!QFile::copy(QStringLiteral(QUORVANE_HAPROXY_DIR "/shards.map"), map)) {
        failure_ = QStringLiteral("cannot copy the packaging's shard map to %1").arg(map);
        return;
    }
    const quint16 port = FreeLoopbackPort();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing an inherited value means only the certificate decides between plain and TLS.
    environment.remove(QStringLiteral("QUORVANE_PLAIN"));
    if (certificate.isEmpty())
        environment.insert(QStringLiteral("QUORVANE_PLAIN"), QStringLiteral("1"));
    else
        environment.insert(QStringLiteral("QUORVANE_CERT"), certificate);
    environment.insert(QStringLiteral("QUORVANE_LISTEN"), QStringLiteral("127.0.0.1:%1").arg(port));
    environment.insert(QStringLiteral("QUORVANE_SHARDS"), map);
    environment.insert(QStringLiteral("QUORVANE_RUNTIME"), folder_.filePath(QStringLiteral("runtime.sock")));
    // Always fills Q1..Q3. With one address given, Q2 and Q3 each get a loopback address on a port
    // that was free when probed.
    for (int index = 0; index < 3; ++index)
        environment.insert(QStringLiteral("QUORVANE_Q%1").arg(index + 1),
                           index < processes.size() ? processes[index]
                                                    : QStringLiteral("127.0.0.1:%1").arg(FreeLoopbackPort()));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    // Gone with this process, were it killed.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(program, {QStringLiteral("-db"), QStringLiteral("-f"),
                             QStringLiteral(QUORVANE_HAPROXY_DIR "/haproxy.cfg")});
    if (!process_.waitForStarted(10'000)) {
        failure_ = QStringLiteral("cannot start %1").arg(program);
        return;
    }
    const QDeadlineTimer deadline(10'000);
    // Polls until the deadline or until haproxy exits. Each attempt waits up to 200 ms to connect,
    // then sleeps 50 ms.
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        // Both are required: the listening port alone does not show that the runtime socket is
        // ready for Command.
        if (probe.waitForConnected(200) && QFile::exists(folder_.filePath(QStringLiteral("runtime.sock")))) {
            url_ = QUrl(QStringLiteral("%1://127.0.0.1:%2/")
                            .arg(certificate.isEmpty() ? QStringLiteral("ws") : QStringLiteral("wss"))
                            .arg(port));
            return;
        }
        QThread::msleep(50);
    }
    // Reached on timeout or when haproxy exited while starting.
    failure_ = QStringLiteral("haproxy does not listen on 127.0.0.1:%1").arg(port);
}

Haproxy::~Haproxy() {
    // SIGTERM first, with 5 s to finish, then a kill that is waited for without a limit.
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5'000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

QString Haproxy::ShardMap() const {
    return folder_.filePath(QStringLiteral("shards.map"));
}

// One command per connection. The answer is read until haproxy closes the socket or 5 s pass, and
// the final readAll collects what arrived with the close. Returns empty if the socket does not
// connect.
QString Haproxy::Command(const QString& command) const {
    QLocalSocket socket;
    socket.connectToServer(folder_.filePath(QStringLiteral("runtime.sock")));
    if (!socket.waitForConnected(5'000)) return {};
    socket.write(command.toUtf8() + '\n');
    socket.waitForBytesWritten(5'000);
    QByteArray answer;
    const QDeadlineTimer deadline(5'000);
    while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
        if (socket.waitForReadyRead(100)) answer += socket.readAll();
    answer += socket.readAll();
    return QString::fromUtf8(answer);
}

QString Haproxy::State(const QString& backend, const QString& server) const {
    // show stat: CSV, the proxy's name, the server's, ..., its status 18th.
    for (const QString& line : Command(QStringLiteral("show stat")).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(','));
        // Column 17 counting from 0 is the status. Lines too short, such as the header or blank
        // ones, are skipped; empty if no row matches.
        if (fields.size() > 17 && fields[0] == backend && fields[1] == server) return fields[17];
    }
    return {};
}

double Haproxy::ProcessorSeconds() const {
    QFile file(QStringLiteral("/proc/%1/stat").arg(process_.processId()));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QString stat = QString::fromLatin1(file.readAll());
    // The command name in parentheses may hold spaces, so splitting starts after the last ')' and
    // its space. fields[0] is then the state, so fields[11] and fields[12] are user and system
    // time in clock ticks.
    const QStringList fields = stat.mid(stat.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
    if (fields.size() < 13) return 0;
    // Ticks become seconds: 250 user plus 50 system ticks at 100 ticks per second give 3.0.
    return (fields[11].toDouble() + fields[12].toDouble()) / double(::sysconf(_SC_CLK_TCK));
}

} // namespace quorvane::netclient
