#pragma once
// A transport that hands the room protocol the events queued on it and remembers what it was
// asked to do: requests, socket opens and closes as lines, sent frames as bytes.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/Transport.h"

namespace platform::headless {

class ScriptedTransport : public net::Transport {
 public:
  using Event = net::TransportEvent;

  void Get(const std::string& url) override { requests.push_back("GET " + url); }
  void Post(const std::string& url, const std::string& body) override {
    requests.push_back("POST " + url + " " + body);
  }
  void Open(const std::string& url) override { requests.push_back("OPEN " + url); }
  void Send(const std::string& binary) override { sent.push_back(binary); }
  void Close() override { requests.push_back("CLOSE"); }
  std::optional<Event> Poll() override {
    if (events.empty()) return std::nullopt;
    Event e = events.front();
    events.pop_front();
    return e;
  }
  bool Busy() const override { return false; }

  void Reply(int status, const std::string& body) {
    events.push_back({Event::Kind::kHttpReply, status, 0, body});
  }
  void Frame(const std::string& bytes) {
    events.push_back({Event::Kind::kSocketMessage, 0, 0, bytes});
  }
  void Closed(int code) { events.push_back({Event::Kind::kSocketClosed, 0, code, ""}); }

  std::deque<Event> events;
  std::vector<std::string> requests;
  std::vector<std::string> sent;
};

}  // namespace platform::headless
