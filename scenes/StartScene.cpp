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

namespace {

namespace pw = platform::placeholder_widgets;

const engine::Color kSea{0.114f, 0.435f, 0.647f, 1};
const engine::Color kDeepSea{0.09f, 0.365f, 0.55f, 1};

}  // namespace

void BuildStartScene(engine::Runtime& runtime, engine::Scene&) {
  EnsureRunServices(runtime);
  EnsureLobby(runtime);
  auto& assets = runtime.Module<GameAssets>();
  runtime.Module<ShipLooksLibrary>().Install();

  engine::GameObject* canvas = MakeCanvasObject(runtime, "MenuCanvas", 0);
  auto* menu = canvas->AddComponent<StartMenu>();
  menu->_canvasGroup = canvas->AddComponent<engine::CanvasGroup>();
  menu->m_gameSettings = &assets.gameSettings;
  menu->_lobbySystemNotofier = &assets.lobby;
  menu->_userStats = runtime.Module<UserStats::Common::UserStatInstaller>().handler();
  menu->_animationConfig = runtime.Module<ShipLooksLibrary>().characters();

  pw::AddImage(*canvas, "Sea", Placement::Stretched(), "white", kSea);
  pw::AddImage(*canvas, "Deep", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 220}, {0, 0}}, "white", kDeepSea);
  pw::AddLabel(*canvas, "Title", Placement::Centered({900, 120}, {0, 200}), "TUVRIK", 96, engine::Color::White(),
               true);
  LocalisedLabel(*canvas, "Subtitle", Placement::Centered({900, 50}, {0, 125}), "Menu_Subtitle", "Sea Battle", 32,
                 {0.85f, 0.94f, 1, 1});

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
  AddMenuScenario(runtime, *canvas, play->gameObject());
  AddSettingsScenario(runtime);
  BuildDebugOverlay(runtime, *canvas);
  const DeveloperRun* dev = runtime.injector().TryResolve<DeveloperRun>();
  BuildDebugTools(runtime, dev ? dev->developerBuild : false);
}

void BuildLoadingScene(engine::Runtime&, engine::Scene&) {}

}  // namespace scenes
