/*
 * Answers the plain HTTP requests on the server's port with files compiled into the resources
 * under :/page. ReadHead turns a head into its method, target and lower-cased fields. PageAnswer
 * refuses a head that did not parse, a method other than GET or HEAD, or a target that PageFileOf
 * maps to no file; otherwise it builds the whole answer with Answer's fixed headers. OriginAllowed
 * is the check made on a WebSocket request's head.
 */
#include "PageFiles.h"

#include "Protocol.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

// The page's files, compiled in from web/.
static void LoadPageFiles() {
    // Q_INIT_RESOURCE has to be used outside any namespace, hence this function before the
    // namespace opens.
    Q_INIT_RESOURCE(page);
}

namespace quorvane::server {

namespace {

// Only what the page needs: its own scripts, style and pictures, from this server, and its
// WebSocket to this server; no inline script, no other site, no frame around it.
constexpr char ContentSecurityPolicy[] =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'; "
    "manifest-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

QByteArray MimeTypeOf(const QString& name) {
    static const QHash<QString, QByteArray> Types{{QStringLiteral("html"), "text/html; charset=utf-8"},
                                                  {QStringLiteral("js"), "text/javascript; charset=utf-8"},
                                                  {QStringLiteral("css"), "text/css; charset=utf-8"},
                                                  {QStringLiteral("png"), "image/png"},
                                                  {QStringLiteral("svg"), "image/svg+xml"},
                                                  {QStringLiteral("json"), "application/json"}};
    // The type goes by the text after the last dot: "/img/card.svg" gives "svg", so image/svg+xml;
    // an unknown extension, or none, is sent as application/octet-stream.
    return Types.value(name.section(QLatin1Char('.'), -1), "application/octet-stream");
}

// The page's file a request's path names, empty when it names none: plain names of letters,
// digits, '-', '_' and '.', in folders of such names, never starting with a dot.
QString PageFileOf(const QByteArray& target) {
    // A function-local static is set once, even across threads, so the resources are registered
    // before the first lookup and never again.
    static const bool loaded = (LoadPageFiles(), true);
    Q_UNUSED(loaded);
    // The query is not part of the name: "/app.js?v=3" is looked up as "/app.js".
    const QByteArray path = target.split('?').constFirst();
    if (path == "/") return QStringLiteral(":/page/index.html");
    static const QRegularExpression Plain(QStringLiteral("^(/[A-Za-z0-9_-][A-Za-z0-9_.-]*)+$"));
    const QString name = QString::fromLatin1(path);
    // Each name in the path must start with a letter, digit, '-' or '_', so "/.env" fails the
    // pattern; two dots in a row are refused anywhere, "/a..b" included.
    if (!Plain.match(name).hasMatch() || name.contains(QLatin1String(".."))) return {};
    const QString file = QStringLiteral(":/page") + name;
    // A resource folder exists too but is no file to send: "/img" gets the 404.
    return QFile::exists(file) && !QFileInfo(file).isDir() ? file : QString();
}

QByteArray Answer(const QByteArray& status, const QByteArray& type, const QByteArray& body,
                  bool withBody = true) {
    // Content-Length is always the body's size, so a HEAD answer, sent without its body, still
    // tells the length a GET would get.
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nContent-Security-Policy: " + ContentSecurityPolicy +
           "\r\nX-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer"
           "\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n" +
           (withBody ? body : QByteArray());
}

bool IsAddressOrLocalhost(const QString& host) {
    // A null QHostAddress means the text is neither an IPv4 nor an IPv6 address, so any name but
    // localhost fails.
    return host == QLatin1String("localhost") || !QHostAddress(host).isNull();
}

} // namespace

RequestHead ReadHead(const QByteArray& head) {
    RequestHead read;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    // The first line must be exactly three parts split by single spaces, as in "GET /app.js
    // HTTP/1.1"; otherwise the head stays invalid.
    if (first.size() != 3 || !first[2].startsWith("HTTP/1.")) return read;
    read.Method = first[0];
    read.Target = first[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // A line with no colon, or one starting with it, is skipped; a field given twice keeps its
        // last value, since insert replaces.
        if (colon <= 0) continue;
        read.Fields.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    read.Valid = true;
    return read;
}

bool AsksWebSocket(const RequestHead& head) {
    return head.Fields.value("upgrade").toLower() == "websocket";
}

bool OriginAllowed(const RequestHead& head, const QStringList& trusted) {
    if (!head.Fields.contains("origin")) return true;
    const QString origin = QString::fromLatin1(head.Fields.value("origin"));
    if (trusted.contains(origin)) return true;
    const QString host = QString::fromLatin1(head.Fields.value("host"));
    const QUrl page(QStringLiteral("http://") + host);
    return !host.isEmpty() && page.isValid() && origin == QStringLiteral("http://") + host &&
           IsAddressOrLocalhost(page.host());
}

QByteArray PageAnswer(const RequestHead& head) {
    if (!head.Valid)
        return RefusalAnswer("400 Bad Request", net::French(net::ServerWords(
                                                    QT_TRANSLATE_NOOP("ServerWords", "Requête illisible."))));
    // HEAD goes through the same checks and gets the same headers as GET, only without the body.
    const bool withBody = head.Method == "GET";
    if (!withBody && head.Method != "HEAD")
        return RefusalAnswer("405 Method Not Allowed",
                             net::French(net::ServerWords(
                                 QT_TRANSLATE_NOOP("ServerWords", "Seules les lectures sont servies."))));
    const QString name = PageFileOf(head.Target);
    QFile file(name);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return RefusalAnswer(
            "404 Not Found",
            net::French(net::ServerWords(QT_TRANSLATE_NOOP("ServerWords", "Ce fichier n'existe pas ici."))));
    return Answer("200 OK", MimeTypeOf(name), file.readAll(), withBody);
}

QByteArray RefusalAnswer(const QByteArray& status, const QString& text) {
    return Answer(status, "text/plain; charset=utf-8", text.toUtf8());
}

} // namespace quorvane::server
