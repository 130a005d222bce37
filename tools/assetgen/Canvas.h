#pragma once
// A floating-point RGBA canvas that fills signed-distance shapes with anti-aliased or blurred
// edges. Colours are straight-alpha sRGB; pixels are stored premultiplied.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <vector>

namespace assetgen {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an optional alpha.
Color hex(unsigned rgb, float alpha = 1.0f);
Color mix(Color a, Color b, float t);
Color withAlpha(Color c, float alpha);
Color lighten(Color c, float amount);  // towards white
Color darken(Color c, float amount);   // towards black

// Distance in pixels to a shape's edge: negative inside.
using Sdf = std::function<float(float x, float y)>;
using Paint = std::function<Color(float x, float y)>;

struct Stop {
  float at;
  Color color;
};

Paint solid(Color c);
Paint linear(float x0, float y0, float x1, float y1, std::initializer_list<Stop> stops);
Paint radial(float cx, float cy, float radius, std::initializer_list<Stop> stops);

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints where sdf < 0. blur == 0 gives a one-pixel anti-aliased edge; blur > 0 a Gaussian
  // edge of that standard deviation (for shadows and glows).
  void fill(const Sdf& sdf, const Paint& paint, float blur = 0.0f, float opacity = 1.0f);
  void fill(const Sdf& sdf, Color c, float blur = 0.0f, float opacity = 1.0f);

  // Multiplies alpha by a per-pixel factor (for fading an area out).
  void fadeBy(const std::function<float(float x, float y)>& factor);

  // Composites another canvas over this one with its top-left corner at (x, y).
  void draw(const Canvas& other, int x, int y, float opacity = 1.0f);

  bool savePng(const std::filesystem::path& file) const;
  // The straight-alpha colour of a pixel, for tests.
  Color at(int x, int y) const;

 private:
  void blend(int index, Color c, float coverage);

  int width_;
  int height_;
  std::vector<float> pixels_;  // premultiplied RGBA
};

// Smooth deterministic value noise in [0, 1] and its fractal sum.
float valueNoise(float x, float y, unsigned seed);
float fbm(float x, float y, unsigned seed, int octaves = 4);

}  // namespace assetgen
