/*
 * Gives each particle a random direction, speed and size on a burst's first step, then moves all
 * of them by every step, that first one included.
 */
#include "platform/Bursts.h"

#include <cmath>

namespace platform {

namespace {

constexpr float kFullTurn = 6.2831853f;

void Spawn(ParticleBurst& b, std::uint32_t& seed) {
  for (int i = 0; i < b.count; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // Divides the draw's top 24 bits by 2^24, which stays below one, so the angle stops short of a
    // full turn.
    float angle = float(seed >> 8) / float(1 << 24) * kFullTurn;
    float speed = b.speed * (0.4f + 0.6f * float(seed & 0xff) / 255.0f);
    float size = b.size * (0.6f + 0.4f * float(seed >> 4 & 0xff) / 255.0f);
    b.particles.push_back({{0, 0},
                           {std::cos(angle) * speed, std::sin(angle) * speed},
                           size,
                           b.colors[std::size_t(i) % b.colors.size()]});
  }
}

}  // namespace

bool AdvanceBurst(ParticleBurst& b, float deltaSeconds, std::uint32_t& seed) {
  // A zero-length step leaves elapsed at 0; the filled list then stops a second spawn.
  if (b.elapsed == 0 && b.particles.empty()) Spawn(b, seed);
  b.elapsed += deltaSeconds;
  for (auto& p : b.particles) {
    p.velocity.y -= b.gravity * deltaSeconds;
    p.position.x += p.velocity.x * deltaSeconds;
    p.position.y += p.velocity.y * deltaSeconds;
  }
  return b.elapsed >= b.lifetime;
}

}  // namespace platform
