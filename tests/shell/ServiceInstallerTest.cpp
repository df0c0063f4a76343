// Service bindings: a scene's components receive the player's hub and the shared settings.
#include <gtest/gtest.h>

#include "common/BattleSystemNotofier.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "shell/GameSettingsInstallers.h"
#include "shell/GameSettingsSystem.h"
#include "shell/SettingsSystem.h"
#include "tests/support/TestWorld.h"

namespace {

// Keeps what the container handed it.
class Receiver : public engine::Component {
 public:
  // The pointers stay null until Inject runs and own nothing. The tests compare them by address.
  BattleSystemNotofier* hub = nullptr;
  GameSettingsSystem* gameSettings = nullptr;
  SettingsSystem* settings = nullptr;

 protected:
  // Resolve returns a reference, and its address is kept so that a test can tell the very same
  // object from an equal copy.
  void Inject(engine::Injector& injector) override {
    hub = &injector.Resolve<BattleSystemNotofier>();
    gameSettings = &injector.Resolve<GameSettingsSystem>();
    settings = &injector.Resolve<SettingsSystem>();
  }
};

// Both hubs have the same type, so the container could hand out either one. Having two lets a test
// prove that the player's hub was bound.
struct Shared {
  BattleSystemNotofier playerHub;
  BattleSystemNotofier enemyHub;
  GameSettingsSystem gameSettings;
  SettingsSystem settings;
};

TEST(ServiceInstaller, EveryComponentOfTheSceneReceivesTheSameSharedObjects) {
  testing_support::TestWorld w;
  Shared shared;
  Receiver* first = nullptr;
  Receiver* second = nullptr;
  w.LoadScene("Game", [&](engine::Runtime& r, engine::Scene& scene) {
    // The bindings go into the scene's container before any component is created, so they are in
    // place when the components resolve them. The installer itself is a temporary and is gone
    // after this statement, while the bindings remain.
    Installers::GameSettingsInstallers(shared.playerHub, shared.gameSettings, shared.settings)
        .InstallBindings(scene.container());
    first = r.CreateGameObject("Driver")->AddComponent<Receiver>();
    second = r.CreateGameObject("Camera")->AddComponent<Receiver>();
  });
  ASSERT_NE(first, nullptr);
  for (Receiver* r : {first, second}) {
    EXPECT_EQ(r->hub, &shared.playerHub);
    EXPECT_NE(r->hub, &shared.enemyHub);
    EXPECT_EQ(r->gameSettings, &shared.gameSettings);
    EXPECT_EQ(r->settings, &shared.settings);
  }
}

TEST(ServiceInstaller, BindingsOfASceneStayInThatScenesContainer) {
  testing_support::TestWorld w;
  Shared shared;
  // This container is built over the runtime's injector. The checks below show that a binding made
  // in it is found there and does not climb to the runtime, where TryResolve gives null for an
  // unbound type.
  engine::Injector container(&w.runtime().injector());
  Installers::GameSettingsInstallers(shared.playerHub, shared.gameSettings, shared.settings).InstallBindings(container);
  EXPECT_EQ(container.TryResolve<BattleSystemNotofier>(), &shared.playerHub);
  EXPECT_EQ(w.runtime().injector().TryResolve<BattleSystemNotofier>(), nullptr);
  EXPECT_EQ(w.runtime().injector().TryResolve<SettingsSystem>(), nullptr);
}

}  // namespace
