/*
 * Runs the game one frame at a time: Step applies the queued input, lets behaviours, timers and
 * tweens move on, delivers what the room and the services have received, then frees destroyed
 * nodes and changes the screen. Destroy and LoadScreen only note what is wanted, because code in
 * the middle of a frame may still hold the nodes concerned. The two root lists own the trees,
 * while `index_` is gathered from them and must be told whenever a list changes. Keys and screen
 * readers end in the same press and release as a finger.
 */
#include "platform/App.h"

#include <algorithm>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/Bursts.h"
#include "platform/ButtonBindings.h"
#include "platform/NodeWalk.h"
#include "platform/TextEditing.h"

namespace platform {

namespace {

// Well under every wait of the game's rules, so a screen change never feels slow.
constexpr double kScreenFadeSeconds = 0.15;

// Depth first, a node before its children, so of several nodes with one name the first in tree
// order wins.
Node* FindByName(Node& root, const std::string& name) {
  if (root.name == name && !root.destroyed()) return &root;
  for (const auto& child : root.children()) {
    if (Node* found = FindByName(*child, name)) return found;
  }
  return nullptr;
}

// The result points into `targets` and lasts only as long as that vector is left unchanged.
const FocusTarget* TargetOf(const std::vector<FocusTarget>& targets, const Node* node) {
  auto it = std::find_if(targets.begin(), targets.end(),
                         [&](const FocusTarget& t) { return t.node == node; });
  return it == targets.end() ? nullptr : &*it;
}

}  // namespace

// The router calls back through the captured `this`, so an App must stay where it was made.
App::App(Services services, Layouts& layouts)
    : services_(services),
      layouts_(layouts),
      pointer_([this](Vec2 p) { return HitTest(p); }, [this](Node& n) { Click(n); }) {}

// Behaviours are ended here, the open screen's before the kept ones, while the scheduler, the
// tweens and the service references can still be used by an OnDestroy.
App::~App() {
  CloseScreen();
  for (auto& root : keptRoots_) EndBehaviours(*root);
}

// A second request in the same frame replaces the first. The name is not looked up until the
// screen opens.
void App::LoadScreen(const std::string& name) { pendingScreen_ = name; }

std::vector<Node*> App::Roots() const {
  std::vector<Node*> roots;
  for (const auto& r : screenRoots_) roots.push_back(r.get());
  for (const auto& r : keptRoots_) roots.push_back(r.get());
  return roots;
}

// "A/B/C" looks for a root named "A" and follows "B/C" below it; if that fails, later roots of the
// same name are tried. The open screen's roots come before the kept ones, so they win when both
// hold the name.
Node* App::Find(const std::string& path) const {
  const std::size_t slash = path.find('/');
  const std::string_view rootName = std::string_view(path).substr(0, slash);
  for (const auto* roots : {&screenRoots_, &keptRoots_}) {
    for (const auto& root : *roots) {
      if (root->destroyed()) continue;
      if (slash == std::string::npos) {
        if (Node* found = FindByName(*root, path)) return found;
      } else if (root->name == rootName) {
        if (Node* found = root->FindPath(path.substr(slash + 1))) return found;
      }
    }
  }
  return nullptr;
}

Node& App::Require(const std::string& path) const {
  if (Node* found = Find(path)) return *found;
  throw LayoutError(screenName_ + ": no node \"" + path + "\"");
}

Node& App::RequireBelow(Node& from, const std::string& path) const {
  if (Node* found = from.FindPath(path)) return *found;
  throw LayoutError(screenName_ + ": no node \"" + from.Path() + "/" + path + "\"");
}

LayoutError App::MissingBehaviour(const Node& node) const {
  return LayoutError(screenName_ + ": the node \"" + node.Path() +
                     "\" lacks the behaviour looked up on it");
}

// Templates are those of the open screen, so a node kept across a screen change can make only what
// the new screen's layout lists.
const nlohmann::json& App::RequireTemplate(const std::string& name) const {
  const ScreenLayout& layout = layouts_.Get(screenName_);
  auto it = layout.templates.find(name);
  if (it == layout.templates.end()) {
    throw LayoutError(screenName_ + ": no template \"" + name + "\"");
  }
  return it->second;
}

// Only ownership moves, so pointers to the node stay good. A node that is not a root of the open
// screen, or is kept already, is left as it is.
void App::KeepAlive(Node& root) {
  auto it = std::find_if(screenRoots_.begin(), screenRoots_.end(),
                         [&](const auto& r) { return r.get() == &root; });
  if (it == screenRoots_.end()) return;
  keptRoots_.push_back(std::move(*it));
  screenRoots_.erase(it);
  index_.RootsChanged();
}

Node& App::Instantiate(const std::string& templateName, Vec3 position, Vec3 rotation) {
  RequireTemplate(templateName);
  auto node = layouts_.BuildTemplate(screenName_, templateName);
  node->localPosition = position;
  node->localRotation = rotation;
  Node& made = *node;
  screenRoots_.push_back(std::move(node));
  index_.RootsChanged();
  // Placed and added to the roots before this, so a Start finds its node in position and can look
  // it up by path.
  StartBehaviours(made);
  CheckButtons(*this, made);
  return made;
}

Node& App::InstantiateIn(Node& parent, const std::string& templateName) {
  RequireTemplate(templateName);
  Node& made = parent.AddChild(layouts_.BuildTemplate(screenName_, templateName));
  StartBehaviours(made);
  CheckButtons(*this, made);
  return made;
}

// A repeated call does nothing, which keeps a node from being listed twice for freeing. The
// pointer and both focuses let go of it now, since its memory goes at the end of the frame.
void App::Destroy(Node& node) {
  if (node.destroyed()) return;
  EndBehaviours(node);
  pointer_.Forget(node);
  focus_.Forget(node);
  keyFocus_.Forget(node);
  node.MarkDestroyed();
  destroyed_.push_back(&node);
}

void App::StartBehaviours(Node& root) {
  // Collected first: a Start may make or re-parent nodes.
  std::vector<Behaviour*> starting;
  ForEachNode(root, [&](Node& n) {
    for (const auto& b : n.behaviours()) {
      b->app_ = this;
      if (!b->started_) starting.push_back(b.get());
    }
  });
  for (Behaviour* b : starting) {
    // Set before the call: a nested StartBehaviours will not collect this one again, and a Start
    // that throws still gets its OnDestroy.
    b->started_ = true;
    b->Start();
  }
}

// Collected first, as an OnDestroy may change the tree. Timers stop before OnDestroy runs.
void App::EndBehaviours(Node& root) {
  std::vector<Behaviour*> ending;
  std::vector<Node*> nodes;
  ForEachNode(root, [&](Node& n) {
    nodes.push_back(&n);
    for (const auto& b : n.behaviours()) ending.push_back(b.get());
  });
  for (Behaviour* b : ending) {
    scheduler_.StopAll(*b);
    // A screen whose opening failed (a layout fault) may hold behaviours that never started.
    if (b->started_) b->OnDestroy();
  }
  // Tweens go last, so that one started on these nodes by an OnDestroy ends too.
  for (Node* n : nodes) tweens_.Kill(*n);
}

void App::OpenScreen(const std::string& name) {
  const ScreenLayout& layout = layouts_.Get(name);
  screenName_ = name;
  screenOpenedAt_ = time_;
  screensOpened_.push_back(name);
  background_ = layout.background;
  view_.halfHeight = layout.cameraHalfHeight;
  // The new roots are listed apart because a Start can add roots to `screenRoots_`, already
  // started by Instantiate, or move one out with KeepAlive.
  std::vector<Node*> opened;
  for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
    std::string rootName = layout.nodes[i].value("name", "");
    // A kept root stands in for the layout's root of the same name, so coming back to its screen
    // does not make a second one.
    bool alreadyKept = std::any_of(keptRoots_.begin(), keptRoots_.end(),
                                   [&](const auto& r) { return r->name == rootName; });
    if (alreadyKept) continue;
    screenRoots_.push_back(layouts_.BuildRoot(name, i));
    opened.push_back(screenRoots_.back().get());
  }
  index_.RootsChanged();
  // Starts wait until every root is built, so each can look up nodes in any root of the screen.
  // Buttons are checked after all Starts have run.
  for (Node* root : opened) StartBehaviours(*root);
  for (Node* root : opened) CheckButtons(*this, *root);
}

void App::CloseScreen() {
  for (auto& root : screenRoots_) {
    EndBehaviours(*root);
    pointer_.Forget(*root);
    focus_.Forget(*root);
  }
  keyFocus_.Clear();
  screenRoots_.clear();
  // An OnDestroy above may have listed nodes of this screen for freeing. They went with their
  // roots, so their pointers must not stay in the list.
  destroyed_.clear();
  index_.RootsChanged();
}

// Runs until the queue is empty, so input queued by a handler is still applied in this frame. Each
// event is copied out before it is handled.
void App::DeliverInput() {
  while (!input_.empty()) {
    InputEvent e = input_.front();
    input_.pop_front();
    switch (e.kind) {
      case InputKind::kDown:
        keyFocus_.Clear();
        pointer_.Down(e.pixel);
        break;
      case InputKind::kMove:
        pointer_.Move(e.pixel);
        break;
      case InputKind::kUp:
        Release(e.pixel);
        break;
      case InputKind::kCancel:
        pointer_.Cancel();
        break;
      case InputKind::kBack:
        // Set before the behaviours update and cleared near the end of Step, so the key is seen in
        // one frame only.
        backKeyDown_ = true;
        break;
      case InputKind::kText:
      case InputKind::kBackspace:
        Edit(e);
        break;
      case InputKind::kFocus:
        if (e.target) {
          PlaceKeyFocus(e.target);
        } else {
          MoveKeyFocus(e.direction);
        }
        break;
      case InputKind::kActivate:
        Activate(e.target);
        break;
    }
  }
}

void App::Release(Vec2 pixel) {
  // Any release ends the focus; when it clicks a field, that field takes it at once.
  focus_.Clear();
  pointer_.Up(pixel);
}

void App::Edit(const InputEvent& event) {
  InputField* field = focus_.field();
  // A field locked while focused (a request on its text under way) keeps its text.
  if (!field || !field->interactable) return;
  if (event.kind == InputKind::kText) {
    TypeInto(*field, event.text);
  } else {
    EraseBeforeCursor(*field);
  }
  focus_.Edited(time_);
}

void App::MoveKeyFocus(FocusDirection direction) {
  keyFocus_.Move(direction, FocusTargets(*this), ScreenCentre());
  KeepTypingWithKeyFocus();
}

// `target` may have been freed since the caller got it, so it is only compared with the nodes
// reachable now, not read.
void App::PlaceKeyFocus(const Node* target) {
  std::vector<FocusTarget> targets = FocusTargets(*this);
  const FocusTarget* placed = TargetOf(targets, target);
  if (!placed) return;
  keyFocus_.Set(*placed);
  KeepTypingWithKeyFocus();
}

void App::KeepTypingWithKeyFocus() {
  Node* focused = keyFocus_.node();
  bool onField = focused && focused->inputField && &*focused->inputField == focus_.field();
  if (!onField) focus_.Clear();
}

// With a target, taps it if it is still reachable. Without one, taps what the keys' focus is on:
// with no focus yet, the first Enter only shows it and the second taps.
void App::Activate(const Node* target) {
  std::vector<FocusTarget> targets = FocusTargets(*this);
  const FocusTarget* tapped = keyFocus_.Find(targets);
  if (target) {
    tapped = TargetOf(targets, target);
    if (!tapped) return;
  } else if (focus_.field()) {
    return;  // Space is typed
  }
  if (!tapped) {
    // The first key shows where the focus is before it taps anything.
    keyFocus_.Show(targets, ScreenCentre());
    return;
  }
  keyFocus_.Set(*tapped);
  Vec2 at = tapped->Centre();
  // Goes straight to the router, because a press sent through the input queue would clear the
  // keys' focus just set.
  pointer_.Down(at);
  Release(at);
}

std::optional<FocusTarget> App::KeyFocused() const {
  if (!keyFocus_.node()) return std::nullopt;  // the usual case: nothing to gather
  std::vector<FocusTarget> targets = FocusTargets(*this);
  const FocusTarget* found = keyFocus_.Find(targets);
  return found ? std::optional<FocusTarget>(*found) : std::nullopt;
}

void App::Announce(std::string line) {
  constexpr std::size_t kKept = 32;
  announced_.push_back(std::move(line));
  if (announced_.size() > kKept) announced_.pop_front();
  ++announcedCount_;
}

// `count` is an earlier announcedCount(). After 40 lines with 32 kept, `first` is 8: a count of 38
// gives the last two lines, 3 gives all 32 as the older ones are gone, and 40 gives none.
std::vector<std::string> App::AnnouncedSince(std::size_t count) const {
  std::size_t first = announcedCount_ - announced_.size();
  std::size_t from = std::max(count, first) - first;
  if (from >= announced_.size()) return {};
  return {announced_.begin() + std::ptrdiff_t(from), announced_.end()};
}

std::vector<TreeIndex::Entry> App::ActiveBehaviours() const {
  index_.Refresh(screenRoots_, keptRoots_);
  std::vector<TreeIndex::Entry> active;
  for (const auto& e : index_.behaviours()) {
    if (IsActive(e)) active.push_back(e);
  }
  return active;
}

// Who is stepped is settled before the first Update: one disabled by an earlier Update still gets
// its own this frame, but one whose node was destroyed does not. Its pointer can still be read,
// since freeing waits for the end of the frame.
void App::UpdateBehaviours(float deltaSeconds) {
  index_.Refresh(screenRoots_, keptRoots_);
  stepping_.clear();
  for (const auto& e : index_.updating()) {
    if (!e.behaviour->StepsNothing() && IsActive(e)) stepping_.push_back(e);
  }
  for (auto [behaviour, node] : stepping_) {
    if (!node->destroyed()) behaviour->Update(deltaSeconds);
  }
}

void App::AdvanceBursts(float deltaSeconds) {
  index_.Refresh(screenRoots_, keptRoots_);
  std::vector<Node*> finished;
  for (Node* n : index_.bursts()) {
    if (!n->destroyed() && AdvanceBurst(*n->burst, deltaSeconds, burstSeed_)) finished.push_back(n);
  }
  // Destroyed after the loop, so the index is not disturbed while it is walked.
  for (Node* n : finished) Destroy(*n);
}

// A child is dropped by its parent, a root by whichever of the two lists holds it.
void App::FreeDestroyed() {
  for (Node* n : destroyed_) {
    if (Node* parent = n->parent()) {
      parent->DetachChild(*n);
      continue;
    }
    auto drop = [n](auto& roots) {
      std::erase_if(roots, [n](const auto& r) { return r.get() == n; });
    };
    drop(screenRoots_);
    drop(keptRoots_);
    index_.RootsChanged();
  }
  destroyed_.clear();
}

void App::LoadScreenSynced(const std::string& name) {
  room().LoadScreenSynced(name);
  LoadScreen(name);
}

// The pending screen is checked before each message, since handling one may request a screen. With
// an event, an accepted screen load and a call waiting, the first two are handled now and the call
// in the next frame, on the new screen.
void App::DeliverRoomMessages() {
  while (!pendingScreen_) {
    std::optional<RoomMessage> received = room().Receive();
    if (!received) return;
    RoomMessage& message = *received;
    switch (message.kind) {
      case RoomMessage::Kind::kEvent:
        DeliverRoomEvent(message.event);
        break;
      case RoomMessage::Kind::kCall:
        DeliverRemoteCall(message.call);
        break;
      case RoomMessage::Kind::kLoadScreen:
        DeliverScreenLoad(message.screen);
        break;
    }
  }
}

// Consent is asked first on every turn, so an advertisement's event waits until no consent event
// is left.
void App::DeliverServiceEvents() {
  while (!pendingScreen_) {
    if (std::optional<ConsentEvent> consent = services_.consent.Receive()) {
      TellBehaviours([&](Behaviour& b) { b.OnConsentEvent(*consent); });
    } else if (std::optional<AdEvent> ad = services_.ads.Receive()) {
      TellBehaviours([&](Behaviour& b) { b.OnAdEvent(*ad); });
    } else {
      return;
    }
  }
}

void App::DeliverRoomEvent(const RoomEvent& event) {
  TellBehaviours([&](Behaviour& b) { b.OnRoomEvent(event); });
}

// A modified host could name any screen, or none that exists.
void App::DeliverScreenLoad(const std::string& screen) {
  if (services_.remoteCalls.AcceptsScreen(screen)) {
    LoadScreen(screen);
  } else {
    ++droppedCalls_;
  }
}

// Counted as dropped when there is no receiver, when the table refuses the call, or when the
// receiver itself does.
void App::DeliverRemoteCall(const RemoteCall& call) {
  bool taken =
      callReceiver_ && services_.remoteCalls.Accepts(call) && callReceiver_->ReceiveCall(call);
  if (!taken) ++droppedCalls_;
}

// The node must have an input field or a button; one with both counts as a field. Clicking a
// locked field leaves no field focused, as Release has already cleared the focus.
void App::Click(Node& clicked) {
  if (!clicked.inputField) {
    ClickButton(clicked);
  } else if (clicked.inputField->interactable) {
    focus_.Focus(clicked, time_);
  }
}

void App::ClickButton(Node& button) {
  if (!button.button->interactable) return;
  if (Behaviour* receiver = ButtonReceiver(*this, button)) receiver->Call(button.button->method);
}

// Rises evenly and then stays at 1: 0.06 seconds after opening it is 0.06 / 0.15 = 0.4.
float App::ScreenOpacity() const {
  return float(std::clamp((time_ - screenOpenedAt_) / kScreenFadeSeconds, 0.0, 1.0));
}

bool App::Animating() const {
  // A focused field's cursor blinks.
  if (tweens_.PlayingCount() > 0 || WantsTextInput() || ScreenOpacity() < 1) return true;
  index_.Refresh(screenRoots_, keptRoots_);
  const auto& bursts = index_.bursts();
  const auto& behaviours = index_.behaviours();
  return std::any_of(bursts.begin(), bursts.end(), [](Node* n) { return !n->destroyed(); }) ||
         std::any_of(behaviours.begin(), behaviours.end(),
                     [](const auto& e) { return IsActive(e) && e.behaviour->Animates(); });
}

bool App::QuietFrameAhead(float deltaSeconds) const {
  return input_.empty() && !pendingScreen_ && destroyed_.empty() && !Animating() &&
         !scheduler_.DueWithin(deltaSeconds);
}

// Call it only after QuietFrameAhead agreed to the same deltaSeconds: input, updates and freeing
// are passed over, and tweens are not advanced. The clock and scheduler calls must match those in
// Step.
void App::PassQuietFrame(float deltaSeconds) {
  scheduler_.BeginFrame();
  tweens_.BeginFrame();
  scheduler_.Advance(deltaSeconds);
  time_ += deltaSeconds;
}

void App::Step(float deltaSeconds) {
  scheduler_.BeginFrame();
  tweens_.BeginFrame();
  DeliverInput();
  UpdateBehaviours(deltaSeconds);
  scheduler_.Advance(deltaSeconds);
  tweens_.Advance(deltaSeconds);
  DeliverRoomMessages();
  DeliverServiceEvents();
  AdvanceBursts(deltaSeconds);
  // Comes after everything in the frame that may destroy a node, so pointers collected earlier in
  // the frame stay readable until here.
  FreeDestroyed();
  backKeyDown_ = false;
  time_ += deltaSeconds;
  if (pendingScreen_) {
    // Taken and reset before the change, so a LoadScreen called from an OnDestroy or a Start is a
    // new request, carried out at the end of the next frame. The clock has already moved, so the
    // new screen's fade starts from 0.
    std::string next = *pendingScreen_;
    pendingScreen_.reset();
    CloseScreen();
    OpenScreen(next);
  }
}

}  // namespace platform
