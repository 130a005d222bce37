#include "Play/SideDisplay.h"

#include "Play/BoardTopology.h"
#include "platform/Node.h"

namespace morris {

namespace {

const platform::Color kActiveName{1, 1, 1, 1};
const platform::Color kWaitingName{0.5f, 0.5f, 0.5f, 1};
constexpr platform::Vec2 kMeCorner{0, 1};
constexpr platform::Vec2 kOpponentCorner{1, 1};
constexpr float kCornerInset = 220;
constexpr float kMaskDrop = -350;
constexpr float kSignDrop = -200;
constexpr float kTwoPlayerNameSize = 60;

void PlaceAtCorner(platform::Node& element, platform::Vec2 corner, platform::Vec3 position) {
  element.rect->anchorMin = element.rect->anchorMax = corner;
  element.rect->anchoredPosition = position;
}

}  // namespace

void ShowSideToAct(bool pMeTurn, platform::Node& mask, platform::Node& sign, platform::Node& meName,
                   platform::Node& opponentName) {
  platform::Vec2 corner = pMeTurn ? kMeCorner : kOpponentCorner;
  float inset = pMeTurn ? kCornerInset : -kCornerInset;
  PlaceAtCorner(mask, corner, {inset, kMaskDrop, 0});
  PlaceAtCorner(sign, corner, {inset, kSignDrop, 0});
  meName.text->color = pMeTurn ? kActiveName : kWaitingName;
  opponentName.text->color = pMeTurn ? kWaitingName : kActiveName;
}

void ShowTwoPlayerNames(platform::Node& meName, platform::Node& opponentName) {
  meName.text->content = "Blue";
  opponentName.text->content = "Red";
  meName.text->fontSize = opponentName.text->fontSize = kTwoPlayerNameSize;
}

void ShowComputerName(platform::Node& opponentName) { opponentName.text->content = "Computer"; }

void ShowSideColors(platform::Node& meImage, platform::Node& opponentImage,
                    const std::vector<std::string>& pictures, byte meColor, byte opponentColor) {
  meImage.picture->name = pictures[meColor - 1];
  opponentImage.picture->name = pictures[opponentColor - 1];
}

void ShowStonesLeft(platform::Node& counter, int placed) {
  counter.activeSelf = placed != kStonesPerSide;
  if (counter.activeSelf) counter.text->content = std::to_string(kStonesPerSide - placed);
}

}  // namespace morris
