// The renderer drawing into an off-screen surface: tints, fades, placeholders, pictures kept at
// the size they are drawn at, and texts.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/sdl/Renderer.h"

namespace platform::sdl {
namespace {

// Draw commands go to a Renderer whose target is a software renderer, so a finished frame can be
// read straight from the surface's memory, with no window. The fixture makes the surface, the
// target and the renderer afresh for each test, then Draw paints a frame and Pixel, LitPixels and
// Frame read it back. Some tests check single points or column ranges; those about what is kept
// between frames compare entire frames, with an earlier one or with one from a new renderer. A
// renderer carries state from one Draw to the next, so the order of frames within a test matters.
constexpr int kWidth = 240, kHeight = 120;
const Color kBackground{0, 0, 0, 1};

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    target_ = SDL_CreateSoftwareRenderer(surface_.get());
    ASSERT_NE(target_, nullptr);
    renderer_ = std::make_unique<Renderer>(target_, std::string(MORRIS_ASSET_DIR) + "/Art",
                                           MORRIS_FONT_DIR);
  }
  // The renderer goes first, while the target it was given and SDL_ttf are still alive. The
  // surface is freed last, with the fixture's members, because the target draws into its memory.
  void TearDown() override {
    renderer_.reset();
    SDL_DestroyRenderer(target_);
    TTF_Quit();
  }

  void Draw(const std::vector<DrawCommand>& commands) { renderer_->Draw(commands, kBackground); }

  SDL_Color Pixel(int x, int y) const {
    // RGBA32 means the bytes lie as r, g, b, a on any machine, and pitch is the length of a row in
    // bytes. Nothing checks the range: x must stay within 0 to 239 and y within 0 to 119.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Pixels in a column range that differ from the background.
  int LitPixels(int fromX, int toX) const {
    int lit = 0;
    for (int y = 0; y < kHeight; ++y) {
      // Only red is read, so this suits light shapes on the black background; pure green or blue
      // would count as unlit. The column toX itself is left out, so neighbouring ranges can share
      // a bound.
      for (int x = fromX; x < toX; ++x) lit += Pixel(x, y).r > 40;
    }
    return lit;
  }

  std::vector<Uint8> Frame() const { return Pixels(*surface_); }
  static std::vector<Uint8> Pixels(const SDL_Surface& surface) {
    const auto* p = static_cast<const Uint8*>(surface.pixels);
    // Two pointers pick the vector's range constructor, which copies the bytes, so a frame stays
    // as it was when the surface is drawn on again.
    return {p, p + surface.pitch * surface.h};
  }
  // The frame a renderer that never drew before draws of `commands`.
  static std::vector<Uint8> FreshFrame(const std::vector<DrawCommand>& commands) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface.get());
    {
      Renderer fresh(target, std::string(MORRIS_ASSET_DIR) + "/Art", MORRIS_FONT_DIR);
      fresh.Draw(commands, kBackground);
    }
    SDL_DestroyRenderer(target);
    return Pixels(*surface);
  }

  SurfacePtr surface_;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

DrawCommand Picture(const std::string& name, Rect area, Color color) {
  DrawCommand c;
  c.picture = name;
  c.area = area;
  c.color = color;
  return c;
}

DrawCommand Text(const std::string& text, TextAlign align) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::kText;
  c.text = text;
  c.area = {0, 0, kWidth, kHeight};
  c.fontPixels = 40;
  c.align = align;
  return c;
}

TEST_F(RendererTest, WhitePicture_FillsItsAreaWithTintAndAlpha) {
  Draw({Picture("white", {20, 20, 60, 40}, {1, 0, 0, 1}),
        Picture("white", {100, 20, 60, 40}, {0, 1, 0, 0.5f})});
  SDL_Color red = Pixel(50, 40), green = Pixel(130, 40), outside = Pixel(10, 10);
  EXPECT_EQ(red.r, 255);
  EXPECT_EQ(red.g, 0);
  // Half-opaque green over black gives 255 * 0.5, about 128, with 2 allowed for rounding.
  EXPECT_NEAR(green.g, 128, 2);
  EXPECT_EQ(green.r, 0);
  EXPECT_EQ(outside.r + outside.g + outside.b, 0);
}

TEST_F(RendererTest, MissingPicture_DrawsAPlaceholderInItsPlace) {
  Draw({Picture("no_such_picture", {40, 20, 160, 80}, {1, 1, 1, 1})});
  SDL_Color middle = Pixel(120, 60);
  EXPECT_GT(middle.r, 60);
  EXPECT_GT(middle.r, middle.g);
  EXPECT_EQ(LitPixels(0, 30), 0);
}

TEST_F(RendererTest, CroppedPicture_FillsAWideAreaWithItsMiddleBandUnstretched) {
  // A round stone over a wide strip: cropped, the strip shows the stone's middle band, so the
  // strip's top edge is inside the disc; stretched, the top edge is the disc's transparent rim.
  const Rect strip{20, 40, 200, 50};
  DrawCommand stretched = Picture("stone_blue", strip, {1, 1, 1, 1});
  Draw({stretched});
  // One row below the strip's top edge, in its middle column.
  EXPECT_LT(Pixel(120, 41).b, 40);
  DrawCommand cropped = stretched;
  cropped.crop = true;
  Draw({cropped});
  EXPECT_GT(Pixel(120, 41).b, 100);
  EXPECT_GT(Pixel(120, 88).b, 40);
  // Rows 38 and 92 lie just outside the strip, which spans 40 to 90, so cropping must not spill
  // over it.
  EXPECT_EQ(Pixel(120, 38).b + Pixel(120, 92).b, 0);
}

// "background" has no see-through pixel, so it is drawn without blending when it can be.
TEST_F(RendererTest, OpaquePicture_FadedOrTurnedStillShowsWhatIsUnderIt) {
  const DrawCommand red = Picture("white", {0, 0, kWidth, kHeight}, {1, 0, 0, 1});
  DrawCommand picture = Picture("background", {80, 20, 80, 80}, {1, 1, 1, 1});
  Draw({picture});
  SDL_Color alone = Pixel(120, 60);
  Draw({red, picture});
  // The same red as without the red sheet beneath: at full alpha nothing shows through.
  EXPECT_EQ(Pixel(120, 60).r, alone.r);

  DrawCommand faded = picture;
  faded.color.a = 0.5f;
  Draw({red, faded});
  // At half alpha the red becomes 127.5 plus half of the picture's own, which passes this limit as
  // long as the picture's own red here is below 135.
  EXPECT_GT(Pixel(120, 60).r, alone.r + 60);

  DrawCommand turned = picture;
  turned.rotation = 45;
  Draw({red, turned});
  // This point is inside the upright square but outside the turned one: it is 38 from the centre
  // both ways, 76 together, while a square of side 80 turned by 45 degrees reaches only about 57.
  SDL_Color corner = Pixel(82, 22);
  EXPECT_EQ(corner.r, 255);
  EXPECT_EQ(corner.g + corner.b, 0);
}

TEST_F(RendererTest, OpaquePictureShortOfTheScreen_LeavesTheBackgroundColourAround) {
  // One column short, so column 239 must be cleared to the blue given here; the Draw helper would
  // always clear to black.
  renderer_->Draw({Picture("background", {0, 0, kWidth - 1, kHeight}, {1, 1, 1, 1})}, {0, 0, 1, 1});
  SDL_Color edge = Pixel(kWidth - 1, 60);
  EXPECT_EQ(edge.b, 255);
  EXPECT_EQ(edge.r + edge.g, 0);
}

// The pixels of two frames that differ by more than a rounding in some channel.
int DifferentPixels(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
  constexpr int kRounding = 12;
  int different = 0;
  // Steps one pixel of four bytes at a time, so a pixel counts once however many channels differ.
  // Both frames must have the same size, as only the first one's is looked at.
  for (std::size_t i = 0; i < a.size(); i += 4) {
    bool differs = false;
    for (std::size_t k = i; k < i + 4; ++k) differs = differs || std::abs(a[k] - b[k]) > kRounding;
    different += differs;
  }
  return different;
}

struct KeptCase {
  const char* what;
  DrawCommand picture;
};

TEST_F(RendererTest, PictureDrawnFrameAfterFrame_LooksTheSameFromItsKeptCopyAndAfterItWasDropped) {
  const DrawCommand backdrop = Picture("white", {0, 0, kWidth, kHeight}, {0.8f, 0.2f, 0.1f, 1});
  // Fractional edges make the copy's rounding to whole pixels matter.
  const Rect area{20.6f, 10.3f, 101.7f, 77.2f};
  DrawCommand faded = Picture("stone_red", area, {0.5f, 1, 1, 0.6f});
  DrawCommand cropped = Picture("background", {3.5f, 0, 200, 120}, {1, 1, 1, 1});
  cropped.crop = true;
  DrawCommand sliced = Picture("panel", area, {1, 1, 1, 1});
  sliced.border = 40;
  sliced.borderPixels = 12.5f;
  DrawCommand turned = Picture("stone_blue", area, {1, 1, 1, 1});
  turned.rotation = 30;
  DrawCommand fitted = Picture("title", area, {1, 1, 1, 1});
  fitted.preserveAspect = true;
  // Painted at its size from whole pixels, a sliced copy may differ along its edges and seams.
  const int edges = int(4 * (area.w + area.h));
  for (const KeptCase& c :
       {KeptCase{"blended", Picture("stone_blue", area, {1, 1, 1, 1})},
        KeptCase{"tinted and faded", faded}, KeptCase{"opaque, cropped", cropped},
        KeptCase{"nine-sliced", sliced}, KeptCase{"turned", turned}, KeptCase{"fitted", fitted}}) {
    Draw({backdrop, c.picture});
    const std::vector<Uint8> stretched = Frame();
    // The second frame paints the copy, the third draws from it; the fourth drops it and the
    // picture, and the fifth loads the picture again.
    for (int frame = 2; frame <= 5; ++frame) {
      Draw(frame == 4 ? std::vector<DrawCommand>{backdrop} : std::vector{backdrop, c.picture});
      if (frame == 4) continue;
      EXPECT_LE(DifferentPixels(Frame(), stretched), edges) << c.what << ", frame " << frame;
    }
    // Leaves the picture out of a frame, so that the next case does not start with this one's
    // copy.
    Draw({backdrop});
  }
}

TEST_F(RendererTest, FramesWhoseStartStaysAsItWas_LookAsIfDrawnAfresh) {
  const DrawCommand backdrop = Picture("background", {0, 0, kWidth, kHeight}, {1, 1, 1, 1});
  const DrawCommand board = Picture("board", {30.5f, 5, 110.4f, 110.4f}, {1, 1, 1, 1});
  DrawCommand darker = board;
  darker.color = {0.6f, 0.6f, 0.6f, 1};
  auto stone = [](float x) { return Picture("stone_red", {x, 40, 30, 30}, {1, 1, 1, 1}); };
  DrawCommand label = Text("Mill", TextAlign::kRight);
  // Each step changes something different: nothing, a stone's place, a command added at the end, a
  // tint in the middle, a command removed, then the backdrop gone and back. A stone left at its
  // old place would show, since its 30 by 30 area holds 900 pixels and only 240 may differ.
  const std::vector<std::vector<DrawCommand>> frames = {
      {backdrop, board, stone(40)},
      {backdrop, board, stone(40)},
      {backdrop, board, stone(80)},
      {backdrop, board, stone(80)},
      {backdrop, board, stone(80), label},
      {backdrop, darker, stone(80), label},
      {backdrop, darker, stone(80)},
      {board, stone(80)},
      {board, stone(80)},
      {backdrop, board, stone(40)},
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Draw(frames[i]);
    EXPECT_LE(DifferentPixels(Frame(), FreshFrame(frames[i])), kWidth) << "frame " << i;
  }
}

struct AlignCase {
  TextAlign align;
  int litFrom, litTo;  // the third of the width where the text must be
};

TEST_F(RendererTest, Text_DrawnWhereItsAlignmentSays) {
  for (AlignCase c : {AlignCase{TextAlign::kLeft, 0, 80}, AlignCase{TextAlign::kCenter, 80, 160},
                      AlignCase{TextAlign::kRight, 160, 240}}) {
    Draw({Text("Mill", c.align)});
    EXPECT_GT(LitPixels(c.litFrom, c.litTo), 100) << int(c.align);
    // The whole width has no more lit pixels than the expected third, so nothing lies outside it.
    EXPECT_EQ(LitPixels(0, kWidth), LitPixels(c.litFrom, c.litTo)) << int(c.align);
  }
}

TEST_F(RendererTest, TextWiderThanArea_SetSmallerToStayInside) {
  DrawCommand long_text = Text("Remove opponent stone", TextAlign::kCenter);
  long_text.area = {60, 0, 120, kHeight};
  Draw({long_text});
  EXPECT_GT(LitPixels(60, 180), 50);
  // Two columns on either side of the area, which spans 60 to 180, are left for soft glyph edges.
  EXPECT_EQ(LitPixels(0, 58) + LitPixels(182, kWidth), 0);
}

TEST_F(RendererTest, Field_DrawsFromTheLeftCutOffAtItsEdgeWithTheCursorBar) {
  DrawCommand field = Text("", TextAlign::kLeft);
  field.kind = DrawCommand::Kind::kField;
  field.area = {20, 0, 160, kHeight};
  field.cursor = 0;
  Draw({field});
  // With no text, the lit pixels can only be the cursor bar; more than 40 in four columns means it
  // is over ten rows tall.
  EXPECT_GT(LitPixels(20, 24), 40);
  EXPECT_EQ(LitPixels(0, 20) + LitPixels(24, kWidth), 0);

  // Far wider than the field's 160 pixels at this font size, so it has to be cut off, with the
  // cursor after the last letter.
  field.text = "WWWWWWWWWWWW";
  field.cursor = field.text.size();
  Draw({field});
  EXPECT_GT(LitPixels(60, 170), 300);
  EXPECT_GT(LitPixels(170, 180), 0);
  EXPECT_EQ(LitPixels(0, 20) + LitPixels(182, kWidth), 0);

  // Without a cursor there is no bar, and the text must still fill the field's left part and stay
  // inside its edges.
  field.cursor.reset();
  Draw({field});
  EXPECT_GT(LitPixels(20, 60), 100);
  EXPECT_EQ(LitPixels(0, 20) + LitPixels(182, kWidth), 0);
}

}  // namespace
}  // namespace platform::sdl
