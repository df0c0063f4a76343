// The online modes in the main menu.
#include "scenes/OnlineModeViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "multiplayer/NetworkSelectionUI.h"
#include "multiplayer/desktop/NetworkLobbyCheker.h"
#include "multiplayer/invite/GameCenterMatchMaker.h"
#include "multiplayer/invite/SteamInvitationHandler.h"
#include "multiplayer/pin/PinCodeConnect.h"
#include "multiplayer/pin/PinView.h"
#include "multiplayer/pin/PinViewController.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "scenes/GameAssets.h"
#include "scenes/MenuWidgets.h"
#include "shell/ui/PopupWindows.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;
using engine::GameObject;
using engine::Vec2;

// Assembles the online part of the network menu: the components on the canvas, three pin popups
// and the links between them. The selection, the invitation creator and the pin controller share
// one lobby notifier, one settings object and one statistics handler. Button clicks go through
// handles to the controller or to their own popup, and the ways out of a popup also schedule a
// delayed check of the menu's panels. The invitation receiver is registered separately as a prefab
// and takes its shared objects when it is instantiated.
constexpr Vec2 kChooseSize{560, 420};
constexpr Vec2 kPinSize{620, 420};
constexpr float kCheckDelay = 0.35f;  // seconds: a popup's panel is gone once its hide has run
const engine::Color kInk{0.11f, 0.16f, 0.25f, 1};
const engine::Color kEntry{0.93f, 0.96f, 1, 1};

// Hangs from the middle of the parent's top edge, so y = 0 is flush with it. The 84 high header
// and the title both use that, which puts the title exactly over the header.
Placement Top(Vec2 size, float y = 0) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, size, {0, y}}; }
// Stands on the middle of the parent's bottom edge, and a positive y lifts it: y = 26 leaves a gap
// of 26 units under the button.
Placement Bottom(Vec2 size, float y) { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, size, {0, y}}; }

// A popup whose panel sits among the network menu's panels and whose backdrop lies beneath them.
PinView* MakePinPopup(GameObject& fades, GameObject& panels, const std::string& name, Vec2 size,
                      const std::string& titleId, const std::string& title) {
  PopupParts parts = MakePopup(panels, name, size);
  // MakePopup puts both halves under `panels`; the backdrop is moved out so that it lies beneath
  // the panels of every popup, not only its own. Passing false leaves its local placement as it
  // was, so it stretches over its new parent instead.
  parts.fade->transform().SetParent(&fades.transform(), false);
  // The window controller and the PinView both sit on the panel, and the window is told about the
  // backdrop explicitly because that now has a different parent.
  auto* window = parts.panel->AddComponent<PopUpWindowCtrl>();
  window->fade = parts.fade;
  window->popUp = parts.panel;
  pw::AddImage(*parts.panel, "Header", Top({size.x, 84}), "popup_header");
  LocalisedLabel(*parts.panel, "Title", Top({size.x - 40, 84}), titleId, title, 32, engine::Color::White(), true);
  auto* view = parts.panel->AddComponent<PinView>();
  view->Parent = parts.panel;
  view->popUpWindowCtrl = window;
  return view;
}

void OnClick(engine::Button* button, std::function<void()> call) { button->onClick.Add(std::move(call)); }

}  // namespace

void BuildOnlineModes(engine::Runtime& runtime, GameObject& canvas, GameObject& panels) {
  auto& assets = runtime.Module<GameAssets>();
  UserStats::Common::UserStatsHandler* stats = runtime.Module<UserStats::Common::UserStatInstaller>().handler();

  // Made first, because the invitation creator and the pin controller below both keep a pointer to
  // it.
  auto* selection = canvas.AddComponent<NetworkSelectionUI>();
  selection->m_lobbyNotifier = &assets.lobby;
  selection->m_gameSettings = &assets.gameSettings;
  selection->_userStats = stats;

  auto* invite = canvas.AddComponent<GameCenterMatchMaker>();
  invite->m_lobbyNotifier = &assets.lobby;
  invite->m_gameSettings = &assets.gameSettings;
  invite->lobbyUIEvents = &assets.lobbyUi;
  invite->NetworkSelectionUi = selection;
  invite->_userStats = stats;

  auto* checker = canvas.AddComponent<NetworkLobbyCheker>();
  checker->panels = &panels;
  canvas.AddComponent<CheckForUnetConnection>();
  engine::Handle<NetworkLobbyCheker> heldChecker(checker);
  // The check is put off by kCheckDelay because a panel that is still hiding would be found among
  // the menu's panels. The handle is tested twice: when the delay is started and again when it
  // ends, as the menu may be gone by then.
  auto checkLater = [heldChecker] {
    if (NetworkLobbyCheker* c = heldChecker.get())
      c->Invoke("CheckForUI", kCheckDelay, [heldChecker] {
        if (heldChecker) heldChecker->CheckForUI();
      });
  };

  // The backdrops go first, so every popup panel is drawn over them.
  GameObject& fades = *pw::AddElement(canvas, "PinFades", Placement::Stretched());
  // Taking the index of `panels` pushes that object one place up, so the backdrops' holder ends up
  // directly beneath it.
  fades.transform().SetSiblingIndex(panels.transform().GetSiblingIndex());

  auto* controller = canvas.AddComponent<PinViewController>();
  controller->NetworkSelectionUi = selection;
  controller->_userStats = stats;
  controller->m_lobbyNotifier = &assets.lobby;
  controller->m_gameSettings = &assets.gameSettings;
  controller->lobbyUIEvents = &assets.lobbyUi;
  engine::Handle<PinViewController> held(controller);

  // The panel is 420 high, so it reaches from -210 to 210 around its centre. Create covers 22 to
  // 98, Join -73 to 3, and Back, standing 26 above the bottom edge, -184 to -120, so none of them
  // overlap.
  PinView* choose = MakePinPopup(fades, panels, "PinChoose", kChooseSize, "Pin_Title", "Play with a friend");
  engine::Button* create = MenuButton(*choose->Parent, "PinCreateButton", Placement::Centered({380, 76}, {0, 60}),
                                      "button", "Pin_Create", "Create a game", 28);
  engine::Button* join = MenuButton(*choose->Parent, "PinJoinButton", Placement::Centered({380, 76}, {0, -35}),
                                    "button", "Pin_Join", "Join a game", 28);
  engine::Button* chooseBack = MenuButton(*choose->Parent, "PinChooseBack", Bottom({220, 64}, 26), "button_secondary",
                                          "Lobby_Back", "Back", 26);
  engine::Handle<PinView> heldChoose(choose);
  // The choice handlers neither hide this popup nor schedule the panel check; going on to the next
  // popup is left to the controller.
  OnClick(create, [held, heldChoose] {
    if (heldChoose) heldChoose->PlayButtonSound();
    if (held) held->OnChooseCreateGame();
  });
  OnClick(join, [held, heldChoose] {
    if (heldChoose) heldChoose->PlayButtonSound();
    if (held) held->OnChooseConnectGame();
  });
  OnClick(chooseBack, [heldChoose, checkLater] {
    if (!heldChoose) return;
    heldChoose->PlayButtonSound();
    heldChoose->Hide();
    checkLater();
  });

  PinView* made = MakePinPopup(fades, panels, "PinCreate", kPinSize, "Pin_YourPin", "Your game pin");
  // The label starts empty and is handed to the controller, which owns the pin shown in it.
  controller->CreatePinCode = pw::AddLabel(*made->Parent, "PinCodeText", Placement::Centered({560, 100}, {0, 55}), "",
                                           72, kInk, true);
  LocalisedLabel(*made->Parent, "PinCreateHint", Placement::Centered({540, 80}, {0, -40}), "Pin_TellFriend",
                 "Tell your friend this pin and wait for them to join.", 24, kInk);
  engine::Button* createCancel = MenuButton(*made->Parent, "PinCreateCancel", Bottom({240, 70}, 30),
                                            "button_secondary", "Lobby_Cancel", "Cancel", 26);
  engine::Handle<PinView> heldMade(made);
  // Cancelling has to end the connection as well as close the popup, so Disconnect comes before
  // Hide. If the view is already gone, the whole handler is skipped.
  OnClick(createCancel, [held, heldMade, checkLater] {
    if (!heldMade) return;
    heldMade->PlayButtonSound();
    if (held) held->Disconnect();
    heldMade->Hide();
    checkLater();
  });

  PinView* entry = MakePinPopup(fades, panels, "PinConnect", kPinSize, "Pin_EnterPin", "Type your friend's pin");
  engine::Image* box = pw::AddImage(*entry->Parent, "PinEntry", Placement::Centered({460, 110}, {0, 40}), "button", kEntry);
  auto* field = box->gameObject().AddComponent<engine::InputField>();
  field->contentType = engine::InputField::ContentType::IntegerNumber;
  // The typed digits and the hint are two labels stretched over the same box. The hint becomes the
  // field's placeholder, while the other goes to PinCodeConnect as its `tempText`.
  engine::Text* echo = pw::AddLabel(box->gameObject(), "PinEntryText", Placement::Stretched(), "", 60, kInk, true);
  engine::Text* hint = LocalisedLabel(box->gameObject(), "PinEntryHint", Placement::Stretched(), "Pin_TypeHint",
                                      "six digits", 30, {0.45f, 0.52f, 0.62f, 1});
  field->placeholder = engine::Handle<engine::Text>(hint);
  // The entry component and its view refer to each other, so both directions have to be set.
  auto* pinEntry = entry->Parent->AddComponent<PinCodeConnect>();
  pinEntry->Controller = controller;
  pinEntry->PinView_ = entry;
  pinEntry->InputField = field;
  pinEntry->tempText = echo;
  entry->pinCodeConnect = pinEntry;
  engine::Button* entryBack = MenuButton(*entry->Parent, "PinConnectBack", Bottom({220, 64}, 30), "button_secondary",
                                         "Lobby_Back", "Back", 26);
  engine::Handle<PinView> heldEntry(entry);
  OnClick(entryBack, [heldEntry, checkLater] {
    if (!heldEntry) return;
    heldEntry->PlayButtonSound();
    heldEntry->Hide();
    checkLater();
  });

  // The buttons were wired before these fields were filled. That works because their callbacks
  // look the controller up through its handle only when clicked.
  controller->Choose = choose;
  controller->Create = made;
  controller->Connect = entry;
}

void RegisterInvitationHandler(engine::Runtime& runtime) {
  // Registering happens once per runtime; a second call finds the prefab and returns.
  if (runtime.HasPrefab(SteamInvitationHandler::kPrefab)) return;
  // The factory captures nothing and fetches the assets from the runtime it is given, so it holds
  // no pointer between registration and instantiation.
  runtime.RegisterPrefab(SteamInvitationHandler::kPrefab, [](engine::Runtime& rt, GameObject* parent) {
    GameObject* go = rt.CreateGameObject("InvitationHandler", parent);
    auto& assets = rt.Module<GameAssets>();
    auto* handler = go->AddComponent<SteamInvitationHandler>();
    handler->m_gameSettings = &assets.gameSettings;
    handler->m_lobbyNotifier = &assets.lobby;
    return go;
  });
}

}  // namespace scenes
