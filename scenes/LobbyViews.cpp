// The lobby's objects in the scenes.
#include "scenes/LobbyViews.h"

#include <optional>

#include "battle/ai/BotNameList.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbyGui.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/LobbyUIManager.h"
#include "multiplayer/desktop/SteamLobby.h"
#include "multiplayer/bluetooth/BleAirPump.h"
#include "multiplayer/bluetooth/BlueToothDiscovery.h"
#include "multiplayer/bluetooth/BlueToothPlayer.h"
#include "platform/ble/LocalBle.h"
#include "presentation/battle/AvatarHandler.h"
#include "presentation/ships/ShipLooksLibrary.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "scenes/BluetoothTestViews.h"
#include "scenes/DeveloperRun.h"
#include "scenes/GameAssets.h"
#include "scenes/LocalGameViews.h"
#include "scenes/MenuWidgets.h"
#include "scenes/OnlineModeViews.h"
#include "scenes/SpritePart.h"
#include "shell/ui/PopupWindows.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;
using engine::GameObject;
using engine::Vec2;

constexpr int kLobbyOrder = 150;  // over every scene's canvas, under the scene loader's overlay
constexpr int kNetworkMenuOrder = -10;  // under the main menu's canvas
constexpr Vec2 kWaitSize{680, 440};
constexpr Vec2 kErrorSize{620, 380};
constexpr Vec2 kMenuSize{560, 640};
constexpr Vec2 kAvatarSize{120, 120};
constexpr Vec2 kPlayButton{380, 76};
// Distance between button centres: with buttons 76 high it leaves 10 units between neighbours.
constexpr float kPlayGap = 86;
const engine::Color kInk{0.11f, 0.16f, 0.25f, 1};
const engine::Color kMuted{0.35f, 0.42f, 0.52f, 1};

// The quick match's bot names, read once per run.
struct LobbyTables {
  explicit LobbyTables(engine::Runtime& runtime) {
    bots = BotNameList::Load(engine::DataTables(runtime.assetDir(), runtime.log()), BotNameList::kDefaultPath,
                             runtime.log());
  }
  // Empty when Load gives no list; EnsureLobby then passes the lobby a null pointer. Otherwise the
  // lobby keeps a pointer into this value, so it must neither move nor be reset while the lobby
  // exists.
  std::optional<BotNameList> bots;
};

// Anchor and pivot are both the middle of the top edge, so y is the offset of the element's own
// top: 0 sits flush with the parent, -44 hangs 44 units below it.
Placement Top(Vec2 size, float y = 0) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, size, {0, y}}; }
// Centred on the top edge, so it turns about its own middle.
Placement OnTopEdge(Vec2 size) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, size, {0, 0}}; }
// The pivot is on the bottom edge, so y is the gap between the parent's bottom and the element's,
// such as 30 for the lobby's cancel button.
Placement Bottom(Vec2 size, float y) { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, size, {0, y}}; }

// The callback lives as long as the button and may outlast what it refers to, so callers capture
// handles and plain values, not raw pointers or references to locals.
void OnClick(engine::Button* button, std::function<void()> call) { button->onClick.Add(std::move(call)); }

// A picture of a side: a framed disc, with the character's eyes for the opponent.
GameObject* Disc(GameObject& parent, const std::string& name, Vec2 position, const char* colour) {
  engine::Runtime& rt = parent.runtime();
  engine::Image* disc = pw::AddImage(parent, name, Placement::Centered(kAvatarSize, position), "avatar_disc",
                                     NamedColor(rt, colour));
  auto* rim = disc->gameObject().AddComponent<engine::Outline>();
  rim->effectColor = NamedColor(rt, "avatar_rim");
  rim->effectDistance = {4, -4};
  // The disc is only a picture and must not take clicks.
  disc->raycastTarget = false;
  return &disc->gameObject();
}

// Builds the opponent's picture on top of a plain disc and returns it switched off. It shares its
// position with the "?" disc made in BuildWaitPopup, so the popup starts out showing an unknown
// opponent.
AvatarHandler* EnemyAvatar(GameObject& panel, Vec2 position, GameAssets& assets,
                           UserStats::Common::UserStatsHandler* stats, const SpineAnimationConfig* characters) {
  engine::Runtime& rt = panel.runtime();
  GameObject* go = Disc(panel, "EnemyAvatar", position, "avatar_enemy");
  GameObject* eyesObject = rt.CreateGameObject("Eyes", go);
  eyesObject->AddComponent<engine::RectTransform>()->Stretch(20);
  auto* eyes = eyesObject->AddComponent<engine::SkeletonGraphic>();
  eyes->raycastTarget = false;
  auto* avatar = go->AddComponent<AvatarHandler>();
  // Points at data inside the stats handler, so the handler has to outlive the avatar. Without a
  // handler the avatar gets null.
  avatar->_userData = stats ? &stats->UserData() : nullptr;
  avatar->_eyes = eyes;
  avatar->_animationConfig = characters;
  // The lobby's avatar always wears the opponent's known skin and stays visible: it follows no
  // battle turns.
  avatar->_gameSettings = &assets.gameSettings;
  avatar->_RandomAvatar = false;
  avatar->_isMyAvatar = false;
  // Disc put the Image on this same object, so the lookup finds the picture itself and not the
  // eyes, which are on a child.
  avatar->_renderer = go->GetComponent<engine::Image>();
  go->SetActive(false);
  return avatar;
}

// Makes the popup shown while an opponent is sought and fills the matching LobbyGui fields with
// its widgets. The window controller goes on the canvas and not on the panel, so hiding the panel
// does not switch the controller off. BuildErrorPopup follows the same pattern on the same canvas.
void BuildWaitPopup(GameObject& canvas, LobbyGui& gui, GameAssets& assets, UserStats::Common::UserStatsHandler* stats,
                    const SpineAnimationConfig* characters) {
  PopupParts parts = MakePopup(canvas, "LobbyWait", kWaitSize);
  auto* window = canvas.AddComponent<PopUpWindowCtrl>();
  window->fade = parts.fade;
  window->popUp = parts.panel;
  GameObject& panel = *parts.panel;
  pw::AddImage(panel, "Header", Top({kWaitSize.x, 112}), "popup_header");
  // Made before the icon, so the smaller star lies over the light. Both are centred on the panel's
  // top edge and stick out by half their height: the light by 65 units, the star by 38.
  engine::Image* light = pw::AddImage(panel, "Light", OnTopEdge({130, 130}), "ad_slot_light");
  light->raycastTarget = false;
  engine::Image* icon = pw::AddImage(panel, "Icon", OnTopEdge({76, 76}), "icon_star");
  icon->raycastTarget = false;
  window->light = &light->transform();
  window->icon = &icon->transform();
  // The phase text is the wait screen's to write, so it follows no text id of its own.
  gui.m_infoText = pw::AddLabel(panel, "LobbyInfo", Top({kWaitSize.x - 40, 60}, -44), "Looking for an opponent...", 30,
                                engine::Color::White(), true);

  Disc(panel, "PlayerAvatar", {-200, 40}, "avatar_player");
  // The name starts empty and is written later through LobbyGui, as is the enemy's name below.
  gui._PlayerNameText = pw::AddLabel(panel, "LobbyPlayerName", Placement::Centered({240, 40}, {-200, -50}), "", 26,
                                     kInk, true);
  pw::AddLabel(panel, "Versus", Placement::Centered({120, 50}, {0, 70}), "VS", 34, kMuted, true);
  gui._WaitTimerText = pw::AddLabel(panel, "LobbyTimer", Placement::Centered({160, 80}, {0, 5}), "0", 60, kInk, true);
  gui._enemyAvatar = EnemyAvatar(panel, {200, 40}, assets, stats, characters);
  // Same place as the enemy avatar but left active, unlike the avatar. Whoever switches one on has
  // to switch the other off, or the two discs overlap.
  GameObject* none = Disc(panel, "EnemyNone", {200, 40}, "avatar_enemy");
  pw::AddLabel(*none, "Mark", Placement::Stretched(), "?", 54, engine::Color::White(), true);
  gui._enemyNone = none;
  gui._EnemyNameText = pw::AddLabel(panel, "LobbyEnemyName", Placement::Centered({240, 40}, {200, -50}), "", 26,
                                    kInk, true);
  engine::Button* cancel = MenuButton(panel, "LobbyCancelButton", Bottom({240, 70}, 30), "button_secondary",
                                      "Lobby_Cancel", "Cancel", 28);
  // The handle turns empty when the LobbyGui is destroyed, so a late click does nothing instead of
  // reaching a dead object.
  engine::Handle<LobbyGui> held(&gui);
  OnClick(cancel, [held] {
    if (!held) return;
    held->PlayButtonSound();
    held->Cancel();
  });
  gui.m_waitPanel = window;
}

// Makes the popup for a failed connection. Its text starts empty and is handed to LobbyGui through
// m_errorText; the two buttons lead back to PlayAgain or Cancel.
void BuildErrorPopup(GameObject& canvas, LobbyGui& gui) {
  PopupParts parts = MakePopup(canvas, "LobbyError", kErrorSize);
  auto* window = canvas.AddComponent<ModalWindowCtrl>();
  window->fade = parts.fade;
  window->popUp = parts.panel;
  GameObject& panel = *parts.panel;
  pw::AddImage(panel, "Header", Top({kErrorSize.x, 84}), "popup_header");
  LocalisedLabel(panel, "Title", Top({kErrorSize.x - 40, 84}), "Lobby_ErrorTitle", "Connection", 32,
                 engine::Color::White(), true);
  gui.m_errorText = pw::AddLabel(panel, "LobbyErrorText", Placement::Centered({kErrorSize.x - 80, 150}, {0, 15}), "",
                                 26, kInk);
  // The two buttons are 240 wide and centred at -130 and 130, so they cover -250 to -10 and 10 to
  // 250: a gap of 20 between them and 60 to each side of the 620 wide panel.
  engine::Button* again = MenuButton(panel, "LobbyPlayAgainButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {240, 70}, {-130, 34}},
                                     "button", "Lobby_PlayAgain", "Play again", 26);
  engine::Button* close = MenuButton(panel, "LobbyCloseButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {240, 70}, {130, 34}},
                                     "button_secondary", "Lobby_Close", "Close", 26);
  engine::Handle<LobbyGui> held(&gui);
  engine::Handle<ModalWindowCtrl> popup(window);
  // The popup is hidden before the lobby acts. The other way round, an error raised again during
  // PlayAgain would have its popup closed straight away.
  OnClick(again, [held, popup] {
    if (popup) popup->HideModalWindow();
    if (held) held->PlayAgain();
  });
  OnClick(close, [held, popup] {
    if (popup) popup->HideModalWindow();
    if (held) held->Cancel();
  });
  gui.m_ErrorPanel = window;
}

// A run with no DeveloperRun bound counts as an ordinary build, so the developer panels stay out
// unless they are switched on explicitly.
bool DeveloperBuild(engine::Runtime& runtime) {
  auto* dev = runtime.injector().TryResolve<DeveloperRun>();
  return dev ? dev->developerBuild : false;
}

}  // namespace

// The Bluetooth side of the lobby: this device's radio (a test may bind its own), the pump that
// moves the simulated air, the discovery and the match bridge's two peers.
static void PlaceBluetooth(engine::Runtime& runtime, GameObject& root, LobbyManager& manager) {
  auto& assets = runtime.Module<GameAssets>();
  platform::ble::IBlePlugin* plugin = runtime.injector().TryResolve<platform::ble::IBlePlugin>();
  // A radio that is already bound wins; the simulated one is used and bound only when there is
  // none. A test therefore has to bind its own before EnsureLobby runs.
  if (!plugin) {
    plugin = &runtime.Module<platform::ble::LocalBle>().device;
    // What the lobby adds later (the networking wrapper) finds the same radio.
    runtime.injector().Bind<platform::ble::IBlePlugin>(plugin);
  }
  root.AddComponent<BleAirPump>();
  auto* discovery = root.AddComponent<com::Network::Bluetooth::BlueToothDiscovery>();
  discovery->plugin = plugin;
  discovery->m_lobbyNotifier = &assets.lobby;
  // Both peers use the same radio and the same notifier; only the object's name and isLocalPlayer
  // tell them apart. The lambda captures by reference, which holds because it is called only
  // within this function.
  auto peer = [&](const char* name, bool local) {
    GameObject* o = runtime.CreateGameObject(name);
    o->transform().SetParent(&root.transform(), false);
    auto* p = o->AddComponent<BlueToothPlayer>();
    p->isLocalPlayer = local;
    p->plugin = plugin;
    p->m_lobbyNotifier = &assets.lobby;
    return p;
  };
  manager.blueToothDiscovery = discovery;
  manager.blePlugin = plugin;
  manager.m_localNetPlayer = peer(kLocalBluetoothPeer, true);
  manager.m_enemyNetPlayer = peer(kEnemyBluetoothPeer, false);
}

// Makes the lobby once and keeps it across scene loads: the manager, the Bluetooth objects, the
// desktop lobby and a canvas with the two popups, all under one root. The parts share the
// notifier, UI events and game settings held by the GameAssets module, which is how they reach
// each other.
void EnsureLobby(engine::Runtime& runtime) {
  // The tag is the guard against a second lobby: the root is tagged below and survives scene
  // changes, so later calls find it and stop here.
  if (runtime.FindWithTag(LobbyManager::kTag)) return;
  auto& assets = runtime.Module<GameAssets>();
  auto& looks = runtime.Module<ShipLooksLibrary>();
  // Installed first because the character animations are read from the library further down.
  looks.Install();
  UserStats::Common::UserStatsHandler* stats = runtime.Module<UserStats::Common::UserStatInstaller>().handler();

  GameObject* root = runtime.CreateGameObject("Lobby");
  root->SetTag(LobbyManager::kTag);
  runtime.DontDestroyOnLoad(root);
  auto* manager = root->AddComponent<LobbyManager>();
  manager->_userStats = stats;
  manager->lobbyUIEvents = &assets.lobbyUi;
  manager->m_lobbyNotifier = &assets.lobby;
  manager->m_gameSettings = &assets.gameSettings;
  // Has to run before the developer panels at the end are built, since they take
  // manager->blePlugin, which is set in here.
  PlaceBluetooth(runtime, *root, *manager);

  GameObject* canvas = MakeCanvasObject(runtime, "LobbyCanvas", kLobbyOrder, root);
  auto* gui = canvas->AddComponent<LobbyGui>();
  gui->_statsHandler = stats;
  gui->m_lobbyNotifier = &assets.lobby;
  gui->m_gameSettings = &assets.gameSettings;
  gui->_spineAnimationConfig = looks.characters();
  auto& tables = runtime.Module<LobbyTables>();
  // Points into the module's table, with null standing for no list.
  gui->_botNameList = tables.bots ? &*tables.bots : nullptr;
  // The desktop lobby picks up a pending invitation after every scene load, so it lives with the lobby.
  auto* desktop = root->AddComponent<SteamLobby>();
  desktop->lobbyUIEvents = &assets.lobbyUi;
  desktop->m_lobbyNotifier = &assets.lobby;
  desktop->m_gameSettings = &assets.gameSettings;
  BuildWaitPopup(*canvas, *gui, assets, stats, looks.characters());
  BuildErrorPopup(*canvas, *gui);
  AddLocalPairing(*root);
  if (DeveloperBuild(runtime)) BuildBluetoothTestPanels(runtime, *canvas, manager->blePlugin);
}

// Builds the menu where the player picks how to play online, and wires its buttons to
// LobbyUIManager. Unlike EnsureLobby it has no guard, so each call makes another menu. The menu
// panel and the local network browser both start switched off.
void BuildNetworkMenu(engine::Runtime& runtime) {
  auto& assets = runtime.Module<GameAssets>();
  // Under the main menu's canvas, which hides as a whole while the network menu is open; the
  // menu's scenery stays on screen behind the network menu and the lobby's popups.
  GameObject& canvas = *MakeCanvasObject(runtime, "NetworkCanvas", kNetworkMenuOrder);
  // Every panel of the network menu under one parent, so the panel check can tell whether one is open.
  GameObject& panels = *pw::AddElement(canvas, "NetworkPanels", Placement::Stretched());
  GameObject* panel = &pw::AddImage(panels, "NetworkMenu", Placement::Centered(kMenuSize, {0, -20}), "popup_panel")
                           ->gameObject();
  pw::AddImage(*panel, "Header", Top({kMenuSize.x, 84}), "popup_header");
  LocalisedLabel(*panel, "Title", Top({kMenuSize.x - 40, 84}), "Lobby_Title", "Play online", 34,
                 engine::Color::White(), true);
  // Both groups fill the whole panel and would overlap if shown together: the desktop button at y
  // 130 covers 92 to 168, across the first two mobile buttons at 162 and 76. LobbyUIManager holds
  // both so that it can switch them.
  GameObject* mobile = pw::AddElement(*panel, "MobileControls", Placement::Stretched());
  GameObject* desktop = pw::AddElement(*panel, "DesktopControls", Placement::Stretched());
  GameObject* local = pw::AddElement(panels, "LocalNetworkMenu", Placement::Centered(kMenuSize));
  local->SetActive(false);

  auto* ui = canvas.AddComponent<LobbyUIManager>();
  ui->lobbyUIEvents = &assets.lobbyUi;
  ui->gameSettings = &assets.gameSettings;
  ui->mainNetworkMenu = panel;
  ui->mobileCtrls = mobile;
  ui->steamCtrls = desktop;
  ui->localNetworkMenu = local;
  canvas.AddComponent<LobbyCancelActionAllower>();

  // One handle is copied into every button callback below, and each tests it before use.
  engine::Handle<LobbyUIManager> held(ui);
  struct Play {
    const char* name;
    const char* textId;
    const char* fallback;
    // The LobbyUIManager method the button calls; keeping it in the table lets one loop wire all
    // the modes.
    void (LobbyUIManager::*call)();
    bool opensPopup;  // the mode's own popups take the network menu's place
  };
  // The rows become buttons from top to bottom in this order. Another row needs a new start height
  // or a smaller step, because the present ones nearly fill the space above Back.
  const Play plays[] = {
      {"QuickPlayButton", "Lobby_Quick", "Quick match", &LobbyUIManager::QuickPlay, false},
      {"PinPlayButton", "Lobby_Pin", "Play with a friend", &LobbyUIManager::LocalPlay, true},
      {"InvitePlayButton", "Lobby_Invite", "Invite a friend", &LobbyUIManager::GameCenterPlay, false},
      {"BluetoothPlayButton", "Lobby_Bluetooth", "Bluetooth", &LobbyUIManager::BlueToothPlay, false},
      {"LocalNetworkButton", "Lobby_LocalNetwork", "Local network", &LobbyUIManager::OpenLocalGameBrowser, false},
  };
  // The centres fall at 162, 76, -10, -96 and -182. The last button ends at -220, while Back, 64
  // high and 26 above the panel's bottom edge at -320, reaches up to -230, which leaves 10 units.
  float y = 162;  // the last button clears Back
  for (const Play& play : plays) {
    engine::Button* button = MenuButton(*mobile, play.name, Placement::Centered(kPlayButton, {0, y}), "button",
                                        play.textId, play.fallback, 28);
    // Copied out of the row because the table is local to this function while the callbacks live
    // on; capturing play by reference would leave them dangling.
    auto call = play.call;
    const bool hides = play.opensPopup;
    engine::Handle<GameObject> menu(panel);
    OnClick(button, [held, call, hides, menu] {
      if (!held) return;
      (held.get()->*call)();
      // Hidden only after the mode has been started, and tested separately because the panel is a
      // different object from the manager.
      if (hides && menu) menu->SetActive(false);
    });
    y -= kPlayGap;
  }
  engine::Button* desktopLobby = MenuButton(*desktop, "DesktopPlayButton", Placement::Centered(kPlayButton, {0, 130}),
                                            "button", "Lobby_Desktop", "Game lobby", 28);
  OnClick(desktopLobby, [held] {
    if (held) held->SteamPlay();
  });
  engine::Button* back = MenuButton(*panel, "NetworkBackButton", Bottom({220, 64}, 26), "button_secondary",
                                    "Lobby_Back", "Back", 26);
  OnClick(back, [held] {
    if (held) held->ShowHideLobby(false);
  });
  panel->SetActive(false);
  BuildOnlineModes(runtime, canvas, panels);
  BuildLocalGameBrowser(*local, *ui);
  if (DeveloperBuild(runtime)) BuildBluetoothDeveloperRow(runtime, *panel);

  // Ties the kept lobby to the menu just built. The lobby outlives the scene, so m_startPanel has
  // to be set again for each new menu. When no LobbyGui exists yet the link is skipped and not
  // retried here, so EnsureLobby has to come first.
  if (auto* gui = runtime.FindObjectOfType<LobbyGui>(true)) gui->m_startPanel = panel;
}

}  // namespace scenes
