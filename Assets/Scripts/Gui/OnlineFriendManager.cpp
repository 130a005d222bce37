/*
 * Leads two players into one room by a typed name. Both views start hidden; OnReady fades in the
 * name entry, and a click sends a create or join request and locks the buttons. The answer comes
 * back through OnLobbyEvent, which either shows the waiting view or reports the failure and
 * unlocks the buttons.
 */
#include "Gui/OnlineFriendManager.h"

#include "Gui/AudioManager.h"
#include "platform/App.h"

namespace morris {

namespace {
constexpr const char* kNetworkMessage = "Check <br>your network connection";
}  // namespace

OnlineFriendManager::OnlineFriendManager() {
  using platform::CallArgs;
  Register("ClickCreateRoomButton", [this](const CallArgs&) { ClickCreateRoomButton(); });
  Register("ClickJoinRoomButton", [this](const CallArgs&) { ClickJoinRoomButton(); });
}

void OnlineFriendManager::Start() {
  platform::App& a = app();
  waitingView_ = &a.Require("Canvas1");
  waitingView_->activeSelf = false;
  roomNameInput_ = &a.Require("RoomNameInputField");
  // Checked at the start because RoomName reads through this pointer on every click.
  if (!roomNameInput_->inputField) {
    throw platform::LayoutError(a.screenName() + ": \"RoomNameInputField\" is no text field");
  }
  errorText = &a.Require("ErrorText");
  createBtn = &a.Require("CreateButton");
  joinBtn = &a.Require("JoinButton");
  roomNameView_ = &a.Require("Canvas2");
  roomNameView_->activeSelf = false;
  roomNameValueText_ = &a.Require("RoomNameValueText");
  instrText = &a.Require("InstructionText");
  audioManager_ = &ClickSource(a);
  // Comes last because the base Start may call OnReady at once when already connected, and OnReady
  // uses roomNameView_ and instrText.
  LobbyManager::Start();
}

std::string OnlineFriendManager::RoomName() const { return roomNameInput_->inputField->text; }

void OnlineFriendManager::SetButtonsInteractable(bool on) {
  createBtn->button->interactable = on;
  joinBtn->button->interactable = on;
}

void OnlineFriendManager::OnReady() {
  app().tweens().FadeIn(*roomNameView_);
  instrText->text->content = "Input room name";
}

void OnlineFriendManager::ClickCreateRoomButton() {
  // An empty name is ignored without a click sound, and the buttons stay usable.
  if (RoomName().empty()) return;
  audioManager_->PlayClick();
  // Locked until the service answers, so a second press cannot send another request meanwhile.
  SetButtonsInteractable(false);
  // The same RoomSettings type is used by the random lobby, which passes true as its second value
  // where this one passes false.
  app().room().CreateRoom(RoomName(), platform::RoomSettings{2, false});
}

void OnlineFriendManager::ClickJoinRoomButton() {
  if (RoomName().empty()) return;
  audioManager_->PlayClick();
  SetButtonsInteractable(false);
  app().room().JoinRoom(RoomName());
}

void OnlineFriendManager::OnRoomCreated() {
  instrText->text->content = "Wait for opponent...";
  app().tweens().FadeIn(*waitingView_);
  roomNameValueText_->text->content = RoomName();
  roomNameView_->activeSelf = false;
}

void OnlineFriendManager::OnLobbyEvent(const platform::RoomEvent& event) {
  using Kind = platform::RoomEvent::Kind;
  switch (event.kind) {
    case Kind::kRoomCreated:
      OnRoomCreated();
      break;
    case Kind::kCreateRoomFailed:
      errorText->text->content = "Room name already exists";
      // The name can be corrected and tried again, as the entry view is still showing.
      SetButtonsInteractable(true);
      break;
    case Kind::kJoinRoomFailed:
      errorText->text->content = "Room name does not exist";
      SetButtonsInteractable(true);
      break;
    case Kind::kDisconnected:
      instrText->text->content = kNetworkMessage;
      break;
    default:
      break;
  }
}

}  // namespace morris
