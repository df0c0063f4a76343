/*
 * Sets up the objects that scenes share during a run, loads animator graphs on demand and renews
 * the battle state between battles.
 */
#include "scenes/GameAssets.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "presentation/effects/EffectPrefabs.h"

namespace scenes {

GameAssets::GameAssets(engine::Runtime& runtime)
    : gameSettings(&runtime.log()), settings(&runtime.log()), runtime_(runtime) {
  for (ShipPlaceSystemNotofier* fleet : {&playerFleet, &enemyFleet}) {
    fleet->m_ShipPack.ConfitieEffect = "Effects/ShipConfetti";
    fleet->m_ShipPack.ConfitieOnHit = "Effects/ConfettiOnHit";
  }
  hitEffects_ = HitEffectConfig::Load(engine::DataTables(runtime.assetDir(), runtime.log()), "effects/hit_effects",
                                      runtime.log());
  // Without a table no effect prefabs are registered here, and hitEffects() returns null.
  if (hitEffects_) EffectPrefabs::Register(runtime, *hitEffects_);
}

std::shared_ptr<const engine::AnimatorController> GameAssets::AnimatorGraph(const std::string& path) {
  auto it = graphs_.find(path);
  // A failed load is stored as null too, so a bad path is not read again on later calls.
  if (it == graphs_.end())
    it = graphs_
             .emplace(path, engine::AnimatorController::Load(engine::DataTables(runtime_.assetDir(), runtime_.log()),
                                                             path, runtime_.log()))
             .first;
  return it->second;
}

// The hubs are replaced, so addresses taken from playerHub() or enemyHub() before this call are
// dead afterwards. The fleets and boards are emptied in place and keep their addresses.
void GameAssets::ResetBattle() {
  playerHub_ = std::make_unique<BattleSystemNotofier>();
  enemyHub_ = std::make_unique<BattleSystemNotofier>();
  playerFleet.ClearShips();
  enemyFleet.ClearShips();
  playerBoard.Clear();
  enemyBoard.Clear();
}

}  // namespace scenes
