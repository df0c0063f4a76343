// The scene installer that hands out the player's hub and the two settings objects.
#pragma once

class BattleSystemNotofier;
class GameSettingsSystem;
class SettingsSystem;

namespace engine {
class Injector;
}

namespace Installers {

// Binds the three shared objects that most scenes' components receive by injection: the player's
// battle hub (never the opponent's, which is wired by reference), the match settings and the
// player's settings. The objects are owned elsewhere and outlive every scene; a scene that holds
// the installer binds them again into its own container each time it is set up.
class GameSettingsInstallers {
 public:
  GameSettingsInstallers(BattleSystemNotofier& playerHub, GameSettingsSystem& gameSettings, SettingsSystem& settings)
      : battleSystemNotofier_(playerHub), gameSettingsSystem_(gameSettings), settingsSystem_(settings) {}

  // Before any component of the scene is injected.
  void InstallBindings(engine::Injector& container) const;

 private:
  BattleSystemNotofier& battleSystemNotofier_;
  GameSettingsSystem& gameSettingsSystem_;
  SettingsSystem& settingsSystem_;
};

}  // namespace Installers
