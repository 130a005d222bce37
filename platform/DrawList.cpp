/*
 * Turns the app's node trees into one flat list of draw commands in painting order, so what comes
 * later in the list covers what came before. Roots with a canvas order are walked as interface,
 * carrying a state from parent to child for opacity and for the look of held or disabled buttons;
 * the other roots are gathered as world items and sorted by depth. The focus mark goes on after
 * both, and the screen's opacity is applied to the finished list.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/App.h"

namespace platform {

namespace {

// Texts mark a line break as "<br>"; drawing breaks the line there.
std::string WithLineBreaks(const std::string& text) {
  constexpr std::string_view kBreak = "<br>";
  std::string out;
  std::size_t from = 0;
  // Each mark becomes one newline, so "a<br><br>b" gives an empty line between a and b. Text
  // without a mark is copied whole by the append after the loop.
  for (std::size_t at = text.find(kBreak); at != std::string::npos; at = text.find(kBreak, from)) {
    out.append(text, from, at - from).push_back('\n');
    from = at + kBreak.size();
  }
  return out.append(text, from);
}

// A held button sinks in, with all it holds, so a press is seen before the release acts: a
// little smaller and a touch darker, never greyed like a button that cannot be used.
constexpr float kPressedScale = 0.95f;
constexpr float kPressedShade = 0.92f;
// A button that cannot be used is drawn faded, with all it holds.
constexpr float kDisabledFade = 0.45f;

// An empty field shows its placeholder at this share of the text's opacity.
constexpr float kPlaceholderAlpha = 0.45f;
// Space between a field's edges and its text, in canvas units.
constexpr float kFieldPadding = 24;

Color Shaded(Color c, float shade) { return {c.r * shade, c.g * shade, c.b * shade, c.a}; }

// The node's text component gives only the style here; the words come from the field, or from its
// placeholder while it is empty. The width is held at zero when both insets together are wider
// than the area.
DrawCommand FieldCommand(const Node& n, const View& view, Rect area, bool cursorShown) {
  const InputField& field = *n.inputField;
  Text style = n.text.value_or(Text{});
  float inset = kFieldPadding * view.PixelsPerCanvasUnit() * std::abs(n.localScale.x);
  DrawCommand c;
  c.kind = DrawCommand::Kind::kField;
  c.area = {area.x + inset, area.y, std::max(0.0f, area.w - 2 * inset), area.h};
  c.color = style.color;
  c.text = field.text.empty() ? field.placeholder : field.text;
  if (field.text.empty()) c.color.a *= kPlaceholderAlpha;
  c.fontPixels = style.fontSize * view.PixelsPerCanvasUnit() * n.localScale.y;
  c.align = TextAlign::kLeft;
  c.bold = style.bold;
  if (field.focused && cursorShown) {
    // The cursor counts bytes of the drawn text. With the placeholder on show it must be 0, and
    // otherwise it may not pass the end of the text.
    c.cursor = field.text.empty() ? 0 : std::min(field.cursor, field.text.size());
  }
  return c;
}

// A burst's particles around `centre` (pixels); `pixelsPerUnit` turns its units into pixels.
void AddParticles(const ParticleBurst& b, Vec2 centre, float pixelsPerUnit,
                  std::vector<DrawCommand>& out) {
  // Falls from 1 to 0 over the lifetime and drives both opacity and size, but size only down to
  // half. With a lifetime of 2 and 1.5 elapsed, fade is 0.25 and a particle is drawn at 0.625 of
  // its size.
  float fade = std::clamp(1 - b.elapsed / b.lifetime, 0.0f, 1.0f);
  for (const auto& p : b.particles) {
    float s = p.size * pixelsPerUnit * (0.5f + 0.5f * fade);
    // Particle y grows upward and screen y downward, hence the minus.
    float x = centre.x + p.position.x * pixelsPerUnit, y = centre.y - p.position.y * pixelsPerUnit;
    DrawCommand c;
    c.area = {x - s / 2, y - s / 2, s, s};
    c.color = p.color;
    c.color.a *= fade;
    c.picture = b.picture;
    out.push_back(c);
  }
}

// Passed by value down the tree, so a change made for one button reaches its descendants and not
// its siblings.
struct UiState {
  const Node* held = nullptr;  // the button under a held pointer
  bool cursorShown = false;
  // How a pressed or unusable button draws itself and what it holds.
  float scale = 1;
  Vec2 scaleCentre;
  float shade = 1;
  float fade = 1;
};

// Fade multiplies, so a disabled button inside another disabled one is drawn at 0.45 * 0.45, about
// 0.2.
UiState StateBelow(const Node& n, const Rect& area, UiState state) {
  if (!n.button) return state;
  if (!n.button->interactable) state.fade *= kDisabledFade;
  if (&n == state.held) {
    state.scale = kPressedScale;
    state.scaleCentre = {area.x + area.w / 2, area.y + area.h / 2};
    state.shade = kPressedShade;
  }
  return state;
}

// Shrinks towards the held button's centre, not the rectangle's own, so the contents keep their
// arrangement. With the centre at x 100 and scale 0.95, a child at x 60 and 20 wide moves to x 62
// and becomes 19 wide.
Rect Scaled(const Rect& r, const UiState& state) {
  if (state.scale == 1) return r;
  Vec2 c = state.scaleCentre;
  return {c.x + (r.x - c.x) * state.scale, c.y + (r.y - c.y) * state.scale, r.w * state.scale,
          r.h * state.scale};
}

Color Looked(Color c, const UiState& state) {
  Color out = Shaded(c, state.shade);
  out.a *= state.fade;
  return out;
}

// A node is added before its children, so children cover their parent and later siblings cover
// earlier ones. An inactive or destroyed node hides its whole subtree.
void AddUi(const Node& n, const View& view, UiState state, std::vector<DrawCommand>& out) {
  if (!n.activeSelf || n.destroyed()) return;
  state.fade *= n.opacity;
  if (n.rect) {
    // The centre is taken from the unscaled rectangle, and the state must be updated before the
    // area is scaled so that the button itself sinks in too.
    state = StateBelow(n, view.UiScreenRect(n), state);
    Rect area = Scaled(view.UiScreenRect(n), state);
    if (n.picture && !n.picture->name.empty() && n.picture->color.a > 0) {
      DrawCommand c;
      c.area = area;
      c.rotation = n.localRotation.z;
      c.color = Looked(n.picture->color, state);
      c.picture = n.picture->name;
      c.border = n.picture->border;
      // The smaller of the two axis scales sets the edge width for all sides.
      c.borderPixels = float(n.picture->border) * view.PixelsPerCanvasUnit() * state.scale *
                       std::min(std::abs(n.localScale.x), std::abs(n.localScale.y));
      c.preserveAspect = n.picture->preserveAspect;
      c.crop = n.picture->crop;
      out.push_back(c);
    }
    // A field is drawn in place of the node's plain text, never along with it.
    if (n.inputField) {
      out.push_back(FieldCommand(n, view, area, state.cursorShown));
      out.back().color.a *= state.fade;
    } else if (n.text && !n.text->content.empty() && n.text->color.a > 0) {
      DrawCommand c;
      c.kind = DrawCommand::Kind::kText;
      c.area = area;
      c.color = Looked(n.text->color, state);
      c.text = WithLineBreaks(n.text->content);
      c.fontPixels = n.text->fontSize * view.PixelsPerCanvasUnit() * n.localScale.y * state.scale;
      c.align = n.text->align;
      c.bold = n.text->bold;
      out.push_back(c);
    }
    if (n.burst) {
      Vec2 centre{area.x + area.w / 2, area.y + area.h / 2};
      AddParticles(*n.burst, centre, view.PixelsPerCanvasUnit(), out);
    }
  }
  for (const auto& child : n.children()) AddUi(*child, view, state, out);
}

// Order is the item's index when it was added, which settles equal depths: tree order is kept,
// parent below child.
struct WorldItem {
  float z;
  std::size_t order;
  DrawCommand command;
};

void AddWorld(const Node& n, const View& view, std::vector<WorldItem>& out) {
  if (!n.activeSelf || n.destroyed()) return;
  Vec3 at = n.WorldPosition();
  float ppu = view.PixelsPerWorldUnit();
  if (n.picture && !n.picture->name.empty()) {
    Vec3 scale = n.WorldScale();
    Vec2 offset = n.picture->offset;
    // The offset uses the signed scale, so a mirrored node mirrors its offset too, while the size
    // below uses the absolute value to stay positive.
    Vec2 centre = view.WorldToScreen({at.x + offset.x * scale.x, at.y + offset.y * scale.y, at.z});
    float w = n.picture->size.x * std::abs(scale.x) * ppu;
    float h = n.picture->size.y * std::abs(scale.y) * ppu;
    DrawCommand c;
    c.area = {centre.x - w / 2, centre.y - h / 2, w, h};
    c.rotation = n.localRotation.z;
    c.color = n.picture->color;
    c.picture = n.picture->name;
    out.push_back({at.z, out.size(), c});
  }
  if (n.burst) {
    std::vector<DrawCommand> particles;
    AddParticles(*n.burst, view.WorldToScreen(at), ppu, particles);
    for (auto& c : particles) out.push_back({at.z, out.size(), std::move(c)});
  }
  for (const auto& child : n.children()) AddWorld(*child, view, out);
}

}  // namespace

// A dark band with a light one inside, so it reads on light wood and on the dark panels alike.
void AddFocusMark(Rect area, float screenHeight, std::vector<DrawCommand>& out) {
  // At least 2 pixels: a height of 720 gives 2, and 1080 gives 3. At 3, the dark ring covers 6 to
  // 3 pixels outside the area and the light one 3 to 0, so the target itself stays uncovered.
  float band = std::max(2.0f, std::round(screenHeight / 400.0f));
  struct Ring {
    float outset;
    Color color;
  };
  for (Ring ring : {Ring{2 * band, {0.05f, 0.09f, 0.17f, 1}}, Ring{band, {1, 0.84f, 0.3f, 1}}}) {
    Rect r{area.x - ring.outset, area.y - ring.outset, area.w + 2 * ring.outset,
           area.h + 2 * ring.outset};
    for (Rect bar : {Rect{r.x, r.y, r.w, band}, Rect{r.x, r.y + r.h - band, r.w, band},
                     Rect{r.x, r.y, band, r.h}, Rect{r.x + r.w - band, r.y, band, r.h}}) {
      DrawCommand c;
      c.area = bar;
      c.color = ring.color;
      c.picture = "white";
      out.push_back(std::move(c));
    }
  }
}

std::vector<DrawCommand> BuildDrawList(const App& app) {
  std::vector<Node*> canvases;
  std::vector<WorldItem> world;
  for (Node* root : app.Roots()) {
    if (root->canvasOrder) {
      canvases.push_back(root);
    } else {
      AddWorld(*root, app.view(), world);
    }
  }
  // Canvases of equal order keep the order of the roots.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Node* a, Node* b) { return *a->canvasOrder < *b->canvasOrder; });
  // Far first: a larger z lies further from the camera.
  std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
    return a.z != b.z ? a.z > b.z : a.order < b.order;
  });
  std::vector<DrawCommand> out;
  UiState state;
  state.held = app.pointer().heldButton();
  state.cursorShown = app.CursorShown();
  for (Node* c : canvases) {
    // Negative orders lie behind the world; zero already counts as front, the same split the hit
    // test makes.
    if (*c->canvasOrder < 0) AddUi(*c, app.view(), state, out);
  }
  for (auto& item : world) out.push_back(std::move(item.command));
  for (Node* c : canvases) {
    if (*c->canvasOrder >= 0) AddUi(*c, app.view(), state, out);
  }
  if (std::optional<FocusTarget> focused = app.KeyFocused()) {
    AddFocusMark(focused->area, float(app.view().height), out);
  }
  // Applied last, so the focus mark fades with the rest of the screen.
  float appear = app.ScreenOpacity();
  if (appear < 1) {
    for (DrawCommand& c : out) c.color.a *= appear;
  }
  return out;
}

}  // namespace platform
