/*
 * Turns an array of colours into child nodes of the board, each sized and anchored as a share of a
 * 7 by 7 grid of cells.
 */
#include "Record/RecordMiniature.h"

#include <memory>

#include "platform/Node.h"

namespace morris {

namespace {

constexpr float kGridSide = 7;
// A stone's width as a share of the spacing between points.
constexpr float kStoneShare = 0.8f;

}  // namespace

void ShowMiniature(platform::Node& board, const std::array<byte, kPointCount>& colors,
                   const std::vector<std::string>& pictures) {
  // A board 700 wide has cells of 100, so stones are 80 wide.
  float side = kStoneShare * board.rect->sizeDelta.x / kGridSide;
  for (int k = 0; k < kPointCount; ++k) {
    byte color = colors[k];
    // Colour 0 is an empty point. A colour with no picture is skipped too, which keeps the index
    // color - 1 in range.
    if (color == 0 || color > pictures.size()) continue;
    auto stone = std::make_unique<platform::Node>("Stone" + std::to_string(k));
    platform::RectPlacement place;
    // The half puts the stone in the middle of its cell: column 3 gives 3.5 / 7 = 0.5.
    place.anchorMin = place.anchorMax = {(float(kPointCells[k].column) + 0.5f) / kGridSide,
                                         (float(kPointCells[k].row) + 0.5f) / kGridSide};
    place.sizeDelta = {side, side};
    stone->rect = place;
    platform::Picture picture;
    picture.name = pictures[color - 1];
    stone->picture = picture;
    board.AddChild(std::move(stone));
  }
}

}  // namespace morris
