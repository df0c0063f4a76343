// The main menu's scenery.
#include "scenes/MenuScenery.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneSpec.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventTrigger.h"
#include "presentation/scenery/CastleAnimation.h"
#include "presentation/scenery/ClicableHandler.h"
#include "presentation/scenery/CloudAnimationHandler.h"
#include "presentation/scenery/LightsAnim.h"
#include "presentation/scenery/LogoAnimation.h"
#include "presentation/scenery/ParalaxHandler.h"
#include "presentation/scenery/Rotate.h"
#include "presentation/scenery/RotateNoName.h"
#include "presentation/scenery/RotationAnimation.h"
#include "presentation/scenery/RopeAnimation.h"
#include "presentation/scenery/ShadowAnim.h"
#include "presentation/scenery/SquashAnimation.h"
#include "presentation/scenery/SunAnimation.h"
#include "presentation/scenery/SunShaftAnimation.h"
#include "presentation/ships/ShipLooksLibrary.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SpritePart.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace pw = platform::placeholder_widgets;

// The camera shows 12.8 × 7.2 world units: one unit is 100 pixels of the 1280 × 720 menu.
constexpr float kCameraSize = 3.6f;
// The sprites lie at z = 0, so the camera has to stand back from them to see them.
constexpr float kCameraZ = -10;
// The sky has no sprite of its own: this is the camera's clear colour, seen wherever nothing is
// drawn.
const engine::Color kSky{0.49f, 0.78f, 0.94f, 1};
// World height of the line where sea meets sky. The haze, the far isles and the sea are placed
// relative to it, so they move together when it changes.
constexpr float kHorizon = -0.6f;

// Clouds cross the whole sky, each on its own lane (height), at 30 to 45 s a crossing.
constexpr float kCloudFrom = -8, kCloudTo = 8;
// The way is 16 units long, so these times give speeds of about 0.53 down to 0.36 units a second.
constexpr float kCloudCrossingMin = 30, kCloudCrossingMax = 45;  // seconds
constexpr float kCloudGap = 10;                                    // seconds between two clouds

// The title sign's rest height above the menu's centre, in UI units.
constexpr float kSignRest = 180;

// A sprite of the scenery on the default layer.
engine::SpriteRenderer* Part(engine::Runtime& rt, GameObject* parent, const char* name, const char* sprite, Vec3 at,
                             Vec2 size, int order, engine::Color color = engine::Color::White()) {
  // All scenery shares one sorting layer, so the order alone decides what covers what. From back
  // to front: haze and sun -30 to -27, clouds -25, far isles -22, sea -20 to -18, island ground
  // -12 and -11, props -9 to 0, and the props' eyes at 20.
  return SpritePart(rt, parent, name, sprite, at, size, "Default", order, color);
}

// An empty object that groups parts. The position is local to the parent; a null parent puts it at
// the top of the scene, where local and world positions are the same.
GameObject* Spot(engine::Runtime& rt, GameObject* parent, const char* name, Vec3 at) {
  GameObject* go = rt.CreateGameObject(name, parent);
  go->transform().SetLocalPosition(at);
  return go;
}

// Makes the sound in code, with no audio file: the pitch glides from `from` to `to` hertz over
// `seconds`. The sun's laugh climbs from 700 to 1050 in 0.35 s, for instance.
std::shared_ptr<const engine::AudioClip> Voice(const char* name, engine::Waveform wave, float from, float to,
                                               float seconds) {
  engine::ToneSpec spec;
  spec.name = name;
  spec.waveform = wave;
  spec.frequency = from;
  spec.endFrequency = to;
  spec.duration = seconds;
  spec.amplitude = 0.4f;
  return engine::AudioClip::Generate(spec);
}

// A pair of the character's eyes on a prop, put away until the prop shows them.
engine::SkeletonAnimation* PropEyes(engine::Runtime& rt, GameObject* prop, Vec3 at, float size,
                                    const SpineAnimationConfig* characters) {
  // The mount carries the place and the scale, and its child carries the skeleton, so work on the
  // eyes' own transform does not disturb where they sit on the prop.
  GameObject* mount = Spot(rt, prop, "EyesMount", at);
  mount->transform().SetLocalScale(Vec3::One() * size);
  GameObject* go = rt.CreateGameObject("Eyes", mount);
  auto* renderer = go->AddComponent<engine::SkeletonRenderer>();
  renderer->sortingLayerName = "Default";
  // Above the highest order of any prop part, which is 0, so the eyes are never hidden by the prop
  // they belong to.
  renderer->sortingOrder = 20;
  auto* eyes = go->AddComponent<engine::SkeletonAnimation>();
  // The config may be null or hold no entries. Then no skeleton is loaded, but the component is
  // still returned, so the caller gets a valid pointer to eyes that have nothing to draw.
  if (const SpineAnimationSettings* c = characters && characters->size() > 0 ? &characters->GetSkinForShip(1) : nullptr)
    eyes->Initialize(characters->Skeleton(c->Eyes.AssetData));
  go->SetActive(false);
  return eyes;
}

// A prop's tap box, in its own space.
void TapBox(GameObject* prop, Vec2 size, Vec2 offset) {
  // The offset moves the box's centre away from the prop's origin, which for most props is at the
  // foot. The castle's box, 2.4 high with an offset of 1.2, thus covers 0 to 2.4 above its base.
  auto* box = prop->AddComponent<engine::BoxCollider2D>();
  box->size = size;
  box->offset = offset;
}

// Works for any component type that has the members IdClicable and ClicableHandler. All props
// share one counter, so each needs an id of its own for the counter to tell them apart.
template <class Prop>
Prop* Clickable(GameObject* go, const char* id, ClicableHandler* counter) {
  auto* prop = go->AddComponent<Prop>();
  prop->IdClicable = id;
  prop->ClicableHandler = counter;
  return prop;
}

// Keeps the flat sprites of an object in step with its turn about the vertical axis: their
// width follows the turn's cosine, so a spin shows on the flat screen.
class EdgeOnLook : public engine::Component {
 public:
  // The full width has to be kept here because LateUpdate overwrites the sprite's size. The
  // pointers are not owned, so the sprites must live as long as this component; the coin's are its
  // own children.
  std::vector<std::pair<engine::SpriteRenderer*, float>> sprites;  // each with its full width
  std::string TypeName() const override { return "EdgeOnLook"; }

 protected:
  // Runs after the frame's Update calls, so it sees the angle already turned for this frame. A
  // width of 0.26 becomes 0.13 at 60 degrees and 0 at 90. At 180 the cosine is -1, and abs brings
  // the width back to 0.26 where it would otherwise be negative.
  void LateUpdate() override {
    constexpr float kRadians = 3.14159265f / 180;
    const float shown = std::abs(std::cos(transform().eulerAngles().y * kRadians));
    for (auto& [sprite, width] : sprites) sprite->size.x = width * shown;
  }
};

// The layers sit at the origin, so their children's positions read as world positions. Moving a
// layer moves all its parts together, which is why the parallax handler is given the layer and not
// the sprites.
void BuildBackdrop(engine::Runtime& rt, ParalaxHandler& depth) {
  GameObject* far = Spot(rt, nullptr, "FarLayer", {0, 0, 0});
  Part(rt, far, "Haze", "scenery_haze", {0, kHorizon + 0.7f, 0}, {}, -30);
  Part(rt, far, "FarIsleLeft", "scenery_far_isle", {-0.4f, kHorizon, 0}, {}, -22);
  Part(rt, far, "FarIsleRight", "scenery_far_isle", {4.0f, kHorizon - 0.02f, 0}, {2.4f, 0.4f}, -22);
  GameObject* sea = Spot(rt, nullptr, "SeaLayer", {0, 0, 0});
  Part(rt, sea, "Sea", "scenery_sea", {0, kHorizon - 1.5f, 0}, {}, -20);
  Part(rt, sea, "Deep", "scenery_deep", {0, -2.5f, 0}, {}, -19);
  // Every wave lies below the horizon at -0.6, the highest at -1.1, so none shows against the sky.
  const Vec3 waves[] = {{-4.6f, -1.9f, 0}, {-0.4f, -1.1f, 0}, {1.6f, -1.7f, 0}, {4.6f, -1.2f, 0}, {-1.6f, -3.2f, 0},
                        {2.4f, -3.3f, 0}};
  for (const Vec3& at : waves) Part(rt, sea, "Wave", "wave", at, {1.6f, 0.2f}, -18);
  // The number is the layer's parallax strength, and it falls from back to front: 0.8 for the far
  // isles, 0.6 for the clouds, 0.1 for the sea and 0 for the two islands.
  depth._pralaxElements.push_back({"far", far, 0.8f, {}, {}, {}});
  depth._pralaxElements.push_back({"sea", sea, 0.1f, {}, {}, {}});
}

void BuildSun(engine::Runtime& rt, ClicableHandler* counter, const SpineAnimationConfig* characters) {
  const Vec3 at{-4.4f, 2.55f, 0};
  // The shafts are an object of their own at the sun's position and not its child, so their
  // animation and the sun's reaction do not move each other.
  Part(rt, nullptr, "SunShafts", "sun_shafts", at, {}, -29)->gameObject().AddComponent<SunShaftAnimation>();
  GameObject* sun = Spot(rt, nullptr, "Sun", at);
  Part(rt, sun, "Rays", "sun_rays", {}, {}, -28);
  Part(rt, sun, "Disc", "sun_disc", {}, {}, -27);
  sun->AddComponent<engine::AudioSource>()->SetClip(Voice("sun_laugh", engine::Waveform::Sine, 700, 1050, 0.35f));
  TapBox(sun, {1.3f, 1.3f}, {});
  auto* reaction = Clickable<SunAnimation>(sun, "sun", counter);
  // The same config that PropEyes reads below; it may be null here too.
  reaction->_config = characters;
  reaction->face = PropEyes(rt, sun, {0, 0.02f, 0}, 1, characters);
}

// A cloud of a few puffs.
GameObject* Cloud(engine::Runtime& rt, GameObject* lane, const char* name, float x, float width) {
  GameObject* cloud = Spot(rt, lane, name, {x, 0, 0});
  // All puffs are sized from the width, so a cloud keeps its shape at any scale. At a width of 1.7
  // the height unit is 0.612, and the middle puff measures about 0.94 by 0.67.
  const float h = width * 0.36f;
  Part(rt, cloud, "Puff", "cloud_puff", {-width * 0.28f, -h * 0.1f, 0}, {width * 0.5f, h * 0.8f}, -25);
  Part(rt, cloud, "Puff", "cloud_puff", {0, h * 0.15f, 0}, {width * 0.55f, h * 1.1f}, -25);
  Part(rt, cloud, "Puff", "cloud_puff", {width * 0.27f, -h * 0.05f, 0}, {width * 0.48f, h * 0.85f}, -25);
  Part(rt, cloud, "Base", "cloud_puff", {0, -h * 0.25f, 0}, {width, h * 0.6f}, -25);
  return cloud;
}

void BuildClouds(engine::Runtime& rt, ParalaxHandler& depth) {
  GameObject* sky = Spot(rt, nullptr, "CloudLayer", {0, 0, 0});
  auto* clouds = sky->AddComponent<CloudAnimationHandler>();
  // The y is 0 at both ends because a cloud's height belongs to its lane object, so one path
  // serves all the lanes.
  clouds->StartPos = {kCloudFrom, 0, 0};
  clouds->EndPos = {kCloudTo, 0, 0};
  clouds->StartRandomSpeed = kCloudCrossingMin;
  clouds->EndRandomSpeed = kCloudCrossingMax;
  clouds->AppearDelta = kCloudGap;
  // Where each cloud hangs before its first crossing; the second one leaves first.
  struct Lane {
    float height, x, width;
  };
  // The second cloud waits at x = -8. The camera's left edge is at -6.4 and the cloud is 1.4 wide,
  // so its right side, at -7.3, is still out of sight. The other three hang in view from the
  // start.
  const Lane lanes[] = {{3.0f, 1.2f, 1.7f}, {2.25f, kCloudFrom, 1.4f}, {1.6f, 4.6f, 1.9f}, {2.85f, -2.2f, 1.2f}};
  int n = 0;
  for (const Lane& l : lanes) {
    // The lane holds the height and the cloud below it holds x, so a cloud can be moved along
    // without knowing how high it flies.
    GameObject* lane = Spot(rt, sky, "CloudLane", {0, l.height, 0});
    // The names run from Cloud0 to Cloud3. The temporary string lives until the whole statement
    // ends, so the pointer from c_str stays valid throughout the call.
    clouds->Clouds.emplace_back(Cloud(rt, lane, ("Cloud" + std::to_string(n++)).c_str(), l.x, l.width));
  }
  // The parallax handler moves the layer and the cloud handler moves the clouds inside it, so the
  // two motions add up and do not overwrite each other.
  depth._pralaxElements.push_back({"clouds", sky, 0.6f, {}, {}, {}});
}

void BuildCastleIsland(engine::Runtime& rt, ClicableHandler* counter, const SpineAnimationConfig* characters,
                       ParalaxHandler& depth) {
  // Everything below is placed relative to the island. The castle at {-0.2, 0.25}, for example,
  // stands at {-3.4, -1.05} in the world.
  GameObject* island = Spot(rt, nullptr, "CastleIsland", {-3.2f, -1.3f, 0});
  Part(rt, island, "Sand", "scenery_island", {}, {}, -12);
  Part(rt, island, "Grass", "scenery_grass", {0, 0.25f, 0}, {}, -11);

  GameObject* castle = Spot(rt, island, "Castle", {-0.2f, 0.25f, 0});
  Part(rt, castle, "Wall", "castle_wall", {0, 0.425f, 0}, {}, -6);
  // Five merlons 0.26 apart, from x = -0.52 to 0.52, so the row is centred on the wall.
  for (int i = 0; i < 5; ++i) Part(rt, castle, "Merlon", "castle_merlon", {-0.52f + 0.26f * i, 0.93f, 0}, {}, -6);
  // One pass for each side: the sign mirrors the tower, its roof and its window about the castle's
  // middle, at x = -0.72 and 0.72.
  for (float side : {-1.f, 1.f}) {
    Part(rt, castle, "Tower", "castle_tower", {0.72f * side, 0.65f, 0}, {}, -5);
    Part(rt, castle, "Roof", "castle_roof", {0.72f * side, 1.55f, 0}, {}, -5);
    Part(rt, castle, "Window", "castle_window", {0.72f * side, 0.95f, 0}, {}, -4);
  }
  // The keep reuses the tower and roof sprites at its own size. Order -5 puts it in front of the
  // wall at -6, and the gate at -4 in front of both.
  Part(rt, castle, "Keep", "castle_tower", {0, 0.8f, 0}, {0.58f, 1.6f}, -5);
  Part(rt, castle, "KeepRoof", "castle_roof", {0, 1.85f, 0}, {0.74f, 0.56f}, -5);
  Part(rt, castle, "Gate", "castle_gate", {0, 0.23f, 0}, {}, -4);
  Part(rt, castle, "FlagPole", "flag_pole", {0, 2.3f, 0}, {}, -5);
  Part(rt, castle, "Flag", "servelet_flag", {0.14f, 2.4f, 0}, {0.26f, 0.2f}, -5);
  castle->AddComponent<engine::AudioSource>()->SetClip(
      Voice("castle_laugh", engine::Waveform::Triangle, 260, 520, 0.45f));
  TapBox(castle, {1.9f, 2.4f}, {0, 1.2f});
  auto* reaction = Clickable<CastleAnimation>(castle, "castle", counter);
  reaction->_config = characters;
  // This reaction takes a list of eyes where the sun's takes one face. The eyes sit on the keep,
  // which reaches from 0 to 1.6 above the castle's foot.
  reaction->eyes.push_back(PropEyes(rt, castle, {0, 1.12f, 0}, 0.8f, characters));

  GameObject* palm = Spot(rt, island, "Palm", {0.95f, 0.2f, 0});
  Part(rt, palm, "Trunk", "palm_trunk", {0.05f, 0.62f, 0}, {}, -7);
  Part(rt, palm, "Leaves", "palm_leaves", {0.12f, 1.25f, 0}, {}, -6);
  Part(rt, palm, "Coconut", "coconut", {0.06f, 1.16f, 0}, {}, -5);
  Part(rt, palm, "Coconut", "coconut", {0.18f, 1.13f, 0}, {}, -5);
  // The box is shifted by 0.1 to the right because the trunk and leaves lean that way from the
  // palm's origin.
  TapBox(palm, {0.9f, 1.5f}, {0.1f, 0.8f});
  // The flag is set for the palm, the buoy and the rock; the other squashing props keep the
  // component's default.
  Clickable<SquashAnimation>(palm, "palm", counter)->isVerticale = true;

  GameObject* chest = Spot(rt, island, "Chest", {0.55f, -0.25f, 0});
  Part(rt, chest, "Box", "chest_box", {0, 0.16f, 0}, {}, -3);
  Part(rt, chest, "Lid", "chest_lid", {0, 0.34f, 0}, {}, -3);
  Part(rt, chest, "Band", "chest_band", {0, 0.22f, 0}, {}, -2);
  // The coin is a child of the chest, so it follows the chest's squash. It floats from 0.57 to
  // 0.83, inside the chest's tap box, which ends at 0.95, so a tap on the coin counts as one on
  // the chest.
  GameObject* coin = Spot(rt, chest, "Coin", {0, 0.7f, 0});
  auto* look = coin->AddComponent<EdgeOnLook>();
  // The width given to Part and the one kept beside it must be the same, or the coin would jump to
  // another size at the first LateUpdate. The rim's order is one higher, so it stays over the
  // face.
  look->sprites.push_back({Part(rt, coin, "Face", "scenery_coin", {}, {0.26f, 0.26f}, -2), 0.26f});
  look->sprites.push_back({Part(rt, coin, "Rim", "scenery_coin_rim", {}, {0.26f, 0.26f}, -1), 0.26f});
  // Turns the coin about; EdgeOnLook reads the resulting angle and narrows both sprites to match.
  coin->AddComponent<Rotate>();
  TapBox(chest, {0.7f, 1.0f}, {0, 0.45f});
  Clickable<SquashAnimation>(chest, "chest", counter);
  depth._pralaxElements.push_back({"castle island", island, 0, {}, {}, {}});
}

// These props stand at the top of the scene and are not given to the parallax handler. Parts are
// placed upwards from each prop's origin at its foot, so the prop squashes as a whole.
void BuildSeaProps(engine::Runtime& rt, ClicableHandler* counter) {
  GameObject* buoy = Spot(rt, nullptr, "Buoy", {-3.0f, -2.45f, 0});
  Part(rt, buoy, "Pole", "buoy_pole", {0, 0.45f, 0}, {}, -4);
  Part(rt, buoy, "Lamp", "buoy_lamp", {0, 0.57f, 0}, {}, -4);
  Part(rt, buoy, "Body", "buoy_body", {0, 0.2f, 0}, {}, -3);
  Part(rt, buoy, "Stripe", "buoy_stripe", {0, 0.22f, 0}, {}, -2);
  TapBox(buoy, {0.55f, 0.75f}, {0, 0.3f});
  Clickable<SquashAnimation>(buoy, "buoy", counter)->isVerticale = true;

  GameObject* boat = Spot(rt, nullptr, "Boat", {1.9f, -2.55f, 0});
  Part(rt, boat, "Mast", "boat_mast", {0, 0.86f, 0}, {}, -4);
  Part(rt, boat, "Sail", "boat_sail", {0.37f, 0.86f, 0}, {}, -3);
  // Reuses the castle's flag sprite at a smaller size.
  Part(rt, boat, "Pennant", "servelet_flag", {0.1f, 1.38f, 0}, {0.2f, 0.14f}, -3);
  Part(rt, boat, "Hull", "boat_hull", {0, 0.18f, 0}, {}, -2);
  TapBox(boat, {1.4f, 1.5f}, {0, 0.72f});
  Clickable<SquashAnimation>(boat, "boat", counter);

  GameObject* whale = Spot(rt, nullptr, "Whale", {3.6f, -1.75f, 0});
  Part(rt, whale, "Tail", "whale_tail", {-0.66f, 0.45f, 0}, {}, -4);
  Part(rt, whale, "Body", "whale_body", {0, 0.27f, 0}, {}, -3);
  Part(rt, whale, "Belly", "whale_belly", {0.05f, 0.13f, 0}, {}, -2);
  // The eye is at -1 and the pupil at 0, over the body at -3 and the belly at -2.
  Part(rt, whale, "Eye", "eye_white", {0.3f, 0.34f, 0}, {0.14f, 0.14f}, -1);
  Part(rt, whale, "Pupil", "eye_pupil", {0.32f, 0.33f, 0}, {0.07f, 0.07f}, 0);
  // Three jets at x = 0.02, 0.12 and 0.22. The comparison counts as 1 for the middle one alone,
  // which lifts it from 0.7 to 0.78.
  for (int i = 0; i < 3; ++i)
    Part(rt, whale, "Spout", "whale_spout", {0.12f + 0.1f * (i - 1), 0.7f + 0.08f * (i == 1), 0}, {}, -3);
  TapBox(whale, {1.5f, 0.95f}, {-0.1f, 0.42f});
  Clickable<SquashAnimation>(whale, "whale", counter);

  GameObject* rock = Spot(rt, nullptr, "Rock", {3.5f, -2.95f, 0});
  Part(rt, rock, "Stone", "rock", {0, 0.18f, 0}, {}, -3);
  Part(rt, rock, "Crab", "crab_body", {0.1f, 0.48f, 0}, {}, -2);
  Part(rt, rock, "ClawLeft", "crab_claw", {-0.1f, 0.56f, 0}, {}, -2);
  Part(rt, rock, "ClawRight", "crab_claw", {0.3f, 0.56f, 0}, {}, -2);
  Part(rt, rock, "CrabEyeLeft", "eye_pupil", {0.05f, 0.58f, 0}, {0.05f, 0.05f}, -1);
  Part(rt, rock, "CrabEyeRight", "eye_pupil", {0.15f, 0.58f, 0}, {0.05f, 0.05f}, -1);
  // One box for the stone and its crab, from -0.05 to 0.75, so a tap on either squashes both.
  TapBox(rock, {0.95f, 0.8f}, {0, 0.35f});
  Clickable<SquashAnimation>(rock, "rock", counter)->isVerticale = true;
}

void BuildLighthouse(engine::Runtime& rt, ClicableHandler* counter, ParalaxHandler& depth) {
  GameObject* island = Spot(rt, nullptr, "LighthouseIsland", {5.45f, -2.05f, 0});
  Part(rt, island, "Sand", "scenery_island", {}, {2.2f, 0.55f}, -12);
  Part(rt, island, "Grass", "scenery_grass", {0, 0.14f, 0}, {1.7f, 0.3f}, -11);
  GameObject* tower = Spot(rt, island, "Lighthouse", {0, 0.1f, 0});
  // The beam lies behind the tower (-9 against -6) and the glow in front of it (-4), both at the
  // lamp's height of 2.12. Each has its animation on its own sprite, so the tower itself stands
  // still.
  Part(rt, tower, "Beam", "lighthouse_beam", {0, 2.12f, 0}, {}, -9)->gameObject().AddComponent<RotationAnimation>();
  Part(rt, tower, "Tower", "lighthouse_tower", {0, 0.95f, 0}, {}, -6);
  Part(rt, tower, "Stripe", "lighthouse_stripe", {0, 0.55f, 0}, {0.53f, 0.24f}, -5);
  Part(rt, tower, "Stripe", "lighthouse_stripe", {0, 1.25f, 0}, {0.44f, 0.24f}, -5);
  Part(rt, tower, "Gallery", "lighthouse_gallery", {0, 1.95f, 0}, {}, -5);
  Part(rt, tower, "Lamp", "lighthouse_lamp", {0, 2.12f, 0}, {}, -5);
  Part(rt, tower, "Cap", "lighthouse_cap", {0, 2.42f, 0}, {}, -5);
  Part(rt, tower, "Glow", "lighthouse_glow", {0, 2.12f, 0}, {}, -4)->gameObject().AddComponent<RotateNoName>();
  // Covers x from -0.4 to 0.4 and y from 0 to 2.6, up to the cap; the beam and the glow reach
  // beyond it without taking taps there.
  TapBox(tower, {0.8f, 2.6f}, {0, 1.3f});
  Clickable<SquashAnimation>(tower, "lighthouse", counter);
  depth._pralaxElements.push_back({"lighthouse island", island, 0, {}, {}, {}});
}

}  // namespace

// The counter and the parallax handler are made first because the builders below store pointers to
// them or add entries. What covers what comes from the sorting orders and not from the order of
// these calls.
void BuildMenuScenery(engine::Runtime& runtime) {
  GameObject* cameraObject = Spot(runtime, nullptr, "Main Camera", {0, 0, kCameraZ});
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // The orthographic size is half the height of the view, so 3.6 shows 7.2 units.
  camera->orthographicSize = kCameraSize;
  camera->backgroundColor = kSky;

  // May be null. The builders pass it on unchecked, and PropEyes tests it before reading a
  // skeleton.
  const SpineAnimationConfig* characters = runtime.Module<ShipLooksLibrary>().characters();
  auto* counter = runtime.CreateGameObject("ClicableHandler")->AddComponent<ClicableHandler>();
  auto* depth = runtime.CreateGameObject("Paralax")->AddComponent<ParalaxHandler>();
  BuildBackdrop(runtime, *depth);
  BuildSun(runtime, counter, characters);
  BuildClouds(runtime, *depth);
  BuildCastleIsland(runtime, counter, characters, *depth);
  BuildSeaProps(runtime, counter);
  BuildLighthouse(runtime, counter, *depth);
}

// This part is UI on the canvas, where siblings made later are drawn over earlier ones: ropes,
// shadow, plate, lights, then the texts. Keep that order when adding parts.
void BuildTitleSign(engine::Runtime& runtime, GameObject& canvas) {
  GameObject* sign = pw::AddElement(canvas, "TitleSign", Placement::Centered({560, 190}, {0, kSignRest}));
  // The rope animation is given the same rest height as the placement above, so the sign's layout
  // and its animation agree on where it hangs.
  sign->AddComponent<RopeAnimation>()->ServerPos = kSignRest;
  // Each rope is 600 long and centred at 395, so its lower end is at 95, exactly the plate's top
  // edge (half of 190). The long upper part keeps the ropes reaching past the screen's top.
  for (float side : {-1.f, 1.f})
    pw::AddImage(*sign, "Rope", Placement::Centered({6, 600}, {200 * side, 395}), "sign_rope")->raycastTarget = false;
  // Set 8 to the right and 14 down, and made before the plate, so only its offset edge shows.
  engine::Image* shadow = pw::AddImage(*sign, "Shadow", Placement::Centered({560, 190}, {8, -14}), "sign_shadow");
  shadow->raycastTarget = false;
  shadow->gameObject().AddComponent<ShadowAnim>();
  pw::AddImage(*sign, "Plate", Placement::Centered({560, 190}), "sign_plate")->raycastTarget = false;
  // Two rows of nine sockets, from x = -250 to 250 in steps of 62.5. At y = -82 and 82 a socket 16
  // high ends at 90, 5 inside the plate's edge.
  for (float y : {-82.f, 82.f})
    for (int i = 0; i < 9; ++i) {
      engine::Image* socket =
          pw::AddImage(*sign, "Socket", Placement::Centered({16, 16}, {-250 + 62.5f * i, y}), "sign_socket");
      socket->raycastTarget = false;
      // The bulb is stretched over its socket as a child, so it can animate while the socket stays
      // as it is.
      engine::Image* bulb = pw::AddImage(socket->gameObject(), "Light", Placement::Stretched(), "sign_bulb");
      bulb->raycastTarget = false;
      bulb->gameObject().AddComponent<LightsAnim>();
    }

  engine::Text* title =
      pw::AddLabel(*sign, "Title", Placement::Centered({520, 110}, {0, 20}), "TUVRIK", 92, engine::Color::White(), true);
  title->raycastTarget = true;  // the logo answers taps
  auto* logo = title->gameObject().AddComponent<LogoAnimation>();
  const SpineAnimationConfig* characters = runtime.Module<ShipLooksLibrary>().characters();
  logo->_config = characters;
  // The same rule as in PropEyes: null when there is no config or it is empty, and tested before
  // each use below.
  const SpineAnimationSettings* c = characters && characters->size() > 0 ? &characters->GetSkinForShip(1) : nullptr;
  // Three pairs, at x = -150, 0 and 150, as children of the title so they move with it.
  for (float x : {-150.f, 0.f, 150.f}) {
    GameObject* go = pw::AddElement(title->gameObject(), "LogoEyes", Placement::Centered({90, 60}, {x, 4}));
    auto* eyes = go->AddComponent<engine::SkeletonGraphic>();
    eyes->pixelsPerUnit = 110;
    // The eyes lie over the title, so they must not take the taps meant for it.
    eyes->raycastTarget = false;
    if (c) eyes->Initialize(characters->Skeleton(c->Eyes.AssetData));
    go->SetActive(false);
    // Added even when no skeleton was loaded, so the logo has three entries in every case.
    logo->eyes.push_back(eyes);
  }
  // The handler holds a handle and tests it, so a click that comes after the logo is gone does
  // nothing.
  engine::Handle<LogoAnimation> held(logo);
  title->gameObject().AddComponent<engine::UiEventTrigger>()->onPointerClick.Add(
      [held](const engine::PointerEventData&) {
        if (held) held->OnClick();
      });
  LocalisedLabel(*sign, "Subtitle", Placement::Centered({520, 44}, {0, -48}), "Menu_Subtitle", "Sea Battle", 30,
                 {0.85f, 0.94f, 1, 1});
}

}  // namespace scenes
