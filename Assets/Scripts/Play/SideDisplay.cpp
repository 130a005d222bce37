/*
 * Sets the nodes that show the two sides: corner, name, stone picture and stones left. The
 * functions keep no state of their own; each writes what its arguments say into the nodes it is
 * given, so they can be called again after any change of turn or count.
 */
#include "Play/SideDisplay.h"

#include <cmath>

#include "Rules/RuleSet.h"
#include "platform/Node.h"

namespace morris {

namespace {

const platform::Color kActiveName{1, 1, 1, 1};
const platform::Color kWaitingName{0.5f, 0.5f, 0.5f, 1};
constexpr platform::Vec2 kMeCorner{0, 1};
constexpr platform::Vec2 kOpponentCorner{1, 1};
constexpr float kTwoPlayerNameSize = 60;

// The layout places the element at one top corner; the other side's is its mirror image.
void PlaceAtCorner(platform::Node& element, bool pMeTurn) {
  platform::RectPlacement& r = *element.rect;
  // The absolute value makes the result independent of the corner the element is in now. An x of
  // 40 or -40 becomes 40 for the "me" side and -40 for the other, so repeated calls do not drift.
  // The height is not touched.
  float inset = std::abs(r.anchoredPosition.x);
  r.anchorMin = r.anchorMax = pMeTurn ? kMeCorner : kOpponentCorner;
  r.anchoredPosition.x = pMeTurn ? inset : -inset;
}

}  // namespace

void ShowSideToAct(bool pMeTurn, platform::Node& mask, platform::Node& sign, platform::Node& meName,
                   platform::Node& opponentName) {
  PlaceAtCorner(mask, pMeTurn);
  PlaceAtCorner(sign, pMeTurn);
  meName.text->color = pMeTurn ? kActiveName : kWaitingName;
  opponentName.text->color = pMeTurn ? kWaitingName : kActiveName;
}

void ShowTwoPlayerNames(platform::Node& meName, platform::Node& opponentName) {
  meName.text->content = "Blue";
  opponentName.text->content = "Red";
  meName.text->fontSize = opponentName.text->fontSize = kTwoPlayerNameSize;
}

void ShowComputerName(platform::Node& opponentName) { opponentName.text->content = "Computer"; }

// Both colours must already be chosen: they count from 1, and a 0 would index before the first
// picture.
void ShowSideColors(platform::Node& meImage, platform::Node& opponentImage,
                    const std::vector<std::string>& pictures, byte meColor, byte opponentColor) {
  meImage.picture->name = pictures[meColor - 1];
  opponentImage.picture->name = pictures[opponentColor - 1];
}

void ShowStonesLeft(platform::Node& counter, int placed) {
  counter.activeSelf = placed != kStonesPerSide;
  // The text is left as it was while the counter is hidden.
  if (counter.activeSelf) counter.text->content = std::to_string(kStonesPerSide - placed);
}

}  // namespace morris
