#pragma once
// The headless backend: services that remember what the game asked of them, so tests and
// tools can check it, and a random source that can be fed the values it returns first.
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Prefs.h"
#include "platform/RoomService.h"
#include "platform/SeededRandom.h"
#include "platform/System.h"

namespace platform::headless {

class RecordingAudio : public Audio {
 public:
  void Play(const std::string& clip) override { played.push_back(clip); }
  void SetPaused(bool paused) override { paused_ = paused; }
  bool Paused() const override { return paused_; }
  std::vector<std::string> played;

 private:
  bool paused_ = false;
};

class MemoryPrefs : public Prefs {
 public:
  int GetInt(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;
  bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override {
    values_[key] = value;
  }
  void SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override;
  std::vector<std::pair<std::string, PrefValue>> All() const override;

 private:
  std::map<std::string, PrefValue> values_;
};

struct ForcedDrawError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Returns the forced values first, in order, then seeded draws. A forced value outside the
// range asked for throws ForcedDrawError.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::uint64_t seed) : seeded_(seed) {}
  void Force(std::vector<int> values) {
    forced_.insert(forced_.end(), values.begin(), values.end());
  }
  int Range(int a, int b) override;
  std::size_t draws() const { return draws_; }

 private:
  SeededRandom seeded_;
  std::deque<int> forced_;
  std::size_t draws_ = 0;
};

class RecordingSystem : public System {
 public:
  LocalTime Now() const override { return now; }
  void KeepAwake(bool on) override { keptAwake = on; }
  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Quit() override { quitRequested = true; }
  std::string PackageId() const override { return "com.morrisstudio.ninemensmorris"; }
  LocalTime now{2026, 12, 29, 19, 40};
  bool keptAwake = false;
  std::vector<int> vibrations;
  bool quitRequested = false;
  std::vector<std::string> openedUrls;
};

// A device on its own: never connected, in no room, never the host; calls go nowhere.
class OfflineRoom : public RoomService {
 public:
  void SetAutomaticScreenSync(bool) override {}
  void Connect(const std::string&) override {}
  bool IsConnected() const override { return false; }
  bool IsConnectedAndReady() const override { return false; }
  void Disconnect() override {}
  void JoinRandomOrCreateRoom(const RoomSettings&) override {}
  void CreateRoom(const std::string&, const RoomSettings&) override {}
  void JoinRoom(const std::string&) override {}
  bool InRoom() const override { return false; }
  bool IsHost() const override { return false; }
  void CloseRoom() override {}
  void LeaveRoom() override {}
  void LoadScreenSynced(const std::string&) override {}
  void SendCall(CallTarget, const std::string&, const CallArgs&) override {}
  void ResumeSeat(const std::string&) override { lost_ = true; }
  std::optional<RoomMessage> Receive() override {
    if (!lost_) return std::nullopt;
    lost_ = false;
    return RoomMessage::Of(RoomEvent::Disconnected(DisconnectCause::kConnectionLost));
  }

 private:
  bool lost_ = false;  // a seat was asked back, which is never there
};

}  // namespace platform::headless
