// The page a browser plays with, served by the server on its own port: its own files only, each
// with its type and a strict policy, and its WebSocket opened only from the server's own page.
#include "NetTables.h"
#include "RawClient.h"

#include <gtest/gtest.h>

namespace quorvane::nettest {
namespace {

using netclient::RawClient;

// The answer to one request: its status line, and the head and body whole.
struct Answered {
    std::string Status;
    QByteArray Whole;
};

// Opens a fresh raw connection for each request and reads until the server closes it, bounded by
// the 10'000 passed, so no answer runs into the next. The status is everything before the first
// CRLF; if none arrived, indexOf gives -1 and left(-1) returns the whole reply, which then fails
// the status comparison.
Answered Ask(const ServerProcess& server, const QByteArray& request) {
    RawClient raw(server.Url());
    raw.SendBytes(request);
    const QByteArray whole = raw.ReadUntilClosed(10'000);
    return {whole.left(whole.indexOf("\r\n")).toStdString(), whole};
}

// Only a Host header and the blank line ending the head are sent, and the path goes in as written,
// so "/%2e%2e/etc/passwd" or "//etc/passwd" reach the server unnormalised.
QByteArray Get(const char* path) {
    return QByteArray("GET ") + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

TEST(NetPageTest, ServesThePageFilesAndNothingElse) {
    ServerProcess server(71);
    // Every path outside the page's own files (a directory, the resource list, parent steps plain
    // or percent-encoded, a dot file, a double slash) must get 404, and those refusals must still
    // carry the plain-text type and the same security headers as a served file.
    const struct {
        const char* Path;
        const char* Status;
        const char* Type;
    } cases[] = {
        {"/", "HTTP/1.1 200 OK", "text/html; charset=utf-8"},
        {"/?table=K7QX2MPR9A", "HTTP/1.1 200 OK", "text/html; charset=utf-8"},
        {"/app.js", "HTTP/1.1 200 OK", "text/javascript; charset=utf-8"},
        {"/style.css", "HTTP/1.1 200 OK", "text/css; charset=utf-8"},
        {"/cards/VT.png", "HTTP/1.1 200 OK", "image/png"},
        {"/cards/back.png", "HTTP/1.1 200 OK", "image/png"},
        {"/cards", "HTTP/1.1 404 Not Found", "text/plain; charset=utf-8"},
        {"/page.qrc", "HTTP/1.1 404 Not Found", "text/plain; charset=utf-8"},
        {"/../etc/passwd", "HTTP/1.1 404 Not Found", "text/plain; charset=utf-8"},
        {"/cards/../index.html", "HTTP/1.1 404 Not Found", "text/plain; charset=utf-8"},
        {"/%2e%2e/etc/passwd", "HTTP/1.1 404 Not Found", "text/plain; charset=utf-8"},
        {"/.hidden", "HTTP/1.1 404 Not Found", "text/plain; charset=utf-8"},
        {"//etc/passwd", "HTTP/1.1 404 Not Found", "text/plain; charset=utf-8"},
    };
    for (const auto& file : cases) {
        const Answered answer = Ask(server, Get(file.Path));
        EXPECT_EQ(file.Status, answer.Status) << file.Path;
        // The type is matched with its surrounding CRLFs, so a header carrying a longer or
        // different value does not pass.
        EXPECT_TRUE(answer.Whole.contains(QByteArray("\r\nContent-Type: ") + file.Type + "\r\n"))
            << file.Path;
        // Only the start of the policy is pinned, with no closing CRLF, so more directives may
        // follow 'self'.
        EXPECT_TRUE(
            answer.Whole.contains("\r\nContent-Security-Policy: default-src 'none'; script-src 'self';"))
            << file.Path;
        EXPECT_TRUE(answer.Whole.contains("\r\nX-Content-Type-Options: nosniff\r\n")) << file.Path;
    }
    // The page must load its script as a module from app.js, which script-src 'self' permits.
    const Answered page = Ask(server, Get("/"));
    EXPECT_TRUE(page.Whole.contains("<script type=\"module\" src=\"app.js\"></script>"));
    EXPECT_FALSE(page.Whole.contains("<script>")) << "the page runs no inline script";
    EXPECT_EQ(0, server.Stop());
}

// A POST gets 405, a request line without a protocol version gets 400, and a single header of 9000
// bytes gets 431.
TEST(NetPageTest, RequestsOutsideReadingAFileAreRefused) {
    ServerProcess server(72);
    const struct {
        QByteArray Request;
        const char* Status;
    } cases[] = {
        {"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n",
         "HTTP/1.1 405 Method Not Allowed"},
        {"GET /\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Long: " + QByteArray(9000, 'a') + "\r\n\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const auto& request : cases)
        EXPECT_EQ(request.Status, Ask(server, request.Request).Status)
            << request.Request.left(40).toStdString();
    // HEAD gets the same 200 status; the reply ending on the blank line after the head shows that
    // no body followed.
    const Answered head = Ask(server, "HEAD /app.js HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ("HTTP/1.1 200 OK", head.Status);
    EXPECT_TRUE(head.Whole.endsWith("\r\n\r\n")) << "a HEAD is answered without the file";
    // None of the refused requests may bring the server down.
    EXPECT_TRUE(server.Running());
    EXPECT_EQ(0, server.Stop());
}

TEST(NetPageTest, TheServersOwnPageOpensItsWebSocketAndOtherPagesDoNot) {
    // The flag adds one outside origin to those allowed to open the WebSocket.
    ServerProcess server(73, {"--trust-origin", "http://belote.example:7650"});
    // The port is taken from the running server so that Host and Origin name the port it really
    // listens on.
    const QByteArray port = QByteArray::number(server.Url().port());
    const struct {
        QByteArray Host;
        QByteArray Origin;
        bool Upgraded;
    } cases[] = {
        {"127.0.0.1:" + port, "http://127.0.0.1:" + port, true},
        {"localhost:" + port, "http://localhost:" + port, true},
        {"127.0.0.1:" + port, "", true},
        {"127.0.0.1:" + port, "http://belote.example:7650", true},
        {"127.0.0.1:" + port, "http://127.0.0.1:9", false},
        {"127.0.0.1:" + port, "https://127.0.0.1:" + port, false},
        {"127.0.0.1:" + port, "http://evil.example", false},
        // A site whose name its owner pointed at this machine: its page and the Host both say that name.
        {"evil.example:" + port, "http://evil.example:" + port, false},
        {"127.0.0.1:" + port, "null", false},
    };
    for (const auto& visit : cases) {
        // A complete handshake with a fixed key and version 13, so only Host and Origin differ
        // between cases.
        QByteArray request = "GET / HTTP/1.1\r\nHost: " + visit.Host +
                             "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
        // An empty Origin leaves the header out altogether, as a client outside a browser would.
        if (!visit.Origin.isEmpty()) request += "Origin: " + visit.Origin + "\r\n";
        RawClient raw(server.Url());
        raw.SendBytes(request + "\r\n");
        // ReadFor reads for a fixed time instead of waiting for a close, because an upgraded
        // connection stays open.
        const QByteArray answer = raw.ReadFor(500);
        EXPECT_EQ(visit.Upgraded, answer.startsWith("HTTP/1.1 101"))
            << visit.Host.toStdString() << " " << visit.Origin.toStdString() << ": "
            << answer.left(40).toStdString();
        // A refusal has to be an explicit 403, not a dropped connection or some other status.
        if (!visit.Upgraded) {
            EXPECT_TRUE(answer.startsWith("HTTP/1.1 403 Forbidden")) << visit.Origin.toStdString();
        }
    }
    EXPECT_EQ(0, server.Stop());
}

} // namespace
} // namespace quorvane::nettest
