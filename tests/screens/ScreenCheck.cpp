#include "ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Contrast.h"
#include "platform/DrawList.h"

namespace morris::screens {

namespace {

using platform::Color;
using platform::DrawCommand;
using platform::Node;
using platform::Rect;

// Half a pixel either way is rounding, not a fault.
constexpr float kSlack = 1;
// A text set below this share of its layout size to fit across does not fit its element.
constexpr float kSmallestFit = 0.8f;
// The share of a text's letter pixels that must reach the contrast it needs.
constexpr double kReadableShare = 0.9;
// The board's pieces and marks, each of which must stand out from what it is drawn over.
const std::set<std::string> kMarks{"stone_blue",   "stone_red",     "point",
                                   "point_target", "spot",          "spot_from",
                                   "stone_mill",   "stone_blocked", "stone_takeable"};
// A mark reads when, along most lines out from its middle, a band this wide reaches 3:1.
constexpr double kMarkContrast = 3.0;
constexpr int kMarkBandPixels = 2;
constexpr int kMarkRays = 36;
constexpr double kMarkReadableShare = 0.6;
// Smaller pictures are miniatures, read as a whole rather than by their outline.
constexpr float kSmallestMarkPixels = 24;
// A mark later covered on most of its pixels is not seen, so not judged.
constexpr double kCoveredShare = 0.5;
// How far from the middle of each round picture its disc reaches, as a share of half its size.
const std::map<std::string, float> kRoundPictures{
    {"badge", 0.92f}, {"stone_blue", 0.89f}, {"stone_red", 0.89f}};

struct Element {
  // Borrowed from the app, so the node tree must stay unchanged while elements are in use.
  const Node* node;
  std::string path;
  Rect rect;          // screen pixels
  const Node* stack;  // the nearest subtree that stacks over the screen, or null
};

struct PlacedText {
  const Element* element;
  Rect box;
  // The font size really used, which may be smaller than the one asked for.
  int pixels;
  bool covered = false;       // something drawn after it lies over it
  std::vector<Color> behind;  // the frame under the box before the text was drawn
  // Index into the draw list, from which the checks fetch the command again.
  std::size_t command;
};

bool Shows(const Node& n) { return n.activeSelf && !n.destroyed(); }
// Has to accept the same nodes that yield text commands in the draw list. Look pairs the two by
// position, so one node too many here would tie each later text to the wrong element.
bool DrawsText(const Node& n) {
  return n.text && !n.inputField && !n.text->content.empty() && n.text->color.a > 0;
}
bool DrawsPicture(const Node& n) {
  return n.picture && !n.picture->name.empty() && n.picture->color.a > 0;
}
// Buttons and input fields count even when they have no text or picture of their own.
bool Visible(const Node& n) { return DrawsText(n) || DrawsPicture(n) || n.button || n.inputField; }

// A node counts as its own ancestor, so a button that carries its own text is never compared with
// itself.
bool IsAncestor(const Node* ancestor, const Node* node) {
  for (const Node* n = node; n; n = n->parent()) {
    if (n == ancestor) return true;
  }
  return false;
}

// A shared strip of one pixel or less is not an overlap: spans 0 to 10 and 9 to 20 share 1 and
// pass.
bool Overlap(const Rect& a, const Rect& b) {
  float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > kSlack && h > kSlack;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << "(" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.w) << "x"
      << std::lround(r.h) << ")";
  return out.str();
}

void Collect(const Node& n, const platform::View& view, const std::string& at, const Node* stack,
             std::vector<Element>& out) {
  // A hidden node takes its whole subtree out of the check.
  if (!Shows(n)) return;
  std::string path = at.empty() ? n.name : at + "/" + n.name;
  // Set before the element is stored, so the stacking node belongs to its own stack, and a nested
  // one replaces the outer.
  if (n.stacks) stack = &n;
  if (n.rect && !n.canvasOrder) out.push_back({&n, path, view.UiScreenRect(n), stack});
  for (const auto& child : n.children()) Collect(*child, view, path, stack, out);
}

// The UI elements in the order the draw list shows them.
std::vector<Element> Elements(const platform::App& app) {
  std::vector<Node*> canvases;
  for (Node* root : app.Roots()) {
    if (root->canvasOrder) canvases.push_back(root);
  }
  // Stable, so canvases of equal order keep the order of the roots.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Node* a, Node* b) { return *a->canvasOrder < *b->canvasOrder; });
  std::vector<Element> out;
  for (Node* canvas : canvases) Collect(*canvas, app.view(), "", nullptr, out);
  return out;
}

Color PixelAt(SDL_Surface* surface, int x, int y) {
  // Reads four bytes per pixel in the order red, green, blue, alpha, which is why MakeTarget asks
  // for RGBA32. The pitch is the row length in bytes and may include padding.
  const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
}

// The pixels of a box, row by row, clipped to the surface.
std::vector<Color> Region(SDL_Surface* surface, const Rect& box) {
  std::vector<Color> out;
  // Rounds outwards, so that partly covered pixels at the edges are included. A box wholly off the
  // surface yields an empty list.
  int x0 = std::max(0, int(std::floor(box.x))), y0 = std::max(0, int(std::floor(box.y)));
  int x1 = std::min(surface->w, int(std::ceil(box.x + box.w)));
  int y1 = std::min(surface->h, int(std::ceil(box.y + box.h)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) out.push_back(PixelAt(surface, x, y));
  }
  return out;
}

// A box of the frame, clipped to the surface, and its pixels row by row.
struct Patch {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::vector<Color> pixels;

  Patch(SDL_Surface* surface, const Rect& box)
      : x0(std::max(0, int(std::floor(box.x)))),
        y0(std::max(0, int(std::floor(box.y)))),
        x1(std::min(surface->w, int(std::ceil(box.x + box.w)))),
        y1(std::min(surface->h, int(std::ceil(box.y + box.h)))),
        pixels(Region(surface, box)) {}
  bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
  Color At(int x, int y) const { return pixels[std::size_t((y - y0) * (x1 - x0) + (x - x0))]; }
};

// The share of lines out from a mark's middle along which a band of it stands out from what
// was there before it was drawn.
double MarkReadableShare(const Patch& before, const Patch& after, const Rect& area) {
  if (after.pixels.empty()) return 1;
  const float cx = area.x + area.w / 2, cy = area.y + area.h / 2;
  const float reach = std::min(area.w, area.h) / 2;
  int readable = 0;
  for (int ray = 0; ray < kMarkRays; ++ray) {
    const float angle = 6.2831853f * float(ray) / kMarkRays;
    int run = 0, best = 0, lastX = -1, lastY = -1;
    for (float r = 0; r < reach; r += 0.5f) {
      int x = int(cx + r * std::cos(angle)), y = int(cy + r * std::sin(angle));
      if ((x == lastX && y == lastY) || !after.Holds(x, y)) continue;
      lastX = x;
      lastY = y;
      bool stands = ContrastRatio(after.At(x, y), before.At(x, y)) >= kMarkContrast;
      run = stands ? run + 1 : 0;
      best = std::max(best, run);
    }
    if (best >= kMarkBandPixels) ++readable;
  }
  return double(readable) / kMarkRays;
}

bool Differ(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.06f;
}

// Of the pixels the mark changed, most show something else in the finished frame.
bool MostlyCovered(const Patch& before, const Patch& drawn, const Patch& shown) {
  std::size_t marked = 0, changed = 0;
  for (std::size_t i = 0; i < drawn.pixels.size() && i < shown.pixels.size(); ++i) {
    if (!Differ(before.pixels[i], drawn.pixels[i])) continue;
    ++marked;
    if (Differ(drawn.pixels[i], shown.pixels[i])) ++changed;
  }
  return double(changed) > kCoveredShare * double(marked);
}

// The interface shows pieces too (the sides' stones, the miniatures); only the board's are judged.
bool OfUi(const DrawCommand& c, const std::vector<Element>& elements) {
  return std::any_of(elements.begin(), elements.end(), [&](const Element& e) {
    return DrawsPicture(*e.node) && e.node->picture->name == c.picture && Inside(c.area, e.rect) &&
           Inside(e.rect, c.area);
  });
}

struct MarkLook {
  std::string picture;
  Rect area;
  Patch before, drawn;
  double share;
};

// Ordinary alpha blending: with alpha 0 the lower colour comes back unchanged, with alpha 1 the
// upper one replaces it.
Color Over(Color top, Color under) {
  auto mix = [&](float t, float u) { return u + top.a * (t - u); };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1};
}

}  // namespace

ScreenCheck::Target ScreenCheck::MakeTarget(int width, int height) {
  Target t;
  t.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // A software renderer draws into the surface's own memory, where PixelAt can read the result
  // directly.
  t.renderer = t.surface ? SDL_CreateSoftwareRenderer(t.surface) : nullptr;
  if (!t.renderer)
    throw std::runtime_error(std::string("no off-screen surface: ") + SDL_GetError());
  t.drawing = std::make_unique<platform::sdl::Renderer>(
      t.renderer, std::string(MORRIS_ASSET_DIR) + "/Art", MORRIS_FONT_DIR);
  return t;
}

void ScreenCheck::Free(Target& t) {
  // The order matters: the drawing object uses the renderer, and the renderer draws into the
  // surface, so each goes before what it depends on.
  t.drawing.reset();
  if (t.renderer) SDL_DestroyRenderer(t.renderer);
  if (t.surface) SDL_FreeSurface(t.surface);
}

ScreenCheck::ScreenCheck(int width, int height) : width_(width), height_(height) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("no fonts: ") + TTF_GetError());
  frame_ = MakeTarget(width, height);
  mask_ = MakeTarget(width, height);
}

// Both targets are freed before TTF_Quit, because a font must not be closed after the library has
// shut down.
ScreenCheck::~ScreenCheck() {
  Free(frame_);
  Free(mask_);
  TTF_Quit();
}

namespace {

class Findings {
 public:
  void Add(std::string fault) { faults_.push_back(std::move(fault)); }
  std::vector<std::string> Take() { return std::move(faults_); }

 private:
  std::vector<std::string> faults_;
};

void CheckOnScreen(const std::vector<Element>& elements, int width, int height, Findings& found) {
  Rect screen{0, 0, float(width), float(height)};
  for (const Element& e : elements) {
    if (Visible(*e.node) && !Inside(e.rect, screen)) {
      found.Add(e.path + " " + Describe(e.rect) + " is not wholly on the screen");
    }
  }
}

void CheckTextFits(const PlacedText& t, const DrawCommand& c, Findings& found) {
  const Node& n = *t.element->node;
  if (!Inside(t.box, c.area)) {
    found.Add(t.element->path + ": \"" + n.text->content + "\" " + Describe(t.box) +
              " spills out of its element " + Describe(c.area));
  }
  // With 40 px asked for, the limit is 32: a text set at 33 px passes and one at 31 px is
  // reported.
  if (float(t.pixels) < kSmallestFit * std::round(c.fontPixels)) {
    found.Add(t.element->path + ": \"" + n.text->content + "\" is set at " +
              std::to_string(t.pixels) + " px of " + std::to_string(std::lround(c.fontPixels)) +
              " to fit across its element");
  }
}

// The picture a text is written on: its own, else a sibling's centred on it.
const Element* PictureUnder(const PlacedText& t, const std::vector<Element>& elements) {
  // The node's own picture wins at once. Among centred siblings the last one found is kept, since
  // elements come in drawing order and the later one lies on top.
  const Element* under = nullptr;
  const Rect& r = t.element->rect;
  for (const Element& e : elements) {
    if (!DrawsPicture(*e.node)) continue;
    if (e.node == t.element->node) return &e;
    bool sibling = e.node->parent() == t.element->node->parent();
    // The horizontal and vertical distances between the two centres, added together; their sum may
    // be at most one pixel.
    float off = std::abs(e.rect.x + e.rect.w / 2 - r.x - r.w / 2) +
                std::abs(e.rect.y + e.rect.h / 2 - r.y - r.h / 2);
    if (sibling && off <= kSlack) under = &e;
  }
  return under;
}

// A text on a round picture stays inside its disc.
void CheckRoundFit(const PlacedText& t, const std::vector<Element>& elements, Findings& found) {
  const Element* e = PictureUnder(t, elements);
  if (!e) return;
  auto round = kRoundPictures.find(e->node->picture->name);
  if (round == kRoundPictures.end()) return;
  // A "badge" of 100 by 100 pixels gives a radius of 0.92 * 100 / 2 = 46.
  float radius = round->second * std::min(e->rect.w, e->rect.h) / 2;
  float cx = e->rect.x + e->rect.w / 2, cy = e->rect.y + e->rect.h / 2;
  // Distances to the farther side of the box, so a text that is off centre is judged by its worst
  // corner.
  float dx = std::max(std::abs(t.box.x - cx), std::abs(t.box.x + t.box.w - cx));
  float dy = std::max(std::abs(t.box.y - cy), std::abs(t.box.y + t.box.h - cy));
  // The letters' own box has room above and below them; three quarters of it is the text's.
  float reach = std::hypot(dx, dy * 0.75f);
  if (reach > radius + kSlack) {
    found.Add(t.element->path + ": \"" + t.element->node->text->content +
              "\" does not fit the circle of " + e->path);
  }
}

// A text inside a button lies inside the button; elsewhere a text is either inside a picture or
// clear of it.
void CheckTextAgainstPictures(const PlacedText& t, const std::vector<Element>& elements,
                              Findings& found) {
  const Node* node = t.element->node;
  for (const Element& e : elements) {
    // Something stacked over the screen may cross what lies below it, so only elements of the same
    // stack are compared.
    if (e.node == node || e.stack != t.element->stack) continue;
    bool holder = IsAncestor(e.node, node);
    if (holder && e.node->button && !Inside(t.box, e.rect)) {
      found.Add(t.element->path + ": \"" + node->text->content + "\" sticks out of its button " +
                e.path);
    } else if (!holder && DrawsPicture(*e.node) && Overlap(t.box, e.rect) &&
               !Inside(t.box, e.rect)) {
      found.Add(t.element->path + ": \"" + node->text->content + "\" crosses the edge of " +
                e.path);
    }
  }
}

// A text takes part with the box of its letters, a button with its whole element.
struct Item {
  const Element* element;
  Rect rect;
};

void CheckOverlaps(const std::vector<PlacedText>& texts, const std::vector<Element>& elements,
                   Findings& found) {
  std::vector<Item> items;
  for (const PlacedText& t : texts) items.push_back({t.element, t.box});
  for (const Element& e : elements) {
    if (e.node->button) items.push_back({&e, e.rect});
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const Element& a = *items[i].element;
      const Element& b = *items[j].element;
      // A text within its own button overlaps it by design, so pairs on one line of descent are
      // skipped.
      if (a.stack != b.stack || IsAncestor(a.node, b.node) || IsAncestor(b.node, a.node)) continue;
      if (Overlap(items[i].rect, items[j].rect)) {
        found.Add(a.path + " " + Describe(items[i].rect) + " and " + b.path + " " +
                  Describe(items[j].rect) + " overlap");
      }
    }
  }
}

}  // namespace

std::vector<std::string> ScreenCheck::Look(const platform::App& app) {
  if (app.view().width != width_ || app.view().height != height_) {
    throw std::logic_error("the check was made for another screen size");
  }
  std::vector<Element> elements = Elements(app);
  std::vector<const Element*> textElements;
  for (const Element& e : elements) {
    if (DrawsText(*e.node)) textElements.push_back(&e);
  }
  std::vector<DrawCommand> commands = platform::BuildDrawList(app);
  std::vector<PlacedText> texts;
  platform::sdl::Renderer& drawing = *frame_.drawing;
  drawing.Clear(app.background());
  std::size_t nextText = 0;
  Findings found;
  const Rect screen{0, 0, float(width_), float(height_)};
  std::vector<MarkLook> marks;  // the marks that do not stand out, if they are seen
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    if (c.kind == DrawCommand::Kind::kPicture && kMarks.count(c.picture) && !OfUi(c, elements) &&
        Inside(c.area, screen) && c.color.a >= 1 &&
        std::min(c.area.w, c.area.h) >= kSmallestMarkPixels) {
      SDL_RenderFlush(frame_.renderer);
      Patch before(frame_.surface, c.area);
      drawing.DrawOne(c);
      SDL_RenderFlush(frame_.renderer);
      Patch drawn(frame_.surface, c.area);
      double share = MarkReadableShare(before, drawn, c.area);
      if (share < kMarkReadableShare) {
        marks.push_back({c.picture, c.area, std::move(before), std::move(drawn), share});
      }
      for (PlacedText& t : texts) t.covered = t.covered || Overlap(t.box, c.area);
      continue;
    }
    if (c.kind == DrawCommand::Kind::kPicture) {
      for (PlacedText& t : texts) t.covered = t.covered || Overlap(t.box, c.area);
    } else if (c.kind == DrawCommand::Kind::kText) {
      if (nextText >= textElements.size()) throw std::logic_error("a text without its element");
      auto placed = drawing.PlaceTextOf(c);
      SDL_RenderFlush(frame_.renderer);
      texts.push_back({textElements[nextText++], placed.box, placed.pixels, false,
                       Region(frame_.surface, placed.box), i});
    }
    drawing.DrawOne(c);
  }
  SDL_RenderFlush(frame_.renderer);
  for (const MarkLook& m : marks) {
    if (MostlyCovered(m.before, m.drawn, Patch(frame_.surface, m.area))) continue;
    std::ostringstream out;
    out << m.picture << " " << Describe(m.area) << " stands out at 3:1 on only "
        << std::lround(m.share * 100) << "% of its outline";
    found.Add(out.str());
  }
  drawing.EndFrame();

  CheckOnScreen(elements, width_, height_, found);
  for (const PlacedText& t : texts) {
    const DrawCommand& c = commands[t.command];
    CheckTextFits(t, c, found);
    CheckRoundFit(t, elements, found);
    CheckTextAgainstPictures(t, elements, found);
    if (!t.covered) {
      double needed = RequiredContrast(t.pixels / app.view().PixelsPerCanvasUnit(), c.bold);
      double seen = ReadableContrast(t.box, t.behind, c);
      if (seen < needed) {
        std::ostringstream out;
        out.precision(2);
        out << std::fixed << t.element->path << ": \"" << t.element->node->text->content
            << "\" reads at " << seen << ":1 against what is behind it (needs " << needed << ":1)";
        found.Add(out.str());
      }
    }
  }
  CheckOverlaps(texts, elements, found);
  mask_.drawing->EndFrame();
  return found.Take();
}

// Draws the text again in white on black to find its letter pixels, then compares the text colour
// with the saved background at each of them. Both lists come from the same box on surfaces of
// equal size, so equal indices mean the same pixel.
double ScreenCheck::ReadableContrast(const platform::Rect& box, const std::vector<Color>& behind,
                                     const DrawCommand& text) {
  SDL_SetRenderDrawColor(mask_.renderer, 0, 0, 0, 255);
  // The extra pixel makes up for rounding the start down: a box from 10.6 with width 5.2 ends at
  // 15.8, and the cleared strip runs from 10 to 17.
  SDL_FRect clear{std::floor(box.x), std::floor(box.y), std::ceil(box.w) + 1, std::ceil(box.h) + 1};
  SDL_RenderFillRectF(mask_.renderer, &clear);
  DrawCommand white = text;
  white.color = {1, 1, 1, 1};
  mask_.drawing->DrawOne(white);
  SDL_RenderFlush(mask_.renderer);
  std::vector<Color> letters = Region(mask_.surface, box);
  std::vector<double> ratios;
  for (std::size_t i = 0; i < letters.size() && i < behind.size(); ++i) {
    // White on black makes the red channel a measure of coverage; faint edge pixels under one half
    // are left out.
    if (letters[i].r >= 0.5f)
      ratios.push_back(ContrastRatio(Over(text.color, behind[i]), behind[i]));
  }
  // With no letter pixels found, the lowest possible ratio is returned, which falls short of
  // either requirement.
  if (ratios.empty()) return 1;
  // Picks the ratio that about nine tenths of the pixels reach. With 106 ratios, 105 * 0.1 is cut
  // to index 10, so ten pixels may be worse and the remaining 96 are at least as good.
  auto at = ratios.begin() + std::ptrdiff_t(double(ratios.size() - 1) * (1 - kReadableShare));
  std::nth_element(ratios.begin(), at, ratios.end());
  return *at;
}

}  // namespace morris::screens
