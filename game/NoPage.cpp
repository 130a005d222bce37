#include "PageAutomation.h"

namespace game {

void OfferToPage(platform::App&) {}

}  // namespace game
