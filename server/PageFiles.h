// The page a browser plays with, served by the server itself on its own port: a plain HTTP request
// (one without "Upgrade: websocket") gets one of the page's files, compiled into the server, or a
// refusal; nothing else of the machine is ever read.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>

namespace quorvane::server {

// The most a request's head may hold; a longer one is refused unread.
constexpr int RequestHeadMost = 8 * 1024;

// A request's first line and its fields, names in lower case.
struct RequestHead {
    QByteArray Method;
    QByteArray Target;
    QHash<QByteArray, QByteArray> Fields;
    bool Valid = false;
};

// The head of a request, read up to and without its empty line.
RequestHead ReadHead(const QByteArray& head);

bool AsksWebSocket(const RequestHead& head);

// Whether a WebSocket asked by a web page may open: a client that is not a browser sends no
// origin; a page of the trusted origins; or the server's own page, opened at the address the
// browser reached it by (an IP address or localhost: a name could be another site's, bound to this
// machine's address).
bool OriginAllowed(const RequestHead& head, const QStringList& trusted);

// The whole HTTP answer to a request that is not a WebSocket's.
QByteArray PageAnswer(const RequestHead& head);

// An answer that closes the connection with a status and a French text.
QByteArray RefusalAnswer(const QByteArray& status, const QString& text);

} // namespace quorvane::server
