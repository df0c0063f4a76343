// The pin popups' controller.
#include "multiplayer/pin/PinViewController.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/NetworkSelectionUI.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "multiplayer/pin/PinCodeConnect.h"
#include "multiplayer/pin/PinView.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "shell/GameSettingsSystem.h"
#include "shell/analytics/TimeAnalitics.h"

// Leads the player through the three pin popups and creates the room for a drawn pin. The
// local-play event opens the choice, which goes on to creating or joining. Room creation answers
// later through a callback: on success it sets _isToCreatePin, and Update then polls for another
// player until one appears. Update, Disconnect and a new CreatePin clear that flag.
void PinViewController::Inject(engine::Injector& injector) {
  if (!_userStats) _userStats = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void PinViewController::Awake() {
  if (!NetworkSelectionUi) NetworkSelectionUi = runtime().FindObjectOfType<NetworkSelectionUI>(true);
}

void PinViewController::Start() {
  Instance = this;
  if (m_lobbyNotifier) Listen(m_lobbyNotifier->OnCancel, [this] { OnCancel(); });
  if (lobbyUIEvents) Listen(lobbyUIEvents->OnLocalPlay, [this] { OnChoseMode(); });
}

void PinViewController::OnDestroy() {
  // Another controller may have taken Instance in its own Start, and its entry must survive this
  // one's end.
  if (Instance == this) Instance = nullptr;
}

void PinViewController::OnChoseMode() {
  if (Choose) Choose->Show();
}

std::string PinViewController::Spaced(const std::string& pin) {
  std::string out;
  for (char c : pin) {
    // The blank goes before every character but the first, so "123456" becomes "1 2 3 4 5 6" with
    // none at the end.
    if (!out.empty()) out += ' ';
    out += c;
  }
  return out;
}

void PinViewController::OnChooseCreateGame() {
  TimeAnalitics::Instance(runtime()).SelectPin();
  if (Choose) Choose->Hide();
  if (Create) Create->Show();
  // Starting at 100000 keeps every pin at six digits, the length at which PinCodeConnect joins.
  const std::string pin = std::to_string(runtime().random().Range(kFirstPin, kPinsEnd));
  if (CreatePinCode) CreatePinCode->text = Spaced(pin);
  CreatePin(pin);
  // A pin game counts as a local one, whatever the room's creation wrote.
  if (m_lobbyNotifier) m_lobbyNotifier->LastGame = NET_GAME_TYPE::LOCAL;
}

void PinViewController::CreatePin(const std::string& pin) {
  // Clears the mark of an earlier room, so Update waits until the new one is reported as created.
  _isToCreatePin = false;
  if (m_lobbyNotifier) {
    // OnChooseCreateGame overwrites this with LOCAL after the call, so the order of the two
    // matters there.
    m_lobbyNotifier->LastGame = NET_GAME_TYPE::STEAM;
    m_lobbyNotifier->OneMoreGame = false;
  }
  if (m_gameSettings) {
    m_gameSettings->IsBlueTooth = false;
    m_gameSettings->SetIsInvitation(true);
    m_gameSettings->IsFakeMulitplayer = false;
  }
  // The settings above are written even when there is no network API to ask for a room.
  if (!UniversalNetworkAPI::Instance) return;
  // Without user stats the room is created with an empty name and skin 0.
  const std::string name = _userStats ? _userStats->UserData().UserName : std::string();
  const int skin = _userStats ? _userStats->UserData().SkinID : 0;
  // The answer may arrive after this controller is destroyed; the handle lets the callback notice
  // and return.
  engine::Handle<PinViewController> self(this);
  UniversalNetworkAPI::Instance->CreateInvitation(pin, name, skin, [self](bool created, int) {
    PinViewController* controller = self.get();
    if (!controller) return;
    controller->runtime().log().Log(std::string("Pin room created: ") + (created ? "True" : "False"));
    if (created)
      controller->_isToCreatePin = true;
    else if (controller->m_lobbyNotifier)
      controller->m_lobbyNotifier->ConnectionLost();
  });
}

void PinViewController::OnChooseConnectGame() {
  TimeAnalitics::Instance(runtime()).SelectPin();
  if (Choose) Choose->Hide();
  if (Connect) {
    // Shown before its entry is activated, so the keyboard goes to a popup already opened.
    Connect->Show();
    if (Connect->pinCodeConnect && Connect->pinCodeConnect->InputField)
      Connect->pinCodeConnect->InputField->ActivateInputField();
  }
}

void PinViewController::OnConnectWithPin(const std::string& pin) {
  if (NetworkSelectionUi) NetworkSelectionUi->PinJoin(pin);
}

void PinViewController::Disconnect() {
  _isToCreatePin = false;
  if (UniversalNetworkAPI::Instance) UniversalNetworkAPI::Instance->Disconnect();
}

void PinViewController::OnCancel() {
  for (PinView* view : {Choose, Create, Connect})
    if (view) view->Hide();
}

void PinViewController::Update() {
  if (!_isToCreatePin || !UniversalNetworkAPI::Instance || !UniversalNetworkAPI::Instance->IsConnectedAtLeastOnPlayer())
    return;
  // Cleared before the wait opens, so this happens once per created room and not on every frame.
  _isToCreatePin = false;
  if (m_lobbyNotifier) m_lobbyNotifier->CreateMatchWait(true);
  for (PinView* view : {Connect, Create, Choose})
    if (view) view->Hide();
}
