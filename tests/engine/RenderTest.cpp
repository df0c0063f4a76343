// The render model: drawing order, culling, material values and what the null back end reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTable.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawSpace;
using engine::SpriteCommand;
using engine::TextCommand;
using engine::Vec2;
using testing_support::TestWorld;

// A world with a main camera at the origin (10 units high: 72 pixels per unit on 1280 × 720)
// and a few plain sprites of its own.
class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() {
    render = &w.runtime().Module<engine::RenderSystem>();
    table = &w.runtime().Module<engine::SpriteTable>();
    for (const char* name : {"a", "b", "c"}) {
      engine::SpriteDef d;
      d.name = name;
      table->Add(d);
    }
    camera = AddCamera("Main Camera", 0);
    camera->gameObject().SetTag("MainCamera");
  }
  engine::Camera* AddCamera(const std::string& name, int depth) {
    engine::GameObject* go = w.Create(name);
    go->transform().SetPosition({0, 0, -10});
    auto* c = go->AddComponent<engine::Camera>();
    c->depth = depth;
    return c;
  }
  engine::SpriteRenderer* Sprite(const std::string& sprite, Vec2 at = {0, 0}) {
    engine::GameObject* go = w.Create("sprite " + sprite);
    go->transform().SetPosition({at.x, at.y, 0});
    return go->AddComponent<engine::SpriteRenderer>(sprite);
  }
  const engine::NullRenderBackend& shown() { return *render->nullBackend(); }
  std::vector<std::string> DrawnNames() {
    std::vector<std::string> out;
    const DrawList& l = shown().lastFrame();
    for (const DrawList::Item& i : l.items())
      out.push_back(i.kind == DrawList::Kind::Sprite ? l.sprites()[i.index].name() : "text:" + l.texts()[i.index].text);
    return out;
  }

  TestWorld w;
  engine::RenderSystem* render;
  engine::SpriteTable* table;
  engine::Camera* camera;
};

TEST(DrawListOrder, SortsBySpaceDepthLayerOrderThenSubmission) {
  struct Case {
    const char* name;
    DrawSpace space;
    int depth, layer, order;
  };
  // Submitted in an order that is wrong on every key.
  const std::vector<Case> cases = {
      {"screen", DrawSpace::Screen, -5, 0, -5},    {"depth1", DrawSpace::World, 1, 0, 0},
      {"layer2", DrawSpace::World, 0, 2, -9},      {"order3", DrawSpace::World, 0, 1, 3},
      {"order1-first", DrawSpace::World, 0, 1, 1}, {"order1-second", DrawSpace::World, 0, 1, 1},
  };
  std::vector<engine::SpriteDef> defs(cases.size());
  DrawList list;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    defs[i].name = cases[i].name;
    SpriteCommand c;
    c.sprite = &defs[i];
    c.space = cases[i].space;
    c.cameraDepth = cases[i].depth;
    c.layer = cases[i].layer;
    c.order = cases[i].order;
    list.Add(c);
  }
  list.Sort();
  std::vector<std::string> got;
  for (const auto& item : list.items()) got.push_back(list.sprites()[item.index].name());
  EXPECT_EQ(got, (std::vector<std::string>{"order1-first", "order1-second", "order3", "layer2", "depth1", "screen"}));
}

TEST(SortingLayersTable, NamesLaterLayersOnTopAndUnknownNamesSortAsDefault) {
  EXPECT_LT(engine::SortingLayers::IndexOf("Default"), engine::SortingLayers::IndexOf("ShipSelected"));
  EXPECT_EQ(engine::SortingLayers::IndexOf("NoSuchLayer"), engine::SortingLayers::IndexOf("Default"));
  EXPECT_EQ(engine::SortingLayers::Find("NoSuchLayer"), -1);
}

TEST_F(RenderFixture, SelectedLayerDrawsOverDefaultAndScreenOverWorld) {
  auto* selected = Sprite("a");
  selected->sortingLayerName = "ShipSelected";
  selected->sortingOrder = -100;
  Sprite("b")->sortingOrder = 50;
  render->drawScreen.Add([&](DrawList& list) {
    TextCommand t;
    t.space = DrawSpace::Screen;
    t.layer = 0;
    t.order = -1000;
    t.text = "label";
    list.Add(t);
  });
  w.Step();
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"b", "a", "text:label"}));
}

TEST_F(RenderFixture, EachCameraDrawsInDepthOrderAndOnlyTheLayersInItsMask) {
  auto* overlayCamera = AddCamera("Overlay Camera", 5);
  overlayCamera->cullingMask = 1 << 8;
  camera->cullingMask = ~(1 << 8);
  auto* onLayer8 = Sprite("a");
  onLayer8->gameObject().SetLayer(8);
  Sprite("b");
  w.Step();
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"b", "a"}));
  ASSERT_EQ(shown().FindSprites("a").size(), 1u);
  EXPECT_EQ(shown().FindSprites("a")[0]->cameraDepth, 5);

  camera->cullingMask = ~0;  // now both cameras see layer 8
  w.Step();
  EXPECT_EQ(shown().CountSprites("a"), 2);
}

TEST_F(RenderFixture, OnlyActiveEnabledRenderersThatTheCameraSeesAreDrawn) {
  auto* inView = Sprite("a", {8, 4.5f});  // at the corner: half of it is in view
  auto* outOfView = Sprite("b", {20, 0});
  auto* disabled = Sprite("c");
  disabled->SetEnabled(false);
  auto* inactive = Sprite("c");
  inactive->gameObject().SetActive(false);
  w.Step();
  EXPECT_TRUE(inView->isVisible());
  EXPECT_FALSE(outOfView->isVisible());
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"a"}));

  camera->transform().SetPosition({20, 0, -10});
  w.Step();
  EXPECT_TRUE(outOfView->isVisible());
  EXPECT_FALSE(inView->isVisible());
  camera->SetEnabled(false);
  w.Step();
  EXPECT_TRUE(shown().lastFrame().empty());
  EXPECT_FALSE(outOfView->isVisible());
}

// Renderers of one layer and order draw in the order they were last enabled. The list keeps a
// hole for each one disabled and closes the holes now and then: a long run of switches, some
// renderers asked whether they are seen and some destroyed, is drawn as a plain list says.
TEST_F(RenderFixture, RenderersDrawInTheOrderTheyWereLastEnabledThroughEverySwitch) {
  constexpr int kCount = 9;
  std::vector<engine::SpriteRenderer*> sprites;
  std::vector<std::string> expected;  // the plain list: enabling appends, disabling removes
  for (int i = 0; i < kCount; ++i) {
    engine::SpriteDef d;
    d.name = "r" + std::to_string(i);
    table->Add(d);
    sprites.push_back(Sprite(d.name));
    expected.push_back(d.name);
  }
  std::minstd_rand pick(7);
  for (int step = 0; step < 300; ++step) {
    SCOPED_TRACE(step);
    const int i = static_cast<int>(pick() % kCount);
    engine::SpriteRenderer* r = sprites[static_cast<std::size_t>(i)];
    const std::string name = "r" + std::to_string(i);
    if (!r) continue;
    if (step % 37 == 36) {
      w.runtime().Destroy(&r->gameObject());
      sprites[static_cast<std::size_t>(i)] = nullptr;
      std::erase(expected, name);
    } else if (r->enabled()) {
      r->SetEnabled(false);
      std::erase(expected, name);
    } else {
      r->SetEnabled(true);
      expected.push_back(name);
    }
    if (step % 5 == 0 && sprites[static_cast<std::size_t>((i + 1) % kCount)])
      (void)sprites[static_cast<std::size_t>((i + 1) % kCount)]->isVisible();
    if (step % 3 == 0) {
      w.Step();
      ASSERT_EQ(DrawnNames(), expected);
    }
  }
}

// Sprites of one layer and order draw in the order their renderers were enabled: a renderer
// enabled again goes after the others, through every hole that disabling leaves in the list and
// every time the holes are closed.
TEST_F(RenderFixture, RenderersDrawInTheOrderTheyWereLastEnabled) {
  std::vector<engine::SpriteRenderer*> sprites;
  for (int i = 0; i < 12; ++i) {
    engine::SpriteDef d;
    d.name = "s" + std::to_string(i);
    table->Add(d);
    sprites.push_back(Sprite(d.name));
  }
  std::vector<std::string> expected;
  for (const engine::SpriteRenderer* s : sprites) expected.push_back(s->spriteName());
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Mostly disabling in the early rounds, so the holes pile up and close; then mixed.
    const int toggles = 1 + static_cast<int>(random() % 5);
    for (int k = 0; k < toggles; ++k) {
      engine::SpriteRenderer* s = sprites[random() % sprites.size()];
      const bool off = round < 20 ? random() % 4 != 0 : random() % 2 == 0;
      const bool byObject = random() % 3 == 0;
      if (off == !s->isActiveAndEnabled()) continue;
      if (byObject)
        s->gameObject().SetActive(!off);
      else
        s->SetEnabled(!off);
      if (!s->isActiveAndEnabled()) std::erase(expected, s->spriteName());
      // Enabling an active object's renderer, or activating an enabled renderer's object.
      else if (std::find(expected.begin(), expected.end(), s->spriteName()) == expected.end())
        expected.push_back(s->spriteName());
    }
    w.Step();
    EXPECT_EQ(DrawnNames(), expected);
  }
}

// Whatever turns the answer of a watched renderer (a move across the view's edge, disabling,
// enabling, its object switched off or on, a first question) moves the stamp on by the time the
// answer reads differently; frames in which nothing turns keep it.
TEST_F(RenderFixture, TheVisibilityStampMovesOnWheneverAnAnswerTurns) {
  std::vector<engine::SpriteRenderer*> sprites;
  std::mt19937 random(11);
  auto place = [&](engine::SpriteRenderer* s) {
    s->transform().SetPosition({random() % 2 ? 0.f : 30.f, static_cast<float>(random() % 3), 0});
  };
  auto answers = [&] {
    std::vector<bool> out;
    for (const engine::SpriteRenderer* s : sprites) out.push_back(s->isVisible());
    return out;
  };
  for (int i = 0; i < 6; ++i) sprites.push_back(Sprite("a"));
  w.Step();
  std::vector<bool> before = answers();
  std::uint64_t stamp = render->visibilityStamp();
  int turns = 0;
  for (int round = 0; round < 80; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    engine::SpriteRenderer* s = sprites[random() % sprites.size()];
    switch (random() % 6) {
      case 0: place(s); break;
      case 1: s->SetEnabled(!s->enabled()); break;
      case 2: s->gameObject().SetActive(!s->gameObject().activeSelf()); break;
      case 3:
        if (sprites.size() < 12) {
          sprites.push_back(Sprite("b"));
          place(sprites.back());
        }
        break;
      default: break;  // a frame in which nothing is touched
    }
    w.Step();
    // Read twice: a first question answers on the spot, and the stamp read after it holds.
    answers();
    const std::vector<bool> now = answers();
    const std::uint64_t at = render->visibilityStamp();
    // A new sprite's first answer turns nothing that was read before.
    if (!std::equal(before.begin(), before.end(), now.begin())) {
      ++turns;
      EXPECT_NE(at, stamp) << "an answer turned under the same stamp";
    }
    before = now;
    stamp = at;
    w.Step();
    EXPECT_EQ(render->visibilityStamp(), stamp) << "a frame in which nothing moved";
    EXPECT_EQ(answers(), before);
  }
  EXPECT_GT(turns, 10);
}

TEST_F(RenderFixture, WorldSpritesLandOnTheirScreenPixelsWithScaleRotationAndFlip) {
  auto* s = Sprite("a", {1, -1});
  s->size = {2, 1};
  s->transform().SetLocalScale({-1, 2, 1});
  s->transform().SetLocalEulerAngles({0, 0, 30});
  w.Step();
  ASSERT_EQ(shown().CountSprites("a"), 1);
  const SpriteCommand& c = *shown().FindSprites("a")[0];
  EXPECT_EQ(c.space, DrawSpace::World);
  EXPECT_FLOAT_EQ(c.position.x, 640 + 72);
  EXPECT_FLOAT_EQ(c.position.y, 360 - 72);
  EXPECT_FLOAT_EQ(c.size.x, 144);
  EXPECT_FLOAT_EQ(c.size.y, 144);
  EXPECT_FLOAT_EQ(c.rotation, 30);
  EXPECT_TRUE(c.flipX);
  EXPECT_FALSE(c.flipY);
}

TEST_F(RenderFixture, MaterialValuesAndColourReachTheDrawnSprite) {
  auto* s = Sprite("a");
  s->color = {1, 0.5f, 0, 1};
  engine::MaterialPropertyBlock block;
  block.SetColor("_Color", {0.5f, 1, 1, 0.5f});
  s->SetPropertyBlock(block);
  s->SetFloat("_EffectAmount", 0.75f);
  s->SetFloat("_BrightnessAmount", 0.25f);
  EXPECT_FLOAT_EQ(s->GetFloat("_EffectAmount"), 0.75f);
  EXPECT_FLOAT_EQ(s->GetFloat("_Unset", -1), -1);
  w.Step();
  const SpriteCommand& c = *shown().FindSprites("a")[0];
  EXPECT_EQ(c.tint, (Color{0.5f, 0.5f, 0, 0.5f}));
  EXPECT_FLOAT_EQ(c.effectAmount, 0.75f);
  EXPECT_FLOAT_EQ(c.brightnessAmount, 0.25f);
}

TEST(SpriteCommandColour, GreysOutAndBrightensWithinRange) {
  engine::SpriteDef red;
  red.color = {1, 0, 0, 1};
  SpriteCommand c;
  c.sprite = &red;
  EXPECT_EQ(c.FinalColor(), (Color{1, 0, 0, 1}));
  c.effectAmount = 1;
  Color grey = c.FinalColor();
  EXPECT_FLOAT_EQ(grey.r, grey.g);
  EXPECT_FLOAT_EQ(grey.g, grey.b);
  EXPECT_NEAR(grey.r, 0.299f, 1e-5);
  c.effectAmount = 7;  // out of range: clamped, never inverted
  EXPECT_EQ(c.FinalColor(), grey);
  c.effectAmount = 0;
  c.brightnessAmount = 1;
  EXPECT_EQ(c.FinalColor(), (Color{1, 1, 1, 1}));
  c.brightnessAmount = 0.5f;
  EXPECT_EQ(c.FinalColor(), (Color{1, 0.5f, 0.5f, 1}));
}

TEST_F(RenderFixture, MeshRendererDrawsItsSpriteUntilDisabledOrDestroyed) {
  auto* mesh = w.Create("mesh")->AddComponent<engine::MeshRenderer>("b");
  w.Step();
  EXPECT_EQ(shown().CountSprites("b"), 1);
  mesh->SetEnabled(false);
  w.Step();
  EXPECT_EQ(shown().CountSprites("b"), 0);
  mesh->SetEnabled(true);
  w.runtime().Destroy(mesh);
  w.Step();
  w.Step();
  EXPECT_EQ(shown().CountSprites("b"), 0);
}

TEST_F(RenderFixture, ARendererThatThrowsLosesOnlyItsOwnDraw) {
  struct Broken : engine::Renderer {
    Vec2 boundsSize() const override { return {1, 1}; }
    void Draw(DrawList&, const engine::Camera&) override { throw std::runtime_error("no paint"); }
  };
  w.Create("broken")->AddComponent<Broken>();
  Sprite("a");
  w.Step();
  EXPECT_EQ(shown().CountSprites("a"), 1);
  EXPECT_TRUE(w.log().Contains("no paint"));
}

TEST_F(RenderFixture, NullBackendFindsTextsAndTheTopmostSpriteAtAPoint) {
  auto* low = Sprite("a", {0, 0});
  low->size = {4, 4};
  auto* high = Sprite("b", {1, 0});
  high->size = {2, 0.5f};
  high->sortingOrder = 1;
  high->transform().SetLocalEulerAngles({0, 0, 90});  // now 0.5 wide and 2 high, centred at x = 1
  render->drawScreen.Add([](DrawList& list) {
    TextCommand t;
    t.space = DrawSpace::Screen;
    t.text = "Your turn";
    list.Add(t);
    SpriteCommand clipped;
    static const engine::SpriteDef def = [] {
      engine::SpriteDef d;
      d.name = "clipped";
      return d;
    }();
    clipped.sprite = &def;
    clipped.space = DrawSpace::Screen;
    clipped.position = {100, 100};
    clipped.size = {50, 50};
    clipped.clip = engine::Rect{0, 0, 100, 200};  // only its left half shows
    list.Add(clipped);
  });
  w.Step();
  EXPECT_TRUE(shown().HasText("turn"));
  EXPECT_FALSE(shown().HasText("Victory"));
  EXPECT_EQ(shown().FindTexts("").size(), 1u);

  auto nameAt = [&](Vec2 p) {
    const SpriteCommand* s = shown().SpriteAt(p);
    return s ? s->name() : std::string("none");
  };
  EXPECT_EQ(nameAt({640 + 72, 360 + 60}), "b");  // inside the turned quad, above its old extent
  EXPECT_EQ(nameAt({640 + 72 + 40, 360}), "a");  // right of the turned quad, still on a
  EXPECT_EQ(nameAt({640 + 200, 360}), "none");
  EXPECT_EQ(nameAt({90, 100}), "clipped");
  EXPECT_EQ(nameAt({110, 100}), "none");
  EXPECT_EQ(shown().SpritesAt({640 + 72, 360}).size(), 2u);
}

TEST(NullBackendText, MeasuresCodePointsNotBytes) {
  engine::NullRenderBackend null;
  Vec2 ascii = null.MeasureText(engine::kDefaultFont, 20, "abc");
  Vec2 accented = null.MeasureText(engine::kDefaultFont, 20, "åäö");
  EXPECT_FLOAT_EQ(ascii.x, accented.x);
  EXPECT_GT(ascii.y, 20);
  EXPECT_FLOAT_EQ(null.MeasureText(engine::kDefaultFont, 40, "abc").x, 2 * ascii.x);
}

TEST_F(RenderFixture, ClearColourIsTheLowestCamerasBackground) {
  AddCamera("Above", 3)->backgroundColor = {1, 0, 0, 1};
  camera->backgroundColor = {0, 1, 0, 1};
  w.Step();
  EXPECT_EQ(shown().lastClearColor(), (Color{0, 1, 0, 1}));
}

}  // namespace

// A camera asked about everything within a reach of a point answers yes or no only when every
// rectangle there, down to a point and up to the whole square, would get that answer.
TEST(CameraReach, AnswersOnlyWhatEveryRectangleWithinTheReachWouldGet) {
  testing_support::TestWorld w;
  auto* camera = w.CreateWith<engine::Camera>("camera");
  camera->transform().SetPosition({1, -2, -10});
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-15, 15), size(0, 4), unit(0, 1);
  int decided = 0;
  for (int i = 0; i < 4000; ++i) {
    const engine::Vec3 center{place(random), place(random) * 0.6f, 0};
    const float reach = size(random);
    const int seen = camera->IsVisibleWithin(center, reach);
    if (seen < 0) continue;
    ++decided;
    // The rectangles pressed into the corners of the reach are the ones a wrong answer misses.
    for (int k = 0; k < 8; ++k) {
      const engine::Vec2 box{2 * reach * unit(random), 2 * reach * unit(random)};
      const float sx = (k & 1) ? 1.f : -1.f, sy = (k & 2) ? 1.f : -1.f;
      const float shrink = (k & 4) ? unit(random) : 1.f;
      const engine::Vec3 at{center.x + sx * (reach - box.x / 2) * shrink, center.y + sy * (reach - box.y / 2) * shrink, 0};
      ASSERT_EQ(seen == 1, camera->IsVisible(at, box)) << "reach " << reach << " at " << center.x << ", " << center.y;
    }
    EXPECT_EQ(seen == 1, camera->IsVisible(center, {0, 0}));
  }
  EXPECT_GT(decided, 2000);
}

namespace {

// A camera's view stamp stands for one view of one camera: it holds while nothing the view is
// made of changes, locked or not, and every such change gives a stamp never seen before.
TEST(CameraViewStamp, HoldsWhileTheViewDoesAndIsNewAfterEveryChange) {
  testing_support::TestWorld w;
  engine::GameObject* rig = w.Create("rig");
  auto* camera = w.Create("camera", rig)->AddComponent<engine::Camera>();
  camera->transform().SetLocalPosition({0, 0, -10});
  auto* twin = w.CreateWith<engine::Camera>("twin");
  twin->transform().SetPosition({0, 0, -10});
  engine::Screen& screen = w.runtime().Module<engine::Screen>();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the camera moves", [&] { camera->transform().SetLocalPosition({0.5f, 0, -10}); }},
      {"its parent moves", [&] { rig->transform().SetPosition({0, -0.25f, 0}); }},
      {"it zooms", [&] { camera->orthographicSize = 6; }},
      {"its viewport narrows", [&] { camera->viewport = {0, 0, 0.5f, 1}; }},
      {"the screen is resized", [&] { screen.SetSize(1600, 900); }},
  };
  std::vector<std::uint64_t> seen{twin->viewStamp()};
  std::uint64_t stamp = camera->viewStamp();
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), stamp), 0) << "another view's stamp";
    seen.push_back(stamp);
    EXPECT_NE(stamp, 0u);
    camera->LockView();
    EXPECT_EQ(camera->viewStamp(), stamp) << "locking the same view";
    camera->UnlockView();
    w.Step();
    EXPECT_EQ(camera->viewStamp(), stamp) << "a frame that changed nothing";
    change();
    stamp = camera->viewStamp();
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), stamp), 0);
  camera->cullingMask = 1;
  EXPECT_EQ(camera->viewStamp(), stamp) << "the mask is not the view";
}

}  // namespace
