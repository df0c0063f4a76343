// The battle scene's feedback views.
#include "scenes/BattleViews.h"

#include <string>

#include "battle/BattleController.h"
#include "battle/placement/ShipPlacer.h"
#include "battle/turns/TimerHandler.h"
#include "battle/turns/TimerView.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/battle/AvatarHandler.h"
#include "presentation/battle/SimpleEyes.h"
#include "presentation/battle/TextAnimation.h"
#include "presentation/ships/ShipLooksLibrary.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "scenes/GameAssets.h"
#include "scenes/SpritePart.h"
#include "shell/analytics/AnalyseBoardAnimation.h"
#include "shell/analytics/AnalyseGameTypePlay.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;

// Record name under which MakeKillText looks up both text lists in the shipped tables.
constexpr const char* kKillTexts = "battle/kill_texts";
// Avatars sit in the upper corners, clear of the weapon panel on the right edge's middle.
constexpr Vec2 kAvatarSize{104, 104};
// Measured from the upper-left corner to the avatar's centre. With a size of 104 the disc spans 10
// to 114 on x, so 10 units stay free at the edge; the enemy's position mirrors this.
constexpr Vec2 kPlayerAvatarPosition{62, -62};
constexpr Vec2 kEnemyAvatarPosition{-62, -62};
// The kill text reads over the boards, a little above the middle.
constexpr Vec2 kKillTextPosition{0, 170};
constexpr Vec2 kKillTextSize{900, 120};
// The countdowns hang from the top edge, one over each board.
constexpr Vec2 kPlayerTimerPosition{-300, -60};
// Offset from the middle of the top edge to the view's centre. At a size of 160 by 70 this view
// spans 220 to 380 on x, and its top lies 25 below the edge.
constexpr Vec2 kEnemyTimerPosition{300, -60};
constexpr Vec2 kTimerSize{160, 70};

// Both anchors are the same point, so the size delta is the actual size instead of an addition to
// a stretched area. The pivot is the centre, so `position` names the middle of the rectangle
// whichever corner it is anchored to.
engine::RectTransform* Rect(GameObject* go, Vec2 anchor, Vec2 position, Vec2 size) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

// Puts the text on a child stretched over the parent, so it stays centred on the parent's picture
// whatever size that has.
engine::Text* Label(engine::Runtime& rt, GameObject* parent, int fontSize, engine::Color color) {
  GameObject* go = rt.CreateGameObject("Label", parent);
  go->AddComponent<engine::RectTransform>()->Stretch();
  auto* text = go->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->alignment = engine::TextAlign::MiddleCenter;
  text->color = color;
  text->raycastTarget = false;
  return text;
}

// The views only show: a tap through them reaches the board.
void SeeThrough(GameObject* go) {
  // Visits only the graphics that exist at the time of the call, so callers run it after adding
  // their last child; a graphic added later needs its own raycastTarget cleared.
  for (auto* g : go->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
}

// One side's avatar: a framed disc with the character's eyes over it.
AvatarHandler* MakeAvatar(engine::Runtime& rt, GameObject* canvas, const char* name, bool mine, Vec2 anchor,
                          Vec2 position, const SpineAnimationConfig* characters, GameAssets& assets,
                          UserStats::Common::UserStatsHandler* stats) {
  // Builds the picture first, then the eyes as its child, and wires the handler last because it
  // needs both. Both sides go through here and differ in name, corner, colour and the `mine` flag.
  GameObject* go = rt.CreateGameObject(name, canvas);
  Rect(go, anchor, position, kAvatarSize);
  auto* picture = go->AddComponent<engine::Image>();
  picture->sprite = "avatar_disc";
  picture->color = NamedColor(rt, mine ? "avatar_player" : "avatar_enemy");
  // A white rim that fades with the picture.
  auto* rim = go->AddComponent<engine::Outline>();
  rim->effectColor = NamedColor(rt, "avatar_rim");
  rim->effectDistance = {4, -4};
  GameObject* eyesObject = rt.CreateGameObject("Eyes", go);
  eyesObject->AddComponent<engine::RectTransform>()->Stretch(20);
  auto* eyes = eyesObject->AddComponent<engine::SkeletonGraphic>();
  auto* avatar = go->AddComponent<AvatarHandler>();
  // Keeps the address of the user data, not a copy, so the handler behind it must outlive the
  // avatar. Both avatars get the same pointer, and _isMyAvatar is what tells them apart. Without a
  // stats handler the pointer is null.
  avatar->_userData = stats ? &stats->UserData() : nullptr;
  avatar->_eyes = eyes;
  avatar->_animationConfig = characters;
  avatar->_gameSettings = &assets.gameSettings;
  avatar->_gameSettingsSystem = &assets.gameSettings;
  avatar->_isMyAvatar = mine;
  avatar->_renderer = picture;
  // Both avatars laugh at every sinking, which the player's hub hears of on either board.
  avatar->battleSystemNotofier = &assets.playerHub();
  SeeThrough(go);
  return avatar;
}

// The big text of a sinking, transparent until a kill shows it.
void MakeKillText(engine::Runtime& rt, GameObject* canvas, GameAssets& assets) {
  // The text object lives on the canvas, but the TextAnimation that drives it sits on a separate
  // object with no parent, and reaches it through killText.
  GameObject* go = rt.CreateGameObject("KillText", canvas);
  Rect(go, {0.5f, 0.5f}, kKillTextPosition, kKillTextSize);
  auto* text = go->AddComponent<engine::Text>();
  text->fontSize = 64;
  text->alignment = engine::TextAlign::MiddleCenter;
  text->color = NamedColor(rt, "kill_text");
  text->wrap = false;
  // The group's alpha hides text and outline together while the object stays active, so showing a
  // kill needs no change to the text's own colour.
  go->AddComponent<engine::CanvasGroup>()->alpha = 0;
  auto* outline = go->AddComponent<engine::Outline>();
  outline->effectColor = NamedColor(rt, "kill_text_outline");
  outline->effectDistance = {3, -3};
  SeeThrough(go);

  auto* texts = rt.CreateGameObject("TextAnimation")->AddComponent<TextAnimation>();
  texts->killText = go;
  texts->_notifier = &assets.playerHub();
  // Filled from the shipped tables and moved out only when the record loads. After a failed load
  // both lists stay as TextAnimation created them, and the rest of the wiring still stands.
  KillTextTable table;
  engine::DataTables tables(engine::DataTables::ShippedAssetDir(), rt.log());
  if (tables.LoadRecord(kKillTexts, table)) {
    texts->killTexts = std::move(table.killTexts);
    texts->multipleKillsTexts = std::move(table.multipleKillsTexts);
  }
}

// The eyes that pop out of an enemy cell hit on a hidden ship, in front of the boards.
SimpleEyes* MakeHitEyes(engine::Runtime& rt, const SpineAnimationConfig* characters) {
  // Made without a canvas parent, since these eyes belong to the world and are sorted by layer
  // there. The root holds the script and the sounds, and the child holds the skeleton, so scaling
  // the eyes leaves the root untouched.
  GameObject* go = rt.CreateGameObject("HitEyes");
  auto* eyes = go->AddComponent<SimpleEyes>();
  GameObject* skeletonObject = rt.CreateGameObject("Eyes", go);
  auto* renderer = skeletonObject->AddComponent<engine::SkeletonRenderer>();
  renderer->sortingLayerName = "Effects";
  renderer->sortingOrder = 5;
  auto* skeleton = skeletonObject->AddComponent<engine::SkeletonAnimation>();
  // The first character's eyes give the skeleton its starting data. With no config or an empty
  // one, Characters[0] must not be read: the skeleton then stays uninitialised, but it is still
  // wired and returned.
  if (characters && characters->size() > 0)
    skeleton->Initialize(characters->Skeleton(characters->Characters[0].Eyes.AssetData));
  skeleton->SetLoop(false);
  skeletonObject->transform().SetLocalScale({0, 0, 0});  // out of sight until a pop
  eyes->_eyes = skeleton;
  eyes->_animationConfig = characters;
  // Two sources, so that one sound can play without cutting off the other. Both are assigned
  // before the library equips the component.
  eyes->audioSource_1 = go->AddComponent<engine::AudioSource>();
  eyes->audioSource_2 = go->AddComponent<engine::AudioSource>();
  rt.Module<ShipLooksLibrary>().EquipSounds(*eyes);
  return eyes;
}

// The label is a child of the badge, so SeeThrough on the badge's object comes after Label and
// covers both.
TimerView* MakeTimerView(engine::Runtime& rt, GameObject* canvas, const char* name, Vec2 position) {
  GameObject* go = rt.CreateGameObject(name, canvas);
  Rect(go, {0.5f, 1}, position, kTimerSize);
  go->AddComponent<engine::Image>()->sprite = "badge";
  auto* view = go->AddComponent<TimerView>();
  view->Text = Label(rt, go, 34, NamedColor(rt, "turn_timer_text"));
  SeeThrough(go);
  return view;
}

}  // namespace

// Accepts a null driver or placer: the views are built all the same and only the links to the
// absent object are left out.
void BuildBattleViews(engine::Runtime& runtime, GameObject* canvas, BattleController* driver, ShipPlacer* placer) {
  auto& assets = runtime.Module<GameAssets>();
  const SpineAnimationConfig* characters = runtime.Module<ShipLooksLibrary>().characters();
  // Read once, here, so the driver must already have its stats handler; one assigned later does
  // not reach the avatars.
  UserStats::Common::UserStatsHandler* stats = driver ? driver->_statsHandler : nullptr;

  AvatarHandler* mine =
      MakeAvatar(runtime, canvas, "PlayerAvatar", true, {0, 1}, kPlayerAvatarPosition, characters, assets, stats);
  AvatarHandler* theirs =
      MakeAvatar(runtime, canvas, "EnemyAvatar", false, {1, 1}, kEnemyAvatarPosition, characters, assets, stats);
  MakeKillText(runtime, canvas, assets);
  SimpleEyes* eyes = MakeHitEyes(runtime, characters);
  // The driver receives the finished objects, so it can use them only after this call.
  if (driver) {
    driver->_avatarHandlerPlayer = mine;
    driver->_avatarHandlerEnemy = theirs;
    driver->_simpleEyes = eyes;
  }

  // One handler serves both countdowns. Each view is paired with its own side's hub, so swapping
  // the two notifiers would run the clocks over the wrong boards.
  auto* timers = runtime.CreateGameObject("TimerHandler")->AddComponent<TimerHandler>();
  timers->PlayerView = MakeTimerView(runtime, canvas, "PlayerTimer", kPlayerTimerPosition);
  timers->EnemyView = MakeTimerView(runtime, canvas, "EnemyTimer", kEnemyTimerPosition);
  timers->PlayerNotifier = &assets.playerHub();
  timers->EnemyNotifier = &assets.enemyHub();
  timers->GameSettingsSystem = &assets.gameSettings;
  // The placement screen gets the same handler, which ties its use of the countdown to these two
  // views.
  if (placer) placer->TimerHandler = timers;

  // The two report components share an object of their own and get no wiring here.
  GameObject* reports = runtime.CreateGameObject("Analytics");
  reports->AddComponent<AnalyseGameTypePlay>();
  reports->AddComponent<AnalyseBoardAnimation>();
}

}  // namespace scenes
