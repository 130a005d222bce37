#pragma once
// Particle bursts: spawned on their first step from a private generator (effects must not
// disturb the game's random draws), then flown under gravity until their lifetime is over.
#include <cstdint>

#include "platform/Node.h"

namespace platform {

// Steps a burst by deltaSeconds; true once it has lived its lifetime.
bool AdvanceBurst(ParticleBurst& burst, float deltaSeconds, std::uint32_t& seed);

}  // namespace platform
