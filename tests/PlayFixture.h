#pragma once
// A headless device with the real layouts and controllers, opened on the play screen in a
// chosen mode, with helpers to set up positions and read the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardOf.h"
#include "GameBehaviours.h"
#include "Gui/InformationManager.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/PlaySceneManager.h"
#include "Rules/BoardText.h"
#include "automation/Position.h"
#include "platform/App.h"
#include "platform/headless/HeadlessDevice.h"

namespace morris {

using automation::SidePosition;

inline void ExpectNear(platform::Vec3 actual, platform::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

class PlayScreenTest : public ::testing::Test {
 protected:
  // Opens "PlayScene" in `mode`; `draws` are the random values returned first.
  void Open(int mode, std::vector<int> draws = {}, int width = 1080, int height = 2400) {
    platform::BehaviourRegistry registry;
    RegisterGameBehaviours(registry);
    registry_ = std::make_unique<platform::BehaviourRegistry>(registry);
    device_ = std::make_unique<platform::headless::HeadlessDevice>(
        std::string(MORRIS_ASSET_DIR) + "/Scenes", *registry_, 1, width, height);
    InformationManager::Of(device_->app()).clickedSection = mode;
    device_->random.Force(std::move(draws));
    device_->Open("PlayScene");
  }

  platform::headless::HeadlessDevice& device() { return *device_; }
  platform::App& app() { return device_->app(); }
  PlaySceneManager& s() { return *app().Find("SceneManager")->Get<PlaySceneManager>(); }

  // Replaces the board and both sides' state; the side to act is `meTurn`.
  void Position(const std::string& board, SidePosition me, SidePosition opponent, bool meTurn) {
    automation::ApplyPosition(s(), {board, me, opponent, meTurn});
  }
  // The same position as a game of this screen's seating, to change further before staging it.
  Game Staged(const std::string& board, SidePosition me, SidePosition opponent, bool meTurn) {
    return automation::GameOf({board, me, opponent, meTurn}, s().game.seating);
  }
  // The screen's game as it is, but with `meTurn` to act.
  void StageTurn(bool meTurn) {
    Game game = s().game;
    game.GiveTurn(meTurn);
    s().StageGame(game);
  }

  std::string Board() { return BoardText(s()); }
  // Touch input as a finger gives it, at point positions or relative to a stone.
  platform::Vec2 PixelOf(platform::Vec3 world) { return device().ScreenPointOfWorld(world); }
  void Tap(int point) { device().Tap(PixelOf(s().PointPosition(point))); }
  void DragTo(int from, int to) {
    device().Drag(PixelOf(s().PointPosition(from)), PixelOf(s().PointPosition(to)));
  }
  // Drags the stone on `from` by (dx, dy) point spacings.
  void DragBy(int from, float dx, float dy) {
    platform::Vec3 start = s().PointPosition(from);
    float d = s().boardDistance;
    device().Drag(PixelOf(start), PixelOf({start.x + dx * d, start.y + dy * d, start.z}));
  }

  std::string Instruction() { return s().instrText->text->content; }
  bool StoneEnabled(int point) { return s().bdhList[point]->bh->bcr->enabled; }
  bool ResultShown() { return s().resultPanel->activeSelf; }
  std::string Text(const std::string& path) { return app().Find(path)->text->content; }

 private:
  std::unique_ptr<platform::BehaviourRegistry> registry_;
  std::unique_ptr<platform::headless::HeadlessDevice> device_;
};

}  // namespace morris
