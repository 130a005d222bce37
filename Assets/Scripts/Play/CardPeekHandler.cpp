#include "Play/CardPeekHandler.h"

#include "platform/Node.h"

namespace morris {

namespace {
// Faint enough for the board to read through, enough to show the card is still there.
constexpr float kPeekOpacity = 0.12f;
}  // namespace

void CardPeekHandler::OnPointerDown(const platform::PointerEvent&) {
  node().opacity = kPeekOpacity;
}

void CardPeekHandler::OnPointerUp(const platform::PointerEvent&) { node().opacity = 1; }

}  // namespace morris
