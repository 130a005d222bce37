// The online game's messages: the remote calls the other device (or this device's own copy of a
// call to both) may run here, each checked before it touches the game, and the room events the
// play screen answers: the other player leaving, this device leaving, a lost connection.
#include "Gui/AdManager.h"
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

namespace {

using platform::ArgInt;
using platform::RemoteCall;

byte PointArg(const RemoteCall& call, std::size_t i) { return byte(ArgInt(call.args, i)); }

}  // namespace

void PlaySceneManager::RegisterRemoteCalls() {
  auto setUp = [this](const char* group, auto operation) {
    return [this, group, operation](const RemoteCall& call) {
      if (!TakeSetUpCall(group)) return false;
      operation(call);
      return true;
    };
  };
  remoteCalls_["SetOpponentWinCount"] = [this](const RemoteCall& call) {
    opponentWinCount = ArgInt(call.args, 0);
    SetWinCountText(*opponentWinCountText, opponentWinCount);
    return true;
  };
  remoteCalls_["SetBlockColor"] =
      setUp("colour", [this](const RemoteCall& call) { SetBlockColor(PointArg(call, 0)); });
  // The host's own first instruction, said here too: whose turn the game begins with.
  remoteCalls_["MakeMeTurn"] = setUp("turn", [this](const RemoteCall&) {
    MakeMeTurn();
    SetInstruction("Place stone");
  });
  remoteCalls_["MakeOpponentTurn"] = setUp("turn", [this](const RemoteCall&) {
    MakeOpponentTurn();
    SetInstruction("Wait for opponent");
  });
  remoteCalls_["ShowMeCountdown"] =
      setUp("countdown", [this](const RemoteCall&) { ShowMeCountdown(); });
  remoteCalls_["HideMeCountdown"] =
      setUp("countdown", [this](const RemoteCall&) { HideMeCountdown(); });
  for (const char* action : {"ClickBoard", "MoveBlock", "RemoveBlock"}) {
    remoteCalls_[action] = [this](const RemoteCall& call) { return ReceiveAction(call); };
  }
  remoteCalls_["ResetAndStartOpponentCountdown"] = [this](const RemoteCall&) {
    if (game.meTurn || game.gameEnded) return false;
    ResetAndStartOpponentCountdown();
    return true;
  };
  remoteCalls_["ReceiveRematch"] = [this](const RemoteCall&) {
    if (!game.gameEnded) return false;
    ReceiveRematch();
    return true;
  };
  remoteCalls_["ReloadPlayScene"] = [this](const RemoteCall& call) {
    // Only the host starts a rematch, and only once the game is over.
    if (!game.gameEnded || call.fromThisDevice != app().room().IsHost()) return false;
    ReloadPlayScene();
    return true;
  };
}

bool PlaySceneManager::ReceiveCall(const RemoteCall& call) {
  if (rebuild_) {
    rebuild_->Take(call);
    return true;
  }
  // The rest (set-up, countdowns) the screen takes as ever.
  if (missed_ && IsActionCall(call.method)) {
    if (call.fromThisDevice) actionSent_ = false;
    missed_->push_back(call);
    return true;
  }
  auto it = remoteCalls_.find(call.method);
  return it != remoteCalls_.end() && it->second(call);
}

bool PlaySceneManager::TakeSetUpCall(const std::string& group) {
  return setUpCalls_.Take(group, app().room().IsHost(), game);
}

bool PlaySceneManager::ReceiveAction(const RemoteCall& call) {
  if (call.fromThisDevice) actionSent_ = false;
  if (!IsLegalCall(game, call)) return false;
  Perform(ActionOf(call.method, call.args));
  return true;
}

void PlaySceneManager::ReceiveRematch() {
  if (app().room().IsHost() && requestRematch) {
    app().room().SendCall(platform::CallTarget::kAll, "ReloadPlayScene", {});
    return;
  }
  receiveRematch = true;
  SetInstruction("Opponent expect rematch");
}

void PlaySceneManager::ReloadPlayScene() { app().LoadScreenSynced("PlayScene"); }

void PlaySceneManager::OnRoomEvent(const platform::RoomEvent& event) {
  using Kind = platform::RoomEvent::Kind;
  if (!IsOnline() || OnLinkEvent(event)) return;
  switch (event.kind) {
    case Kind::kPlayerLeft:
      ShowWinResult();
      SetInstruction("Opponent get out");
      againBtn->activeSelf = false;
      break;
    case Kind::kLeftRoom:
      app().room().Disconnect();
      LeaveToTitle();
      break;
    case Kind::kDisconnected:
      if (event.cause != platform::DisconnectCause::kRequested) ShowConnectionLost();
      break;
    default:
      break;
  }
}

void PlaySceneManager::ShowConnectionLost() {
  // Nothing more can reach the other device: the game stops here, nobody's counter moves, and
  // the way out is the confirmation panel. A kept game that could not be taken back says so.
  const bool resuming = rebuild_.has_value();
  rebuild_.reset();
  game.Stop();
  playPanelImg->touchTarget = true;
  CloseCountdown();
  SetStoneColliders(false, false);
  SetInstruction(resuming ? "The game could not <br>be resumed"
                          : "Check <br>your network connection");
}

}  // namespace morris
