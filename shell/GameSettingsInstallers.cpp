// Binding the player's hub and the settings into a container.
#include "shell/GameSettingsInstallers.h"

#include "common/BattleSystemNotofier.h"
#include "engine/services/Injector.h"
#include "shell/GameSettingsSystem.h"
#include "shell/SettingsSystem.h"

namespace Installers {

void GameSettingsInstallers::InstallBindings(engine::Injector& container) const {
  container.Bind<BattleSystemNotofier>(&battleSystemNotofier_);
  container.Bind<GameSettingsSystem>(&gameSettingsSystem_);
  container.Bind<SettingsSystem>(&settingsSystem_);
}

}  // namespace Installers
