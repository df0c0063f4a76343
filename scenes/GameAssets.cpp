#include "scenes/GameAssets.h"

#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"

namespace scenes {

GameAssets::GameAssets(engine::Runtime& runtime) : gameSettings(&runtime.log()), settings(&runtime.log()) {
  for (ShipPlaceSystemNotofier* fleet : {&playerFleet, &enemyFleet}) {
    fleet->m_ShipPack.ConfitieEffect = "Effects/ShipConfetti";
    fleet->m_ShipPack.ConfitieOnHit = "Effects/ConfettiOnHit";
  }
  hitEffects_ = HitEffectConfig::Load(engine::DataTables(runtime.assetDir(), runtime.log()), "effects/hit_effects",
                                      runtime.log());
}

void GameAssets::ResetBattle() {
  playerHub_ = std::make_unique<BattleSystemNotofier>();
  enemyHub_ = std::make_unique<BattleSystemNotofier>();
  playerFleet.ClearShips();
  enemyFleet.ClearShips();
  playerBoard.Clear();
  enemyBoard.Clear();
}

}  // namespace scenes
