// The cell view as the screen shows it: placement marks, cracks and aiming tints.
#include <gtest/gtest.h>

#include "battle/board/CellKeeper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "presentation/ships/ShipViewFactory.h"
#include "tests/support/TestWorld.h"

namespace {

using Effect = CellKeeper::VISUAL_EFFECT;
using engine::Color;

// One cell with a crack under a camera at the origin; the tile and crack pools have one sprite
// each so the screen can be asked for them by name.
class CellLooks : public ::testing::Test {
 protected:
  CellLooks() {
    render = &w.runtime().Module<engine::RenderSystem>();
    engine::GameObject* cam = w.Create("Main Camera");
    // Moved back along z so that the cell at the origin lies in front of the camera.
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    engine::GameObject* go = w.Create("Cell");
    go->AddComponent<engine::SpriteRenderer>("cell");
    cell = go->AddComponent<CellKeeper>();
    cell->randomSprites = {"cell"};
    cell->randomSpritesForCrack = {"crack"};
    engine::GameObject* crack = w.Create("Crack", go);
    crack->AddComponent<engine::SpriteRenderer>("crack");
    cell->Crack = crack;
    w.Step();
  }
  // Draws one more frame before asking, because a change to the cell is in the draw list only
  // after the next frame. Null means the sprite was not drawn, which is how a hidden crack shows.
  // The tests finish with a returned command before they ask again.
  const engine::SpriteCommand* Shown(const char* sprite) {
    w.Step();
    auto found = render->nullBackend()->FindSprites(sprite);
    return found.empty() ? nullptr : found.front();
  }
  // Compares red, green and blue within a small tolerance; alpha is left out.
  static void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-3);
    EXPECT_NEAR(got.g, want.g, 1e-3);
    EXPECT_NEAR(got.b, want.b, 1e-3);
  }

  testing_support::TestWorld w;
  engine::RenderSystem* render = nullptr;
  CellKeeper* cell = nullptr;
};

struct LookCase {
  Effect effect;
  Color tint;
  bool crack;
};

TEST_F(CellLooks, EachEffectShowsItsLook) {
  const LookCase cases[] = {{Effect::FREE, Color::White(), false},
                            {Effect::NOT_ALLOWED, CellKeeper::kNotAllowedColor, false},
                            {Effect::ALLOWED, CellKeeper::kAllowedColor, false},
                            {Effect::SHIP, Color::White(), false},
                            {Effect::MISS, Color::White(), false},
                            {Effect::AROUND_SINKED, Color::White(), true},
                            {Effect::HIT, Color::White(), true}};
  for (const LookCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.effect));
    // Back to a clean look before each row. SHIP and MISS change neither mark nor crack, so
    // without this the SHIP row would still carry the tint of the ALLOWED row before it.
    cell->SetVisualEffect(Effect::FREE);
    cell->SetVisualEffect(c.effect);
    const engine::SpriteCommand* tile = Shown("cell");
    ASSERT_NE(tile, nullptr);
    ExpectColor(tile->tint, c.tint);
    EXPECT_EQ(Shown("crack") != nullptr, c.crack);
  }
}

TEST_F(CellLooks, ShipAndMissKeepTheMarkAndCrackAsTheyWere) {
  cell->SetVisualEffect(Effect::NOT_ALLOWED);
  // Adds the crack without touching the mark, so the cell now has both and the two effects below
  // have something to leave alone.
  cell->SetVisualEffect(Effect::HIT);
  for (Effect e : {Effect::SHIP, Effect::MISS}) cell->SetVisualEffect(e);
  const engine::SpriteCommand* tile = Shown("cell");
  ASSERT_NE(tile, nullptr);
  ExpectColor(tile->tint, CellKeeper::kNotAllowedColor);
  EXPECT_NE(Shown("crack"), nullptr);
  // FREE is the effect that clears mark and crack together.
  cell->SetVisualEffect(Effect::FREE);
  ExpectColor(Shown("cell")->tint, Color::White());
  EXPECT_EQ(Shown("crack"), nullptr);
}

TEST_F(CellLooks, HoverTintsOnceAndReleaseReturnsToWhite) {
  cell->SetVisualEffect(Effect::ALLOWED);
  cell->OnHover();
  // A second hover on a tinted cell has to leave it as it is; the colour checked below is the
  // plain hover colour.
  cell->OnHover();
  w.AdvanceSeconds(0.4);
  EXPECT_TRUE(cell->hover());
  // The hover tint is the sprite's own colour: on top of the placement mark, never in place of it.
  ExpectColor(cell->spriteRenderer()->color, CellKeeper::kHoverColor);
  // The two tints live in different places, the sprite's colour and the property block, so each
  // can change without losing the other.
  ExpectColor(cell->spriteRenderer()->propertyBlock().GetColor("_Color"), CellKeeper::kAllowedColor);
  cell->OnRelease();
  w.AdvanceSeconds(0.4);
  EXPECT_FALSE(cell->hover());
  // The sprite's own colour is white again, and white leaves the placement mark unchanged on
  // screen.
  ExpectColor(Shown("cell")->tint, CellKeeper::kAllowedColor);
}

// Every cell is released at each turn: a white one fades nothing, but one whose tint has only
// just begun (still white on screen) is still brought back to white.
TEST_F(CellLooks, ReleaseFadesOnlyACellThatIsOrIsBeingTinted) {
  auto& tweens = w.runtime().Module<engine::TweenManager>();
  // Taken first so that the check does not depend on tweens already running.
  const int before = tweens.ActiveCount();
  cell->OnRelease();
  EXPECT_EQ(tweens.ActiveCount(), before);
  cell->OnHover();
  // The tint has begun but no time has passed. A release that judged by the colour alone would
  // take the cell for an untinted one and let the hover fade run on to its end.
  ExpectColor(cell->spriteRenderer()->color, Color::White());
  cell->OnRelease();
  w.AdvanceSeconds(0.4);
  ExpectColor(cell->spriteRenderer()->color, Color::White());
  cell->ShowSelectingAnimation();
  // Barely started, so the colour is still close to white when the release comes.
  w.AdvanceSeconds(0.01);
  cell->OnRelease();
  // Long enough for a selecting animation that was not stopped to tint the cell again.
  w.AdvanceSeconds(4);
  ExpectColor(cell->spriteRenderer()->color, Color::White());
}

TEST_F(CellLooks, DelayedCrackShowsAfterTwoSeconds) {
  cell->SetDelayedCrackActive();
  w.AdvanceSeconds(1.9);
  EXPECT_EQ(Shown("crack"), nullptr);
  w.AdvanceSeconds(0.2);
  EXPECT_NE(Shown("crack"), nullptr);
}

TEST_F(CellLooks, HitConfettiRemovesTheRadarMarksAndComesAfterItsDelay) {
  ShipViewFactory::RegisterPrefabs(w.runtime());
  engine::GameObject* hint = w.Create("Ship hint");
  hint->AddComponent<engine::SpriteRenderer>("aim_marker");
  engine::GameObject* blink = w.Create("Ship hint blink");
  // Handles turn false once their object is destroyed, whereas the plain pointers could not be
  // asked any more.
  engine::Handle<engine::GameObject> hintHandle(hint), blinkHandle(blink);
  cell->ShipHint = hint;
  cell->ShipHintBlink = blink;
  cell->transform().SetPosition({2, 3, 0});
  // The first argument is the confetti's scale and the second its delay in seconds, as the checks
  // below show.
  cell->BlowConfitieOnHit({0.5f, 0.5f, 0.5f}, 0.5f);
  // The blink goes right away, while the hint outlasts the confetti's start and is gone about 0.9
  // s after the hit.
  w.Step();
  EXPECT_FALSE(blinkHandle);
  EXPECT_TRUE(hintHandle);
  EXPECT_EQ(w.runtime().Find("Confetti"), nullptr);
  // Past the delay of 0.5 s, so the confetti has to exist by now.
  w.AdvanceSeconds(0.6);
  engine::GameObject* confetti = w.runtime().Find("Confetti");
  ASSERT_NE(confetti, nullptr);
  EXPECT_FLOAT_EQ(confetti->transform().position().z, 1);
  EXPECT_FLOAT_EQ(confetti->transform().localScale().x, 0.5f);
  w.AdvanceSeconds(0.3);
  EXPECT_FALSE(hintHandle);
}

TEST_F(CellLooks, ProjectilesInsideGoFiveSecondsLater) {
  engine::GameObject* bullet = w.Create("Bullet", &cell->gameObject());
  bullet->SetTag(CellKeeper::kProjectileTag);
  // Inactive projectiles have to be cleared as well. The tag decides, not the place under the
  // cell: the untagged child stays.
  bullet->SetActive(false);
  engine::GameObject* other = w.Create("Not a bullet", &cell->gameObject());
  engine::Handle<engine::GameObject> b(bullet), o(other);
  cell->RemoveAllInsideBullets();
  // The checks at 4.9 s and 5.1 s enclose the moment of removal.
  w.AdvanceSeconds(4.9);
  EXPECT_TRUE(b);
  w.AdvanceSeconds(0.2);
  EXPECT_FALSE(b);
  EXPECT_TRUE(o);
}

}  // namespace
