// The native transport against in-test servers: HTTP replies and failures, the WebSocket's
// messages and closings, TLS trust, and bad addresses.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "net/LoopbackServers.h"
#include "net/TestCertificate.h"
#include "net/TransportFixture.h"

namespace net_test {
namespace {

using BeastTransportTest = TransportFixture;

// Binds to port 0 so that the system picks a free port, then lets the acceptor close on return.
// Nothing listens on the returned port by then, so a connection to it is refused.
unsigned short ClosedPort(asio::io_context& io) {
  tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
  return acceptor.local_endpoint().port();
}

// A fresh server with one scripted reply is made for each case. A 404 counts as a reply and not as
// a failure: its status and body arrive like those of a 200.
TEST_F(BeastTransportTest, HttpRepliesCarryStatusAndBody) {
  struct Case {
    const char* name;
    bool post;
    std::string reply;
    int status;
    std::string body;
  };
  // The chunked body arrives as a piece of 4 bytes, {"a", and one of 3 bytes, :1}, and must be
  // handed over joined as {"a":1} without the chunk sizes.
  const Case cases[] = {
      {"get, sized reply", false, "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n{\"ok\":true}", 200,
       "{\"ok\":true}"},
      {"post, chunked reply", true,
       "HTTP/1.1 201 Created\r\nTransfer-Encoding: "
       "chunked\r\n\r\n4\r\n{\"a\"\r\n3\r\n:1}\r\n0\r\n\r\n",
       201, "{\"a\":1}"},
      {"not found", false, "HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\n\r\nno room", 404,
       "no room"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HttpServer<PlainStream> server(serverIo_, c.reply);
    const auto url = Address("http", "127.0.0.1", server.Port(), "/matchmake/join?v=3");
    if (c.post) {
      client_->Post(url, "{\"name\":\"room\"}");
    } else {
      client_->Get(url);
    }
    // The request counts as under way as soon as it is made, before the transport has been polled.
    // It stops counting once its reply has been taken.
    EXPECT_TRUE(client_->Busy());
    const auto reply = Expect(Kind::kHttpReply);
    EXPECT_EQ(reply.status, c.status);
    EXPECT_EQ(reply.body, c.body);
    EXPECT_FALSE(client_->Busy());

    ASSERT_EQ(server.Requests().size(), 1u);
    const auto& request = server.Requests()[0];
    EXPECT_EQ(request.method(), c.post ? http::verb::post : http::verb::get);
    EXPECT_EQ(request.target(), "/matchmake/join?v=3");
    EXPECT_EQ(request[http::field::host], "127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_EQ(request[http::field::content_type], "application/json");
    EXPECT_EQ(request[http::field::accept], "application/json");
    EXPECT_EQ(request[http::field::connection], "close");
    // A GET goes out with an empty body, although it carries the same JSON content type as a POST.
    EXPECT_EQ(request.body(), c.post ? "{\"name\":\"room\"}" : "");
  }
}

// The limits are lowered for these cases: a silent server is given up after 0.3 s, and the
// 100-byte bodies below exceed the 64 bytes allowed.
TEST_F(BeastTransportTest, HttpFailuresAreReportedWithAReason) {
  auto options = TestOptions();
  options.requestTimeoutSeconds = 0.3;
  options.maxMessageBytes = 64;
  Restart(options);
  HttpServer<PlainStream> silent(serverIo_, "");
  HttpServer<PlainStream> oversized(
      serverIo_, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + std::string(100, 'x'));
  // A chunk's size is written in hexadecimal, so "64" announces 100 bytes. No Content-Length gives
  // the size away beforehand, so the limit has to hold while the body is being read.
  HttpServer<PlainStream> oversizedChunks(serverIo_,
                                          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                          "64\r\n" +
                                              std::string(100, 'x') + "\r\n0\r\n\r\n");
  HttpServer<PlainStream> garbled(serverIo_, "hello there\r\n\r\n");
  struct Case {
    const char* name;
    std::string url;
    std::string reason;
  };
  const Case cases[] = {
      {"refused", Address("http", "127.0.0.1", ClosedPort(serverIo_)), "connect"},
      {"never answers", Address("http", "127.0.0.1", silent.Port()), "timed out"},
      {"reply too large", Address("http", "127.0.0.1", oversized.Port()), "reply"},
      {"chunked reply too large", Address("http", "127.0.0.1", oversizedChunks.Port()), "reply"},
      {"not http", Address("http", "127.0.0.1", garbled.Port()), "reply"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client_->Get(c.url);
    const auto failure = Expect(Kind::kHttpFailed);
    // Only a part of the reason is looked for, so the rest of the wording may change without
    // breaking the test.
    EXPECT_NE(failure.body.find(c.reason), std::string::npos) << failure.body;
    EXPECT_FALSE(client_->Busy());
  }
}

// One request runs at a time. The older one is not dropped silently: its failure is reported
// first, then the reply to the newer one, so a caller gets one outcome for each request.
TEST_F(BeastTransportTest, ANewRequestReplacesOneUnderWay) {
  HttpServer<PlainStream> silent(serverIo_, "");
  HttpServer<PlainStream> answering(serverIo_, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
  client_->Get(Address("http", "127.0.0.1", silent.Port()));
  client_->Post(Address("http", "127.0.0.1", answering.Port()), "{}");
  EXPECT_EQ(Expect(Kind::kHttpFailed).body, "replaced by a newer request");
  EXPECT_EQ(Expect(Kind::kHttpReply).body, "{}");
  EXPECT_FALSE(client_->Busy());
}

// A bad address comes back as an event, just as a network failure does. The HTTP cases cover a
// missing host, port 0, a port above 65535, a space in the host, an unclosed IPv6 bracket and a
// scheme that is not HTTP, the WebSocket one included.
TEST_F(BeastTransportTest, BadAddressesAreReportedNeverACrash) {
  for (const std::string url :
       {"", "nonsense", "http://", "http://:80/", "http://host:0/", "http://host:99999/",
        "http://a b/", "ftp://host/", "http://[::1/", "ws://host/"}) {
    SCOPED_TRACE(url);
    client_->Get(url);
    Expect(Kind::kHttpFailed);
  }
  for (const std::string url : {"", "wss//host", "ws://", "http://host/", "ws://host:x/"}) {
    SCOPED_TRACE(url);
    client_->Open(url);
    // 1006 is the WebSocket code for a connection that ended without a close frame. It also stands
    // for one that never opened, so callers need no separate event for that.
    EXPECT_EQ(Expect(Kind::kSocketClosed).closeCode, 1006);
  }
  EXPECT_FALSE(client_->Busy());
}

TEST_F(BeastTransportTest, SocketCarriesBinaryMessagesBothWaysInOrder) {
  SocketServer<PlainStream> server(serverIo_, SocketServer<PlainStream>::Mode::kEcho);
  client_->Open(Address("ws", "127.0.0.1", server.Port(), "/room?sessionId=abc"));
  // Sent before the socket is open: they wait and go in order.
  const std::vector<std::string> sent = {"one", "two", std::string("\0\xff\x80", 3)};
  for (const auto& message : sent) client_->Send(message);
  Expect(Kind::kSocketOpen);
  // The echo returns each message unchanged. The third holds a zero byte and two bytes that are
  // not valid UTF-8, so it survives only if lengths are kept and nothing is treated as text.
  for (const auto& message : sent) EXPECT_EQ(Expect(Kind::kSocketMessage).body, message);
  EXPECT_EQ(server.Received(), sent);
  EXPECT_FALSE(server.GotText());

  server.Send("from the server");
  EXPECT_EQ(Expect(Kind::kSocketMessage).body, "from the server");
  // An open socket keeps the transport busy even when no message is waiting, unlike a finished
  // HTTP request.
  EXPECT_TRUE(client_->Busy());
}

TEST_F(BeastTransportTest, TheServersCloseCodeIsReported) {
  SocketServer<PlainStream> server(serverIo_, SocketServer<PlainStream>::Mode::kEcho);
  client_->Open(Address("ws", "127.0.0.1", server.Port()));
  Expect(Kind::kSocketOpen);
  // Codes from 4000 to 4999 are left to applications by the WebSocket standard. The library's
  // enumeration has no name for this one, hence the cast, and it must reach the client unchanged.
  server.CloseWith(static_cast<websocket::close_code>(4000));
  EXPECT_EQ(Expect(Kind::kSocketClosed).closeCode, 4000);
  EXPECT_FALSE(client_->Busy());
  client_->Close();  // already closed: nothing more to report
  EXPECT_FALSE(client_->Busy());
}

// Once closing has begun, a second Close and a Send have no effect: the server receives no message
// and the client gets a single close event.
TEST_F(BeastTransportTest, ClosingIsNormalAndReportedOnce) {
  SocketServer<PlainStream> server(serverIo_, SocketServer<PlainStream>::Mode::kEcho);
  client_->Open(Address("ws", "127.0.0.1", server.Port()));
  Expect(Kind::kSocketOpen);
  client_->Close();
  client_->Close();
  client_->Send("after closing");
  EXPECT_EQ(Expect(Kind::kSocketClosed).closeCode, 1000);
  EXPECT_FALSE(client_->Busy());
  // Waiting until the server has seen the end gives a second close event time to arrive, which
  // makes the check for an empty queue below meaningful.
  ASSERT_TRUE(PumpUntil([&] { return server.Ended(); }));
  EXPECT_EQ(server.CloseCode(), 1000);
  EXPECT_TRUE(server.Received().empty());
  EXPECT_TRUE(events_.empty());
}

TEST_F(BeastTransportTest, OpeningAgainClosesTheOldSocketFirst) {
  SocketServer<PlainStream> first(serverIo_, SocketServer<PlainStream>::Mode::kEcho);
  SocketServer<PlainStream> second(serverIo_, SocketServer<PlainStream>::Mode::kEcho);
  // Dropped while still connecting: its failure must never show up later.
  client_->Open(Address("ws", "127.0.0.1", ClosedPort(serverIo_)));
  client_->Open(Address("ws", "127.0.0.1", first.Port()));
  // This close belongs to the attempt on the closed port. It was replaced by the client itself, so
  // it reports the normal code 1000 and not the 1006 of a refused connection.
  EXPECT_EQ(Expect(Kind::kSocketClosed).closeCode, 1000);
  Expect(Kind::kSocketOpen);
  client_->Open(Address("ws", "127.0.0.1", second.Port()));
  EXPECT_EQ(Expect(Kind::kSocketClosed).closeCode, 1000);
  Expect(Kind::kSocketOpen);
  // The client may learn that its socket is open before the server side has noted it, so both
  // servers are awaited before their state is read.
  ASSERT_TRUE(PumpUntil([&] { return first.Ended() && second.Open(); }));
  EXPECT_EQ(first.CloseCode(), 1000);
  client_->Send("still here");
  EXPECT_EQ(Expect(Kind::kSocketMessage).body, "still here");
}

// Three ways to break: the connection is refused, the server says nothing for 0.3 s, or a message
// is larger than 8 bytes. Each ends in code 1006 and leaves the transport free for the next Open.
TEST_F(BeastTransportTest, ASocketThatCannotOpenOrGoesQuietIsBroken) {
  auto options = TestOptions();
  options.deadLinkSeconds = 0.3;
  options.maxMessageBytes = 8;
  Restart(options);
  client_->Open(Address("ws", "127.0.0.1", ClosedPort(serverIo_)));
  EXPECT_EQ(Expect(Kind::kSocketClosed).closeCode, 1006);

  SocketServer<PlainStream> mute(serverIo_, SocketServer<PlainStream>::Mode::kMute);
  client_->Open(Address("ws", "127.0.0.1", mute.Port()));
  // The mute server still completes the handshake, so the socket opens first and is then given up
  // for its silence.
  Expect(Kind::kSocketOpen);
  EXPECT_EQ(Expect(Kind::kSocketClosed).closeCode, 1006);

  SocketServer<PlainStream> talkative(serverIo_, SocketServer<PlainStream>::Mode::kEcho);
  client_->Open(Address("ws", "127.0.0.1", talkative.Port()));
  Expect(Kind::kSocketOpen);
  // The text is 23 bytes long against a limit of 8. The socket is closed and the message is not
  // delivered, not even in part.
  talkative.Send("longer than eight bytes");
  EXPECT_EQ(Expect(Kind::kSocketClosed).closeCode, 1006);
  EXPECT_FALSE(client_->Busy());
}

TEST_F(BeastTransportTest, TheServersPingsAloneKeepAQuietSocketAlive) {
  auto options = TestOptions();
  options.deadLinkSeconds = 1;
  Restart(options);
  SocketServer<PlainStream> pinging(serverIo_, SocketServer<PlainStream>::Mode::kEcho);
  client_->Open(Address("ws", "127.0.0.1", pinging.Port()));
  Expect(Kind::kSocketOpen);
  // No message for three dead-link times, only a ping every quarter of a second.
  for (int i = 0; i < 12; ++i) {
    // Twelve rounds of 250 ms make 3 s of silence against a dead-link time of 1 s.
    const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    ASSERT_TRUE(PumpUntil([&] { return std::chrono::steady_clock::now() >= next; }));
    // A ping must count as a sign of life without showing up as an event, so the queue has to stay
    // empty in every round.
    ASSERT_TRUE(events_.empty()) << "closed after " << i << " pings: " << events_.front().body;
    pinging.Ping();
  }
  client_->Send("still here");
  EXPECT_EQ(Expect(Kind::kSocketMessage).body, "still here");
}

// The client's process stalls (the machine or the app paused) for three dead-link times while the
// server goes on pinging, or sends a message shortly before the stall ends: what waits in the
// socket when the client runs again counts before its dead-link timer, long due by then.
TEST_F(BeastTransportTest, AStalledClientCountsWhatWaitsInItsSocketBeforeCallingTheLinkDead) {
  struct Case {
    const char* name;
    bool pings;
  };
  const Case cases[] = {{"pings every 0.2 s", true}, {"one message at the end", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto options = TestOptions();
    options.deadLinkSeconds = 0.5;
    Restart(options);
    SocketServer<PlainStream> server(serverIo_, SocketServer<PlainStream>::Mode::kEcho);
    client_->Open(Address("ws", "127.0.0.1", server.Port()));
    Expect(Kind::kSocketOpen);
    // The server's side must be open as well before the stall starts, since it is the server that
    // pings or sends during it.
    ASSERT_TRUE(PumpUntil([&] { return server.Open(); }));
    // Eight steps of 200 ms stall the client for 1.6 s, over three times its 0.5 s limit. Only the
    // servers run meanwhile. The single message goes out after step 7, at 1.4 s, and so waits in
    // the socket for the last 0.2 s.
    for (int step = 1; step <= 8; ++step) {
      const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
      ASSERT_TRUE(ServersOnlyUntil([&] { return std::chrono::steady_clock::now() >= next; }));
      if (c.pings) server.Ping();
      if (!c.pings && step == 7) server.Send("while you were away");
    }
    if (!c.pings) {
      EXPECT_EQ(Expect(Kind::kSocketMessage).body, "while you were away");
    }
    // The echo shows that the link still works both ways after the stall; a dead-link close would
    // arrive here in its place and fail the test.
    client_->Send("still here");
    EXPECT_EQ(Expect(Kind::kSocketMessage).body, "still here");
  }
}

// A loop sleeps on the watched descriptor instead of polling the transport: it must turn
// readable for a message and for a ping alike, and no watch may be given while the transport has
// other work under way (connecting, sending, a request), which only polling moves on.
TEST_F(BeastTransportTest, AQuietOpenSocketIsWatchedThroughItsDescriptor) {
  // With a timeout of 0, poll looks at the descriptor and returns at once, so the check neither
  // waits nor takes data out of the socket.
  auto readable = [](int descriptor) {
    pollfd watched{descriptor, POLLIN, 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN);
  };
  SocketServer<PlainStream> server(serverIo_, SocketServer<PlainStream>::Mode::kEcho);
  EXPECT_FALSE(client_->Watch());
  client_->Open(Address("ws", "127.0.0.1", server.Port()));
  EXPECT_FALSE(client_->Watch()) << "connecting";
  Expect(Kind::kSocketOpen);
  ASSERT_TRUE(PumpUntil([&] { return server.Open(); }));
  auto watch = client_->Watch();
  ASSERT_TRUE(watch);
  // The watch also says how long a loop may sleep. It lies within the dead-link time, so a loop
  // that wakes by then can still notice a server gone quiet.
  ASSERT_TRUE(watch->seconds);
  EXPECT_GT(*watch->seconds, 0);
  EXPECT_LE(*watch->seconds, TestOptions().deadLinkSeconds);
  EXPECT_FALSE(readable(watch->descriptor));

  server.Send("news");
  // Only the servers run here. Polling the client as well would empty the socket before the
  // descriptor could be seen readable.
  ASSERT_TRUE(ServersOnlyUntil([&] { return readable(watch->descriptor); }));
  EXPECT_EQ(Expect(Kind::kSocketMessage).body, "news");
  // Once the message is taken the descriptor must be quiet again, or a loop sleeping on it would
  // wake without end.
  EXPECT_FALSE(readable(watch->descriptor));
  server.Ping();
  ASSERT_TRUE(ServersOnlyUntil([&] { return readable(watch->descriptor); }));
  // A ping yields no event to expect, so the client is pumped until it has taken the ping out of
  // the socket.
  ASSERT_TRUE(PumpUntil([&] { return !readable(watch->descriptor); }));
  EXPECT_TRUE(client_->Watch());

  client_->Send("mine");
  EXPECT_FALSE(client_->Watch()) << "sending";
  EXPECT_EQ(Expect(Kind::kSocketMessage).body, "mine");
  // The echo can arrive before the client has finished its own send, so the watch may come back a
  // little later than the message.
  EXPECT_TRUE(PumpUntil([&] { return client_->Watch().has_value(); })) << "sent";
  client_->Get(Address("http", "127.0.0.1", server.Port()));
  EXPECT_FALSE(client_->Watch()) << "a request under way";
}

// The client is destroyed while it has an open socket, messages sent just before and an unanswered
// request. The server must still see its socket end, so nothing keeps the connection alive after
// the client.
TEST_F(BeastTransportTest, DestroyingWithWorkUnderWayIsClean) {
  SocketServer<PlainStream> sockets(serverIo_, SocketServer<PlainStream>::Mode::kEcho);
  HttpServer<PlainStream> silent(serverIo_, "");
  client_->Open(Address("ws", "127.0.0.1", sockets.Port()));
  client_->Get(Address("http", "127.0.0.1", silent.Port()));
  client_->Send("in flight");
  Expect(Kind::kSocketOpen);
  client_->Send("queued");
  client_.reset();
  EXPECT_TRUE(PumpUntil([&] { return sockets.Ended(); }));
}

// TLS against a certificate made for this run; the client trusts it only through extraCaFile.
class BeastTlsTest : public TransportFixture {
 protected:
  void SetUp() override { Serve("DNS:localhost,IP:127.0.0.1"); }

  void TearDown() override { std::filesystem::remove(caFile_); }

  // Makes a certificate for the given names, loads it into the context the servers share and
  // writes it out as the CA file. It has to run before a client connects; calling it again
  // replaces both the certificate and the file.
  void Serve(const std::string& names) {
    const auto certificate = MakeTestCertificate(names);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a client reads it.
    std::ofstream(caFile_) << certificate.certificatePem;
    serverTls_.use_certificate_chain(asio::buffer(certificate.certificatePem));
    serverTls_.use_private_key(asio::buffer(certificate.privateKeyPem), asio::ssl::context::pem);
  }

  BeastTransport::Options Trusting(const std::string& caFile) {
    auto options = TestOptions();
    options.extraCaFile = caFile;
    return options;
  }

  // Other runs of this test on the machine write theirs at the same time: the process's id
  // keeps the names apart.
  const std::string caFile_ = testing::TempDir() + "morris-ca-" + std::to_string(::getpid()) + "-" +
                              testing::UnitTest::GetInstance()->current_test_info()->name() +
                              ".pem";
  // Declared before the two servers, which hold its address: members are built in this order and
  // destroyed in reverse, so the context outlives both.
  asio::ssl::context serverTls_{asio::ssl::context::tls_server};
  HttpServer<TlsStream> https_{serverIo_, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{\"tls\":1}",
                               &serverTls_};
  SocketServer<TlsStream> wss_{serverIo_, SocketServer<TlsStream>::Mode::kEcho, &serverTls_};
};

TEST_F(BeastTlsTest, TrustedThroughTheExtraCaFile) {
  Restart(Trusting(caFile_));
  client_->Get(Address("https", "127.0.0.1", https_.Port(), "/rooms"));
  const auto reply = Expect(Kind::kHttpReply);
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "{\"tls\":1}");
  ASSERT_EQ(https_.Requests().size(), 1u);
  EXPECT_EQ(https_.Requests()[0].target(), "/rooms");

  client_->Open(Address("wss", "localhost", wss_.Port(), "/room"));
  // Sent before the socket is open: over TLS too it has to wait for the handshake and then go out.
  client_->Send("secret");
  Expect(Kind::kSocketOpen);
  EXPECT_EQ(Expect(Kind::kSocketMessage).body, "secret");
  EXPECT_EQ(wss_.Received(), std::vector<std::string>{"secret"});
}

TEST_F(BeastTlsTest, AnUntrustedCertificateIsRefused) {
  struct Case {
    const char* name;
    std::string caFile;
    std::string reason;
  };
  // With no extra file only the system's store is left, which does not know a certificate made for
  // this run, so the handshake fails. A CA file that cannot be found is reported as such, and does
  // not fall back to the system's store.
  const Case cases[] = {
      {"system store only", "", "tls"},
      {"missing CA file", caFile_ + ".missing", "CA file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart(Trusting(c.caFile));
    client_->Get(Address("https", "127.0.0.1", https_.Port()));
    const auto failure = Expect(Kind::kHttpFailed);
    EXPECT_NE(failure.body.find(c.reason), std::string::npos) << failure.body;
    client_->Open(Address("wss", "127.0.0.1", wss_.Port()));
    EXPECT_EQ(Expect(Kind::kSocketClosed).closeCode, 1006);
    EXPECT_TRUE(wss_.Received().empty());
  }
}

TEST_F(BeastTlsTest, ACertificateForAnotherHostIsRefused) {
  Serve("DNS:elsewhere.example");
  Restart(Trusting(caFile_));
  client_->Get(Address("https", "127.0.0.1", https_.Port()));
  EXPECT_NE(Expect(Kind::kHttpFailed).body.find("tls"), std::string::npos);
  client_->Open(Address("wss", "localhost", wss_.Port()));
  EXPECT_EQ(Expect(Kind::kSocketClosed).closeCode, 1006);
}

}  // namespace
}  // namespace net_test
