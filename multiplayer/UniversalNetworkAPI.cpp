// The network facade.
#include "multiplayer/UniversalNetworkAPI.h"

#include "battle/BattleController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/relay/NetworkGameManager.h"
#include "multiplayer/relay/PhotonLobbyManger.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "shell/GameSettingsSystem.h"
#include "shell/flow/SceneConstsName.h"

namespace {
constexpr int kFirstPin = 100000;
constexpr int kPinsEnd = 1000000;  // excluded: every pin has six digits
}  // namespace

void UniversalNetworkAPI::Inject(engine::Injector& injector) {
  if (!_userStats) _userStats = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void UniversalNetworkAPI::Awake() { Instance = this; }

// subscribed_ keeps a second Start from doubling the listeners, which would handle each scene load
// and each join command twice.
void UniversalNetworkAPI::Start() {
  if (subscribed_) return;
  subscribed_ = true;
  Listen(runtime().scenes().sceneLoaded, [this](const std::string& name, engine::LoadSceneMode) { OnSceneLoaded(name); });
  if (_lobbySystem) Listen(_lobbySystem->OnJoinMatchCmd, [this](const std::string& id) { OnJoinMatchCmd(id); });
}

// Only the component that Instance points at clears it, so the end of an older one leaves a newer
// one reachable.
void UniversalNetworkAPI::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// The host role is taken before the request goes out and whatever its outcome, so isServer() tells
// what was asked, not that a room exists. Without a room manager the callback is not called.
void UniversalNetworkAPI::CreateInvitation(const std::string& id, const std::string& userName, int skinId,
                                           RoomCallback callBack) {
  runtime().log().Log("Create room " + id);
  _isServer = true;
  BattleController::_needToChangeHost = false;
  if (photonLobbyManger) photonLobbyManger->Create(id, userName, skinId, std::move(callBack));
}

// An empty id is dropped before any state changes: the role stays as it was and the callback is
// not called.
void UniversalNetworkAPI::ConnectInvitation(const std::string& id, const std::string& userName, int skinId,
                                            RoomCallback callBack) {
  if (id.empty()) return;
  runtime().log().Log("Join room " + id);
  _isServer = false;
  if (photonLobbyManger) photonLobbyManger->Connect(id, userName, skinId, std::move(callBack));
}

void UniversalNetworkAPI::CreatePinCode(const std::string& userName, int skinId, RoomCallback callBack) {
  _isServer = true;
  // The number becomes the room's name as plain text: a draw of 482913 creates room "482913", and
  // ConnectViaCode builds the same text from the same int.
  const int pin = runtime().random().Range(kFirstPin, kPinsEnd);
  BattleController::_needToChangeHost = false;
  if (!photonLobbyManger) return;
  // The manager's own code is replaced by the pin, so the code the caller receives is the room
  // number, on failure too.
  photonLobbyManger->Create(std::to_string(pin), userName, skinId, [pin, callBack](bool success, int) {
    if (callBack) callBack(success, pin);
  });
}

void UniversalNetworkAPI::ConnectViaCode(int idRoom, const std::string& userName, int skinId, RoomCallback callBack) {
  _isServer = false;
  if (photonLobbyManger)
    photonLobbyManger->Connect(std::to_string(idRoom), userName, skinId, [idRoom, callBack](bool success, int) {
      if (callBack) callBack(success, idRoom);
    });
  BattleController::_needToChangeHost = false;
}

void UniversalNetworkAPI::ConnectWifi(const std::string&, int, std::function<void(bool)> callBack) {
  runtime().log().Log("Connect Wi-Fi");
  _wifi.InstantConnectWifi(std::move(callBack), runtime().deviceClock().Now());
}

bool UniversalNetworkAPI::IsConnectedAtLeastOnPlayer() const {
  return photonLobbyManger && photonLobbyManger->IsConnectedAtLeastOnPlayer();
}

void UniversalNetworkAPI::Disconnect() {
  BattleController::_needToChangeHost = false;
  runtime().log().Log("Disconnect");
  if (photonLobbyManger) photonLobbyManger->CloseAllConnections();
}

PhotonCustomNetworkPlayer* UniversalNetworkAPI::RelayPlayer() const {
  return photonLobbyManger ? photonLobbyManger->Player : nullptr;
}

// Only notes the id; the join itself waits for OnSceneLoaded. A second command before that
// overwrites the first, so the latest invitation wins.
void UniversalNetworkAPI::OnJoinMatchCmd(const std::string& id) {
  runtime().log().Log("Need to join: " + id);
  _isNeedToJoinInvitation = true;
  _id = id;
}

void UniversalNetworkAPI::OnSceneLoaded(const std::string& name) {
  engine::Logger& log = runtime().log();
  log.Log("Scene is changed SceneManagerOnSceneLoaded");
  if (name == Common::SceneConstsName::Game) {
    // The relay player outlives the scene's manager, so it is handed over again on each load of
    // the battle; it is null without a room manager.
    if (NetworkGameManager* manager = NetworkGameManager::Instance) {
      manager->TypeOfNetwork = NetworkGameManager::NetworkType::Photon;
      manager->m_localNetPlayer_Photon = RelayPlayer();
    }
    // Without this, an invitation still pending when a battle opens would be joined on the way
    // back to the menu.
    _isNeedToJoinInvitation = false;
  }
  if (name == Common::SceneConstsName::FirstScene || name == Common::SceneConstsName::Game) return;
  log.Log("CorrectScene 1");
  log.Log("CorrectScene 2");
  log.Log(std::string("_isNeedToJoinInvitation ") + (_isNeedToJoinInvitation ? "True" : "False"));
  if (!_isNeedToJoinInvitation) return;
  log.Log("_isNeedToJoinInvitation");
  // Cleared before the request, so another scene load during the join cannot start it a second
  // time.
  _isNeedToJoinInvitation = false;
  if (_gameSettings) _gameSettings->SetIsInvitation(true);
  StartCoroutine(JoinMatchWaitDelay(), "JoinMatchWaitDelay");
  if (_gameSettings) _gameSettings->SetIsInvitation(false);
  std::string userName;
  int skin = 0;
  if (_userStats) {
    userName = _userStats->UserData().UserName;
    skin = _userStats->UserData().SkinID;
  }
  // The answer may come after this component is gone, so the callback keeps a handle and tests it
  // first.
  engine::Handle<UniversalNetworkAPI> self(this);
  ConnectInvitation(_id, userName, skin, [self](bool success, int code) {
    UniversalNetworkAPI* api = self.get();
    if (!api) return;
    api->_isNeedToJoinInvitation = false;
    if (success || !api->_lobbySystem) return;
    // Only this failure is passed on with its number, as the text "32758"; any other code ends as
    // a plain lost connection.
    if (code == kRoomDoesNotExist)
      api->_lobbySystem->ErrorDisconnect(std::to_string(code));
    else
      api->_lobbySystem->ConnectionLost();
  });
}

// Runs beside the join and does not look at its outcome: the wait is raised after the delay
// whether or not the room has answered.
engine::Routine UniversalNetworkAPI::JoinMatchWaitDelay() {
  co_await engine::Wait::Seconds(kJoinWaitDelay);
  runtime().log().Log("JoinMatchWaitDelay");
  if (_lobbySystem) _lobbySystem->JoinMatchWait(true);
}
