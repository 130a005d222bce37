/*
 * Turns signed-distance shapes into pixels and writes the result as a PNG. Filling samples the
 * distance at each pixel centre, converts it to coverage, asks the paint for a colour and blends
 * it over a premultiplied float buffer. Drawing and fading work on that same buffer, while reading
 * a pixel and saving divide the alpha back out. The noise functions at the end stand apart from
 * the canvas and depend only on position and seed.
 */
#include "Canvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

Color hex(unsigned rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
          alpha};
}

// Alpha is interpolated too, and t is not clamped, so values outside 0 to 1 extrapolate.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// The white target carries c's own alpha, so mixing leaves the opacity unchanged.
Color lighten(Color c, float amount) { return mix(c, Color{1, 1, 1, c.a}, amount); }

Color darken(Color c, float amount) { return mix(c, Color{0, 0, 0, c.a}, amount); }

Paint solid(Color c) {
  return [c](float, float) { return c; };
}

namespace {

// Stops must be non-empty and in ascending order. Positions beyond either end hold the end colour,
// and two stops at the same position make a hard step.
Color sampleStops(const std::vector<Stop>& stops, float t) {
  if (t <= stops.front().at) return stops.front().color;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const float span = stops[i].at - stops[i - 1].at;
      const float u = span > 0 ? (t - stops[i - 1].at) / span : 1.0f;
      // Smoothstep between stops hides the kinks a plain lerp leaves in gradients.
      return mix(stops[i - 1].color, stops[i].color, u * u * (3 - 2 * u));
    }
  }
  return stops.back().color;
}

}  // namespace

// Projects the point onto the axis: from (0, 0) to (0, 100), any point with y = 25 gets t = 0.25.
// The stops are copied into a vector because the list's storage does not outlive the call.
Paint linear(float x0, float y0, float x1, float y1, std::initializer_list<Stop> list) {
  std::vector<Stop> stops(list);
  const float dx = x1 - x0, dy = y1 - y0;
  // The floor avoids 0 / 0 when both ends coincide; t is then 0 everywhere.
  const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
  return
      [=](float x, float y) { return sampleStops(stops, ((x - x0) * dx + (y - y0) * dy) / len2); };
}

Paint radial(float cx, float cy, float radius, std::initializer_list<Stop> list) {
  std::vector<Stop> stops(list);
  return [=](float x, float y) { return sampleStops(stops, std::hypot(x - cx, y - cy) / radius); };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0.0f) {}

// Source-over with a straight-alpha input, premultiplied here. White at coverage 0.5 over opaque
// black gives 0.5 in each colour and alpha 1.
void Canvas::blend(int index, Color c, float coverage) {
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  float* p = &pixels_[static_cast<size_t>(index) * 4];
  p[0] = c.r * a + p[0] * (1 - a);
  p[1] = c.g * a + p[1] * (1 - a);
  p[2] = c.b * a + p[2] * (1 - a);
  p[3] = a + p[3] * (1 - a);
}

void Canvas::fill(const Sdf& sdf, const Paint& paint, float blur, float opacity) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float d = sdf(px, py);
      float coverage;
      if (blur > 0) {
        // Gaussian falloff: 0.5 on the edge, about 0.16 one blur width outside and 0.84 one
        // inside.
        coverage = 0.5f * std::erfc(d / (blur * std::sqrt(2.0f)));
      } else {
        // A ramp one pixel wide: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
        coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      }
      if (coverage <= 1e-4f) continue;
      blend(y * width_ + x, paint(px, py), coverage * opacity);
    }
  }
}

void Canvas::fill(const Sdf& sdf, Color c, float blur, float opacity) {
  fill(sdf, solid(c), blur, opacity);
}

void Canvas::fadeBy(const std::function<float(float x, float y)>& factor) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float f = std::clamp(factor(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
      float* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
      // Colour must shrink along with alpha, or the premultiplied pixel would come out brighter
      // when alpha is divided out.
      for (int i = 0; i < 4; ++i) p[i] *= f;
    }
  }
}

void Canvas::draw(const Canvas& other, int ox, int oy, float opacity) {
  for (int y = 0; y < other.height_; ++y) {
    const int ty = y + oy;
    if (ty < 0 || ty >= height_) continue;
    for (int x = 0; x < other.width_; ++x) {
      const int tx = x + ox;
      if (tx < 0 || tx >= width_) continue;
      const float* s = &other.pixels_[(static_cast<size_t>(y) * other.width_ + x) * 4];
      float* d = &pixels_[(static_cast<size_t>(ty) * width_ + tx) * 4];
      const float a = s[3] * opacity;
      // The source is already premultiplied, so its colour takes only the opacity, not its alpha
      // again.
      for (int i = 0; i < 3; ++i) d[i] = s[i] * opacity + d[i] * (1 - a);
      d[3] = a + d[3] * (1 - a);
    }
  }
}

// The coordinates are not range-checked; the caller keeps them inside the canvas.
Color Canvas::at(int x, int y) const {
  const float* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  if (p[3] <= 0) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// PNG holds straight alpha, so colour is divided by alpha first: 0.25 stored at alpha 0.5 becomes
// 0.5, written as 128.
bool Canvas::savePng(const std::filesystem::path& file) const {
  std::vector<std::uint8_t> bytes(pixels_.size());
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    const float a = std::clamp(pixels_[i + 3], 0.0f, 1.0f);
    for (int c = 0; c < 3; ++c) {
      const float straight = a > 0 ? pixels_[i + c] / a : 0.0f;
      bytes[i + c] = static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255));
    }
    bytes[i + 3] = static_cast<std::uint8_t>(std::lround(a * 255));
  }
  return stbi_write_png(file.string().c_str(), width_, height_, 4, bytes.data(), width_ * 4) != 0;
}

namespace {

// Unsigned arithmetic wraps, so negative cells hash as predictably as positive ones. The low 24
// bits fit a float exactly.
float hash2(int x, int y, unsigned seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / static_cast<float>(0xffffff);
}

}  // namespace

float valueNoise(float x, float y, unsigned seed) {
  // Floor, not truncation, keeps cells continuous below zero: -0.3 lies in cell -1 at fraction
  // 0.7.
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float u = x - fx, v = y - fy;
  u = u * u * (3 - 2 * u);
  v = v * v * (3 - 2 * v);
  const float a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed);
  const float c = hash2(ix, iy + 1, seed), d = hash2(ix + 1, iy + 1, seed);
  return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

// Dividing by the summed weights keeps the result in [0, 1]; four octaves weigh 0.9375 together.
// At least one octave is required, otherwise this is 0 / 0.
float fbm(float x, float y, unsigned seed, int octaves) {
  float sum = 0, amplitude = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * valueNoise(x, y, seed + i * 101u);
    total += amplitude;
    x *= 2.03f;
    y *= 2.03f;
    amplitude *= 0.5f;
  }
  return sum / total;
}

}  // namespace assetgen
