#pragma once
// Every picture the game uses, each drawn from code.
#include <filesystem>

#include "Canvas.h"

namespace assetgen {

// Writes every picture into dir; false if any file could not be written.
bool writeAllArt(const std::filesystem::path& dir);
// Writes the installed web app's icons (192 and 512 px, and a maskable 512) into dir.
bool writeAppIcons(const std::filesystem::path& dir);

namespace art {

// One cohesive palette for the whole game.
namespace palette {
inline const Color kNavy = hex(0x0d2240);
inline const Color kTeal = hex(0x0f4a5a);
inline const Color kWoodLight = hex(0xf5dfb0);
inline const Color kWoodDark = hex(0xd8ab6c);
inline const Color kEngrave = hex(0x5a3a20);
inline const Color kGoldLight = hex(0xffe7a0);
inline const Color kGold = hex(0xf5b932);
inline const Color kGoldDeep = hex(0xc9820f);
inline const Color kBlue = hex(0x2f7fe0);
inline const Color kRed = hex(0xe04848);
inline const Color kCream = hex(0xfbf6ec);
inline const Color kSlate = hex(0x6a82a3);
}  // namespace palette

// Game pieces.
Canvas board();
Canvas point();
// `ringed`: the mark that tells one side's stones from the other's without their colour.
Canvas stone(Color base, bool ringed);
Canvas spot();
Canvas spotFrom();
// Touch feedback: a point a held stone may go to, a stone that may be taken, a lifted stone's
// shadow.
Canvas pointTarget();
Canvas stoneTakeable();
Canvas stoneShadow();
// What ended the game: the closing mill's stones, the blocked side's stones.
Canvas stoneMill();
Canvas stoneBlocked();
Canvas turnSign();
Canvas countdownMask();
Canvas title();
// The game's icon on a home screen, size x size; a maskable one keeps to the middle 80%.
Canvas appIcon(int size, bool maskable);
// Draws a glossy stone of radius r centred at (cx, cy), shadow included.
void drawStone(Canvas& c, float cx, float cy, float r, Color base);

// Interface pieces.
Canvas background();
Canvas panel();
Canvas button(Color top, Color bottom, Color base);
Canvas badge();
Canvas toast();
Canvas particle();
Canvas loading();
Canvas resultBanner(bool win);
// The dark card the result is shown on, with a thin gold frame. 9-slice border 64 px.
Canvas resultCard();

// White glyphs.
Canvas iconAi();
Canvas icon1vs1();
Canvas iconOnline();
Canvas iconFriend();
Canvas iconRecord();
Canvas iconSound(bool on);
Canvas iconRate();
Canvas iconBack();

}  // namespace art
}  // namespace assetgen
