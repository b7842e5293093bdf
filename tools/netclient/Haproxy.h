// HAProxy in front of many quorvane-server processes, for the tests and the benchmark: Debian's
// haproxy started as a child on a free port of the loopback with the deployment's own
// configuration (packaging/haproxy/haproxy.cfg, plain WebSocket: QUORVANE_PLAIN), its shard map
// copied into a folder of its own, and its runtime API (the admin socket) at hand. It goes with
// the object, and with this process if this one is killed.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace quorvane::netclient {

// A port of the loopback free now.
quint16 FreeLoopbackPort();
// Where Debian's haproxy is, empty when it is not installed.
QString HaproxyProgram();

class Haproxy {
public:
    // Starts it in front of the processes at `processes` (host:port each, q1, q2, q3 of the
    // configuration), with the shard map `shards` (the text of a map file; the packaging's when
    // empty), ending TLS with the PEM file `certificate` (certificate and key), plain WebSocket
    // without; Started() tells whether it listens, Failure() why not.
    explicit Haproxy(const QStringList& processes, const QString& shards = {},
                     const QString& certificate = {});
    ~Haproxy();
    Haproxy(const Haproxy&) = delete;
    Haproxy& operator=(const Haproxy&) = delete;

    bool Started() const { return url_.isValid(); }
    const QString& Failure() const { return failure_; }
    // ws://127.0.0.1:PORT/ (wss:// with TLS): the one address of every process.
    const QUrl& Url() const { return url_; }
    QString ShardMap() const;
    // A command of the runtime API, and what it answered.
    QString Command(const QString& command) const;
    // The state its health checks give to server `server` of backend `backend`: "UP", "DOWN"...
    QString State(const QString& backend, const QString& server) const;
    // Its own processor time so far, user and system.
    double ProcessorSeconds() const;
    qint64 ProcessId() const { return process_.processId(); }

private:
    QTemporaryDir folder_;
    QProcess process_;
    QUrl url_;
    QString failure_;
};

} // namespace quorvane::netclient
