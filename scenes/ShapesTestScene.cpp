// The shapes check scene.
#include "scenes/ShapesTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTable.h"

namespace scenes {

namespace {

using engine::Color;
using engine::SpriteDef;
using engine::SpriteShape;
using engine::Vec2;

// Shows eight sprites, a screen-space panel and a line of text at fixed places, and publishes the
// pixels and colours a checker should find there. The scene and the expectations share the
// constants below, so changing the screen size, zoom or background moves both together. Sprite
// positions in Shapes() and probe positions in GetShapesTestLayout() are separate lists, however,
// and have to be edited as a pair. World sprites are created once by BuildShapesTestScene, while
// the overlay adds its commands again at each drawScreen call.
constexpr float kOrthographicSize = 5;
constexpr int kScreenW = 1280, kScreenH = 720;
// The orthographic size is half the visible height in world units, so 720 pixels cover 10 units
// and one unit is 72 pixels.
constexpr float kPixelsPerUnit = kScreenH / (2 * kOrthographicSize);
constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};
constexpr Color kPanel{0.05f, 0.05f, 0.2f, 1};
constexpr Color kText{1, 1, 1, 1};
const engine::Rect kPanelRect{320, 20, 640, 110};  // screen pixels, y up
const engine::Rect kTextRect{340, 35, 600, 80};

struct Shape {
  SpriteDef def;
  Vec2 world;
};

SpriteDef Def(std::string name, SpriteShape shape, Color color) {
  SpriteDef d;
  d.name = "shapes_test/" + std::move(name);
  d.shape = shape;
  // A default of 2 by 2 units suits the grid in Shapes(), whose columns stand 4 units apart and so
  // leave 2 units of background between neighbours for the probes.
  d.size = {2, 2};
  d.color = color;
  return d;
}

std::vector<Shape> Shapes(const std::filesystem::path& assetDir) {
  std::vector<Shape> out;
  out.push_back({Def("rectangle", SpriteShape::Rectangle, {1, 0, 0}), {-6, 2}});
  SpriteDef rounded = Def("rounded", SpriteShape::RoundedRectangle, {0, 1, 0});
  rounded.cornerRadius = 0.25f;
  out.push_back({rounded, {-2, 2}});
  out.push_back({Def("circle", SpriteShape::Circle, {0, 0, 1}), {2, 2}});
  SpriteDef ring = Def("ring", SpriteShape::Ring, {1, 1, 0});
  ring.thickness = 0.2f;
  out.push_back({ring, {6, 2}});
  SpriteDef line = Def("line", SpriteShape::Line, {1, 0.5f, 0});
  line.thickness = 0.2f;
  line.points = {{-0.5f, 0}, {0.5f, 0}};
  out.push_back({line, {-6, -1.5f}});
  SpriteDef triangle = Def("polygon", SpriteShape::Polygon, {0, 1, 1});
  triangle.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
  out.push_back({triangle, {-2, -1.5f}});
  SpriteDef star = Def("star", SpriteShape::Star, {1, 1, 1});
  star.starPoints = 5;
  star.innerRatio = 0.5f;
  out.push_back({star, {2, -1.5f}});
  SpriteDef image = Def("image", SpriteShape::Image, Color::White());
  // The probes expect a differently coloured quarter in each corner of this bitmap, so an image
  // drawn mirrored or upside down gives wrong colours.
  image.imagePath = (assetDir / "images" / "shapes_test.bmp").string();
  out.push_back({image, {6, -1.5f}});
  // Under the screen panel: the panel must cover it.
  SpriteDef under = Def("under_panel", SpriteShape::Rectangle, {1, 0, 0});
  // Covers pixels 352 to 928 across and about 626 to 698 down, wholly inside the panel's 320 to
  // 960 and 590 to 700, so no red shows when the panel is drawn on top.
  under.size = {8, 1};
  out.push_back({under, {0, -4.2f}});
  return out;
}

// World point → screenshot pixel (top-left origin) for the scene's camera at the origin.
ShapesTestProbe Probe(std::string what, Vec2 world, Color expected) {
  // The rectangle's centre (-6, 2) becomes x = 640 - 432 = 208 and y = 360 - 144 = 216. The y term
  // is subtracted because world y grows upwards and image rows grow downwards. The cast drops the
  // fraction.
  int x = static_cast<int>(kScreenW / 2.f + world.x * kPixelsPerUnit);
  int y = static_cast<int>(kScreenH / 2.f - world.y * kPixelsPerUnit);
  return {std::move(what), x, y, expected};
}

// Puts the panel and the text on screen each frame, over the world.
class ShapesTestOverlay : public engine::Component {
 protected:
  void OnEnable() override {
    KeepUntilDisabled(runtime().Module<engine::RenderSystem>().drawScreen.Subscribe([](engine::DrawList& list) {
      // Static because the draw command holds a pointer to this definition, which therefore has to
      // outlive the callback. It is built at the first draw and reused afterwards.
      static const SpriteDef panel = [] {
        SpriteDef d;
        d.name = "shapes_test/panel";
        d.shape = SpriteShape::RoundedRectangle;
        d.cornerRadius = 0.15f;
        d.color = kPanel;
        return d;
      }();
      engine::SpriteCommand p;
      p.space = engine::DrawSpace::Screen;
      p.sprite = &panel;
      p.position = {kPanelRect.x, kPanelRect.y};
      // A zero pivot makes position the panel's lower left corner, matching kPanelRect, whose y
      // runs upwards.
      p.pivot = {0, 0};
      p.size = {kPanelRect.width, kPanelRect.height};
      list.Add(p);
      engine::TextCommand t;
      t.space = engine::DrawSpace::Screen;
      // Lifts the text above the panel, which keeps the command's default order.
      t.order = 1;
      t.text = GetShapesTestLayout().text;
      t.font = engine::kBoldFont;
      t.pixelSize = 44;
      t.color = kText;
      t.rect = kTextRect;
      list.Add(t);
    }));
  }
};

}  // namespace

const ShapesTestLayout& GetShapesTestLayout() {
  static const ShapesTestLayout layout = [] {
    ShapesTestLayout l;
    l.background = kBackground;
    // Most shapes have one probe on their colour and one just off it, so a shape drawn as a plain
    // square is caught. For the circle, (0.85, 0.85) lies about 1.2 from the centre, outside the
    // radius of 1 but inside the 2 by 2 box.
    l.probes = {
        Probe("rectangle", {-6, 2}, {1, 0, 0}),
        Probe("rectangle edge", {-6 + 0.9f, 2 - 0.9f}, {1, 0, 0}),
        Probe("rounded rectangle", {-2, 2}, {0, 1, 0}),
        Probe("rounded corner cut", {-2 + 0.97f, 2 + 0.97f}, kBackground),
        Probe("circle", {2, 2}, {0, 0, 1}),
        Probe("circle outside", {2 + 0.85f, 2 + 0.85f}, kBackground),
        Probe("ring", {6 + 0.8f, 2}, {1, 1, 0}),
        Probe("ring hole", {6, 2}, kBackground),
        Probe("line", {-6, -1.5f}, {1, 0.5f, 0}),
        Probe("beside the line", {-6, -1.5f + 0.5f}, kBackground),
        Probe("polygon", {-2, -1.5f - 0.2f}, {0, 1, 1}),
        Probe("beside the polygon tip", {-2 + 0.6f, -1.5f + 0.7f}, kBackground),
        Probe("star", {2, -1.5f}, {1, 1, 1}),
        Probe("between star points", {2, -1.5f - 0.85f}, kBackground),
        Probe("image top left", {6 - 0.5f, -1.5f + 0.5f}, {1, 0, 0}),
        Probe("image top right", {6 + 0.5f, -1.5f + 0.5f}, {0, 1, 0}),
        Probe("image bottom left", {6 - 0.5f, -1.5f - 0.5f}, {0, 0, 1}),
        Probe("image bottom right", {6 + 0.5f, -1.5f - 0.5f}, {1, 1, 1}),
        Probe("background", {0, 4}, kBackground),
        Probe("panel over world", {-3.9f, -4.2f}, kPanel),
    };
    l.text = "Tuvrik ÅÄÖ 123";
    l.textColor = kText;
    l.textLeft = static_cast<int>(kTextRect.x);
    // Turns the bottom-based y into a distance from the top: 720 - 35 - 80 = 605.
    l.textTop = static_cast<int>(kScreenH - kTextRect.y - kTextRect.height);
    l.textWidth = static_cast<int>(kTextRect.width);
    l.textHeight = static_cast<int>(kTextRect.height);
    return l;
  }();
  return layout;
}

void BuildShapesTestScene(engine::Runtime& runtime, engine::Scene&) {
  // Probe() assumes exactly this size, so at another size its pixels would no longer fall on the
  // shapes.
  runtime.Module<engine::Screen>().SetSize(kScreenW, kScreenH);
  engine::SpriteTable& table = runtime.Module<engine::SpriteTable>();

  engine::GameObject* cam = runtime.CreateGameObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographicSize = kOrthographicSize;
  camera->backgroundColor = kBackground;

  for (Shape& s : Shapes(runtime.assetDir())) {
    // The renderer gets the address of the table's entry, not of s.def, because the vector being
    // looped over is gone once the loop ends.
    const SpriteDef& def = table.Add(s.def);
    engine::GameObject* go = runtime.CreateGameObject(def.name);
    go->transform().SetPosition({s.world.x, s.world.y, 0});
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(&def);
  }
  runtime.CreateGameObject("Overlay")->AddComponent<ShapesTestOverlay>();
}

}  // namespace scenes
