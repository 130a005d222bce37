#pragma once
// Where the simulated advertisements go on a portrait screen, in pixels. Sizes are in dp, as ad
// services give them; the density (pixels per dp) is the largest that keeps the screen at least
// 360 x 640 dp, the smallest common phone, since a window knows no physical size of its own.
// A 1080 x 2400 phone is then 3 px/dp (360 dp wide), a 1536 x 2048 tablet 3.2 px/dp (480 dp).
#include "platform/Advertising.h"
#include "platform/Math.h"
#include "platform/View.h"

namespace platform::sdl {

float PixelsPerDp(Vec2 screen);
// The anchored adaptive banner's height for a portrait width, as the common ad services set it:
// 50 dp below 400 dp of width (phones), 60 dp below 720 dp (large phones, small tablets), 90 dp
// from there on (tablets).
float AdaptiveBannerHeightDp(float widthDp);
// The adaptive banner spans the full width at the bottom; the medium rectangle is 300 x 250 dp
// in the centre.
Rect BannerArea(BannerSize size, BannerPosition position, Vec2 screen);
// The full-screen advertisement's close button: 48 dp square (a finger's width), 16 dp in from
// the top right corner.
Rect CloseButtonArea(Vec2 screen);

}  // namespace platform::sdl
