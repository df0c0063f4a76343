// The online mode selection.
#include "multiplayer/NetworkSelectionUI.h"

#include "economy/ads/StartGamePopupForAds.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "shell/GameSettingsSystem.h"
#include "shell/analytics/TimeAnalitics.h"

namespace {

// Takes the callback by value so that it lives in the routine's own frame during the wait; a
// reference could dangle once the caller has returned. An empty callback is allowed and just lets
// the time pass.
engine::Routine Wait(float seconds, std::function<void()> then) {
  co_await engine::Wait::Seconds(seconds);
  if (then) then();
}

}  // namespace

void NetworkSelectionUI::Inject(engine::Injector& injector) {
  // A handler assigned beforehand wins. If none is found the pointer stays null, and the code
  // below then uses an empty name, skin 0 and no advert step.
  if (!_userStats) _userStats = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void NetworkSelectionUI::Start() {
  if (!m_gameSettings) return;
  m_gameSettings->SetLocalGame(false);
  if (!m_gameSettings->IsInvitation()) return;
  m_gameSettings->SetIsInvitation(false);
  InvitationJoin(m_gameSettings->InvitationArg);
  m_gameSettings->InvitationArg.clear();
}

std::string NetworkSelectionUI::UserName() const { return _userStats ? _userStats->UserData().UserName : std::string(); }
int NetworkSelectionUI::SkinId() const { return _userStats ? _userStats->UserData().SkinID : 0; }

// One time stamp serves both joining and creating an invitation, so either blocks the other for
// kRepeatGuard seconds. A refused call leaves the stamp alone: the window runs from the last
// accepted request, and repeated clicks don't prolong it. The monotonic clock keeps changes of the
// system time out of the reckoning.
bool NetworkSelectionUI::PassesRepeatGuard() {
  const double now = runtime().monotonic().Seconds();
  if (now - _lastCreatedOrJoined < kRepeatGuard) return false;
  _lastCreatedOrJoined = now;
  return true;
}

// Passing false for invitation leaves the invitation flag as it was; it does not clear it.
void NetworkSelectionUI::SetRelayMode(NET_GAME_TYPE type, bool invitation) {
  if (m_lobbyNotifier) {
    m_lobbyNotifier->LastGame = type;
    m_lobbyNotifier->OneMoreGame = false;
  }
  if (m_gameSettings) {
    m_gameSettings->IsBlueTooth = false;
    if (invitation) m_gameSettings->SetIsInvitation(true);
    m_gameSettings->IsFakeMulitplayer = false;
  }
}

// Runs afterLogic at once, before returning, when no advert is due or no advert step exists, so a
// missing popup never blocks the game. Otherwise the popup receives it and this method returns
// early, which keeps it from running twice. Callers must therefore cope with both an immediate and
// a later call.
void NetworkSelectionUI::StartFromAds(const std::function<void()>& afterLogic) {
  using com::Graphics::UI::AdsView::StartGamePopupForAds;
  if (_userStats && _userStats->IsToShowVideoAd()) {
    if (StartGamePopupForAds* popup = StartGamePopupForAds::Instance(runtime())) {
      popup->ShowPopup(false, afterLogic);
      return;
    }
    runtime().log().Warning("NetworkSelectionUI: an advert is due but no advert step is on screen");
  }
  if (afterLogic) afterLogic();
}

void NetworkSelectionUI::WaitRoutine(float time, std::function<void()> callBacks) {
  StartCoroutine(Wait(time, std::move(callBacks)));
}

void NetworkSelectionUI::InvitationJoin(const std::string& id) {
  runtime().log().Log("InvitationJoin : " + id);
  if (id.empty()) return;
  if (m_gameSettings) m_gameSettings->InvitationArg.clear();
  if (!PassesRepeatGuard()) return;
  TimeAnalitics::Instance(runtime()).SelectedInvitation();
  // The advert step can outlast this component, so the continuation holds a handle and gives up if
  // the component is gone.
  engine::Handle<NetworkSelectionUI> self(this);
  StartFromAds([self, id] {
    NetworkSelectionUI* ui = self.get();
    if (!ui) return;
    ui->SetRelayMode(NET_GAME_TYPE::STEAM, true);
    // Raised before the request, so the wait screen's event comes ahead of a ConnectionLost even
    // if the answer arrives immediately.
    if (ui->m_lobbyNotifier) ui->m_lobbyNotifier->CreateMatchWait(true);
    if (!UniversalNetworkAPI::Instance) return;
    // The reply captures the hub and the logger instead of the component, because it may come
    // after a scene change has destroyed this object, while the hub lasts for the whole run.
    LobbySystemNotofier* lobby = ui->m_lobbyNotifier;
    engine::Logger* log = &ui->runtime().log();
    UniversalNetworkAPI::Instance->ConnectInvitation(id, ui->UserName(), ui->SkinId(), [lobby, log](bool created, int) {
      log->Log(std::string("Invitation joined: ") + (created ? "True" : "False"));
      if (!created && lobby) lobby->ConnectionLost();
    });
  });
}

void NetworkSelectionUI::InvitationCreate(const std::string& id) {
  if (id.empty()) return;
  if (!PassesRepeatGuard()) return;
  runtime().log().Log("OnInviteCreate: " + id);
  TimeAnalitics::Instance(runtime()).SelectedInvitation();
  // Unlike joining, creating goes straight on without the advert step, so the mode is set and the
  // request sent within this call.
  SetRelayMode(NET_GAME_TYPE::STEAM, true);
  if (m_lobbyNotifier) m_lobbyNotifier->CreateMatchWait(true);
  if (!UniversalNetworkAPI::Instance) return;
  LobbySystemNotofier* lobby = m_lobbyNotifier;
  engine::Logger* log = &runtime().log();
  UniversalNetworkAPI::Instance->CreateInvitation(id, UserName(), SkinId(), [lobby, log](bool created, int) {
    log->Log(std::string("Invitation created: ") + (created ? "True" : "False"));
    if (!created && lobby) lobby->ConnectionLost();
  });
}

void NetworkSelectionUI::QuickConnect() {
  TimeAnalitics::Instance(runtime()).SelectedQuick();
  engine::Handle<NetworkSelectionUI> self(this);
  StartFromAds([self] {
    NetworkSelectionUI* ui = self.get();
    if (!ui) return;
    if (ui->m_lobbyNotifier) {
      ui->m_lobbyNotifier->LastGame = NET_GAME_TYPE::QUICK;
      ui->m_lobbyNotifier->OneMoreGame = false;
    }
    if (ui->m_gameSettings) {
      ui->m_gameSettings->IsBlueTooth = false;
      ui->m_gameSettings->SetIsInvitation(false);
      // Marks the game as one without a real opponent; accordingly no network request follows,
      // only the wait screen. The mode fields are set before CreateMatchWait because raises are
      // synchronous and subscribers may read them at once.
      ui->m_gameSettings->IsFakeMulitplayer = true;
    }
    if (ui->m_lobbyNotifier) ui->m_lobbyNotifier->CreateMatchWait(true);
  });
}

void NetworkSelectionUI::PinJoin(const std::string& id) {
  TimeAnalitics::Instance(runtime()).SelectedWifi();
  // The join uses the same ConnectInvitation call as an invitation link, but the game is recorded
  // as LOCAL instead of STEAM.
  SetRelayMode(NET_GAME_TYPE::LOCAL, true);
  if (m_lobbyNotifier) m_lobbyNotifier->CreateMatchWait(true);
  if (!UniversalNetworkAPI::Instance) return;
  LobbySystemNotofier* lobby = m_lobbyNotifier;
  UniversalNetworkAPI::Instance->ConnectInvitation(id, UserName(), SkinId(), [lobby](bool created, int code) {
    if (created || !lobby) return;
    // A missing room is passed on with its code through OnErrorConnect_Photon, so listeners can
    // tell it from other failures, which all end in ConnectionLost.
    if (code == kRoomDoesNotExist)
      lobby->ErrorDisconnect_Photon(code);
    else
      lobby->ConnectionLost();
  });
}

void NetworkSelectionUI::WifiConnect() {
  TimeAnalitics::Instance(runtime()).SelectedWifi();
  engine::Handle<NetworkSelectionUI> self(this);
  StartFromAds([self] {
    NetworkSelectionUI* ui = self.get();
    if (!ui) return;
    if (ui->m_lobbyNotifier) {
      ui->m_lobbyNotifier->LastGame = NET_GAME_TYPE::LOCAL;
      ui->m_lobbyNotifier->OneMoreGame = false;
    }
    if (ui->m_gameSettings) {
      ui->m_gameSettings->IsBlueTooth = false;
      // Sets its fields here instead of through SetRelayMode, since this mode also clears the
      // local-game flag and leaves the invitation flag untouched.
      ui->m_gameSettings->SetLocalGame(false);
      ui->m_gameSettings->IsFakeMulitplayer = false;
    }
    if (ui->m_lobbyNotifier) ui->m_lobbyNotifier->CreateMatchWait(true);
    if (!UniversalNetworkAPI::Instance) return;
    engine::Logger* log = &ui->runtime().log();
    // The reply carries just the role this side was given, and it is only logged.
    UniversalNetworkAPI::Instance->ConnectWifi(ui->UserName(), ui->SkinId(), [log](bool isServer) {
      log->Log(std::string("Is Server: ") + (isServer ? "True" : "False"));
    });
  });
}
