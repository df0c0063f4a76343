// The game's editor-made shared objects: made once per run and shared by every scene.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/board/BoardSystem.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "common/BattleSystemNotofier.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "presentation/effects/HitEffectConfig.h"
#include "shell/GameSettingsSystem.h"
#include "shell/SettingsSystem.h"

namespace engine {
class AnimatorController;
class Runtime;
}  // namespace engine

namespace scenes {

// A runtime module (runtime.Module<GameAssets>()): the two battle hubs, the two board holders,
// the two fleet hubs, the two lobby hubs, the match and player settings, the shot effect table (its
// prefabs registered with the runtime) and the animator graphs of the battle's views. They outlive
// the scenes that use them, as the components that hold them only refer to them; each scene's
// components unsubscribe when they go.
class GameAssets {
 public:
  explicit GameAssets(engine::Runtime& runtime);

  BattleSystemNotofier& playerHub() { return *playerHub_; }
  BattleSystemNotofier& enemyHub() { return *enemyHub_; }
  BoardSystem playerBoard;
  BoardSystem enemyBoard;
  ShipPlaceSystemNotofier playerFleet;
  ShipPlaceSystemNotofier enemyFleet;
  GameSettingsSystem gameSettings;
  SettingsSystem settings;
  LobbySystemNotofier lobby;
  LobbyUIEvents lobbyUi;
  // Null (logged) when the shipped table cannot be read.
  const HitEffectConfig* hitEffects() const { return hitEffects_ ? &*hitEffects_ : nullptr; }
  // The animator graph at `path` of the data tables, read on first use and shared from then on;
  // null (logged once) when it cannot be read.
  std::shared_ptr<const engine::AnimatorController> AnimatorGraph(const std::string& path);

  // Fresh hubs and fleets for a new battle scene (a hub keeps its flags between battles). Only
  // between scenes: the components of the last battle must be gone.
  void ResetBattle();

 private:
  std::unique_ptr<BattleSystemNotofier> playerHub_ = std::make_unique<BattleSystemNotofier>();
  std::unique_ptr<BattleSystemNotofier> enemyHub_ = std::make_unique<BattleSystemNotofier>();
  std::optional<HitEffectConfig> hitEffects_;
  engine::Runtime& runtime_;
  std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>> graphs_;
};

}  // namespace scenes
