#pragma once
// The interface rows above and below the board share the room the board leaves them. Where it
// leaves the top rows less than they need (a square-ish screen) they shrink towards the screen's
// top edge; where it leaves more (a tall phone) a row below the board rises to stand midway
// between the board and its place in the layout.
namespace platform {
class Node;
}  // namespace platform

namespace morris {

// Shrinks the top-anchored children of `canvas` (their distances from the top edge and their
// sizes) when the room above a board picture of side `boardSide` is less than `depth`.
void FitTopRowsAbove(platform::Node& canvas, float boardSide, float depth);

// Raises the bottom-anchored `row` to midway between its lower edge and the board's lower edge,
// never below where the layout put it.
void RaiseTowardsBoard(platform::Node& row, float boardSide);

}  // namespace morris
