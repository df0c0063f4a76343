// The battle's weapons as the player sees them.
#include "scenes/WeaponPanel.h"

#include <array>
#include <iterator>
#include <memory>
#include <string>

#include "battle/BattleController.h"
#include "battle/InputController.h"
#include "battle/weapons/BombButton.h"
#include "battle/weapons/BombController.h"
#include "battle/weapons/BombingButton.h"
#include "battle/weapons/BombingController.h"
#include "battle/weapons/BombButtonReflec.h"
#include "battle/weapons/GoldBombButton.h"
#include "battle/weapons/WatchAdForBombButtonAnimation.h"
#include "battle/weapons/RadarController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GameAssets.h"
#include "scenes/SpritePart.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

using Graph = std::shared_ptr<const engine::AnimatorController>;

constexpr const char* kBeeGraph = "animators/weapon_bee";
constexpr const char* kSmokeGraph = "animators/weapon_smoke";
constexpr const char* kScoutGraph = "animators/weapon_scout";

// The panel hangs at the right edge, vertically centred; the parked x of the weapons outside the
// hand (BombController::kParkedX) is then beyond the screen.
constexpr Vec2 kPanelAnchor{1, 0.5f};
// Measured from the anchor to the panel's middle: at 150 wide, the panel covers 170 to 20 units
// left of the screen edge and so keeps a margin of 20.
constexpr Vec2 kPanelPosition{-95, 0};
constexpr Vec2 kPanelSize{150, 460};
constexpr float kButtonSize = 72;
// The panel's top is at 230, half its height. The rail, 10 high, spans 204 to 214, and MakeSlots
// hangs the first rope from that lower edge.
constexpr float kRailY = 209;
constexpr Vec2 kRailSize{100, 10};
constexpr float kRopeWidth = 4;

// One row describes one weapon button. The number becomes the button's bombType and also keys the
// gold button's icon list, so both uses have to agree on it.
struct WeaponLook {
  int buttonNumber;
  const char* name;
  const char* icon;
  Vec2 iconSize;
};
// The number is not the row's index: 4 is left out, so RowBomb sits at index 4 with number 5. The
// array size is fixed at 6; removing a row without lowering it would leave a row of null strings
// for MakeWeaponButton.
constexpr std::array<WeaponLook, 6> kWeapons{{
    {0, "PlusBomb", "weapon_icon_plus", {44, 44}},
    {1, "XBomb", "weapon_icon_x", {44, 44}},
    {2, "SquareBomb", "weapon_icon_square", {40, 40}},
    {3, "Radar", "weapon_icon_radar", {46, 46}},
    {5, "RowBomb", "weapon_icon_row", {48, 30}},
    {6, "ColumnBomb", "weapon_icon_column", {30, 48}},
}};

// The first entry is also the sprite a new mark starts with; DressRadar copies the whole list, in
// this order, to the radar.
constexpr const char* kShipMarkSprites[] = {"radar_mark_hull", "radar_mark_dot"};

// ---- small builders ----

engine::RectTransform* Element(engine::Runtime& rt, GameObject* parent, const char* name, Vec2 position, Vec2 size) {
  // Anchors and pivot stay as the component starts them. A caller that wants other anchors sets
  // them afterwards, as BuildWeaponPanel does for the panel.
  GameObject* go = rt.CreateGameObject(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

// Decorations let the pointer through to the button under them.
engine::Image* Picture(engine::Runtime& rt, GameObject* parent, const char* name, const char* sprite, Vec2 position,
                       Vec2 size, bool takesPointer = false) {
  auto* image = Element(rt, parent, name, position, size)->gameObject().AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = takesPointer;
  return image;
}

// The text is centred on its position and never wraps, so a long number runs past its box instead
// of breaking into a second line. A tap on it falls through to the button below.
engine::Text* Label(engine::Runtime& rt, GameObject* parent, const char* name, Vec2 position, Vec2 size, int fontSize,
                    Color color) {
  auto* text = Element(rt, parent, name, position, size)->gameObject().AddComponent<engine::Text>();
  text->font = engine::kBoldFont;
  text->fontSize = fontSize;
  text->alignment = engine::TextAlign::MiddleCenter;
  text->wrap = false;
  text->color = color;
  text->raycastTarget = false;
  return text;
}

// The graphs are read once a run and shared by every battle.
Graph LoadGraph(engine::Runtime& rt, const char* path) { return rt.Module<GameAssets>().AnimatorGraph(path); }

// The tween runs on after this call returns, so both callbacks go through a handle: once the
// sprite is destroyed the getter answers 0 and the setter does nothing. The starting alpha comes
// from the getter, so the caller gives just the target.
void FadeTo(engine::Runtime& rt, engine::SpriteRenderer* sprite, float alpha, float time, float delay) {
  engine::Handle<engine::SpriteRenderer> h(sprite);
  engine::Tween::To<float>(
      rt, sprite, [h] { return h ? h->color.a : 0.f; },
      [h](float a) {
        if (h) h->color.a = a;
      },
      alpha, time)
      .SetDelay(delay);
}

// ---- the radar's ship marks ----

// The mark starts transparent: the radar fades it in. The blink is a ring that flashes once as the
// mark appears and then goes.
void RegisterMarkPrefabs(engine::Runtime& runtime, const RadarController& radar) {
  // A later battle finds the name already registered and keeps the first factory. The factory
  // captures nothing, so it does not depend on the radar of the battle that registered it.
  if (!runtime.HasPrefab(radar.shipMarkTemplate))
    runtime.RegisterPrefab(radar.shipMarkTemplate, [](engine::Runtime& rt, GameObject* parent) {
      GameObject* mark = rt.CreateGameObject("RadarShipMark", parent);
      auto* sprite = mark->AddComponent<engine::SpriteRenderer>(kShipMarkSprites[0]);
      sprite->sortingLayerName = "Effects";
      sprite->sortingOrder = 2;
      sprite->color = Color{1, 1, 1, 0};
      return mark;
    });
  if (!runtime.HasPrefab(radar.blinkTemplate))
    runtime.RegisterPrefab(radar.blinkTemplate, [](engine::Runtime& rt, GameObject* parent) {
      GameObject* blink = rt.CreateGameObject("RadarShipMarkBlink", parent);
      auto* ring = blink->AddComponent<engine::SpriteRenderer>("radar_mark_blink");
      ring->sortingLayerName = "Effects";
      ring->sortingOrder = 3;
      ring->color = Color{1, 1, 1, 0};
      blink->transform().SetLocalScale(Vec3::One() * 0.5f);
      // The ring waits 0.5 s, then grows from half size to 1.5 until 1.4 s. The first fade brings
      // it in from 0.5 to 0.75 s and the second takes it out from 0.75 to 1.4 s, so growth and
      // fading end together.
      engine::Tween::Scale(rt, blink->transform(), 1.5f, 0.9f).SetDelay(0.5f).SetEase(engine::Ease::OutQuad);
      FadeTo(rt, ring, 1, 0.25f, 0.5f);
      FadeTo(rt, ring, 0, 0.65f, 0.75f);
      // Leaves 0.6 s after the last tween ends at 1.4 s. Longer tweens need a later time here, or
      // the ring disappears in mid-flash.
      rt.Destroy(blink, 2);
      return blink;
    });
}

// ---- the bombing run on the board ----

// The puff the bee comes and goes in: the animator on a child, so the scale the bombing run gives
// the smoke object stays its own.
GameObject* MakeSmoke(engine::Runtime& rt, GameObject* holder, const Graph& graph) {
  GameObject* smoke = rt.CreateGameObject("BeeSmoke", holder);
  GameObject* puff = rt.CreateGameObject("Puff", smoke);
  puff->AddComponent<engine::Animator>(graph);
  // Orders 12 and 13 put the puffs over the bee's body, stripes and eye at 10 and 11, so the smoke
  // can hide it as it appears or leaves.
  SpritePart(rt, puff, "Puff0", "smoke_puff", {-0.22f, -0.08f, 0}, {0.6f, 0.6f}, "Effects", 12);
  SpritePart(rt, puff, "Puff1", "smoke_puff", {0.24f, -0.04f, 0}, {0.55f, 0.55f}, "Effects", 12);
  SpritePart(rt, puff, "Puff2", "smoke_puff", {0, 0.2f, 0}, {0.7f, 0.7f}, "Effects", 13);
  smoke->SetActive(false);
  return smoke;
}

// Like the smoke, the bee has its animator on a child, which leaves the outer object's transform
// to the bombing run. It is drawn facing left, with the eye at negative x and the stinger at
// positive x. The orders run from the back wing and stinger at 9, through the body at 10, to the
// pupil and front wing at 12.
GameObject* MakeBee(engine::Runtime& rt, GameObject* holder, const Graph& graph) {
  GameObject* bee = rt.CreateGameObject("Bee", holder);
  GameObject* body = rt.CreateGameObject("BeeBody", bee);
  body->AddComponent<engine::Animator>(graph);
  SpritePart(rt, body, "WingBack", "bee_wing", {0.06f, 0.3f, 0}, {0.38f, 0.26f}, "Effects", 9,
             NamedColor(rt, "bee_wing_back"));
  SpritePart(rt, body, "Body", "bee_body", {}, {0.8f, 0.6f}, "Effects", 10);
  SpritePart(rt, body, "Stripe0", "bee_stripe", {-0.02f, 0, 0}, {0.11f, 0.5f}, "Effects", 11);
  SpritePart(rt, body, "Stripe1", "bee_stripe", {0.16f, 0, 0}, {0.1f, 0.44f}, "Effects", 11);
  SpritePart(rt, body, "Stinger", "bee_stinger", {0.46f, -0.02f, 0}, {0.18f, 0.14f}, "Effects", 9);
  SpritePart(rt, body, "Eye", "eye_white", {-0.24f, 0.08f, 0}, {0.2f, 0.2f}, "Effects", 11);
  SpritePart(rt, body, "Pupil", "eye_pupil", {-0.27f, 0.07f, 0}, {0.1f, 0.1f}, "Effects", 12);
  SpritePart(rt, body, "WingFront", "bee_wing", {-0.08f, 0.32f, 0}, {0.42f, 0.3f}, "Effects", 12);
  bee->SetActive(false);
  return bee;
}

// The four direction arrows around the start cell, in the battle input's order: up-right,
// down-right, down-left, up-left. The arrow shape points up; each is turned to its diagonal.
std::vector<GameObject*> MakeArrows(engine::Runtime& rt, GameObject* group) {
  struct Direction {
    const char* name;
    Vec2 offset;
    float angle;
  };
  // Offset along each axis, which puts an arrow about 1.1 units from the group's origin on the
  // diagonal.
  constexpr float d = 0.78f;
  // Positive angles turn counterclockwise: -45 takes the upward shape from (0, 1) to about (0.71,
  // 0.71), up-right, and 135 takes it to down-left. A row's offset and angle have to name the same
  // diagonal, and the row order is the index order the battle input receives.
  const Direction directions[] = {{"ArrowUpRight", {d, d}, -45},
                                  {"ArrowDownRight", {d, -d}, -135},
                                  {"ArrowDownLeft", {-d, -d}, 135},
                                  {"ArrowUpLeft", {-d, d}, 45}};
  std::vector<GameObject*> arrows;
  for (const Direction& dir : directions) {
    engine::SpriteRenderer* arrow = SpritePart(rt, group, dir.name, "bombing_arrow", {dir.offset.x, dir.offset.y, 0},
                                               {0.5f, 0.55f}, "Effects", 8, NamedColor(rt, "bombing_arrow"));
    arrow->transform().SetLocalEulerAngles({0, 0, dir.angle});
    arrow->transform().SetLocalScale(Vec3::One() * 0.8f);
    arrows.push_back(&arrow->gameObject());
  }
  return arrows;
}

// Creates the run's board objects under one holder and stores them in the controller. The smoke,
// the bee and the arrow group are left inactive.
void DressBombingRun(engine::Runtime& rt, BombingController& bombing, InputController* input, const Graph& smokeGraph) {
  GameObject* holder = rt.CreateGameObject("BombingEffects");
  bombing.effectsHoilder = &holder->transform();
  bombing.smoke = MakeSmoke(rt, holder, smokeGraph);
  bombing.beeObj = MakeBee(rt, holder, LoadGraph(rt, kBeeGraph));
  GameObject* arrows = rt.CreateGameObject("BombingArrows", holder);
  bombing.arrows = arrows;
  bombing.arrowsArray = MakeArrows(rt, arrows);
  // Hides the group and leaves the four arrows active themselves, so activating the group is
  // enough to show them together.
  arrows->SetActive(false);
  // Without an input the arrows still exist but are not handed on. The loop follows the size of
  // the input's own list and reads arrowsArray at the same index, so that list may hold at most
  // four entries.
  if (input)
    for (std::size_t i = 0; i < input->bombingArrows.size(); ++i) input->bombingArrows[i] = bombing.arrowsArray[i];
}

// ---- the radar scan ----

// The scout faces left as drawn; the radar mirrors it (negative x scale) so it flies facing right.
GameObject* MakeScout(engine::Runtime& rt, const Graph& graph) {
  // The scout has no parent, so it stands apart from the canvas and the bombing holder. The
  // animator goes on the body, which keeps the radar's mirroring scale on the outer object
  // separate from the animation.
  GameObject* scout = rt.CreateGameObject("RadarScout");
  GameObject* body = rt.CreateGameObject("ScoutBody", scout);
  body->AddComponent<engine::Animator>(graph);
  SpritePart(rt, body, "Tail", "scout_tail", {1.6f, 0.1f, 0}, {1.0f, 1.0f}, "Overlay", 0);
  SpritePart(rt, body, "WingBack", "scout_wing", {0.5f, 0.7f, 0}, {1.6f, 1.0f}, "Overlay", 1);
  SpritePart(rt, body, "Body", "scout_body", {}, {3.0f, 2.2f}, "Overlay", 2);
  SpritePart(rt, body, "Belly", "scout_belly", {-0.2f, -0.45f, 0}, {1.9f, 1.2f}, "Overlay", 3);
  SpritePart(rt, body, "Dish", "scout_dish", {0.2f, 1.3f, 0}, {0.9f, 0.6f}, "Overlay", 3);
  SpritePart(rt, body, "Beak", "scout_beak", {-1.75f, 0.05f, 0}, {0.8f, 0.5f}, "Overlay", 3);
  SpritePart(rt, body, "Eye", "eye_white", {-0.85f, 0.4f, 0}, {0.6f, 0.6f}, "Overlay", 4);
  SpritePart(rt, body, "Pupil", "eye_pupil", {-0.95f, 0.38f, 0}, {0.3f, 0.3f}, "Overlay", 5);
  SpritePart(rt, body, "WingFront", "scout_wing", {0.55f, 0.3f, 0}, {1.8f, 1.2f}, "Overlay", 6);
  scout->SetActive(false);
  return scout;
}

GameObject* MakePulse(engine::Runtime& rt, const char* name, const char* sprite, int burst, float speed, float lifetime,
                      float size, int order) {
  GameObject* go = rt.CreateGameObject(name);
  auto* effect = go->AddComponent<engine::ParticleEffect>();
  effect->spriteName = sprite;
  effect->duration = 0;
  effect->burstCount = burst;
  effect->startSpeed = speed;
  effect->startLifetime = lifetime;
  effect->startSize = size;
  effect->sortingLayerName = "Effects";
  effect->sortingOrder = order;
  go->SetActive(false);
  return go;
}

// Gives the radar its scout, its two effects and the sprites for ship marks. The mark prefabs are
// registered under the names the radar itself holds, so those must be set before this call.
void DressRadar(engine::Runtime& rt, RadarController& radar) {
  radar._fly = MakeScout(rt, LoadGraph(rt, kScoutGraph));
  GameObject* ping = MakePulse(rt, "RadarPulse", "radar_ping", 18, 3.5f, 0.9f, 0.45f, 6);
  GameObject* powder = MakePulse(rt, "RadarPowder", "radar_powder", 70, 0.25f, 1.4f, 0.22f, 5);
  // The tag goes on the powder alone, which lets code that looks for it tell the powder from the
  // ping.
  powder->SetTag(RadarController::kSquareParticleTag);
  radar._radarParticles = {ping, powder};
  radar._shipMarkSprites.assign(std::begin(kShipMarkSprites), std::end(kShipMarkSprites));
  RegisterMarkPrefabs(rt, radar);
}

// ---- the side panel ----

struct ButtonParts {
  // The face sits on the button object itself, while icon and glow are its children. The builders
  // below therefore reach the button through face->gameObject().
  engine::Image* face = nullptr;
  engine::Image* icon = nullptr;
  engine::Image* glow = nullptr;
};

// A button object: its face takes the pointer; the icon (its home is its anchored position), the
// selection glow (hidden) and whatever the caller adds go on top.
ButtonParts MakeButtonFace(engine::Runtime& rt, GameObject* panel, const char* name, const char* face, const char* icon,
                           Vec2 iconSize) {
  ButtonParts b;
  // Starts at the parked x, out of view. The weapon and gold buttons are left there; MakeRunButton
  // moves its own to the slot column.
  engine::RectTransform* rect = Element(rt, panel, name, {BombController::kParkedX, 0}, {kButtonSize, kButtonSize});
  b.face = rect->gameObject().AddComponent<engine::Image>();
  b.face->sprite = face;
  // Unlike the other pictures on a button, the icon takes the pointer, as it is the part that gets
  // dragged.
  b.icon = Picture(rt, &rect->gameObject(), "Icon", icon, {0, 2}, iconSize, true);
  // At 104 against the button's 72, the glow stands out 16 units on each side.
  b.glow = Picture(rt, &rect->gameObject(), "Glow", "weapon_glow", {}, {104, 104});
  b.glow->gameObject().SetActive(false);
  return b;
}

// Turns one row of kWeapons into a parked button with a count badge. The driver is not null here,
// because BuildWeaponPanel returns early without one.
BombButton* MakeWeaponButton(engine::Runtime& rt, GameObject* panel, const WeaponLook& look, BattleController* driver,
                             UserStats::Common::UserStatsHandler* stats) {
  ButtonParts parts = MakeButtonFace(rt, panel, look.name, "weapon_slot", look.icon, look.iconSize);
  GameObject& object = parts.face->gameObject();
  auto* button = object.AddComponent<BombButton>();
  button->bombType = look.buttonNumber;
  button->_mainImg = parts.face;
  button->_iconImg = parts.icon;
  button->Glow = {parts.glow};
  // Centred 27 right and 27 down, the 28 wide badge reaches 41 from the button's middle, so it
  // hangs 5 units over the lower right corner of the 72 wide face.
  engine::Image* badge = Picture(rt, &object, "CountBadge", "badge", {27, -27}, {28, 28});
  button->_text = Label(rt, &badge->gameObject(), "Count", {}, {28, 28}, 17, NamedColor(rt, "weapon_count_text"));
  button->_battleController = driver;
  button->_userStatsHandler = stats;
  return button;
}

// The golden bomb's button: a gold face with a light that sweeps across it, the icon of the
// granted kind and no count.
GoldBombButton* MakeGoldButton(engine::Runtime& rt, GameObject* panel, BattleController* driver) {
  ButtonParts parts = MakeButtonFace(rt, panel, "GoldBomb", "weapon_slot_gold", "icon_bomb", {44, 44});
  GameObject& object = parts.face->gameObject();
  auto* button = object.AddComponent<GoldBombButton>();
  button->_mainImg = parts.face;
  button->_iconImg = parts.icon;
  button->Glow = {parts.glow};
  button->_battleController = driver;
  // Pairs each icon with its button number, so the granted kind has to be looked up by number and
  // not by position: number 5 is the fifth entry, at index 4.
  for (const WeaponLook& look : kWeapons) button->bombIcons.push_back({look.buttonNumber, look.icon});
  // The two ends of the sweep are elements without an image, so they mark positions at x -36 and
  // 36, the button's left and right edges, and draw nothing.
  engine::RectTransform* from = Element(rt, &object, "ShineFrom", {-kButtonSize / 2, 0}, {1, 1});
  engine::RectTransform* to = Element(rt, &object, "ShineTo", {kButtonSize / 2, 0}, {1, 1});
  // Starts on the left mark. Its height of 64 leaves 4 units of the face free above and below, and
  // it stays hidden until the sweep is wanted.
  engine::Image* light = Picture(rt, &object, "Shine", "gold_shine", {-kButtonSize / 2, 0}, {14, kButtonSize - 8});
  light->gameObject().SetActive(false);
  auto* reflec = object.AddComponent<BombButtonReflec>();
  reflec->light = light->gameObject().GetComponent<engine::RectTransform>();
  reflec->startPos = from;
  reflec->endPos = to;
  button->reflec = reflec;
  return button;
}

// Builds the bombing run's button, which carries a step count and its own smoke in place of a
// count badge.
BombingButton* MakeRunButton(engine::Runtime& rt, GameObject* panel, BattleController* driver, float hangY,
                             const Graph& smokeGraph) {
  ButtonParts parts = MakeButtonFace(rt, panel, "BombingRun", "weapon_slot_run", "weapon_icon_bee", {54, 37});
  GameObject& object = parts.face->gameObject();
  // Replaces the parked position from MakeButtonFace, so this button hangs in the slot column from
  // the start.
  object.GetComponent<engine::RectTransform>()->SetAnchoredPosition({BombController::kSlotX, hangY});
  // The run's own rope reaches the rail from the top position; lower down, the weapon above (a
  // later sibling of the run's button) covers the part that is not needed.
  Picture(rt, &object, "Rope", "weapon_rope", {0, kButtonSize / 2 + 10}, {kRopeWidth, 20});
  auto* button = object.AddComponent<BombingButton>();
  button->_mainImg = parts.face;
  button->_iconImg = parts.icon;
  button->Glow = {parts.glow};
  button->stepCountText =
      Label(rt, &object, "StepCount", {}, {kButtonSize, kButtonSize}, 32, NamedColor(rt, "bombing_steps_text"));
  // Added after the step count, so the puffs cover the number as well as the icon. The graph is
  // the one the board's smoke plays, and both give it children named Puff0 to Puff2; keep the two
  // sets alike.
  engine::RectTransform* smoke = Element(rt, &object, "Smoke", {}, {kButtonSize, kButtonSize});
  smoke->gameObject().AddComponent<engine::Animator>(smokeGraph);
  Picture(rt, &smoke->gameObject(), "Puff0", "smoke_puff_ui", {-14, -6}, {40, 40});
  Picture(rt, &smoke->gameObject(), "Puff1", "smoke_puff_ui", {15, -4}, {36, 36});
  Picture(rt, &smoke->gameObject(), "Puff2", "smoke_puff_ui", {0, 14}, {46, 46});
  smoke->gameObject().SetActive(false);
  button->smoke = &smoke->gameObject();
  button->_battleController = driver;
  return button;
}

// The rail, the ropes, the empty and advert slots: drawn before the buttons, so the buttons hang
// over them.
void MakeSlots(engine::Runtime& rt, GameObject* panelObject, BombController& panel) {
  Picture(rt, panelObject, "Rail", "weapon_rail", {BombController::kSlotX, kRailY}, kRailSize);
  const float half = kButtonSize / 2;
  // The lower edge of whatever the next rope hangs from: first the rail, at 209 - 5 = 204, then
  // each slot in turn.
  float above = kRailY - kRailSize.y / 2;
  for (std::size_t i = 0; i < panel.bombsPlacePosY.size(); ++i) {
    const float y = panel.bombsPlacePosY[i];
    // The rope runs one unit into the piece at each end so that no gap shows. For a first slot at
    // y 150, top is 205 and bottom 185: a rope 20 long centred at 195, after which above becomes
    // 114. The positions must run from top to bottom, or the length turns negative.
    const float top = above + 1, bottom = y + half - 1;
    const std::string n = std::to_string(i);
    panel.ropes.push_back(&Picture(rt, panelObject, ("Rope " + n).c_str(), "weapon_rope",
                                   {BombController::kSlotX, (top + bottom) / 2}, {kRopeWidth, top - bottom})
                               ->gameObject());
    above = y - half;
  }
  // A second loop, so that the slots are created after the last rope and cover the rope ends. In a
  // single loop, the rope to the next slot would be drawn over the slot above it.
  for (std::size_t i = 0; i < panel.bombsPlacePosY.size(); ++i) {
    const Vec2 at{BombController::kSlotX, panel.bombsPlacePosY[i]};
    const std::string n = std::to_string(i);
    panel.emptyBombs.push_back(
        &Picture(rt, panelObject, ("EmptySlot " + n).c_str(), "weapon_slot_empty", at, {kButtonSize, kButtonSize})
             ->gameObject());
    // Shares its place with the empty slot and is drawn over it when shown. It takes the pointer,
    // which the empty slot does not, and is hidden below while the empty slot stays active.
    engine::Image* ad =
        Picture(rt, panelObject, ("AdvertSlot " + n).c_str(), "weapon_slot_ad", at, {kButtonSize, kButtonSize}, true);
    engine::Image* light = Picture(rt, &ad->gameObject(), "Light", "ad_slot_light", {}, {64, 64});
    engine::Image* play = Picture(rt, &ad->gameObject(), "Play", "icon_play", {}, {36, 36});
    auto* pulse = ad->gameObject().AddComponent<WatchAdForBombButtonAnimation>();
    pulse->icon = &play->transform();
    pulse->light = &light->transform();
    ad->gameObject().SetActive(false);
    panel.watchAdForBomb.push_back(&ad->gameObject());
  }
}

}  // namespace

// Dresses the board effects, then builds the side panel and links its buttons to each other, the
// driver and the input. Returns the panel's controller, or null when the canvas or the driver is
// missing.
BombController* BuildWeaponPanel(engine::Runtime& runtime, engine::GameObject* canvas, BattleController* driver,
                                 InputController* input, BombingController* bombing, RadarController* radar,
                                 BattleSystemNotofier* playerHub, UserStats::Common::UserStatsHandler* stats) {
  const Graph smokeGraph = LoadGraph(runtime, kSmokeGraph);
  // Comes before the canvas check, so the bombing run and the radar get their objects even when no
  // panel can be built.
  if (bombing) DressBombingRun(runtime, *bombing, input, smokeGraph);
  if (radar) DressRadar(runtime, *radar);
  if (!canvas || !driver) {
    runtime.log().Error("BuildWeaponPanel: the weapon panel needs the canvas and the battle driver");
    return nullptr;
  }

  // canvas → drag layer → panel → buttons: a dragged icon is lifted into the drag layer.
  GameObject* dragLayer = runtime.CreateGameObject("WeaponDragLayer", canvas);
  dragLayer->AddComponent<engine::RectTransform>()->Stretch();
  engine::RectTransform* view = Element(runtime, dragLayer, "WeaponPanel", kPanelPosition, kPanelSize);
  // Element placed the panel against the default anchors. Once these change, the offset has to be
  // given again, now counted from the right edge.
  view->SetAnchors(kPanelAnchor, kPanelAnchor);
  view->SetAnchoredPosition(kPanelPosition);  // the resting place the panel slides back to
  GameObject* panelObject = &view->gameObject();
  auto* panel = panelObject->AddComponent<BombController>();
  panel->BombView = view;
  panel->BattleController = driver;
  panel->playerNotifier = playerHub;
  MakeSlots(runtime, panelObject, *panel);

  // Made before the weapons, which puts it beneath them where they overlap. Its height is read
  // from the new controller, so bombingPlacePosY must have an entry as soon as the component
  // exists.
  BombingButton* run = MakeRunButton(runtime, panelObject, driver, panel->bombingPlacePosY[0], smokeGraph);
  panel->bombingObject = run->gameObject().GetComponent<engine::RectTransform>();
  std::vector<BombButton*> weapons;
  for (const WeaponLook& look : kWeapons)
    weapons.push_back(MakeWeaponButton(runtime, panelObject, look, driver, stats));

  // Collects the eight buttons in the order weapons, gold, run, which differs from their drawing
  // order of run, weapons, gold. Each button's OtherToggles then receives the seven others and
  // never the button itself.
  std::vector<GameObject*> all;
  GoldBombButton* gold = MakeGoldButton(runtime, panelObject, driver);
  for (BombButton* w : weapons) all.push_back(&w->gameObject());
  all.push_back(&gold->gameObject());
  all.push_back(&run->gameObject());
  for (BombButton* w : weapons)
    for (GameObject* other : all)
      if (other != &w->gameObject()) w->OtherToggles.push_back(other);
  for (GameObject* other : all)
    if (other != &gold->gameObject()) gold->OtherToggles.push_back(other);
  for (BombButton* w : weapons) run->OtherToggles.push_back(&w->gameObject());
  run->OtherToggles.push_back(&gold->gameObject());
  // The input gets the full list of eight, since it stands outside the group and has no button of
  // its own to leave out.
  if (input) input->BombToggles = all;

  // Over the buttons while a selection popup holds the panel; invisible, but it takes the pointer.
  engine::Image* block = Picture(runtime, panelObject, "BlockButtons", "white", {}, kPanelSize, true);
  // Zero alpha hides the picture but does not stop it from taking taps, which depends on the
  // raycast flag passed above. Once activated, it covers the whole panel.
  block->color = Color::Clear();
  block->gameObject().SetActive(false);
  panel->blockButtonsLayer = &block->gameObject();
  // The advert slots take their taps while the layer holds the buttons back.
  for (GameObject* ad : panel->watchAdForBomb) ad->transform().SetAsLastSibling();

  // Gathers the finished parts on the panel object. The weapons keep the row order of kWeapons, so
  // an index into this list is not a button number: index 4 holds number 5.
  auto* hand = panelObject->AddComponent<WeaponPanel>();
  hand->panel = panel;
  hand->weapons = weapons;
  hand->gold = gold;
  return panel;
}

}  // namespace scenes
