#pragma once
// The play screen's controller: it holds one game (`game`, a value that only the rules change)
// for the life of the screen, and draws it: the points, the stones, the turn countdowns, the
// computer's turn. ClickBoard, MoveBlock and RemoveBlock apply an action to the game and play
// what it says happened; CheckCompletion plays the judgement's part of it (mills, phases, the
// end of the game, the hand-over of the turn). Its operations are split into files by concern.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Computer/BoardQuestions.h"
#include "Computer/Computer.h"
#include "Online/CallActions.h"
#include "Online/GameRebuild.h"
#include "Online/KeptGame.h"
#include "Play/BoardLayout.h"
#include "Play/ResultCard.h"
#include "Rules/Game.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/RoomService.h"

namespace platform {
class Node;
}

namespace morris {

class AdManager;
class AudioManager;
class BlockHandler;
class BoardHandler;

class PlaySceneManager : public platform::Behaviour,
                         public platform::RemoteCallReceiver,
                         public BoardQuestions {
 public:
  PlaySceneManager();

  void Configure(const platform::Settings& settings) override;
  void Start() override;
  void Update(float deltaSeconds) override;
  void OnDestroy() override;
  byte BlockColorAt(int pBi) const override;
  // Online: the calls the network may reach, each checked first, and the room's events.
  bool ReceiveCall(const platform::RemoteCall& call) override;
  void OnRoomEvent(const platform::RoomEvent& event) override;

  // Board topology.
  void InitBoards();
  void InitIndexs();
  void InitDiagonalIndexs();
  int GetAdjacentBlockIndex(int pBi, int pDir) const;
  int GetDiagonalBlockIndex(int pBi, int pDir) const;
  // Where point pBi stands, at the points' depth unless told otherwise.
  platform::Vec3 PointPosition(int pBi, float z = kPointDepth) const;

  // Game state and moves.
  void SetBlockColor(byte pBc);
  // Replaces the game (tools and tests staging a position): the stones drawn anew, the turn
  // shown, nothing timed left running.
  void StageGame(const Game& staged);
  void ClickBoard(byte pmBi);
  // A new stone of colour pBc on the empty point pBi, its hit area disabled.
  BlockHandler& CreateStone(byte pBi, byte pBc);
  void MoveBlock(byte pmFbi, byte pmTbi);
  void RemoveBlock(byte pmBi);
  void MakeMeTurn();
  void MakeOpponentTurn();
  void RenewRestBlockCountText();
  void EnableOrDisableEqualColorBlockColliders(byte pBc, bool pEn);

  // Mill completion and phases: the judgement after an action that ended on pBi.
  void CheckCompletion(int pBi);
  void AnimateThreeBlockCompletion(platform::Node& pTf);

  // Turn countdown (online).
  void ShowMeCountdown();
  void HideMeCountdown();
  void ResetAndStartMeCountdown();
  void ResetAndStartOpponentCountdown();
  void CloseCountdown();
  void DoMeCountdown();
  void DoOpponentCountdown();
  // The automatic move when this device's player has let the countdown run out.
  void ReachToCountdownEnd();
  int IsNotEmptyGet_AdjacentRandomEmptyIndex(int pBi);

  // Computer opponent: starts the timed procedure "ProcessAi" after a wait of pWs seconds.
  void ProcessAi(float pWs);
  using AiChoice = Computer::Choice;
  // What the computer would choose from the game as it stands, before its draw.
  AiChoice ChooseAiAction();

  // Results, leaving, toasts.
  void ShowWinResult();
  void ShowLoseResult();
  void ToggleConfirmPanel();
  void ClickConfirmYesButton();
  void ClickConfirmNoButton() { ToggleConfirmPanel(); }
  void ClickAgainButton();
  void ReceiveRematch();
  void ReloadPlayScene();
  void ShowToast(const std::string& pSt);
  // Moves the toast to just above the world point a touch refused, where the player looks.
  void PlaceToastNear(platform::Vec3 world);
  void ResetToastText();

  // Instruction line.
  void SetInstruction(const std::string& text);

  // The game mode of this device's run, and whether it is one of the online modes.
  int Mode() const;
  bool IsOnline() const;
  // The side whose player touches this device now: the *me* side on its turn, either side in
  // the two-player game, none while the computer or the other device acts or while this
  // device's link is being brought back.
  std::optional<SideRules> SideActingHere() const;

  // Online: this device has sent its action and waits for its own copy to come back.
  bool ActionPending() const { return actionSent_; }

  // Sends an action to both devices online, or applies it here offline.
  void Act(const std::string& method, const platform::CallArgs& args);

  // Moving by taps: the stone picked up by a tap, while it is still the mover's to move.
  BlockHandler* PickedStone() const;
  void PickStone(int point);
  void PutDownStone() { pickedPoint_.reset(); }
  // A tap on one's own stone without a drag: picks it, or puts it down if it was picked.
  void TapStone(int point);
  // A tap on a point while a stone is picked: moves it there if it may go, else puts it down.
  // False when nothing was picked.
  bool MovePickedStoneTo(int point);
  // A move the rules refuse, by drag or by taps: the error sound and a short vibration.
  void RefuseMove();

  // --- Board (fields named as the rules refer to them) ---
  int horizontalBoardCount = 7;
  int verticalBoardCount = 7;
  float boardDistance = 0;
  float boardStartPositionX = 0;
  float boardStartPositionY = 0;
  std::vector<BoardHandler*> bdhList;
  std::map<int, std::map<int, int>> diagonalIndexDicDic;

  // --- The game: the board's truth, changed only by the rules ---
  Game game;

  // Online: the other player's win count, as its device sent it when the game began.
  int opponentWinCount = 0;

  // --- Countdown ---
  int remainedSecond = 60;
  int awaySeconds = 0;  // the other device's reconnection window, counted down

  // --- Rematch handshake ---
  bool requestRematch = false;
  bool receiveRematch = false;

  // --- Screen elements found when the screen opens ---
  AdManager* adManager = nullptr;
  AudioManager* audioManager = nullptr;
  platform::Node* resultPanel = nullptr;
  platform::Node* resultText = nullptr;
  platform::Node* resultBanner = nullptr;
  ResultCard resultCard;  // the rest of the result panel
  platform::Node* againBtn = nullptr;
  platform::Node* confirmPanel = nullptr;
  platform::Node* spotTf = nullptr;
  platform::Node* spotFromTf = nullptr;  // where the last move came from
  platform::Node* remainedSecondMaskImageRtf = nullptr;
  platform::Node* turnSignImageRtf = nullptr;
  platform::Node* remainedSecondText = nullptr;
  // Under each side's stone: the share of the turn left while its countdown runs.
  platform::Node* meCountdownBar = nullptr;
  platform::Node* opponentCountdownBar = nullptr;
  platform::Node* instrText = nullptr;
  platform::Node* toastText = nullptr;
  platform::Node* playPanelImg = nullptr;
  platform::Node* meText = nullptr;
  platform::Node* opponentText = nullptr;
  platform::Node* meRestBlockCountText = nullptr;
  platform::Node* opponentRestBlockCountText = nullptr;
  platform::Node* meWinCountText = nullptr;
  platform::Node* opponentWinCountText = nullptr;
  platform::Node* meBlockImage = nullptr;
  platform::Node* opponentBlockImage = nullptr;

  // --- Assets named in the layout ---
  std::vector<std::string> blockSprites;  // picture of colour 1, then colour 2
  std::string blockTemplate, boardTemplate, removeEffect, winEffect, loseEffect;
  std::string removedStoneTemplate;   // the picture a removed stone leaves, shrinking away
  std::string winBanner, loseBanner;  // the result panel's ribbon
  std::string clickBoardAc, removeBlockAc, threeBlockAc, errorAc, confirmPanelAc, winAc, loseAc;
  std::string tickAc;  // each of the last seconds of this device's player's turn

 private:
  void RegisterCalls();
  void RegisterRemoteCalls();
  // Online set-up calls are taken once per game, by the device that is not the host.
  bool TakeSetUpCall(const std::string& group);
  bool ReceiveAction(const platform::RemoteCall& call);
  void ShowConnectionLost();
  // PlayResume.cpp: a later run of the app taking its seat back, the game rebuilt from the
  // room's log and then drawn; and the game under way kept for such a run.
  void StartResumed(const KeptGame& kept);
  void FinishRebuild();
  void CatchUp();
  void DrawRebuilt(const GameRebuild& rebuilt);
  void KeepOrForgetGame();
  // PlayLink.cpp: a dropped link being brought back; false for any other event.
  bool OnLinkEvent(const platform::RoomEvent& event);
  void DoAwayCountdown();
  void ShowLinkNotice(const std::string& text);
  void EndLinkNotice();

  // The countdowns' steps.
  void ResetCountdown(bool running);
  void StartCountdown(bool me);
  void StopCountdowns();
  void ShrinkCountdownMask();
  // The clock of whoever is to act: its seconds, its bar, its colour near the end.
  void ShowCountdownClock(bool running);
  void PutBackPressedStones();
  int Pick(const std::vector<int>& candidates);
  void FindElements();
  void FitBoardToScreen();
  void StartByMode();
  void StartOffline1vs1();
  void StartOffline1vsAI();
  void StartOnline();
  static void SetWinCountText(platform::Node& text, int count);
  void ShowStoredWinCounts();

  // Applies an action to the game and plays what happened; a refused action changes nothing.
  void Perform(const Action& action);
  void Play(const AppliedAction& applied);
  void ShowEvent(const GameEvent& event);
  void ShowPlaced(int point);
  void ShowMoved(int from, int to);
  void ShowRemoved(int point);
  void ShowMill(const GameEvent& mill);
  void ShowRemovalDue();
  void ShowGameEnd(const GameEvent& end);
  void ShowTurnPassedToOpponent();
  void ShowTurnPassedToMe();
  void FinishGame(bool win, float delaySeconds);
  // The result is known: counted once, shown in the header at once, and what ended the game
  // marked on the board.
  void DecideResult(bool win);
  // The card's title, and the winner it names, for a screen reader.
  void AnnounceResult();
  int OpponentWins(bool win) const;
  // What ended the game, on the board: the mills the last action closed, else every stone of
  // the side left without an action.
  void MarkEnd(const std::vector<GameEvent>& events);
  void MarkClosingMill(const GameEvent& mill);
  void MarkBlockedStones(byte pBc);

  // The computer's turn.
  void RunAiTurn();

  // The game record.
  void StoreRecord();

  void ShowResult(bool win);
  void FillResultCard(bool win);
  // The picture of stone colour pBc; none while a side has no colour yet.
  std::string StonePicture(byte pBc) const;
  void IncreaseResultCounter(bool win);
  void LeaveToTitle();
  void PlayOneShot(const std::string& clip);
  void LeaveVanishingStone(const platform::Node& stone);
  // Marks what the player may do now: the points a held stone may go to, the stones that may be
  // taken; lifts the held stone.
  void ShowTouchFeedback();
  // What the board's marks were last shown for: while it stays the same, nothing is redone.
  struct FeedbackInputs {
    std::optional<SideRules> side;
    const BlockHandler* held = nullptr;
    bool dragging = false;
    bool picked = false;
    std::array<const BlockHandler*, kPointCount> stones{};

    bool operator==(const FeedbackInputs&) const = default;
  };
  std::optional<FeedbackInputs> shownFeedback_;
  void SetStoneColliders(bool meEnabled, bool opponentEnabled);

  std::map<std::string, std::function<bool(const platform::RemoteCall&)>> remoteCalls_;
  SetUpCalls setUpCalls_;
  // While a resumed game is being rebuilt from the room's log.
  std::optional<GameRebuild> rebuild_;
  // While this device's link is being brought back: the board's actions that reach it.
  std::optional<std::vector<platform::RemoteCall>> missed_;
  GameKeeper keeper_;
  // This device has sent its action for the turn and waits for its own copy to come back.
  bool actionSent_ = false;
  std::optional<int> pickedPoint_;
  bool resultDecided_ = false;
  // The instruction line's height in the layout, which the result card keeps.
  float instructionLayoutY_ = 0;
  // The record's winner as its entry names it: 'm' this device's side, 'o' the other, '-' none.
  char winner_ = '-';
  bool linkDown_ = false;  // this device's link is being brought back
};

}  // namespace morris
