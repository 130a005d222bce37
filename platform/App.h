#pragma once
// The running game on one device: the open screen's node tree and the nodes that survive
// screen changes, the frame step, screen loading (queued to the end of the frame, so a screen
// can close itself), templates, destruction and the device's services. Backends feed it input
// and draw what it holds; game code reaches everything through it.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Advertising.h"
#include "platform/Audio.h"
#include "platform/Behaviour.h"
#include "platform/Consent.h"
#include "platform/KeyFocus.h"
#include "platform/Layouts.h"
#include "platform/Node.h"
#include "platform/PointerRouter.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/RemoteCallTable.h"
#include "platform/RoomService.h"
#include "platform/Scheduler.h"
#include "platform/System.h"
#include "platform/TextFocus.h"
#include "platform/TreeIndex.h"
#include "platform/Tweens.h"
#include "platform/View.h"

namespace platform {

struct Services {
  Audio& audio;
  Prefs& prefs;
  Random& random;
  System& system;
  RoomService& room;
  const RemoteCallTable& remoteCalls;
  AdService& ads;
  ConsentService& consent;
};

class App {
 public:
  App(Services services, Layouts& layouts);
  ~App();

  Audio& audio() { return services_.audio; }
  Prefs& prefs() { return services_.prefs; }
  Random& random() { return services_.random; }
  System& system() { return services_.system; }
  RoomService& room() { return services_.room; }
  AdService& ads() { return services_.ads; }
  ConsentService& consent() { return services_.consent; }
  View& view() { return view_; }
  const View& view() const { return view_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  PointerRouter& pointer() { return pointer_; }
  const PointerRouter& pointer() const { return pointer_; }

  // What this device remembers for its whole run (the chosen mode), one object of each type,
  // made on first use.
  template <class T>
  T& RunState() {
    std::shared_ptr<void>& slot = runState_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // Screens.
  const std::string& screenName() const { return screenName_; }
  Color background() const { return background_; }
  void LoadScreen(const std::string& name);
  const std::vector<std::string>& screensOpened() const { return screensOpened_; }
  // A newly opened screen fades in from its background colour over a few frames; it takes
  // touches and runs its timers from the start all the same. 0 when just opened, then 1.
  float ScreenOpacity() const;

  // Online. What the room service has received is delivered once a frame, in order, and held
  // while a screen change is pending, so calls meant for the next screen wait until it is open.
  // Remote calls reach the registered receiver only if the call table accepts them, and a
  // host's screen load is followed only to a screen the table lists; the rest are dropped and
  // counted.
  void SetCallReceiver(RemoteCallReceiver* receiver) { callReceiver_ = receiver; }
  std::size_t droppedCalls() const { return droppedCalls_; }
  // Loads a screen on this device through the room service, which takes it to the other device
  // when this device is the room host.
  void LoadScreenSynced(const std::string& name);

  // Nodes. A path with '/' starts at a root; a bare name is searched in the whole tree.
  Node* Find(const std::string& path) const;
  // What code cannot do without: a missing node, behaviour or template is a LayoutError naming
  // the screen and the path. Behaviours resolve theirs when they start, so that opening a
  // screen checks every lookup of its code.
  Node& Require(const std::string& path) const;
  Node& RequireBelow(Node& from, const std::string& path) const;
  template <class T>
  T& Require(Node& node) const {
    if (T* found = node.Get<T>()) return *found;
    throw MissingBehaviour(node);
  }
  template <class T>
  T& Require(const std::string& path) const {
    return Require<T>(Require(path));
  }
  // The layout entry of a template of the open screen.
  const nlohmann::json& RequireTemplate(const std::string& name) const;
  // Keeps a root node alive across screen changes.
  void KeepAlive(Node& root);
  Node& Instantiate(const std::string& templateName, Vec3 position, Vec3 rotation = {});
  // Makes a template's node the last child of `parent`: drawn over the parent's other children
  // (an effect in front of a UI panel).
  Node& InstantiateIn(Node& parent, const std::string& templateName);
  void Destroy(Node& node);
  // Roots in drawing-independent order: the open screen's, then the surviving ones.
  std::vector<Node*> Roots() const;

  // Input from the backend, applied at the start of the next frame.
  void PointerDown(Vec2 pixel) { input_.push_back({InputKind::kDown, pixel}); }
  void PointerMove(Vec2 pixel) { input_.push_back({InputKind::kMove, pixel}); }
  void PointerUp(Vec2 pixel) { input_.push_back({InputKind::kUp, pixel}); }
  void PointerCancel() { input_.push_back({InputKind::kCancel, {}}); }
  void BackKey() { input_.push_back({InputKind::kBack, {}}); }
  // Typing goes to the focused input field; without one it is dropped.
  void TypeText(const std::string& utf8) { input_.push_back({InputKind::kText, {}, utf8}); }
  void Backspace() { input_.push_back({InputKind::kBackspace, {}}); }
  // The back key went down in this frame.
  bool BackKeyDown() const { return backKeyDown_; }
  // Keys: an arrow moves the focus, Enter or Space taps what it is on (not while a field takes
  // typing, where Space is text). A screen reader's grid taps a target of `FocusTargets` by its
  // node, which the focus then takes; a node no longer among them is ignored.
  void FocusKey(FocusDirection direction) {
    input_.push_back({InputKind::kFocus, {}, {}, direction});
  }
  void ActivateKey() { input_.push_back({InputKind::kActivate, {}}); }
  void ActivateTarget(const Node* node) {
    input_.push_back({InputKind::kActivate, {}, {}, {}, node});
  }
  // The focus onto a target of `FocusTargets` by its node, as a screen reader's focus moves
  // there; a node no longer among them is ignored.
  void FocusOn(const Node* node) { input_.push_back({InputKind::kFocus, {}, {}, {}, node}); }
  // The focused target, while a tap can reach it.
  std::optional<FocusTarget> KeyFocused() const;

  // What a screen reader should say, in order: the game's lines since the start of the run;
  // only the latest few are kept.
  void Announce(std::string line);
  std::size_t announcedCount() const { return announcedCount_; }
  std::vector<std::string> AnnouncedSince(std::size_t count) const;

  // A click on an input field focuses it, a release anywhere else ends the focus.
  InputField* FocusedField() const { return focus_.field(); }
  // The backend should collect typed text (show an on-screen keyboard).
  bool WantsTextInput() const { return FocusedField() != nullptr; }
  // The focused field's cursor is in the visible half of its blink.
  bool CursorShown() const { return focus_.CursorShown(time_); }

  // The nearest node under a screen position that takes touches, or null.
  Node* HitTest(Vec2 pixel) const;

  void Step(float deltaSeconds);
  double time() const { return time_; }
  // Something moves on screen (a tween, a particle burst, a behaviour that animates, the cursor
  // of a focused field), so frames must keep coming.
  bool Animating() const;
  std::optional<double> NextTimerDue() const { return scheduler_.NextDue(); }
  // Whether a frame of deltaSeconds would change nothing but the clock, as far as the app can
  // tell: nothing animates, no input, screen change or freeing waits, and no timer falls due in
  // it. Whether the services have something to deliver is the caller's to judge.
  bool QuietFrameAhead(float deltaSeconds) const;
  // Such a frame, counted off: the clock and the timers' waits move as a stepped frame moves
  // them, and nothing else is visited.
  void PassQuietFrame(float deltaSeconds);
  // Seconds until the room service wants to be looked at again, while it has work under way.
  std::optional<double> NextNetworkDue() { return services_.room.NextArrival(); }

 private:
  enum class InputKind { kDown, kMove, kUp, kCancel, kBack, kText, kBackspace, kFocus, kActivate };
  struct InputEvent {
    InputKind kind;
    Vec2 pixel;
    std::string text = {};
    FocusDirection direction = FocusDirection::kRight;
    const Node* target = nullptr;  // a tap on, or the focus onto, this target
  };

  void OpenScreen(const std::string& name);
  void CloseScreen();
  void StartBehaviours(Node& root);
  void EndBehaviours(Node& root);
  void DeliverInput();
  void Release(Vec2 pixel);
  void Edit(const InputEvent& event);
  void MoveKeyFocus(FocusDirection direction);
  void PlaceKeyFocus(const Node* target);
  // Typing stays with a field only while the keys' focus is on it.
  void KeepTypingWithKeyFocus();
  Vec2 ScreenCentre() const { return {view_.width / 2.0f, view_.height / 2.0f}; }
  void Activate(const Node* target);
  // Behaviours of active nodes with their nodes, collected first: a call may make or free nodes.
  std::vector<TreeIndex::Entry> ActiveBehaviours() const;
  static bool IsActive(const TreeIndex::Entry& e) {
    return e.behaviour->enabled && !e.node->destroyed() && e.node->ActiveInHierarchy();
  }
  void UpdateBehaviours(float deltaSeconds);
  void AdvanceBursts(float deltaSeconds);
  void FreeDestroyed();
  void DeliverRoomMessages();
  void DeliverRoomEvent(const RoomEvent& event);
  void DeliverRemoteCall(const RemoteCall& call);
  void DeliverScreenLoad(const std::string& screen);
  // The advertising and consent services' answers, to every enabled behaviour.
  void DeliverServiceEvents();
  template <class Tell>
  void TellBehaviours(Tell tell) {
    for (auto [behaviour, node] : ActiveBehaviours()) {
      if (!node->destroyed()) tell(*behaviour);
    }
  }
  LayoutError MissingBehaviour(const Node& node) const;
  void Click(Node& clicked);
  void ClickButton(Node& button);

  Services services_;
  Layouts& layouts_;
  View view_;
  Scheduler scheduler_;
  Tweens tweens_;
  PointerRouter pointer_;
  TextFocus focus_;
  KeyFocus keyFocus_;
  std::deque<std::string> announced_;
  std::size_t announcedCount_ = 0;
  std::string screenName_;
  Color background_;
  std::vector<std::unique_ptr<Node>> screenRoots_;
  std::vector<std::unique_ptr<Node>> keptRoots_;
  // Gathered from the roots when they are next needed after a change.
  mutable TreeIndex index_;
  std::vector<TreeIndex::Entry> stepping_;
  std::vector<Node*> destroyed_;
  std::optional<std::string> pendingScreen_;
  std::vector<std::string> screensOpened_;
  std::deque<InputEvent> input_;
  RemoteCallReceiver* callReceiver_ = nullptr;
  std::size_t droppedCalls_ = 0;
  bool backKeyDown_ = false;
  double time_ = 0;
  double screenOpenedAt_ = 0;
  std::uint32_t burstSeed_ = 12345;
  std::map<std::type_index, std::shared_ptr<void>> runState_;
};

}  // namespace platform
