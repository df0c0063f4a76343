// The ship looks builder and its prefabs.
#include "presentation/ships/ShipViewFactory.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "presentation/ships/AnimatorResetBoolAtEnd.h"
#include "presentation/ships/AnimatorResetBoolAtStart.h"
#include "presentation/ships/AnimatorResetIntAtEnd.h"
#include "presentation/ships/ShipAnimationController.h"
#include "presentation/ships/ShipController.h"
#include "presentation/ships/ShipGraphicsContainter.h"
#include "presentation/ships/ShipLooksLibrary.h"
#include "presentation/ships/ShipServeletsSetter.h"
#include "presentation/ships/ShipSoundController.h"
#include "presentation/ships/ShipSpineSetter.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "presentation/ships/SpineAnimationController.h"
#include "presentation/ships/SpineSkinConfig.h"
#include "presentation/ships/SpineSkinController.h"

using com::Common::ShipGraphicsContainter;

namespace {

constexpr const char* kGraphicsName = "ShipGraphics";

// A sprite prop whose look is drawn from a few sprites, as each servelet kind has several looks.
engine::GameObject* MakeServelet(engine::Runtime& rt, engine::GameObject* parent, const char* name,
                                 std::vector<std::string> sprites) {
  engine::GameObject* go = rt.CreateGameObject(name, parent);
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->sortingLayerName = "Ships";
  r->sortingOrder = 2;
  go->AddComponent<ShipServeletsSetter>(std::move(sprites));
  return go;
}

// The state behaviours of the ship graph, by its naming: a state "X" plays while "isX" is up
// and a "Miss ..." state per miss variant while "isMiss" is up. Every reaction state lowers its
// flag and marks the ship idle as it ends (a miss also forgets its index); entering idle marks
// the ship idle however the graph got there. The animator must be on the object already.
void AttachStateBehaviours(engine::GameObject& ship, const engine::AnimatorController& graph) {
  for (const engine::AnimatorState& state : graph.layers.front().states) {
    if (state.name == "Idle") {
      ship.AddComponent<AnimatorResetBoolAtStart>(state.name, ShipAnimationController::kIdle, true);
      continue;
    }
    const bool miss = state.name.rfind("Miss", 0) == 0;
    ship.AddComponent<AnimatorResetBoolAtEnd>(state.name, miss ? ShipAnimationController::kMiss : "is" + state.name,
                                              false);
    ship.AddComponent<AnimatorResetBoolAtEnd>(state.name, ShipAnimationController::kIdle, true);
    if (miss) ship.AddComponent<AnimatorResetIntAtEnd>(state.name, ShipAnimationController::kMissIndex, 0);
  }
}

// The reaction animator and the two sound sources on the ship object.
void AttachReactions(engine::GameObject& ship, ShipController& controller) {
  engine::Runtime& rt = ship.runtime();
  ShipLooksLibrary& library = rt.Module<ShipLooksLibrary>();
  auto* reactions = ship.AddComponent<ShipAnimationController>();
  if (std::shared_ptr<const engine::AnimatorController> graph = library.ShipAnimator()) {
    auto* animator = ship.AddComponent<engine::Animator>();
    animator->SetController(graph);
    AttachStateBehaviours(ship, *graph);
    reactions->animator = animator;
  }
  auto* sounds = ship.AddComponent<ShipSoundController>();
  sounds->audioSource_1 = ship.AddComponent<engine::AudioSource>();
  sounds->audioSource_2 = ship.AddComponent<engine::AudioSource>();
  library.EquipSounds(*sounds);
  controller.animationController = reactions;
  controller.soundController = sounds;
}

// A short burst of coloured pieces that fly out, fade and clean themselves up.
engine::GameObject* MakeConfetti(engine::Runtime& rt, engine::GameObject* parent, int pieces) {
  static const engine::Color kColors[] = {
      {1, 0.82f, 0.4f}, {0.9f, 0.22f, 0.27f}, {0.32f, 0.72f, 0.53f}, {0.56f, 0.79f, 0.9f}};
  engine::GameObject* root = rt.CreateGameObject("Confetti", parent);
  for (int i = 0; i < pieces; ++i) {
    engine::GameObject* p = rt.CreateGameObject("piece", root);
    auto* r = p->AddComponent<engine::SpriteRenderer>("confetti_piece");
    r->color = kColors[i % 4];
    r->sortingLayerName = "Effects";
    engine::Vec2 dir = rt.random().InsideUnitCircle();
    engine::Handle<engine::SpriteRenderer> rh(r);
    engine::Tween::LocalMove(rt, p->transform(), {dir.x * 0.8f, dir.y * 0.8f + 0.3f, 0}, 0.6f);
    engine::Tween::To<engine::Color>(
        rt, r, [rh] { return rh ? rh->color : engine::Color::Clear(); },
        [rh](engine::Color c) {
          if (rh) rh->color = c;
        },
        engine::Color{r->color.r, r->color.g, r->color.b, 0}, 0.6f)
        .SetDelay(0.3f);
  }
  rt.Destroy(root, 1.5);
  return root;
}

}  // namespace

void ShipViewFactory::RegisterPrefabs(engine::Runtime& runtime) {
  runtime.RegisterPrefab("Ships/Servelets/Flag", [](engine::Runtime& rt, engine::GameObject* parent) {
    return MakeServelet(rt, parent, "Servelet Flag", {"servelet_flag"});
  });
  runtime.RegisterPrefab("Ships/Servelets/Buoy", [](engine::Runtime& rt, engine::GameObject* parent) {
    return MakeServelet(rt, parent, "Servelet Buoy", {"servelet_buoy", "spark"});
  });
  runtime.RegisterPrefab("Ships/Servelets/Anchor", [](engine::Runtime& rt, engine::GameObject* parent) {
    return MakeServelet(rt, parent, "Servelet Anchor", {"servelet_anchor"});
  });
  runtime.RegisterPrefab("Effects/ConfettiOnHit",
                         [](engine::Runtime& rt, engine::GameObject* parent) { return MakeConfetti(rt, parent, 6); });
  runtime.RegisterPrefab("Effects/ShipConfetti",
                         [](engine::Runtime& rt, engine::GameObject* parent) { return MakeConfetti(rt, parent, 10); });
}

ShipController* ShipViewFactory::Dress(engine::GameObject& ship, int size, bool horizontal,
                                       const SpineAnimationConfig& characters, const SpineSkinConfig& skins,
                                       int skinId) {
  engine::Runtime& rt = ship.runtime();
  if (auto* existing = ship.GetComponent<ShipController>()) {
    existing->size = size;
    existing->RotateShip(horizontal ? 1 : 0);
    return existing;
  }
  const SpineAnimationSettings& character = characters.GetSkinForShip(size);
  engine::GameObject* graphics = rt.CreateGameObject(kGraphicsName, &ship);
  engine::GameObject* bodyObj = rt.CreateGameObject("Body", graphics);
  engine::GameObject* eyesObj = rt.CreateGameObject("Eyes", graphics);
  // The renderers first, so the eyes draw over the body; the skeletons take their data at once,
  // because a ship made inside a construction scope wakes only after it has been dressed.
  auto skeleton = [&](engine::GameObject* go, const std::string& asset, int order) {
    auto* r = go->AddComponent<engine::SkeletonRenderer>();
    r->sortingLayerName = "Ships";
    r->sortingOrder = order;
    auto* s = go->AddComponent<engine::SkeletonAnimation>();
    s->Initialize(characters.Skeleton(asset));
    s->SetLoop(false);
    return s;
  };
  auto* body = skeleton(bodyObj, character.Body.AssetData, 0);
  auto* eyes = skeleton(eyesObj, character.Eyes.AssetData, 1);
  auto* container = graphics->AddComponent<ShipGraphicsContainter>();
  container->AnimationConfig = &characters;
  container->SkinConfig = &skins;
  container->IdSkin = skinId;
  container->SkeletonAnimationBody = body;
  container->SkeletonAnimationEyes = eyes;
  auto* skin = graphics->AddComponent<SpineSkinController>();
  auto* animation = graphics->AddComponent<SpineAnimationController>();
  // The face sits a little above the middle of the hull and in front of it.
  eyesObj->transform().SetLocalPosition({0, 0.08f, -0.5f});
  eyesObj->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
  container->NeefOffcet = false;

  auto* controller = ship.AddComponent<ShipController>();
  controller->shipObj = bodyObj;
  controller->shipFace = &eyesObj->transform();
  controller->character = animation;
  controller->skin = skin;
  controller->size = size;
  controller->missAnimAmount = std::max<int>(1, static_cast<int>(character.Eyes.States.Misses.size()));
  controller->graphicsRoot = &graphics->transform();
  AttachReactions(ship, *controller);
  // The graphics start themselves in the vertical layout; a horizontal ship turns at once, so
  // the caller gets a ship dressed for where it lies before the first frame.
  auto* setter = graphics->AddComponent<ShipSpineSetter>();
  setter->ShipType = size;
  setter->SpineAnimation = animation;
  setter->SpineSkin = skin;
  setter->Apply();
  if (horizontal) skin->ForceUpdate(size, true, false);
  return controller;
}

namespace {

// From the anchor cell to the middle of the variant's grid, in cells (x right, y up).
engine::Vec3 CentreOffset(const Ship* variant) {
  if (!variant) return {0, 0, 0};
  return {static_cast<float>(variant->sizeX() - 1) / 2 - static_cast<float>(variant->m_centralCell.x),
          static_cast<float>(variant->sizeY() - 1) / 2 - static_cast<float>(variant->m_centralCell.y), 0};
}

}  // namespace

std::function<void(ShipKeeper&, const std::string&)> ShipViewFactory::MakeDresser(
    const SpineAnimationConfig& characters, const SpineSkinConfig& skins) {
  return [&characters, &skins](ShipKeeper& keeper, const std::string& skinName) {
    int skinId = skins.IndexOf(skinName);
    if (skinId < 0) {
      keeper.runtime().log().Warning("No ship skin '" + skinName + "'; the first skin dresses the ship");
      skinId = 0;
    }
    const auto& variants = keeper.shipAllVariants();
    bool horizontal = keeper.VariantNumber() == 1;
    ShipController* view = Dress(keeper.gameObject(), keeper.ShipType, horizontal, characters, skins, skinId);
    view->verticalOffset = CentreOffset(variants.size() > 0 ? variants[0] : nullptr);
    view->horizontalOffset = CentreOffset(variants.size() > 1 ? variants[1] : nullptr);
    view->graphicsRoot->SetLocalPosition(horizontal ? view->horizontalOffset : view->verticalOffset);
    keeper.shipController = view;
    keeper.shipView = view;
  };
}
