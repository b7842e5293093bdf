#include "ServerChild.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace quorvane::bench {

ServerChild::ServerChild(const QString& program, const QStringList& more) {
    process_.setProgram(program);
    process_.setArguments(
        QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), data_.path()} +
        more);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(10'000)) {
        std::fprintf(stderr, "cannot start %s\n", program.toUtf8().constData());
        return;
    }
    while (!process_.canReadLine() && process_.waitForReadyRead(10'000)) {
    }
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    const qsizetype at = line.indexOf(QLatin1String("ws://"));
    if (at < 0) {
        std::fprintf(stderr, "the server does not say where it listens: %s\n", line.toUtf8().constData());
        return;
    }
    QThread::msleep(500); // its start-up's memory settled
    emptyKiB_ = ResidentKiB();
    url_ = QUrl(line.mid(at));
}

ServerChild::~ServerChild() {
    if (process_.state() != QProcess::NotRunning) Stop();
}

QString ServerChild::ProcFile(const char* name) const {
    QFile file(QStringLiteral("/proc/%1/%2").arg(process_.processId()).arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll());
}

long long ServerChild::StatusField(QLatin1StringView name) const {
    for (const QString& line : ProcFile("status").split(QLatin1Char('\n')))
        if (line.startsWith(name) && line.mid(name.size()).startsWith(QLatin1Char(':')))
            return line.mid(name.size() + 1).trimmed().section(QLatin1Char(' '), 0, 0).toLongLong();
    return 0;
}

long long ServerChild::ResidentKiB() const {
    return StatusField(QLatin1StringView("VmRSS"));
}

int ServerChild::Threads() const {
    return static_cast<int>(StatusField(QLatin1StringView("Threads")));
}

int ServerChild::OpenFiles() const {
    const QDir files(QStringLiteral("/proc/%1/fd").arg(process_.processId()));
    return static_cast<int>(files.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size());
}

double ServerChild::ProcessorSeconds() const {
    // The fields after the program's name in parentheses; user and system time are the 12th and 13th.
    const QString stat = ProcFile("stat");
    const QStringList fields = stat.mid(stat.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
    if (fields.size() < 13) return 0;
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks / double(::sysconf(_SC_CLK_TCK));
}

ServerChild::ThreadTimes ServerChild::NetworkThreadSeconds() const {
    // The main thread's schedstat: nanoseconds on a core, then waiting on the run queue.
    const QString main = QStringLiteral("task/%1/schedstat").arg(process_.processId());
    const QStringList fields = ProcFile(main.toLatin1().constData()).split(QLatin1Char(' '));
    if (fields.size() < 2) return {};
    return {fields[0].toDouble() / 1e9, fields[1].toDouble() / 1e9};
}

int ServerChild::Stop() {
    process_.terminate();
    if (!process_.waitForFinished(60'000)) {
        process_.kill();
        process_.waitForFinished();
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

long long RaiseOpenFilesLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    ::getrlimit(RLIMIT_NOFILE, &limit);
    return static_cast<long long>(limit.rlim_cur);
}

} // namespace quorvane::bench
