// The Bluetooth developer panels.
#include "scenes/BluetoothTestViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/bluetooth/Networking.h"
#include "multiplayer/bluetooth/testscreens/MouseDragRotate.h"
#include "multiplayer/bluetooth/testscreens/NetworkTestScript.h"
#include "multiplayer/bluetooth/testscreens/ScannedItemScript.h"
#include "multiplayer/bluetooth/testscreens/ScannerTestScript.h"
#include "scenes/MenuWidgets.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;
using engine::GameObject;
using engine::Vec2;

const engine::Color kInk{0.11f, 0.16f, 0.25f, 1};
const engine::Color kCube{0.95f, 0.55f, 0.2f, 1};
constexpr Vec2 kPanelSize{620, 600};
constexpr Vec2 kToolButton{220, 56};
constexpr float kRowHeight = 34;
constexpr int kMaxRows = 9;  // rows that fit the scanner's list

// Anchors and pivot lie on the middle of the top edge, so y = 0 puts the element flush with that
// edge and a negative y moves it down.
Placement Top(Vec2 size, float y) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, size, {0, y}}; }

template <class F>
void OnClick(engine::Button* button, F&& call) {
  button->onClick.Add(std::forward<F>(call));
}

// The developer panels are the developer's own tool: their texts are not translated.
engine::Button* ToolButton(GameObject& parent, const char* name, Vec2 at, const char* label,
                           const char* sprite = "button") {
  return MenuButton(parent, name, Placement::Centered(kToolButton, at), sprite, "", label, 24);
}

// Builds the background, then the header strip and the title over it. The title is 40 narrower
// than the panel, 580 of 620, which leaves 20 at each side. The returned reference is the
// background's object, to which the callers add their scripts and widgets.
GameObject& Panel(GameObject& canvas, const char* name, const char* title) {
  GameObject& panel = pw::AddImage(canvas, name, Placement::Centered(kPanelSize), "popup_panel")->gameObject();
  pw::AddImage(panel, "Header", Top({kPanelSize.x, 76}, 0), "popup_header");
  pw::AddLabel(panel, "Title", Top({kPanelSize.x - 40, 76}, 0), title, 30, engine::Color::White(), true);
  return panel;
}

// The panel carries its own Networking component, apart from the lobby's, but both test panels are
// given the same radio.
void BuildLinkTest(GameObject& canvas, platform::ble::IBlePlugin* radio) {
  GameObject& panel = Panel(canvas, "BluetoothLinkTest", "Bluetooth link test");
  auto* link = panel.AddComponent<Velquor::Networking>();
  link->plugin = radio;
  auto* test = panel.AddComponent<NetworkTestScript>();
  // Built shown, so its Start runs and hides it: until then it neither draws nor takes a tap meant
  // for the menu beneath.
  test->veil = panel.AddComponent<engine::CanvasGroup>();
  test->veil->alpha = 0;
  test->veil->blocksRaycasts = false;
  test->NetworkName = pw::AddLabel(panel, "NetworkName", Placement::Centered({560, 34}, {0, 200}), "Tuvrik", 24, kInk);
  test->ClientName = pw::AddLabel(panel, "ClientName", Placement::Centered({560, 34}, {0, 166}), "Client", 24, kInk);
  test->TextStatus = pw::AddLabel(panel, "TextStatus", Placement::Centered({560, 34}, {0, 126}), "", 22, kInk);
  GameObject& cube = pw::AddImage(panel, "Cube", Placement::Centered({150, 150}, {0, -10}), "white", kCube)->gameObject();
  cube.AddComponent<MouseDragRotate>();
  // Starts hidden; the script gets a pointer to it below, since it has to reach an inactive
  // object.
  cube.SetActive(false);
  test->Cube = &cube;
  engine::Handle<NetworkTestScript> held(test);
  // Makes one click handler per button. The script is held by a handle and tested at each click,
  // and the button's object is passed on so that OnButton can tell which of the three was pressed.
  auto press = [held](GameObject* button) {
    return [held, button] {
      if (held) held->OnButton(*button);
    };
  };
  // Start server and Start client span -235 to -15 and 15 to 235. Stop is centred in the same row,
  // -110 to 110, and would overlap both if all three were shown at once.
  engine::Button* server = ToolButton(panel, "ButtonStartServer", {-125, -170}, "Start server");
  engine::Button* client = ToolButton(panel, "ButtonStartClient", {125, -170}, "Start client");
  engine::Button* stop = ToolButton(panel, "ButtonStopNetwork", {0, -170}, "Stop", "button_secondary");
  for (engine::Button* b : {server, client, stop}) OnClick(b, press(&b->gameObject()));
  // These are the same objects the click handlers pass to OnButton, so the script can compare them
  // by address.
  test->ButtonStartServer = &server->gameObject();
  test->ButtonStartClient = &client->gameObject();
  test->ButtonStopNetwork = &stop->gameObject();
  engine::Handle<GameObject> shown(&panel);
  // Close only deactivates the panel; it stays built and can be shown again.
  OnClick(ToolButton(panel, "BluetoothLinkTestClose", {0, -245}, "Close", "button_secondary"), [shown] {
    if (shown) shown->SetActive(false);
  });
}

void BuildScanner(GameObject& canvas, platform::ble::IBlePlugin* radio) {
  GameObject& panel = Panel(canvas, "BluetoothScanner", "Bluetooth scanner");
  pw::AddLabel(panel, "Columns", Placement::Centered({560, 30}, {0, 200}), "Name            Address            Signal", 20,
               kInk, true);
  // Holds nine rows of 34, 306 in all, and nothing else: the row template counts this object's
  // children to find the next free place.
  GameObject* rows = pw::AddElement(panel, "Rows", Placement::Centered({560, kRowHeight * kMaxRows}, {0, 20}));
  auto* scanner = panel.AddComponent<ScannerTestScript>();
  scanner->plugin = radio;
  scanner->rows = rows;
  // Makes the next row under `parent`, or returns null once nine rows exist, so the caller must
  // expect null.
  scanner->rowTemplate = [](GameObject& parent) -> ScannedItemScript* {
    const int index = static_cast<int>(parent.transform().childCount());
    if (index >= kMaxRows) return nullptr;
    // The integer division 9 / 2 gives 4, so row 0 sits at 34 * 4 = 136, row 4 at 0 and row 8 at
    // -136. Changing kMaxRows to an even number would put the rows off centre.
    const float y = kRowHeight * (kMaxRows / 2 - index);
    GameObject* row = pw::AddElement(parent, "ScannedItem" + std::to_string(index), Placement::Centered({560, kRowHeight}, {0, y}));
    auto* item = row->AddComponent<ScannedItemScript>();
    // The columns are centred at -170, 40 and 220 and span -280 to -60, -60 to 140 and 170 to 270,
    // all inside the row's half width of 280.
    item->TextNameValue = pw::AddLabel(*row, "TextNameValue", Placement::Centered({220, kRowHeight}, {-170, 0}), "", 20, kInk);
    item->TextAddressValue =
        pw::AddLabel(*row, "TextAddressValue", Placement::Centered({200, kRowHeight}, {40, 0}), "", 20, kInk);
    item->TextRSSIValue = pw::AddLabel(*row, "TextRSSIValue", Placement::Centered({100, kRowHeight}, {220, 0}), "", 20, kInk);
    return item;
  };
  engine::Handle<GameObject> shown(&panel);
  OnClick(ToolButton(panel, "BluetoothScannerClose", {0, -245}, "Close", "button_secondary"), [shown] {
    if (shown) shown->SetActive(false);
  });
  // Hidden from the start, unlike the link test; the developer row's Scanner button activates it.
  panel.SetActive(false);
}

// Looked up by tag at each click instead of being kept, so the buttons hold no pointer to a lobby.
// Returns null when no tagged object or component is found, and the callers then do nothing.
LobbyManager* Lobby(engine::Runtime& runtime) {
  GameObject* o = runtime.FindWithTag(LobbyManager::kTag);
  return o ? o->GetComponent<LobbyManager>() : nullptr;
}

}  // namespace

void BuildBluetoothTestPanels(engine::Runtime&, GameObject& lobbyCanvas, platform::ble::IBlePlugin* radio) {
  BuildLinkTest(lobbyCanvas, radio);
  BuildScanner(lobbyCanvas, radio);
}

// The anchor is the middle of the menu's right edge and the pivot the row's own left edge, so the
// column stands outside the panel with a gap of 30.
void BuildBluetoothDeveloperRow(engine::Runtime& runtime, GameObject& networkMenu) {
  GameObject* row = pw::AddElement(networkMenu, "BluetoothDeveloperRow",
                                   {{1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {240, 300}, {30, 0}});
  pw::AddLabel(*row, "Title", Top({240, 34}, 0), "Bluetooth tools", 22, engine::Color::White(), true);
  // Copied into the click handlers, which outlive this call, so the runtime must outlive the
  // buttons.
  engine::Runtime* rt = &runtime;
  struct Tool {
    const char* name;
    const char* label;
    void (*call)(engine::Runtime&);
  };
  const Tool tools[] = {
      {"BluetoothSearchButton", "Search (host)", [](engine::Runtime& r) {
         if (LobbyManager* l = Lobby(r)) l->StartBluetoothServer();
       }},
      {"BluetoothAdvertiseButton", "Advertise (join)", [](engine::Runtime& r) {
         if (LobbyManager* l = Lobby(r)) l->StartBluetoothClient();
       }},
      {"BluetoothLinkTestButton", "Link test", [](engine::Runtime& r) {
         if (LobbyManager* l = Lobby(r)) l->StartNewBluetooth();
       }},
      {"BluetoothScannerButton", "Scanner", [](engine::Runtime& r) {
         LobbyManager* l = Lobby(r);
         // The scanner panel is built inactive, so the search under the lobby has to take in
         // hidden children.
         if (auto* scanner = l ? l->gameObject().GetComponentInChildren<ScannerTestScript>(true) : nullptr)
           scanner->gameObject().SetActive(true);
       }},
  };
  // Button centres fall at 80, 16, -48 and -112. The step of 64 leaves 8 between buttons 56 high,
  // and the last one ends at -140, inside the row's lower edge at -150.
  float y = 80;
  for (const Tool& t : tools) {
    // The function pointer is copied because `tools` is local and gone by the time of a click.
    auto call = t.call;
    OnClick(ToolButton(*row, t.name, {0, y}, t.label, "button_secondary"), [rt, call] { call(*rt); });
    y -= 64;
  }
}

}  // namespace scenes
