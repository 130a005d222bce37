#pragma once
// The record screen's controller. It opens on the list of stored games; choosing one replays it
// on a board of its own, one action per press of Next and one taken back per press of Before,
// with the play screen's stones, sounds, removal effect, side labels and turn sign. RecordReplay
// decides what is on the board; this class shows it. A replay is left only by reloading the
// screen, which opens on the list again. Its operations are split into files by concern.
#include <array>
#include <string>
#include <vector>

#include "Play/BoardLayout.h"
#include "Record/RecordReplay.h"
#include "platform/Behaviour.h"

namespace platform {
class Node;
}

namespace morris {

class AudioManager;

class RecordSceneManager : public platform::Behaviour {
 public:
  RecordSceneManager();

  void Configure(const platform::Settings& settings) override;
  void Start() override;
  void Update(float deltaSeconds) override;

  // The list and the way back.
  void ClickRecordButton(int pRbn);
  void ClickBackButton();
  // One level up: from the list to the title, from a replay to the list.
  void GoBackScene();

  // Stepping; both wait while a move is animated.
  void ClickNextProcessButton();
  void ClickBeforeProcessButton();
  bool StepButtonsLocked() const { return moving_; }

  const RecordReplay& replay() const { return replay_; }
  platform::Vec3 PointPosition(int pBi) const;

  // --- Assets named in the layout ---
  std::vector<std::string> blockSprites;  // picture of colour 1, then colour 2
  std::string blockTemplate, boardTemplate, removeEffect, clickBoardAc, removeBlockAc;

  // --- Screen elements found when the screen opens ---
  platform::Node* boardBackground = nullptr;
  platform::Node* playPanel = nullptr;
  platform::Node* recordPanel = nullptr;
  platform::Node* remainedSecondMaskImageRtf = nullptr;
  platform::Node* turnSignImageRtf = nullptr;
  platform::Node* meText = nullptr;
  platform::Node* opponentText = nullptr;
  platform::Node* meRestBlockCountText = nullptr;
  platform::Node* opponentRestBlockCountText = nullptr;
  platform::Node* beforeBtn = nullptr;
  platform::Node* nextBtn = nullptr;
  platform::Node* stepText = nullptr;  // "StepText": which step of how many is on the board
  platform::Node* spotTf = nullptr;
  platform::Node* meBlockImage = nullptr;
  platform::Node* opponentBlockImage = nullptr;
  platform::Node* noRecordText = nullptr;
  AudioManager* audioManager = nullptr;

  // --- Board ---
  int horizontalBlockCount = 7;
  int verticalBoardCount = 7;
  BoardGrid board;
  std::vector<platform::Node*> boardTfList;                // the point markers, in point order
  std::array<platform::Node*, kPointCount> blockTfList{};  // the stone on each point, or null

 private:
  void RegisterCalls();
  void FindElements();
  void FitBoardToScreen();
  void InitBoardsAndBlocks();
  void SetUpReplay(const std::string& record);

  // Showing one step.
  void ClickBoard(int pBi, bool pMeTurn);
  void MoveBlock(int pFbi, int pTbi);
  void RemoveBlock(int pBi);
  void TakeBackPlacement(const ReplayAction& placement);
  // The removal sound and effect on point pBi.
  void ShowRemoval(int pBi);
  void CreateStone(int pBi, byte pBc);
  void RenewRestBlockCountText();
  void ShowTurn();
  void PutSpot(int pBi);
  // The step, and each step button usable only while it would do something.
  void ShowProgress();
  void EndBlockMoveAnimation();

  RecordReplay replay_;
  bool moving_ = false;  // a move is animated: both step buttons wait
};

}  // namespace morris
