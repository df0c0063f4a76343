// What the UI puts on screen: order, geometry, alpha, clipping, fills and outlines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::SpriteCommand;
using engine::Vec2;
using testing_support::MakeCanvas;
using testing_support::MakeElement;
using testing_support::TestWorld;

// Fixture with one canvas and a set of named sprites. The world must be declared before the canvas
// pointer, because the constructor builds the canvas inside it. The sprites are square except
// "wide", which is 4:1 for the aspect-ratio test. Tests build elements with Img, step the world
// once, then read the recorded frame through DrawnSprites or Only.
class UiDraw : public ::testing::Test {
 protected:
  UiDraw() : canvas(&MakeCanvas(w)->gameObject()) {
    for (const char* name : {"panel", "icon", "cover", "under", "hidden", "off", "wide"}) {
      engine::SpriteDef def;
      def.name = name;
      def.size = std::string(name) == "wide" ? Vec2{4, 1} : Vec2{1, 1};
      w.runtime().Module<engine::SpriteTable>().Add(def);
    }
  }
  // The sprite name doubles as the object name. The rect is measured from the parent's bottom-left
  // corner in canvas units, so a child's numbers are added to its parent's.
  engine::Image* Img(const char* sprite, GameObject* parent, Rect rect) {
    auto* image = MakeElement(w, sprite, parent, rect)->AddComponent<engine::Image>();
    image->sprite = sprite;
    return image;
  }
  engine::NullRenderBackend& screen() { return *w.runtime().Module<engine::RenderSystem>().nullBackend(); }
  // Walks the frame's items rather than its sprite array, because the items hold the order across
  // all kinds of drawing. Each sprite item is an index into sprites(), and other kinds are
  // skipped.
  std::vector<std::string> DrawnSprites() {
    std::vector<std::string> names;
    const auto& frame = screen().lastFrame();
    for (const auto& item : frame.items())
      if (item.kind == engine::DrawList::Kind::Sprite) names.push_back(frame.sprites()[item.index].name());
    return names;
  }
  // Fails the test unless exactly one quad uses the sprite, yet still returns something readable.
  // With no match it gives an empty static command, so later expectations fail instead of
  // dereferencing nothing. With several it gives the first.
  const SpriteCommand& Only(const char* sprite) {
    auto found = screen().FindSprites(sprite);
    EXPECT_EQ(found.size(), 1u) << sprite;
    static const SpriteCommand kNone;
    return found.empty() ? kNone : *found.front();
  }
  TestWorld w;
  GameObject* canvas;
};

// Siblings draw in creation order, and a parent's whole subtree comes before its next sibling, so
// "icon" precedes "cover". The inactive object and the disabled image leave no quad at all.
TEST_F(UiDraw, CanvasesDrawInSortOrderAndEachTreeParentsFirst) {
  auto* panel = Img("panel", canvas, {0, 0, 400, 400});
  Img("icon", &panel->gameObject(), {10, 10, 50, 50});
  Img("cover", canvas, {0, 0, 100, 100});
  Img("hidden", canvas, {0, 0, 100, 100})->gameObject().SetActive(false);
  Img("off", &panel->gameObject(), {0, 0, 10, 10})->SetEnabled(false);
  auto* lower = MakeCanvas(w, "Lower", -1);  // made later, sorted below
  Img("under", &lower->gameObject(), {0, 0, 100, 100});
  w.Step();
  EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"under", "panel", "icon", "cover"}));
  EXPECT_EQ(Only("icon").space, engine::DrawSpace::Screen);

  // The sort order is a plain field with no setter to announce the change, so the next frame has
  // to notice it by itself.
  lower->sortingOrder = 3;
  w.Step();
  EXPECT_EQ(DrawnSprites().back(), "under");
}

// Checks the list of root canvases directly, with no frame stepped between a change and the
// question. A canvas counts as a root while no UI element is above it. A plain parent such as
// "holder" does not matter.
TEST(UiCanvases, CanvasesLeaveJoinAndReorderTheMomentTheyChange) {
  TestWorld w;
  engine::Canvas* a = MakeCanvas(w, "A");
  GameObject* holder = w.Create("holder");  // a plain object
  engine::Canvas* b = MakeCanvas(w, "B");
  b->transform().SetParent(&holder->transform(), false);
  engine::Canvas* c = MakeCanvas(w, "C", 5);
  GameObject* slot = MakeElement(w, "slot", &c->gameObject(), {0, 0, 10, 10});
  w.Step();
  const engine::UiSystem& ui = w.runtime().Module<engine::UiSystem>();
  auto order = [&] {
    std::string names;
    for (const engine::Canvas* canvas : ui.canvases()) names += canvas->gameObject().name();
    return names;
  };
  // A and B share a sort order and keep the order they were made in. C has order 5 and comes last.
  ASSERT_EQ(order(), "ABC");

  // Each change is asked about at once, in the middle of the frame, and the answer is asked twice.
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* order;
  };
  // The cases run in sequence and each starts from the state the last one left. For example, B
  // goes to -1, then A is disabled and enabled while B returns to 0. Both are then equal, but A
  // rejoined later, so the result is "BAC" and not "ABC". Reordering the cases would change the
  // expected strings.
  const Case cases[] = {
      {"a lower sort order, a plain field", [&] { b->sortingOrder = -1; }, "BAC"},
      {"disabled", [&] { a->SetEnabled(false); }, "BC"},
      {"enabled again: after the others of its order", [&] { a->SetEnabled(true), b->sortingOrder = 0; }, "BAC"},
      {"its object hidden", [&] { c->gameObject().SetActive(false); }, "BA"},
      {"its object shown", [&] { c->gameObject().SetActive(true); }, "BAC"},
      {"put under another canvas's element", [&] { a->transform().SetParent(&slot->transform(), false); }, "BC"},
      {"taken out again", [&] { a->transform().SetParent(nullptr, false); }, "BAC"},
      {"its plain parent made a UI element", [&] { holder->AddComponent<engine::RectTransform>(); }, "AC"},
      {"its destruction asked for", [&] { w.runtime().Destroy(&c->gameObject()); }, "A"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    k.change();
    EXPECT_EQ(order(), k.order);
    EXPECT_EQ(order(), k.order);
  }
}

TEST_F(UiDraw, QuadsAndTextsAreInScreenPixelsOfTheScaledCanvas) {
  // Twice the 1280 × 720 reference size in both directions, so every canvas unit becomes two
  // pixels in the numbers below.
  w.runtime().Module<engine::Screen>().SetSize(2560, 1440);
  auto* panel = Img("panel", canvas, {100, 100, 200, 100});
  panel->gameObject().transform().SetLocalEulerAngles({0, 0, 30});
  auto* label = MakeElement(w, "label", canvas, {100, 300, 200, 50})->AddComponent<engine::Text>();
  label->text = "Привет, Tuvrik";
  label->fontSize = 30;
  label->alignment = engine::TextAlign::MiddleCenter;
  w.Step();

  const SpriteCommand& quad = Only("panel");
  // Rotated about its pivot, the bottom-left corner at (200, 200): the centre has turned with it.
  EXPECT_NEAR(quad.size.x, 400, 1e-3f);
  EXPECT_NEAR(quad.size.y, 200, 1e-3f);
  EXPECT_FLOAT_EQ(quad.rotation, 30);
  // Unrotated, the centre lies (200, 100) from the pivot. Turning that by 30 degrees gives
  // (200·cos − 100·sin, 200·sin + 100·cos), about (123.2, 186.6), so the centre lands near (323.2,
  // 386.6).
  EXPECT_NEAR(quad.position.x, 200 + 200 * 0.8660254f - 100 * 0.5f, 1e-2f);
  EXPECT_NEAR(quad.position.y, 200 + 200 * 0.5f + 100 * 0.8660254f, 1e-2f);

  // The search matches on part of the text. The full string is compared afterwards, so its
  // multi-byte characters must arrive unchanged.
  auto texts = screen().FindTexts("Tuvrik");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "Привет, Tuvrik");
  // The font scales with the canvas like the rect does: 30 units × 2 = 60 pixels.
  EXPECT_FLOAT_EQ(texts[0]->pixelSize, 60);
  EXPECT_EQ(texts[0]->align, engine::TextAlign::MiddleCenter);
  EXPECT_NEAR(texts[0]->rect.x, 200, 1e-3f);
  EXPECT_NEAR(texts[0]->rect.y, 600, 1e-3f);
  EXPECT_NEAR(texts[0]->rect.width, 400, 1e-3f);
}

TEST_F(UiDraw, GroupAlphaMultipliesDownAndMaterialValuesReachTheQuad) {
  auto* panel = Img("panel", canvas, {0, 0, 400, 400});
  panel->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  auto* icon = Img("icon", &panel->gameObject(), {10, 10, 50, 50});
  icon->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  icon->color = {1, 0, 0, 0.8f};
  icon->material.SetFloat("_EffectAmount", 1);
  icon->material.SetFloat("_BrightnessAmount", 0.25f);
  w.Step();
  const SpriteCommand& quad = Only("icon");
  // The image's own alpha is multiplied by its own group and by the group above it: 0.8 × 0.5 ×
  // 0.5 = 0.2. The colour channels are not touched by groups.
  EXPECT_FLOAT_EQ(quad.tint.a, 0.2f);
  EXPECT_FLOAT_EQ(quad.tint.r, 1);
  EXPECT_FLOAT_EQ(quad.effectAmount, 1);
  EXPECT_FLOAT_EQ(quad.brightnessAmount, 0.25f);
  EXPECT_FLOAT_EQ(Only("panel").tint.a, 0.5f);

  panel->gameObject().GetComponent<engine::CanvasGroup>()->alpha = 0;  // faded out: nothing drawn
  // The icon's own group still has alpha 0.5, but the product with its parent's 0 is 0, so the
  // child disappears as well.
  w.Step();
  EXPECT_TRUE(DrawnSprites().empty());
}

TEST_F(UiDraw, MaskClipsWhatIsBelowItAndFillsClipTheirOwnQuad) {
  auto* view = Img("panel", canvas, {100, 100, 200, 200});
  // The mask keeps clipping even though its own image is not drawn, which is why no "panel" quad
  // is expected below.
  view->gameObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
  Img("icon", &view->gameObject(), {150, 150, 100, 100});
  auto* bar = Img("cover", canvas, {500, 100, 400, 20});
  bar->type = engine::Image::Type::Filled;
  bar->SetFillAmount(0.25f);
  w.Step();

  EXPECT_EQ(screen().CountSprites("panel"), 0);
  const SpriteCommand& icon = Only("icon");
  ASSERT_TRUE(icon.clip);
  EXPECT_EQ(*icon.clip, (Rect{100, 100, 200, 200}));
  // The icon covers 250 to 350 on both axes and the mask ends at 300. The point (290, 290) is
  // inside both. The point (320, 320) is inside the quad but cut off by the clip, so Contains must
  // take the clip into account.
  EXPECT_TRUE(icon.Contains({290, 290}));
  EXPECT_FALSE(icon.Contains({320, 320}));

  const SpriteCommand& fill = Only("cover");
  ASSERT_TRUE(fill.clip);
  // A quarter of the 400 pixel bar is 100 pixels, measured from the left edge by default.
  EXPECT_EQ(*fill.clip, (Rect{500, 100, 100, 20}));
  // Origin 1 fills from the right edge: 500 + 400 − 100 = 800. The command is looked up again
  // because the earlier one came from the frame before the change.
  bar->fillOrigin = 1;
  w.Step();
  EXPECT_EQ(*Only("cover").clip, (Rect{800, 100, 100, 20}));
}

TEST_F(UiDraw, OutlineDrawsFourShiftedCopiesBeneathAndPreserveAspectFitsTheSprite) {
  auto* icon = Img("icon", canvas, {100, 100, 100, 100});
  auto* outline = icon->gameObject().AddComponent<engine::Outline>();
  outline->effectColor = {0, 0, 0, 2};  // tweened past opaque: drawn opaque
  outline->effectDistance = {3, -3};
  auto* wide = Img("wide", canvas, {300, 100, 200, 200});
  wide->preserveAspect = true;
  w.Step();

  auto copies = screen().FindSprites("icon");
  // Four outline copies plus the graphic. The list is in drawing order, so index 4 is on top.
  ASSERT_EQ(copies.size(), 5u);
  // The icon's centre is (150, 150), and the first copy is moved by the effect distance (3, -3).
  EXPECT_EQ(copies[0]->position, (Vec2{153, 147}));
  EXPECT_EQ(copies[0]->FinalColor(), (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(copies[4]->position, (Vec2{150, 150}));  // the graphic itself last, on top
  EXPECT_EQ(copies[4]->FinalColor(), engine::Color::White());

  const SpriteCommand& fitted = Only("wide");
  // A 4:1 sprite in a 200 × 200 rect is limited by the width, giving 200 × 50. It stays centred in
  // the rect, at (400, 200).
  EXPECT_NEAR(fitted.size.x, 200, 1e-3f);
  EXPECT_NEAR(fitted.size.y, 50, 1e-3f);
  EXPECT_EQ(fitted.position, (Vec2{400, 200}));
}

}  // namespace
