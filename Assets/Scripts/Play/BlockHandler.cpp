/*
 * Turns pointer events on a stone into removals, steps, hops or taps. A press records where the
 * stone stood and may remove it; a drag moves only the picture; the release works out the move
 * from the distance to startPosition and passes it to the scene. Each event asks the scene again
 * which side acts here, since that can change while the finger is down. A refused or cancelled
 * drag slides the stone back to startPosition.
 */
#include "Play/BlockHandler.h"

#include <cmath>

#include "Gui/InformationManager.h"
#include "Gui/Vibration.h"
#include "Play/BoardHandler.h"
#include "Play/BoardLayout.h"
#include "Play/PlaySceneManager.h"
#include "Play/StoneFeedback.h"
#include "Rules/BoardTopology.h"
#include "Rules/Legality.h"
#include "platform/App.h"

namespace morris {

namespace {
// Pointer positions become world points this far in front of the camera: the stones' plane.
constexpr float kPointerDepth = 510;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

void BlockHandler::Start() {
  sceneManager = &app().Require<PlaySceneManager>("SceneManager");
  bcr = node().hitArea ? &*node().hitArea : nullptr;
}

platform::Vec3 BlockHandler::ScreenToWorld(platform::Vec2 pixel) const {
  return app().view().ScreenToWorld(pixel, kPointerDepth);
}

void BlockHandler::OnPointerDown(const platform::PointerEvent&) {
  isPress = true;
  // Recorded before any check, because a drag can follow even when no side acts here, and the way
  // back needs this point.
  startPosition = node().localPosition;
  PlaySceneManager& s = *sceneManager;
  std::optional<SideRules> acting = s.SideActingHere();
  if (!acting) return;
  const SideRules side = *acting;
  // A press removes only when a removal is due and the stone is not the acting side's own.
  if (side.removeStep == 0 || s.BlockColorAt(blockIndex) == side.color) return;
  // The only opposing stone refused is one protected by its mill.
  if (!IsLegalRemoval(s.game.board, side, blockIndex)) {
    s.PlaceToastNear(node().localPosition);
    s.ShowToast("Impossible");
    Vibrate(app(), kRefusedVibrationMs);
    if (auto* feedback = node().Get<StoneFeedback>()) feedback->Shake();
    return;
  }
  if (s.game.meTurn) {
    s.Act("RemoveBlock", {int(blockIndex)});
  } else {
    s.RemoveBlock(blockIndex);
  }
}

void BlockHandler::OnBeginDrag(const platform::PointerEvent& e) {
  isDrag = true;
  sceneManager->PutDownStone();  // a drag makes its own move
  // The offset between stone and finger at the press; keeping it stops the stone from jumping
  // under the finger.
  pointsGab = startPosition - ScreenToWorld(e.pressPosition);
}

void BlockHandler::OnDrag(const platform::PointerEvent& e) {
  platform::Vec3 q = ScreenToWorld(e.position);
  node().localPosition = {q.x + pointsGab.x, q.y + pointsGab.y, pointsGab.z + kStoneDepth};
}

// OnPointerUp reads isDrag, so it has to run before this, or a finished drag would count as a tap.
void BlockHandler::OnEndDrag(const platform::PointerEvent&) { isDrag = false; }

// A stone the system took out of the finger goes back where it stood, without a move.
void BlockHandler::OnPointerCancel(const platform::PointerEvent&) {
  isPress = false;
  if (!isDrag) return;
  isDrag = false;
  SlideBack();
}

void BlockHandler::OnPointerUp(const platform::PointerEvent&) {
  isPress = false;
  PlaySceneManager& s = *sceneManager;
  std::optional<SideRules> acting = s.SideActingHere();
  // A stone dragged while the board stopped taking moves goes back, refused.
  if (!acting) {
    if (isDrag) AnimateReturnPosition();
    return;
  }
  const SideRules side = *acting;
  // Only the acting side's own stone moves, with no removal due and from step 2 on: step 2 goes to
  // a neighbour, a later step hops.
  if (side.removeStep != 0 || s.BlockColorAt(blockIndex) != side.color || side.step < 2) return;
  if (!isDrag) {
    s.TapStone(blockIndex);
  } else if (side.step == 2) {
    TryStep(side);
  } else {
    TryHop(side);
  }
}

// The longer axis decides: 30 right and 10 down is right. Equal distances count as vertical, and
// no movement at all gives down.
int BlockHandler::MainDirection() const {
  float dx = node().localPosition.x - startPosition.x;
  float dy = node().localPosition.y - startPosition.y;
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? kRight : kLeft;
  return dy > 0 ? kUp : kDown;
}

void BlockHandler::TryStep(const SideRules& side) {
  PlaySceneManager& s = *sceneManager;
  int target = s.GetAdjacentBlockIndex(blockIndex, MainDirection());
  // The neighbour's index goes unchecked into IsLegalMove, which alone decides whether the step is
  // taken.
  if (!IsLegalMove(s.game.board, side, blockIndex, target)) {
    AnimateReturnPosition();
    return;
  }
  s.Act("MoveBlock", {int(blockIndex), target});
}

void BlockHandler::TryHop(const SideRules& side) {
  int drop = NearestDropPoint(side);
  // A drop still nearest to the stone's own point is too short for a hop, so its direction is read
  // as a step.
  if (drop == blockIndex) {
    TryStep(side);
    return;
  }
  sceneManager->Act("MoveBlock", {int(blockIndex), CorrectDiagonalDrop(side, drop)});
}

int BlockHandler::NearestDropPoint(const SideRules& side) const {
  const PlaySceneManager& s = *sceneManager;
  platform::Vec3 at = node().localPosition;
  int nearest = blockIndex;
  // Starts at infinity so that the first point allowed is taken; on equal distances the lower
  // index stays.
  float nearestDistance = INFINITY;
  // The stone's own point competes too: dropping it nearest there is no hop.
  for (int k = 0; k < kPointCount; ++k) {
    if (k != blockIndex && !IsLegalMove(s.game.board, side, blockIndex, k)) continue;
    platform::Vec3 p = s.PointPosition(k);
    float distance = std::hypot(p.x - at.x, p.y - at.y);
    if (distance < nearestDistance) {
      nearest = k;
      nearestDistance = distance;
    }
  }
  return nearest;
}

// A drag nearly straight along an axis can end nearest to a diagonal point. It then goes to the
// neighbour in that direction if that move is legal; otherwise the drop point stands.
int BlockHandler::CorrectDiagonalDrop(const SideRules& side, int dropPoint) const {
  const PlaySceneManager& s = *sceneManager;
  int d = MainDirection();
  if (s.GetDiagonalBlockIndex(blockIndex, d) != dropPoint) return dropPoint;
  // The angle runs from the stone back to its start, so a drag to the right lies near 180 degrees,
  // not 0. A drag of 100 right and 10 up gives about -174, within the 10 degrees allowed.
  float angle = GetAngle(node().localPosition, startPosition);
  bool alongAxis = (d == kRight && (angle <= -170 || angle >= 170)) ||
                   (d == kUp && angle >= -100 && angle <= -80) ||
                   (d == kLeft && angle >= -10 && angle <= 10) ||
                   (d == kDown && angle >= 80 && angle <= 100);
  if (!alongAxis) return dropPoint;
  int adjacent = s.GetAdjacentBlockIndex(blockIndex, d);
  return IsLegalMove(s.game.board, side, blockIndex, adjacent) ? adjacent : dropPoint;
}

float BlockHandler::GetAngle(platform::Vec3 vStart, platform::Vec3 vEnd) {
  return std::atan2(vEnd.y - vStart.y, vEnd.x - vStart.x) * kDegreesPerRadian;
}

bool BlockHandler::CheckApproximateValue(float value1, float value2) {
  return std::abs(value1 - value2) <= 0.0001f;
}

// Tells the scene of the refusal as well, which a cancelled drag must not do; that one calls
// SlideBack alone.
void BlockHandler::AnimateReturnPosition() {
  sceneManager->RefuseMove();
  SlideBack();
}

void BlockHandler::SlideBack() {
  app().tweens().Move(node(), startPosition, 0.3f, platform::Ease::kOutExpo,
                      [this] { SetToStartPosition(); });
}

void BlockHandler::SetToStartPosition() { node().localPosition = startPosition; }

}  // namespace morris
