#pragma once
// Game code attached to a node: a screen controller or a touch handler. It starts when its
// screen opens (or when its node is made from a template), is stepped every frame, gets the
// pointer events of its node, and exposes a small table of operations callable by name, which
// buttons, delayed calls and remote calls share.
#include <functional>
#include <map>
#include <string>

#include "platform/CallArgs.h"
#include "platform/Math.h"

namespace platform {

class App;
class Node;
class Settings;
struct RoomEvent;
struct AdEvent;
struct ConsentEvent;

struct PointerEvent {
  Vec2 position;       // screen pixels, origin top-left
  Vec2 pressPosition;  // where the pointer went down
};

class Behaviour {
 public:
  virtual ~Behaviour() = default;

  // A disabled behaviour is neither stepped nor told of room events, and does not animate.
  bool enabled = true;

  Node& node() const { return *node_; }
  App& app() const { return *app_; }

  // The behaviour's part of its layout entry, read before Start.
  virtual void Configure(const Settings&) {}
  virtual void Start() {}
  // Stepped every frame. The base one marks the behaviour as one that does nothing each frame,
  // and the frame step leaves it out from then on.
  virtual void Update(float /*deltaSeconds*/) { stepsNothing_ = true; }
  bool StepsNothing() const { return stepsNothing_; }
  // True when Update changes what is drawn on every frame (a spinner): the frame loop must
  // then keep drawing instead of sleeping.
  virtual bool Animates() const { return false; }
  // The node goes away (its screen closed or it was destroyed).
  virtual void OnDestroy() {}

  // An event of the room service (connected, joined, a player left...), delivered on the main
  // loop to every behaviour of the open screen and of the surviving objects.
  virtual void OnRoomEvent(const RoomEvent&) {}
  // The advertising and consent services' answers, delivered the same way.
  virtual void OnAdEvent(const AdEvent&) {}
  virtual void OnConsentEvent(const ConsentEvent&) {}

  // Pointer events reach a behaviour only if it says it takes them.
  virtual bool TakesPointer() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // The system took the touch away (a call, a system gesture): the press ends without acting.
  virtual void OnPointerCancel(const PointerEvent&) {}

  // Runs the operation registered under `method`; false when there is none.
  bool Call(const std::string& method, const CallArgs& args = {});
  bool Has(const std::string& method) const { return calls_.count(method) > 0; }

 protected:
  using Operation = std::function<void(const CallArgs&)>;
  void Register(const std::string& method, Operation operation);

 private:
  friend class Node;
  friend class App;
  Node* node_ = nullptr;
  App* app_ = nullptr;
  bool started_ = false;
  bool stepsNothing_ = false;
  std::map<std::string, Operation> calls_;
};

}  // namespace platform
