/*
 * Computes the board's grid and picture size from the screen's shape. FitBoard only calculates;
 * nothing changes on screen until ApplyTo is called on its result.
 */
#include "Play/BoardLayout.h"

#include <cmath>

#include "Rules/BoardTopology.h"
#include "platform/Node.h"
#include "platform/View.h"

namespace morris {

namespace {
// Rows kept free above and below the board for the two sides' panels.
constexpr int kRowsAroundBoard = 4;
}  // namespace

platform::Vec3 BoardGrid::PointPosition(int pBi, float z) const {
  const GridCell& cell = kPointCells[pBi];
  return {startX + distance * float(cell.column), startY + distance * float(cell.row), z};
}

void BoardFit::ApplyTo(platform::View& view, platform::Node& boardBackground) const {
  // Without a widened value the view keeps the half-height it has.
  if (widenedHalfHeight) view.halfHeight = *widenedHalfHeight;
  boardBackground.rect->sizeDelta = {backgroundSide, backgroundSide};
}

BoardFit FitBoard(int screenWidth, int screenHeight, int columns, int rows) {
  BoardFit fit;
  float visibleWidth = platform::kCanvasHeight / float(screenHeight) * float(screenWidth);
  fit.grid.distance = visibleWidth / float(columns);
  // Truncating -3.5 gives -3, so of seven columns, 0 to 6, column 3 stands at x = 0.
  fit.grid.startX = std::trunc(-0.5f * float(columns)) * fit.grid.distance;
  fit.grid.startY = std::trunc(-0.5f * float(rows)) * fit.grid.distance;
  fit.backgroundSide = visibleWidth;
  // Seven rows need eleven spacings. A 1080 by 2400 screen has a spacing of about 154 and needs
  // about 1697, so the camera stays.
  float neededHeight = fit.grid.distance * float(rows + kRowsAroundBoard);
  if (neededHeight > platform::kCanvasHeight) {
    fit.widenedHalfHeight = neededHeight * 0.5f;
    fit.backgroundSide = visibleWidth * platform::kDefaultHalfHeight / *fit.widenedHalfHeight;
  }
  return fit;
}

}  // namespace morris
