// A client of a few dozen lines, as an attacker writes one: a TCP connection that sends what it
// likes, a WebSocket handshake and frames in one write, and never has to read.
#pragma once

#include <QByteArray>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <vector>

namespace quorvane::netclient {

class RawClient {
public:
    // Connects to the server of `url`; `receiveBuffer`, when given, bounds what is taken of what
    // the server sends (small, for a client that does not read).
    explicit RawClient(const QUrl& url, int receiveBuffer = 0);
    bool Connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    // Sends the handshake and waits for the server's answer; true when upgraded. Its first line.
    bool Handshake(const QByteArray& origin = {});
    const QByteArray& Answer() const { return answer_; }
    // Masked text frames of each message, all in one write.
    void SendTexts(const std::vector<QByteArray>& messages);
    // Says hello and creates a table of the individual game for `name`, then sends `then`, all in
    // one write, as the protocol writes those messages.
    void HelloAndCreate(const QString& name, const std::vector<QByteArray>& then = {});
    void SendBytes(const QByteArray& bytes);
    // What the server sent within `milliseconds`, frames and all.
    QByteArray ReadFor(int milliseconds);
    // What the server sent until it closed the connection, within `milliseconds`.
    QByteArray ReadUntilClosed(int milliseconds);
    // Waits up to `milliseconds` for the server to close the connection; true when it did.
    bool ClosedWithin(int milliseconds);
    void Abort() { socket_.abort(); }

private:
    QTcpSocket socket_;
    QByteArray answer_;
};

// A text frame from a client (masked, as every client frame must be).
QByteArray ClientTextFrame(const QByteArray& text);

// Runs the event loop until `done` holds or `milliseconds` pass; true when it holds.
bool RunUntil(const std::function<bool()>& done, int milliseconds);

} // namespace quorvane::netclient
