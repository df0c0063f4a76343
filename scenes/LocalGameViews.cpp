// The local game browser's objects.
#include "scenes/LocalGameViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/LobbyUIManager.h"
#include "multiplayer/local/FakeLoader.h"
#include "multiplayer/local/LocalDiscovery.h"
#include "multiplayer/local/LocalNetworkMenu.h"
#include "multiplayer/local/LocalServerList.h"
#include "multiplayer/local/NetworkLocalDiscovery.h"
#include "multiplayer/local/UnetLobbyManager.h"
#include "platform/localnet/NetworkLobbyManager.h"
#include "scenes/GameAssets.h"
#include "scenes/MenuWidgets.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;
using engine::GameObject;
using engine::Vec2;

// The one name that ties the template to its user: RegisterGameButton registers under it and the
// menu's buttonPrefab asks for it, so both must go on using this constant.
constexpr const char* kGameButton = "LocalGameButton";
constexpr Vec2 kPanelSize{560, 560};
constexpr Vec2 kGameButtonSize{440, 56};
constexpr float kListSpacing = 10;
const engine::Color kInk{0.11f, 0.16f, 0.25f, 1};
const engine::Color kMuted{0.35f, 0.42f, 0.52f, 1};

// Anchors and pivot are all at the top centre, so y counts down from the panel's top edge to the
// element's own top. With y = -92 the "Searching" label starts 8 units under the 84-high header.
Placement Top(Vec2 size, float y = 0) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, size, {0, y}}; }
Placement At(Vec2 size, Vec2 position) { return Placement::Centered(size, position); }

// The HasPrefab test lets the browser be built again in the same run without registering the
// template a second time.
void RegisterGameButton(engine::Runtime& runtime) {
  if (runtime.HasPrefab(kGameButton)) return;
  runtime.RegisterPrefab(kGameButton, [](engine::Runtime&, GameObject* parent) -> GameObject* {
    // The button is built straight into its parent, so there is nothing to make without one and
    // the caller gets null.
    if (!parent) return nullptr;
    engine::Button* button =
        MenuButton(*parent, "LocalGame", Placement::Centered(kGameButtonSize), "button", "", "", 26);
    return &button->gameObject();
  });
}

}  // namespace

// Builds from back to front, then wires the components. The filter must exist before the drop-down
// list and the menu that point at it, and the menu before the loader that points at the menu.
void BuildLocalGameBrowser(GameObject& panel, LobbyUIManager& ui) {
  engine::Runtime& runtime = panel.runtime();
  auto& assets = runtime.Module<GameAssets>();
  RegisterGameButton(runtime);
  pw::AddImage(panel, "Backdrop", Placement::Stretched(), "popup_panel");
  pw::AddImage(panel, "Header", Top({kPanelSize.x, 84}), "popup_header");
  LocalisedLabel(panel, "Title", Top({kPanelSize.x - 40, 84}), "Local_Title", "Games nearby", 34,
                 engine::Color::White(), true);
  LocalisedLabel(panel, "Searching", Top({kPanelSize.x - 40, 40}, -92), "Local_Empty", "Looking for games nearby...",
                 22, kMuted);
  engine::Text* hostName = pw::AddLabel(panel, "LocalName", Top({kPanelSize.x - 40, 36}, -132), "", 24, kInk, true);

  // Spans y = 110 down to -90 around the panel's centre. Three 56-high buttons with two gaps of 10
  // need 188 of the 200 units; a fourth would need 254 and run over the row below.
  GameObject* list = pw::AddElement(panel, "ButtonsPanel", At({kGameButtonSize.x, 200}, {0, 10}));
  auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = kListSpacing;
  layout->childAlignment = engine::TextAlign::UpperCenter;

  // The drop-down form of the list, beside the local-network filter whose version errors it
  // reports.
  auto* discovery = panel.AddComponent<LocalDiscovery>();
  // The name and the version are joined with no separator between them.
  discovery->broadcastData = std::string(LobbyManager::NetworkName) + LobbyManager::NetworkVersion;
  auto* servers = panel.AddComponent<LocalServerList>();
  servers->GamesSettings = &assets.gameSettings;
  servers->_localDiscovery = discovery;
  // The box reaches from x = -240 to 60 and the refresh button beside it from 75 to 245, so
  // widening either by more than 15 towards the other makes them overlap.
  engine::Image* box = pw::AddImage(panel, "ServerList", At({300, 52}, {-90, -140}), "dropdown");
  auto* dropdown = box->gameObject().AddComponent<engine::Dropdown>();
  dropdown->captionText = pw::AddLabel(box->gameObject(), "Label", Placement::Stretched(), "", 22, kInk);
  dropdown->listSprite = "dropdown";
  dropdown->maxVisibleRows = 4;
  // The list begins with this one entry, so there is a value to show before anything is found. The
  // caption label has to be set before RefreshShownValue, which writes the chosen entry into it.
  dropdown->AddOptions({LocalServerList::m_thisDeviceName});
  dropdown->RefreshShownValue();
  servers->m_serverList = dropdown;

  auto* menu = panel.AddComponent<LocalNetworkMenu>();
  // Looked up once, here, inactive objects included. The lobby has to be made before the browser
  // is built for the menu to get its manager.
  menu->lobbyManager = runtime.FindObjectOfType<LobbyManager>(true);
  menu->DiscoveryServise = discovery;
  menu->GameSettingsSystem_ = &assets.gameSettings;
  menu->LocalName = hostName;
  menu->ButtonsPanel = list;
  menu->buttonPrefab = kGameButton;

  engine::Button* refresh = MenuButton(panel, "RefreshButton", At({170, 52}, {160, -140}), "button_secondary",
                                       "Local_Refresh", "Refresh", 22);
  auto* loader = panel.AddComponent<FakeLoader>();
  loader->LocalNetworkMenu_ = menu;
  loader->Btn = &refresh->gameObject();
  // The loader sits on the panel and not on this button, so hiding the button leaves the loader
  // itself active. The click handler added below is kept while the button is hidden.
  refresh->gameObject().SetActive(false);

  engine::Button* host = MenuButton(panel, "HostButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {240, 64}, {-130, 26}},
                                    "button", "Local_Host", "Host a game", 24);
  engine::Button* back = MenuButton(panel, "LocalBackButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {240, 64}, {130, 26}},
                                    "button_secondary", "Lobby_Back", "Back", 24);
  // The handlers hold handles in place of raw pointers and test them at each click, because a
  // button's handler can outlive the object it calls.
  engine::Handle<LocalNetworkMenu> heldMenu(menu);
  engine::Handle<FakeLoader> heldLoader(loader);
  engine::Handle<LobbyUIManager> heldUi(&ui);
  refresh->onClick.Add([heldLoader] {
    if (heldLoader) heldLoader->ButtonWasPressed();
  });
  host->onClick.Add([heldMenu] {
    if (heldMenu) heldMenu->OnServerStart();
  });
  // The panel is put away first, then the menu is cancelled. Each handle is tested on its own, so
  // one missing object does not stop the other call.
  back->onClick.Add([heldMenu, heldUi] {
    if (heldUi) heldUi->ShowLocalNetworkMenu(false);
    if (heldMenu) heldMenu->Cancel();
  });
}

// Makes a new child at each call with no check for an earlier one, so call it once per lobby. The
// network lobby is added before the Wi-Fi pairing because the pairing is given a pointer to it.
void AddLocalPairing(GameObject& lobby) {
  engine::Runtime& runtime = lobby.runtime();
  GameObject* local = runtime.CreateGameObject("LocalPairing", &lobby);
  local->AddComponent<com::Network::LocalDiscovery::NetworkLocalDiscovery>();
  auto* networkLobby = local->AddComponent<platform::NetworkLobbyManager>();
  auto* wifi = local->AddComponent<UnetLobbyManager>();
  wifi->NetworkLobbyManager = networkLobby;
  wifi->broadcastInterval = UnetLobbyManager::kInterval;
}

}  // namespace scenes
