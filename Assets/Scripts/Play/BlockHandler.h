#pragma once
// A stone on the board. A press may remove it (when the side to act has a removal due), and a
// drag of one's own stone moves it to a neighbouring point or, while hopping, to the empty point
// nearest to where it is dropped. Illegal drags slide the stone back with the error sound. A tap
// on one's own stone without a drag picks it up for a tap on where it goes.
#include "Computer/BoardQuestions.h"
#include "Rules/Legality.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace platform {
struct HitArea;
}

namespace morris {

class PlaySceneManager;

class BlockHandler : public platform::Behaviour {
 public:
  void Start() override;
  bool TakesPointer() const override { return true; }
  void OnPointerDown(const platform::PointerEvent& e) override;
  void OnPointerUp(const platform::PointerEvent& e) override;
  void OnBeginDrag(const platform::PointerEvent& e) override;
  void OnDrag(const platform::PointerEvent& e) override;
  void OnEndDrag(const platform::PointerEvent& e) override;
  void OnPointerCancel(const platform::PointerEvent& e) override;

  // Angle in degrees of the vector from vStart to vEnd, -180 to 180.
  static float GetAngle(platform::Vec3 vStart, platform::Vec3 vEnd);
  static bool CheckApproximateValue(float value1, float value2);
  void AnimateReturnPosition();
  void SetToStartPosition();

  PlaySceneManager* sceneManager = nullptr;
  platform::HitArea* bcr = nullptr;
  byte blockColor = 0;
  byte blockIndex = 0;
  bool isPress = false;
  bool isDrag = false;
  platform::Vec3 startPosition;
  platform::Vec3 pointsGab;

 private:
  // The point a screen position falls on in the board's plane.
  platform::Vec3 ScreenToWorld(platform::Vec2 pixel) const;
  int MainDirection() const;
  // `side` is the side to act, whose own stone this is.
  void TryStep(const SideRules& side);
  void TryHop(const SideRules& side);
  int NearestDropPoint(const SideRules& side) const;
  int CorrectDiagonalDrop(const SideRules& side, int dropPoint) const;
  // Back to the stone's own point, without a sound.
  void SlideBack();
};

}  // namespace morris
