/*
 * Blocking helpers over a plain QTcpSocket: RunUntil turns the event loop in short steps until a
 * condition holds or time runs out, and each RawClient method builds on it to wait for a
 * connection, a handshake answer or incoming bytes. The WebSocket handshake and the masked client
 * frames are written by hand, so the client sends exactly the bytes it chooses and can stop at any
 * point.
 */
#include "RawClient.h"

#include "Protocol.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace quorvane::netclient {

bool RunUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns true even with 0
    // ms; each step handles events for up to 20 ms then sleeps 1 ms, so a wait can overrun its
    // bound by about a step.
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

QByteArray ClientTextFrame(const QByteArray& text) {
    QByteArray frame;
    frame.append(char(0x81)); // the last frame of a text message
    const qsizetype size = text.size();
    // Second byte is the mask bit plus the length: 45 bytes give 0xAD. From 126 on, the marker 126
    // is followed by the length in two big-endian bytes: 300 bytes give 0xFE, 0x01, 0x2C.
    if (size < 126) {
        frame.append(char(0x80 | size));
    } else {
        frame.append(char(0x80 | 126));
        frame.append(char((size >> 8) & 0xff));
        frame.append(char(size & 0xff));
    }
    // A fixed mask: text byte i is XORed with mask[i % 4].
    const char mask[4] = {0x11, 0x22, 0x33, 0x44};
    frame.append(mask, 4);
    for (qsizetype i = 0; i < size; ++i)
        frame.append(char(text[i] ^ mask[i % 4]));
    return frame;
}

RawClient::RawClient(const QUrl& url, int receiveBuffer) {
    socket_.connectToHost(url.host(), static_cast<quint16>(url.port()));
    // A failed connection is not reported here; Connected() tells.
    RunUntil([&] { return socket_.state() == QAbstractSocket::ConnectedState; }, 10'000);
    // Bounding both the kernel buffer and Qt's read buffer leaves unread data waiting on the
    // server's side.
    if (receiveBuffer > 0) {
        socket_.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, receiveBuffer);
        socket_.setReadBufferSize(receiveBuffer); // Qt itself reads no further
    }
}

bool RawClient::Handshake(const QByteArray& origin) {
    QByteArray request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
    // An empty origin leaves the Origin header out.
    if (!origin.isEmpty()) request += "Origin: " + origin + "\r\n";
    // The head goes out with its closing blank line in one write.
    socket_.write(request + "\r\n");
    RunUntil([&] { return socket_.canReadLine() || socket_.state() != QAbstractSocket::ConnectedState; },
             10'000);
    // Only the status line is kept; it is empty when the server closed without answering.
    answer_ = socket_.readLine().trimmed();
    // The rest of the answer's head.
    RunUntil(
        [&] {
            // The remaining head lines are discarded up to the blank one, so later reads start at
            // the first frame.
            while (socket_.canReadLine())
                if (socket_.readLine() == "\r\n") return true;
            return socket_.state() != QAbstractSocket::ConnectedState;
        },
        10'000);
    // True only for the 101 status of a switched protocol.
    return answer_.startsWith("HTTP/1.1 101");
}

void RawClient::SendTexts(const std::vector<QByteArray>& messages) {
    QByteArray bytes;
    for (const QByteArray& message : messages)
        bytes += ClientTextFrame(message);
    SendBytes(bytes);
}

// Hello, create and `then` are framed together and go in a single write, before anything from the
// server is read.
void RawClient::HelloAndCreate(const QString& name, const std::vector<QByteArray>& then) {
    const net::TableRequest request{
        QStringLiteral("individuel"), 500, {"classique", "classique", "classique", "classique"}};
    std::vector<QByteArray> texts{net::MessageBytes(net::ClientHelloMessage()),
                                  net::MessageBytes(net::CreateMessage(request, name))};
    texts.insert(texts.end(), then.begin(), then.end());
    SendTexts(texts);
}

void RawClient::SendBytes(const QByteArray& bytes) {
    socket_.write(bytes);
    // Pushes the bytes to the socket now instead of waiting for the event loop.
    socket_.flush();
}

QByteArray RawClient::ReadFor(int milliseconds) {
    QByteArray bytes;
    RunUntil(
        [&] {
            bytes += socket_.readAll();
            // Never holds, so this always waits the whole time, gathering whatever arrives.
            return false;
        },
        milliseconds);
    return bytes;
}

QByteArray RawClient::ReadUntilClosed(int milliseconds) {
    QByteArray bytes;
    RunUntil(
        [&] {
            bytes += socket_.readAll();
            // Any state other than connected ends the wait, closing included.
            return socket_.state() != QAbstractSocket::ConnectedState;
        },
        milliseconds);
    // A last read takes the bytes that arrived with the close.
    return bytes + socket_.readAll();
}

bool RawClient::ClosedWithin(int milliseconds) {
    return RunUntil(
        [&] {
            socket_.readAll(); // what the server sends meanwhile is not kept
            // Only the fully unconnected state counts, stricter than ReadUntilClosed.
            return socket_.state() == QAbstractSocket::UnconnectedState;
        },
        milliseconds);
}

} // namespace quorvane::netclient
