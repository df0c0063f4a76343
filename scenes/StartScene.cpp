// The main menu scene.
#include "scenes/StartScene.h"

#include "economy/ads/DisableObjectOnPurchaseStandalone.h"
#include "economy/ads/StartGamePopupForAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "presentation/ships/ShipLooksLibrary.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "scenes/DebugViews.h"
#include "scenes/DeveloperRun.h"
#include "scenes/GameAssets.h"
#include "scenes/LobbyViews.h"
#include "scenes/MenuScenery.h"
#include "scenes/MenuAdViews.h"
#include "scenes/MenuWidgets.h"
#include "scenes/MetaGameViews.h"
#include "scenes/PrivacyViews.h"
#include "scenes/ProfileScreens.h"
#include "scenes/ResultViews.h"
#include "scenes/RunServices.h"
#include "scenes/ShopViews.h"
#include "scenes/SettingsViews.h"
#include "scenes/TestScenarios.h"
#include "shell/menus/StartMenu.h"

namespace scenes {

// Builds the scene in one pass: services and assets first, then the menu component with its
// references, then the widgets on one shared canvas. The order carries meaning, since several
// helpers take buttons made earlier and later widgets lie over earlier ones.
void BuildStartScene(engine::Runtime& runtime, engine::Scene&) {
  EnsureRunServices(runtime);
  EnsureLobby(runtime);
  auto& assets = runtime.Module<GameAssets>();
  runtime.Module<ShipLooksLibrary>().Install();

  engine::GameObject* canvas = MakeCanvasObject(runtime, "MenuCanvas", 0);
  auto* menu = canvas->AddComponent<StartMenu>();
  menu->_canvasGroup = canvas->AddComponent<engine::CanvasGroup>();
  // These are addresses inside the GameAssets module, not copies, so the module has to outlive the
  // menu.
  menu->m_gameSettings = &assets.gameSettings;
  menu->_lobbySystemNotofier = &assets.lobby;
  menu->_userStats = runtime.Module<UserStats::Common::UserStatInstaller>().handler();
  menu->_animationConfig = runtime.Module<ShipLooksLibrary>().characters();

  // The scenery lies behind the whole canvas: a tap reaches a prop only where no button is.
  BuildMenuScenery(runtime);
  BuildTitleSign(runtime, *canvas);

  // Centered takes the size and then the offset from the middle. Play spans y 33 to -53, Online
  // -72 to -148 and Exit -175 to -245, so the gaps are 19 and 27; a taller button needs its
  // neighbours moved.
  engine::Button* play =
      MenuButton(*canvas, "PlayButton", Placement::Centered({300, 86}, {0, -10}), "button", "Menu_Play", "Play", 36);
  engine::Button* online = MenuButton(*canvas, "OnlineButton", Placement::Centered({300, 76}, {0, -110}), "button",
                                      "Menu_Online", "Online", 32);
  engine::Button* exit = MenuButton(*canvas, "ExitButton", Placement::Centered({240, 70}, {0, -210}),
                                    "button_secondary", "Menu_Exit", "Exit", 28);
  // A desktop build keeps its way out, adverts or not.
  exit->gameObject().AddComponent<DisableObjectOnPurchaseStandalone>();
  BuildSettingsViews(runtime, *canvas);
  BuildProfileScreens(runtime, *canvas);
  // Built after the buttons, so the update window and the advert step's blocker lie over them.
  menu->AdPopup = BuildMenuAdViews(*canvas).preMatch;

  // Each click listener holds its own copy of this handle and tests it first, so a click after the
  // menu is destroyed does nothing. Play tests twice: StartFromAds decides when its callback runs,
  // and the menu may be gone by then.
  engine::Handle<StartMenu> held(menu);
  play->onClick.Add([held] {
    if (!held) return;
    held->StartFromAds([held] {
      if (held) held->StartGame();
    });
  });
  online->onClick.Add([held] {
    if (held) held->StartNetGame();
  });
  exit->onClick.Add([held] {
    if (held) held->Exit();
  });
  BuildNetworkMenu(runtime);
  BuildPrivacyViews(*canvas);
  BuildRatePrompt(runtime, *canvas);
  engine::Button* shop = MenuButton(*canvas, "ShopButton", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {180, 70}, {-112, 60}},
                                    "button", "Menu_Shop", "Shop", 30);
  BuildShopViews(runtime, *shop);
  BuildMetaGameViews(runtime, *canvas);
  // Needs the finished play button, whose object name the scenario stores for its lookup.
  AddMenuScenario(runtime, *canvas, play->gameObject());
  AddSettingsScenario(runtime);
  BuildDebugOverlay(runtime, *canvas);
  // TryResolve gives null when no DeveloperRun is registered; the run then counts as an ordinary
  // one and the tools get false.
  const DeveloperRun* dev = runtime.injector().TryResolve<DeveloperRun>();
  BuildDebugTools(runtime, dev ? dev->developerBuild : false);
}

void BuildLoadingScene(engine::Runtime&, engine::Scene&) {}

}  // namespace scenes
