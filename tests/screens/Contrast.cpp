/*
 * Measures the contrast between two colours and says how much of it a text needs at its size.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace morris::screens {

namespace {

double Linear(float channel) {
  // Clamping keeps the luminance between 0 and 1 even for channels out of range.
  double c = std::clamp(double(channel), 0.0, 1.0);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(platform::Color c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(platform::Color a, platform::Color b) {
  double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // Putting the lighter colour on top makes the order of the arguments irrelevant.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double RequiredContrast(float canvasUnits, bool bold) {
  // At 50 units a bold text counts as large, a plain one does not.
  bool large = canvasUnits >= (bold ? kLargeBoldTextUnits : kLargeTextUnits);
  return large ? kLargeTextContrast : kSmallTextContrast;
}

}  // namespace morris::screens
