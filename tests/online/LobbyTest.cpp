// The two lobbies: meeting in the random lobby and by a room name, every way a room can be
// refused, the entrance sound, a lost connection and the way back.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Gui/LoadingImageAnimator.h"
#include "online/OnlineFixture.h"
#include "platform/DrawList.h"

namespace morris::testing {
namespace {

// Drives headless devices through the title's mode buttons and the lobby screens, then checks what
// each device shows and plays and which rooms the server holds. Lobby starts A and B on the title;
// tests that need a third device launch C themselves. After each click a short wait runs the
// devices and the server so that requests and answers can pass between them. The last test needs
// no server: it opens one device on an altered copy of the layout.
const char* const kNetworkMessage = "Check <br>your network connection";

class Lobby : public Online {
 protected:
  void SetUp() override {
    Launch("A", 1);
    Launch("B", 2);
  }
  // The wait lets the friend lobby open before the caller touches its nodes.
  void OpenFriendLobby(const std::string& device) {
    Click(device, "Canvas2/Modes/FriendButton");
    Wait(0.1);
  }
  // The click comes first so that the field has the focus when the text is typed.
  void TypeName(const std::string& device, const std::string& name) {
    Click(device, "RoomNameInputField");
    Type(device, name);
  }
  bool Interactable(const std::string& device, const std::string& button) {
    return Node(device, button).button->interactable;
  }
};

// A finds no room and makes one, B then finds it, and both reach the board without another click.
TEST_F(Lobby, Random_FirstCreatesAndWaitsSecondJoinsAndTheHostStartsBoth) {
  Click("A", "Canvas2/Modes/OnlineButton");
  Wait(0.2);
  ASSERT_EQ(Screen("A"), "OnlineGateScene");
  EXPECT_TRUE(D("A").app().room().IsHost());
  // The entrance sound belongs to the meeting: A must not hear it for its own arrival, only once B
  // has come.
  EXPECT_FALSE(Played("A", "lobby"));
  Click("B", "Canvas2/Modes/OnlineButton");
  Wait(0.2);
  EXPECT_TRUE(Played("A", "lobby"));
  EXPECT_TRUE(Played("B", "lobby"));
  EXPECT_EQ(Screen("A"), "PlayScene");
  EXPECT_EQ(Screen("B"), "PlayScene");
  ASSERT_EQ(server().Rooms().size(), 1u);
  // The room stays listed during the game but is closed, so a later random player cannot land in
  // it.
  EXPECT_FALSE(server().Rooms()[0].open);
}

// The room of A and B is no longer open to others, so C has to create a second one and wait there
// alone.
TEST_F(Lobby, Random_AThirdDeviceGetsARoomOfItsOwn) {
  Launch("C", 3);
  MeetInRandomLobby("A", "B");
  Click("C", "Canvas2/Modes/OnlineButton");
  Wait(0.2);
  EXPECT_EQ(Screen("C"), "OnlineGateScene");
  ASSERT_EQ(server().Rooms().size(), 2u);
  EXPECT_EQ(server().Rooms()[1].players, std::vector<std::string>{"C"});
}

// Friend rooms are created invisible, so B's random search passes over A's waiting room and makes
// its own, which gives two rooms.
TEST_F(Lobby, Random_NeverFindsAFriendRoom) {
  OpenFriendLobby("A");
  TypeName("A", "oak");
  Click("A", "CreateButton");
  Click("B", "Canvas2/Modes/OnlineButton");
  Wait(0.2);
  EXPECT_EQ(Screen("B"), "OnlineGateScene");
  EXPECT_EQ(server().Rooms().size(), 2u);
}

TEST_F(Lobby, Random_LostConnectionStopsTheSpinnerAndSaysSo) {
  Click("A", "Canvas2/Modes/OnlineButton");
  Wait(0.2);
  server().Drop(group().ClientOf("A"));
  Wait(0.1);
  EXPECT_EQ(Text("A", "InstructionText"), kNetworkMessage);
  EXPECT_FALSE(Node("A", "LoadingImage").Get<LoadingImageAnimator>()->enabled);
  EXPECT_FALSE(D("A").app().Animating()) << "nothing turns any more";
  Wait(0.1);
  // Without a timer the fallback of 1 second counts as late enough; a timer due within a thirtieth
  // of a second would mean the stopped spinner still asks for frames.
  EXPECT_FALSE(D("A").app().NextTimerDue().value_or(1) <= 1.0 / 30)
      << "nor asks for the frame of a next degree";
  // Text gives the string with its tag, while the draw list holds what is really drawn, so the
  // line break can be checked only there.
  bool twoLines = false;
  for (const auto& c : platform::BuildDrawList(D("A").app())) {
    twoLines = twoLines || c.text == "Check \nyour network connection";
  }
  EXPECT_TRUE(twoLines) << "<br> is drawn as a line break";
}

// The counterpart of the lost connection: the client asked for this one itself, so the text stays
// and the spinner keeps turning.
TEST_F(Lobby, Random_DisconnectingOnPurposeIsNoNetworkProblem) {
  Click("A", "Canvas2/Modes/OnlineButton");
  Wait(0.2);
  std::string before = Text("A", "InstructionText");
  D("A").app().room().Disconnect();
  Wait(0.1);
  EXPECT_EQ(Text("A", "InstructionText"), before);
  EXPECT_TRUE(Node("A", "LoadingImage").Get<LoadingImageAnimator>()->enabled);
}

TEST_F(Lobby, Random_RefusedConnectionSaysSo) {
  // Set before the click, so the very first attempt to connect fails and no room is ever reached.
  server().RefuseConnections(true);
  Click("A", "Canvas2/Modes/OnlineButton");
  Wait(0.2);
  EXPECT_EQ(Text("A", "InstructionText"), kNetworkMessage);
}

// inRoom is the state expected just before the back key; for the friend lobby it also makes the
// test create a room first.
struct BackCase {
  const char* name;
  const char* mode;
  bool inRoom;
  friend void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }
};

class BackKey : public Lobby, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, AnyState_LeavesDisconnectsAndGoesToTheTitle) {
  Click("A", std::string("Canvas2/Modes/") + GetParam().mode);
  Wait(0.2);
  // The random lobby enters a room by itself, whereas the friend lobby does so only after a name
  // and a click on create.
  if (GetParam().inRoom && std::string(GetParam().mode) == "FriendButton") {
    TypeName("A", "oak");
    Click("A", "CreateButton");
    Wait(0.1);
  }
  // Makes sure the case really starts in the state it names, or the checks after the back key
  // would prove little.
  ASSERT_EQ(D("A").app().room().InRoom(), GetParam().inRoom);
  D("A").app().BackKey();
  Wait(0.2);
  EXPECT_EQ(Screen("A"), "AppNameScene");
  EXPECT_FALSE(D("A").app().room().IsConnected());
  // A was the only player, so once it has left no room may remain.
  EXPECT_TRUE(server().Rooms().empty());
}

INSTANTIATE_TEST_SUITE_P(Lobbies, BackKey,
                         ::testing::Values(BackCase{"RandomWaiting", "OnlineButton", true},
                                           BackCase{"FriendNaming", "FriendButton", false},
                                           BackCase{"FriendWaiting", "FriendButton", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lobby, Friend_CreatorWaitsWithTheNameAndTheJoinerStartsTheGame) {
  OpenFriendLobby("A");
  EXPECT_EQ(Text("A", "InstructionText"), "Input room name");
  // Canvas2 holds the naming step and Canvas1 the waiting step; creating the room swaps them.
  EXPECT_TRUE(Node("A", "Canvas2").activeSelf);
  TypeName("A", "Oak tree");
  Click("A", "CreateButton");
  Wait(0.1);
  EXPECT_EQ(Text("A", "InstructionText"), "Wait for opponent...");
  EXPECT_EQ(Text("A", "RoomNameValueText"), "Oak tree");
  EXPECT_TRUE(Node("A", "Canvas1").activeSelf);
  EXPECT_FALSE(Node("A", "Canvas2").activeSelf);
  ASSERT_EQ(server().Rooms().size(), 1u);
  // Hidden from the random search, the room can still be joined by its exact name, as B does next.
  EXPECT_FALSE(server().Rooms()[0].visible);
  OpenFriendLobby("B");
  TypeName("B", "Oak tree");
  Click("B", "JoinButton");
  Wait(0.2);
  EXPECT_TRUE(Played("B", "lobby"));
  EXPECT_EQ(Screen("A"), "PlayScene");
  EXPECT_EQ(Screen("B"), "PlayScene");
}

struct RefusalCase {
  const char* name;
  const char* created;  // by device C first, or empty
  bool fill;            // a third device joins the created room first
  const char* button;
  const char* typed;
  const char* error;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class Refusal : public Lobby, public ::testing::WithParamInterface<RefusalCase> {};

// C owns the existing room, and B fills it where the case asks for that, so A is always the device
// refused. A must stay in the lobby with both buttons usable, so the player can try another name
// at once.
TEST_P(Refusal, Refused_ShowsItsTextAndBothButtonsWorkAgain) {
  const RefusalCase& c = GetParam();
  // Looks at the first character, so C is launched only for a case that names a room.
  if (*c.created) {
    Launch("C", 3);
    OpenFriendLobby("C");
    TypeName("C", c.created);
    Click("C", "CreateButton");
    if (c.fill) {
      OpenFriendLobby("B");
      TypeName("B", c.created);
      Click("B", "JoinButton");
      Wait(0.2);
    }
  }
  OpenFriendLobby("A");
  TypeName("A", c.typed);
  Click("A", c.button);
  Wait(0.1);
  EXPECT_EQ(Text("A", "ErrorText"), c.error);
  EXPECT_TRUE(Interactable("A", "CreateButton"));
  EXPECT_TRUE(Interactable("A", "JoinButton"));
  EXPECT_EQ(Screen("A"), "OnlineFriendScene");
}

// Names are compared with their case, so "Oak" does not find "oak". A full room gives the same
// text as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Friend, Refusal,
    ::testing::Values(
        RefusalCase{"TakenName", "oak", false, "CreateButton", "oak", "Room name already exists"},
        RefusalCase{"MissingName", "", false, "JoinButton", "oak", "Room name does not exist"},
        RefusalCase{"OtherCase", "oak", false, "JoinButton", "Oak", "Room name does not exist"},
        RefusalCase{"FullRoom", "oak", true, "JoinButton", "oak", "Room name does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lobby, Friend_EmptyNameDoesNothing) {
  OpenFriendLobby("A");
  // Cleared after the lobby has opened, so that only sounds from the two clicks below are counted.
  D("A").audio.played.clear();
  Click("A", "CreateButton");
  Click("A", "JoinButton");
  Wait(0.1);
  EXPECT_TRUE(D("A").audio.played.empty());
  EXPECT_TRUE(server().Rooms().empty());
  EXPECT_TRUE(Interactable("A", "CreateButton"));
}

// A is connected but in no room yet, so the message has to come from losing the connection itself.
TEST_F(Lobby, Friend_AnyDisconnectionShowsTheNetworkMessage) {
  OpenFriendLobby("A");
  server().Drop(group().ClientOf("A"));
  Wait(0.1);
  EXPECT_EQ(Text("A", "InstructionText"), kNetworkMessage);
}

TEST(LobbyLayout, MissingNode_IsAnErrorNamingTheScreenAndThePath) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's directory.
  fs::path root = fs::temp_directory_path() / ("morris-lobby-" + std::to_string(::getpid()));
  fs::create_directories(root / "Scenes");
  fs::copy(fs::path(MORRIS_ASSET_DIR) / "Settings", root / "Settings");
  std::ifstream in(fs::path(MORRIS_ASSET_DIR) / "Scenes" / "OnlineFriendScene.json");
  std::string layout((std::istreambuf_iterator<char>(in)), {});
  // 11 is the length of "ErrorText" with its two quotes. If the layout no longer had that name,
  // replace would throw, so the test cannot pass on an unchanged copy.
  layout.replace(layout.find("\"ErrorText\""), 11, "\"Elsewhere\"");
  // The temporary stream is closed at the end of this statement, so the whole file is on disk
  // before the device reads it.
  std::ofstream(root / "Scenes" / "OnlineFriendScene.json") << layout;
  platform::BehaviourRegistry registry;
  RegisterGameBehaviours(registry);
  platform::headless::HeadlessDevice device((root / "Scenes").string(), registry, 1);
  try {
    device.Open("OnlineFriendScene");
    // Reached only if the screen opened without an error. It records the failure without leaving
    // the test, so the directory is still removed.
    ADD_FAILURE() << "no error";
  } catch (const platform::LayoutError& e) {
    EXPECT_NE(std::string(e.what()).find("OnlineFriendScene"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("\"ErrorText\""), std::string::npos) << e.what();
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace morris::testing
