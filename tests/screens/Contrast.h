#pragma once
// Contrast between two colours as screen readers of text judge it: the ratio of their relative
// luminances (sRGB), from 1 (the same) to 21 (black on white).
#include "platform/Math.h"

namespace morris::screens {

double RelativeLuminance(platform::Color c);
double ContrastRatio(platform::Color a, platform::Color b);

// Texts this large (in canvas units, a canvas being one phone screen high) read as large text
// and need less contrast: 24 and, bold, 18.66 device-independent pixels of a 915 dp screen.
inline constexpr float kLargeTextUnits = 63;
inline constexpr float kLargeBoldTextUnits = 49;
inline constexpr double kSmallTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;

double RequiredContrast(float canvasUnits, bool bold);

}  // namespace morris::screens
