/*
 * Carries one HTTP request and one WebSocket at a time and turns whatever happens to them into
 * queued events. Browser callbacks find their object through the user pointer and append to
 * events_, and Poll takes from the front, so failures reach the caller as events too. Poll also
 * runs the dead-link check, so a silent socket is only noticed while someone keeps polling. A
 * socket's handle is cleared by Forget, after which no handler reports on it.
 */
#include "platform/web/BrowserTransport.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/net/DeviceTransport.h"

namespace platform::net {

namespace {

constexpr unsigned kRequestTimeoutMilliseconds = 8000;
constexpr double kLongestPollGapMs = 250;
constexpr unsigned short kNormalClosure = 1000;
constexpr int kAbnormalClosure = 1006;
// Names and values alternate, and the null ends the list for fetch.
const char* const kJsonHeaders[] = {"Content-Type", "application/json", nullptr};

BrowserTransport& Self(void* self) { return *static_cast<BrowserTransport*>(self); }

// A message passes its payload as `reason`, so payload and close reason fill the same field of the
// event.
TransportEvent SocketEvent(TransportEvent::Kind kind, int closeCode = 0, std::string reason = "") {
  return {kind, 0, closeCode, std::move(reason)};
}

}  // namespace

std::unique_ptr<Transport> MakeDeviceTransport(double deadLinkSeconds) {
  return std::make_unique<BrowserTransport>(deadLinkSeconds);
}

BrowserTransport::~BrowserTransport() {
  if (request_) emscripten_fetch_close(request_);
  Forget();
}

void BrowserTransport::Get(const std::string& url) { Request("GET", url, ""); }

void BrowserTransport::Post(const std::string& url, const std::string& jsonBody) {
  Request("POST", url, jsonBody);
}

void BrowserTransport::Request(const char* method, const std::string& url,
                               const std::string& body) {
  if (request_) emscripten_fetch_close(request_);
  // Kept in a member because the request outlives this call, while `body` may be a temporary, as
  // it is in Get.
  requestBody_ = body;
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  // The init call zeroed the struct, so leaving the last byte untouched keeps the method
  // terminated.
  std::strncpy(attr.requestMethod, method, sizeof(attr.requestMethod) - 1);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = kRequestTimeoutMilliseconds;
  attr.userData = this;
  attr.onsuccess = [](emscripten_fetch_t* fetch) { Self(fetch->userData).Finished(fetch); };
  // Success and error both go to Finished, which tells them apart by the status.
  attr.onerror = attr.onsuccess;
  if (!body.empty()) {
    attr.requestHeaders = kJsonHeaders;
    attr.requestData = requestBody_.data();
    attr.requestDataSize = requestBody_.size();
  }
  request_ = emscripten_fetch(&attr, url.c_str());
}

// Any status is a reply the protocol reads (a refused join has its reason in the body); no
// status at all means the request never got one.
void BrowserTransport::Finished(emscripten_fetch_t* fetch) {
  TransportEvent event;
  if (fetch->status == 0) {
    event.kind = TransportEvent::Kind::kHttpFailed;
    event.body = "no reply from the server";
  } else {
    event.kind = TransportEvent::Kind::kHttpReply;
    event.status = fetch->status;
    // The bytes are copied here because closing the fetch below frees them.
    event.body.assign(fetch->data, std::size_t(fetch->numBytes));
  }
  events_.push_back(std::move(event));
  // Cleared so that the next Request or the destructor does not close the same fetch a second
  // time.
  if (fetch == request_) request_ = nullptr;
  emscripten_fetch_close(fetch);
}

void BrowserTransport::Open(const std::string& url) {
  // An earlier socket is dropped without a closed event, so events after this belong to the new
  // one, apart from those already queued.
  Forget();
  EmscriptenWebSocketCreateAttributes attr;
  emscripten_websocket_init_create_attributes(&attr);
  attr.url = url.c_str();
  attr.createOnMainThread = EM_TRUE;
  EMSCRIPTEN_WEBSOCKET_T socket = emscripten_websocket_new(&attr);
  if (socket <= 0) {
    events_.push_back(
        SocketEvent(TransportEvent::Kind::kSocketClosed, kAbnormalClosure, "cannot open"));
    return;
  }
  socket_ = socket;
  // Starts the silence count afresh, so the time spent connecting counts towards the dead link but
  // the time before it does not.
  HeardFrom();
  emscripten_websocket_set_onopen_callback(socket_, this, OnOpen);
  emscripten_websocket_set_onmessage_callback(socket_, this, OnMessage);
  emscripten_websocket_set_onclose_callback(socket_, this, OnClose);
}

EM_BOOL BrowserTransport::OnOpen(int, const EmscriptenWebSocketOpenEvent*, void* self) {
  Self(self).HeardFrom();
  Self(self).events_.push_back(SocketEvent(TransportEvent::Kind::kSocketOpen));
  return EM_TRUE;
}

EM_BOOL BrowserTransport::OnMessage(int, const EmscriptenWebSocketMessageEvent* event, void* self) {
  // Comes before the text check, so even an ignored text frame shows that the link is alive.
  Self(self).HeardFrom();
  // The room protocol is binary only; a text frame is not one of ours.
  if (event->isText) return EM_TRUE;
  // Built with an explicit length, since a binary message may contain zero bytes.
  std::string body(reinterpret_cast<const char*>(event->data), event->numBytes);
  Self(self).events_.push_back(
      SocketEvent(TransportEvent::Kind::kSocketMessage, 0, std::move(body)));
  return EM_TRUE;
}

EM_BOOL BrowserTransport::OnClose(int, const EmscriptenWebSocketCloseEvent* event, void* self) {
  BrowserTransport& transport = Self(self);
  int code = event->code ? int(event->code) : kAbnormalClosure;
  transport.events_.push_back(
      SocketEvent(TransportEvent::Kind::kSocketClosed, code, event->reason));
  transport.Forget();
  return EM_TRUE;
}

void BrowserTransport::Send(const std::string& binary) {
  // Without a socket the message is dropped and no event tells of it.
  if (socket_)
    emscripten_websocket_send_binary(socket_, const_cast<char*>(binary.data()), binary.size());
}

void BrowserTransport::Close() {
  if (!socket_) return;
  emscripten_websocket_close(socket_, kNormalClosure, "");
  Forget();
  // Forget has removed the handlers, so OnClose will not report this closure and the event is
  // queued here, once.
  events_.push_back(SocketEvent(TransportEvent::Kind::kSocketClosed, kNormalClosure));
}

// Deleting drops the socket's handlers, so nothing more is heard from it.
void BrowserTransport::Forget() {
  if (!socket_) return;
  emscripten_websocket_delete(socket_);
  socket_ = 0;
}

void BrowserTransport::HeardFrom() { silentMs_ = 0; }

// Silence counts only while the page runs: after a stall (a busy or hidden page) the socket's
// queued events may not have been handed over yet, so a long gap between polls counts little.
void BrowserTransport::CheckLink() {
  const double now = emscripten_get_now();
  // Polls 16 ms apart add 16 each, but a 5000 ms stall adds only 250. The cap also covers the
  // first poll, when lastPollMs_ is still 0.
  silentMs_ += std::min(now - lastPollMs_, kLongestPollGapMs);
  lastPollMs_ = now;
  // The count grows without a socket too, which does no harm because Open resets it.
  if (!socket_ || silentMs_ < deadLinkSeconds_ * 1000) return;
  emscripten_websocket_close(socket_, kNormalClosure, "");
  Forget();
  events_.push_back(SocketEvent(TransportEvent::Kind::kSocketClosed, kAbnormalClosure,
                                "nothing heard from the server"));
}

std::optional<TransportEvent> BrowserTransport::Poll() {
  // Checked before the queue is tested, so a link found dead can be reported by this same call.
  CheckLink();
  if (events_.empty()) return std::nullopt;
  TransportEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

// Undelivered events count as busy, so a caller that polls while busy still receives the final
// closed event.
bool BrowserTransport::Busy() const { return request_ || socket_ || !events_.empty(); }

}  // namespace platform::net
