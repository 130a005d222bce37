#pragma once
// What the room protocol needs of the network: HTTP requests and one WebSocket, driven by
// polling from the main loop (no threads). The protocol knows nothing of sockets; a backend
// (Boost.Beast natively) implements this.
#include <optional>
#include <string>

#include "platform/RoomService.h"

namespace platform::net {

// What a transport reports, in the order it happened.
struct TransportEvent {
  enum class Kind {
    kHttpReply,      // status and body of the request
    kHttpFailed,     // the request got no reply: refused, unreachable, timed out, bad reply
    kSocketOpen,     // the WebSocket is open
    kSocketMessage,  // one binary message in `body`
    kSocketClosed,   // the WebSocket is gone: `closeCode` (1006 when it broke without one)
  };
  Kind kind = Kind::kHttpFailed;
  int status = 0;
  int closeCode = 0;
  std::string body;  // the reply, the message, or the reason of a failure
};

class Transport {
 public:
  virtual ~Transport() = default;
  // One request at a time; its reply (or failure) is reported once. Urls are http:// or https://.
  virtual void Get(const std::string& url) = 0;
  virtual void Post(const std::string& url, const std::string& jsonBody) = 0;
  // One WebSocket at a time, ws:// or wss://; opening reports kSocketOpen or kSocketClosed.
  virtual void Open(const std::string& url) = 0;
  virtual void Send(const std::string& binary) = 0;
  // Closes the socket at once (a normal closure); kSocketClosed follows.
  virtual void Close() = 0;
  // Does what network work is ready without blocking and returns the next event, if any.
  virtual std::optional<TransportEvent> Poll() = 0;
  // A request or a socket is under way, so the frame loop must keep polling.
  virtual bool Busy() const = 0;
  // While the only work under way is an open socket waiting for what comes: its descriptor
  // and the seconds until the transport's own next timer. None otherwise.
  virtual std::optional<ArrivalWatch> Watch() { return std::nullopt; }
};

}  // namespace platform::net
