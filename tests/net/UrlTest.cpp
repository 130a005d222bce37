// Which addresses the transport accepts and how it splits them.
#include <gtest/gtest.h>

#include "platform/net/Url.h"

namespace {

using platform::net::ParseUrl;

TEST(Url, SplitsSchemeHostPortAndTarget) {
  struct Case {
    const char* text;
    const char* scheme;
    const char* host;
    const char* port;
    const char* target;
    const char* hostField;
    bool secure;
    bool webSocket;
  };
  const Case cases[] = {
      {"http://example.com", "http", "example.com", "80", "/", "example.com", false, false},
      {"https://example.com/matchmake/join?v=1", "https", "example.com", "443",
       "/matchmake/join?v=1", "example.com", true, false},
      {"ws://127.0.0.1:2567/room?sessionId=x#part", "ws", "127.0.0.1", "2567", "/room?sessionId=x",
       "127.0.0.1:2567", false, true},
      {"WSS://Game.example:443?x=1", "wss", "Game.example", "443", "/?x=1", "Game.example", true,
       true},
      {"http://[::1]:8080/a", "http", "::1", "8080", "/a", "[::1]:8080", false, false},
      {"https://[2001:db8::2]/", "https", "2001:db8::2", "443", "/", "[2001:db8::2]", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto url = ParseUrl(c.text);
    // Has to be fatal, because the checks below dereference url.
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme, c.scheme);
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(url->target, c.target);
    EXPECT_EQ(url->HostField(), c.hostField);
    EXPECT_EQ(url->Secure(), c.secure);
    EXPECT_EQ(url->WebSocket(), c.webSocket);
  }
}

// The port cases sit on the edges of the valid range 1 to 65535: 0 and 65536 are both refused, as
// are an empty port and one with a letter in it.
TEST(Url, RefusesWhatIsNotAnAddress) {
  for (const char* text :
       {"", "example.com", "http:/example.com", "ftp://example.com/", "http://", "http:///path",
        "http://:80/", "http://host:/", "http://host:0/", "http://host:65536/", "http://host:8o/",
        "http://user@host/", "http://a b/", "http://host/a b", "http://[::1/", "http://[::1]x/",
        "http://a:b:80/", "http://host/\n"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseUrl(text));
  }
}

}  // namespace
