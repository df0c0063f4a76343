// The lobby manager.
#include "multiplayer/LobbyManager.h"

#include "economy/ads/StartGamePopupForAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "multiplayer/LobbyGui.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/LobbyUIManager.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "multiplayer/bluetooth/BlueToothDiscovery.h"
#include "multiplayer/bluetooth/BlueToothPlayer.h"
#include "multiplayer/bluetooth/BluetoothNetworking.h"
#include "multiplayer/bluetooth/testscreens/NetworkTestScript.h"
#include "platform/ble/IBlePlugin.h"
#include "profile/UserStats/Data/UserData.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/GameSettingsSystem.h"
#include "shell/analytics/TimeAnalitics.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"

namespace {

using Common::SceneConstsName;

constexpr float kQuickConnectDelay = 0.5f;  // seconds between a re-started quick match's cancel and its start
constexpr float kLocalGameDelay = 0.1f;     // seconds
constexpr double kRadioSwitch = 2.0;        // seconds the radio is given to switch off, then on
constexpr double kPairListen = 4.0;         // seconds the Bluetooth button listens for a game before hosting one

void LoadMainMenu(engine::Runtime& runtime) {
  if (Common::SceneLoader::Instance)
    Common::SceneLoader::Instance->LoadScene(SceneConstsName::MainMenu);
  else
    runtime.log().Error("LobbyManager: no scene loader to go back to the main menu");
}

}  // namespace

// The ban is set before anything is hidden, and it lasts: later cancels run ShowStartPanel but
// keep the panel hidden until NetworkMenuMode lifts it.
void LobbyManager::MainMenuMode(engine::Runtime& runtime) {
  _startForbidden = true;
  if (auto* gui = runtime.FindObjectOfType<LobbyGui>(true)) gui->HideAll();
}

// Lifts the ban without opening anything; the next cancel may then show the network menu again.
void LobbyManager::NetworkMenuMode() { _startForbidden = false; }

void LobbyManager::Inject(engine::Injector& injector) {
  if (!_userStats) _userStats = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void LobbyManager::Awake() {
  // The switches are the run's: a new run starts with both clear.
  NoCancelAction = false;
  _startForbidden = false;
  // The manager has to outlive scene changes, since OnSceneLoaded compares each scene with the one
  // before.
  runtime().DontDestroyOnLoad(&gameObject());
  // The name must match the string that IvokeQuickConnect passes to Invoke and CancelInvoke.
  DefineInvokable("QuickConnect", [this] { QuickConnect(); });
  // No operation stands behind the local-network start: only the cancel before it has an effect.
  DefineInvokable("StartLocalGameClick", [] {});
}

void LobbyManager::Start() {
  runtime().log().Log(std::string("LobbyManager Start: ") + (_DoNotInied ? "True" : "False"));
  // With this flag set the manager stays unsubscribed and reacts to neither the hub, the buttons
  // nor scene loads.
  if (_DoNotInied) return;
  if (m_gameSettings) m_gameSettings->SetLocalGame(false);
  Subscribe();
}

void LobbyManager::OnDestroy() { Unsubscribe(); }

void LobbyManager::Subscribe() {
  // Removing first keeps a second call from adding each handler twice, which would run every
  // cancel and every start double.
  Unsubscribe();
  runtime().log().Log("LobbyManager sub");
  if (m_lobbyNotifier) {
    m_lobbyNotifier->OnCancel.Add(this, &LobbyManager::CancelAction);
    m_lobbyNotifier->OnCloseNetGame.Add(this, &LobbyManager::ExitNetGame);
    m_lobbyNotifier->OnCloseConnectionCmd.Add(this, &LobbyManager::CloseConnection);
    m_lobbyNotifier->OnConnectionTimeOut.Add(this, &LobbyManager::OnConnectionTimeout);
  }
  runtime().scenes().sceneLoaded.Add(this, &LobbyManager::OnSceneLoaded);
  if (lobbyUIEvents) {
    lobbyUIEvents->OnQuickPlay.Add(this, &LobbyManager::QuickConnect);
    lobbyUIEvents->OnBlueToothPlay.Add(this, &LobbyManager::StartBlueToothClick);
  }
  subscribed_ = true;
}

// Has to mirror Subscribe line by line: a handler left behind would be called on a destroyed
// manager. The removals run even if nothing was subscribed; the flag only controls the log line.
void LobbyManager::Unsubscribe() {
  if (subscribed_) runtime().log().Log("LobbyManager unsub");
  if (m_lobbyNotifier) {
    m_lobbyNotifier->OnCancel.Remove(this, &LobbyManager::CancelAction);
    m_lobbyNotifier->OnCloseNetGame.Remove(this, &LobbyManager::ExitNetGame);
    m_lobbyNotifier->OnCloseConnectionCmd.Remove(this, &LobbyManager::CloseConnection);
    m_lobbyNotifier->OnConnectionTimeOut.Remove(this, &LobbyManager::OnConnectionTimeout);
  }
  runtime().scenes().sceneLoaded.Remove(this, &LobbyManager::OnSceneLoaded);
  if (lobbyUIEvents) {
    lobbyUIEvents->OnQuickPlay.Remove(this, &LobbyManager::QuickConnect);
    lobbyUIEvents->OnBlueToothPlay.Remove(this, &LobbyManager::StartBlueToothClick);
  }
  subscribed_ = false;
}

// Ends running coroutines, such as the pairing and the radio restart, and delayed calls. Each new
// start runs it first, so an older request cannot wake up later and open a second game.
void LobbyManager::StopPreviousRequest() {
  StopAllCoroutines();
  CancelInvoke();
}

// Opens no connection itself. It marks the game as quick and asks for the wait screen, whose timer
// in LobbyGui then brings in the computer and loads the battle.
void LobbyManager::QuickConnect() {
  engine::Logger& log = runtime().log();
  log.Log("Quick : m_autoCreateDefaultMatch True");
  TimeAnalitics::Instance(runtime()).SelectedQuick();
  StopPreviousRequest();
  if (m_gameSettings) {
    m_gameSettings->IsBlueTooth = false;
    m_gameSettings->SetIsInvitation(false);
  }
  log.Log("Create quick");
  if (m_lobbyNotifier) {
    m_lobbyNotifier->OneMoreGame = false;
    // LobbyGui::Update reads this value: only a quick game has the wait limit and loads its battle
    // itself.
    m_lobbyNotifier->LastGame = NET_GAME_TYPE::QUICK;
  }
  // Makes a following load of the main menu count as menu to menu, so OnSceneLoaded does not
  // cancel the new request.
  _prevSceneSceneLoad = SceneConstsName::MainMenu;
  m_searchName = DefaultName;
  if (m_lobbyNotifier) m_lobbyNotifier->CreateMatchWait(true);
  if (m_gameSettings) m_gameSettings->IsFakeMulitplayer = true;
}

// The wait is opened at once, so the player sees it during the half-second gap before QuickConnect
// runs.
void LobbyManager::IvokeQuickConnect() {
  CancelInvoke("QuickConnect");
  CancelAction();
  if (m_lobbyNotifier) m_lobbyNotifier->CreateMatchWait(true);
  // Must come after CancelAction, whose StopPreviousRequest would remove the delayed call again.
  Invoke("QuickConnect", kQuickConnectDelay);
}

// Handles OnCancel, so it must not raise that event itself or it would call itself without end.
void LobbyManager::CancelAction() {
  // Done before CancelLocalNetwork, which reopens the network menu only when the ban is lifted.
  if (_RestoreNetworkModeOnCancel) {
    NetworkMenuMode();
    _RestoreNetworkModeOnCancel = false;
  }
  StopPreviousRequest();
  if (m_lobbyNotifier) m_lobbyNotifier->OneMoreGame = false;
  CancelLocalNetwork();
}

// Does nothing while NoCancelAction is set. Otherwise CancelLocalNetwork runs twice, the second
// time through CancelAction, so its steps have to bear repeating.
void LobbyManager::CloseAll() {
  if (NoCancelAction) return;
  CancelLocalNetwork();
  if (NoCancelAction) return;
  CancelAction();
}

void LobbyManager::ExitNetGame() {
  // Cleared even if NoCancelAction then blocks the rest.
  if (m_gameSettings) m_gameSettings->GameFinish = false;
  CloseAll();
  // Leaving from the battle (its exit dialog, the result screen) must end in the main menu: nothing
  // else takes the player out of a network battle.
  if (NoCancelAction || runtime().scenes().activeSceneName() != SceneConstsName::Game) return;
  if (UniversalNetworkAPI::Instance) UniversalNetworkAPI::Instance->Disconnect();
  LoadMainMenu(runtime());
}

// Unlike ExitNetGame this ignores NoCancelAction, and it goes to the main menu only from a
// Bluetooth battle, through CancelLocalNetwork.
void LobbyManager::CloseConnection() {
  if (m_gameSettings) m_gameSettings->GameFinish = false;
  CancelAction();
}

// The order matters. CancelAction comes first, because it would use up _RestoreNetworkModeOnCancel
// at once if the flag were already set. Then the ban goes up, and the flag makes the player's next
// cancel lift it again.
void LobbyManager::OnConnectionTimeout() {
  CancelAction();
  MainMenuMode(runtime());
  _RestoreNetworkModeOnCancel = true;
  if (m_lobbyNotifier) m_lobbyNotifier->ErrorDisconnect(kNoGameFound);
}

// The player's own cancel, so it first drops the protection of an invitation. The local link is
// taken down by CancelAction, which listens to the event raised at the end.
void LobbyManager::Cancel() {
  NoCancelAction = false;
  if (UniversalNetworkAPI::Instance) UniversalNetworkAPI::Instance->Disconnect();
  if (m_gameSettings) {
    m_gameSettings->SetIsInvitation(false);
    m_gameSettings->InvitationArg.clear();
  }
  if (m_lobbyNotifier) {
    m_lobbyNotifier->OneMoreGame = false;
    m_lobbyNotifier->OnCancel.Raise();
  }
}

// Loads no scene by itself; only a Bluetooth battle is left for the main menu, by
// CancelLocalNetwork. The network connection, the invitation and NoCancelAction are not touched
// here.
void LobbyManager::SafeLoadMain() {
  CancelLocalNetwork();
  if (m_lobbyNotifier) m_lobbyNotifier->OnCancel.Raise();
}

void LobbyManager::CancelLocalNetwork() {
  if (!_startForbidden)
    if (LobbyUIManager* ui = LobbyUIManager::Instance(runtime())) ui->ShowMainNetworkMenu(true);
  // A cancel takes the link down: nothing keeps advertising or holding the other device.
  if (blueToothDiscovery) blueToothDiscovery->Disconnect();
  if (_bluetoothNetworking) _bluetoothNetworking->Stop();
  if (m_gameSettings && m_gameSettings->IsBlueTooth &&
      runtime().scenes().activeSceneName() == SceneConstsName::Game) {
    // Cleared before the load, so the second pass that CloseAll makes does not ask for the main
    // menu again.
    m_gameSettings->IsBlueTooth = false;
    LoadMainMenu(runtime());
  }
}

// Runs the step at once, or hands it to the advert popup to run later. A step that uses the
// manager should therefore hold a handle, as RefreshBluetooth does, not a bare pointer.
void LobbyManager::StartFromAds(const std::function<void()>& afterLogic) {
  using com::Graphics::UI::AdsView::StartGamePopupForAds;
  if (_userStats && _userStats->IsToShowVideoAd() && _userStats->GetTimeForAds() > 0) {
    if (StartGamePopupForAds* popup = StartGamePopupForAds::Instance(runtime())) {
      popup->ShowPopup(false, afterLogic);
      return;
    }
    // A missing popup must not block the game, so the step below still runs.
    runtime().log().Warning("LobbyManager: an advert is due but no advert step is on screen");
  }
  if (afterLogic) afterLogic();
}

void LobbyManager::NotSameVersion() {
  runtime().log().Log(kUpdateVersionText);
  CloseAll();
  // Sent after the closing and even when NoCancelAction made CloseAll do nothing. LobbyGui shows
  // this exact text unchanged, while other texts become its generic message.
  if (m_lobbyNotifier) m_lobbyNotifier->ErrorDisconnect(kUpdateVersionText);
}

void LobbyManager::OnSceneLoaded(const std::string&, engine::LoadSceneMode) {
  // Both arguments are ignored: the scene at index 0 decides, so a scene loaded on top of another
  // is judged by the one below it.
  engine::Scene* first = runtime().scenes().GetSceneAt(0);
  if (!first) return;
  const std::string name = first->name();
  if (name == SceneConstsName::MainMenu) {
    // Coming from the battle to the main menu cancels what is left of the game. The first load of
    // a run, with no previous name, and a load from menu to menu do not.
    if (!_prevSceneSceneLoad.empty() && _prevSceneSceneLoad != SceneConstsName::MainMenu) {
      // Back from a game against the computer the player is home in the main menu, not in the
      // network menu the cancel would reopen.
      if (m_lobbyNotifier && m_lobbyNotifier->LastGame == NET_GAME_TYPE::NO_GAME) _startForbidden = true;
      CancelAction();
    }
  } else if (name == SceneConstsName::Game) {
    // The protection covers an invitation's way into its room, not the match it leads to: the
    // battle's own exits must close the game.
    NoCancelAction = false;
    // LobbyGui answers by stopping its timer and hiding its panels, so no countdown goes on inside
    // the battle.
    if (m_lobbyNotifier) m_lobbyNotifier->OnStartGame.Raise();
  }
  // Written last, since the tests above need the name of the scene before this one.
  _prevSceneSceneLoad = name;
}

void LobbyManager::HideLocalNetworkMenu() {
  if (LobbyUIManager* ui = LobbyUIManager::Instance(runtime())) ui->ShowLocalNetworkMenu(false);
}

void LobbyManager::UseDiscoveryLink() {
  // A game found through the discovery runs over its service, not over the wrapper's link.
  if (_bluetoothNetworking) _bluetoothNetworking->Stop();
  // Drops a sender left from an earlier link, such as the empty one OnBytesRecieve installs for
  // the test panel.
  if (m_localNetPlayer) m_localNetPlayer->packetSender = nullptr;
}

// Two later decisions rest on these values: IsBlueTooth makes CancelLocalNetwork leave the battle,
// and LOCAL keeps LobbyGui from treating the wait as a quick match with a computer opponent.
void LobbyManager::MarkBluetoothGame() {
  if (m_gameSettings) {
    m_gameSettings->IsBlueTooth = true;
    m_gameSettings->SetLocalGame(false);
    m_gameSettings->SetIsInvitation(false);
  }
  if (m_lobbyNotifier) {
    m_lobbyNotifier->OneMoreGame = false;
    m_lobbyNotifier->LastGame = NET_GAME_TYPE::LOCAL;
  }
}

std::string LobbyManager::UserName() const { return _userStats ? _userStats->UserData().UserName : "Player"; }
int LobbyManager::SkinID() const { return _userStats ? _userStats->UserData().SkinID : 0; }

void LobbyManager::StartBlueToothClick() {
  TimeAnalitics::Instance(runtime()).SelectedBluetooth();
  RefreshBluetooth();
}

void LobbyManager::RefreshBluetooth() {
  StopPreviousRequest();
  // The advert may end after the manager is gone, so the step checks a handle before it touches
  // anything.
  engine::Handle<LobbyManager> self(this);
  StartFromAds([self] {
    if (!self) return;
    self->HideLocalNetworkMenu();
    if (self->m_lobbyNotifier) self->m_lobbyNotifier->CreateMatchWait(true);
    // The network menu's Bluetooth button pairs two devices side by side: listen for a game of
    // this version first, join the first one heard, else host one.
    self->StartCoroutine(self->PairBluetooth(), "PairBluetooth");
  });
}

// The server name should begin with NetworkName and NetworkVersion, as the one from PairBluetooth
// does; a device that is pairing passes over all other names.
void LobbyManager::StartHostBluetoothGame(const std::string& serverName) {
  StopPreviousRequest();
  runtime().log().Log("Start StartHostBluetoothGame");
  HideLocalNetworkMenu();
  if (m_lobbyNotifier) m_lobbyNotifier->CreateMatchWait(true);
  MarkBluetoothGame();
  // The wrapper's link is stopped before the discovery starts to serve, so the two do not run side
  // by side.
  UseDiscoveryLink();
  if (blueToothDiscovery)
    blueToothDiscovery->StartServer(UserName(), SkinID(), serverName, m_localNetPlayer, m_enemyNetPlayer);
  else
    runtime().log().Error("LobbyManager: no Bluetooth discovery to host with");
}

void LobbyManager::JointClientBluethooth(const std::string& address) {
  StopPreviousRequest();
  if (m_lobbyNotifier) m_lobbyNotifier->LastGame = NET_GAME_TYPE::LOCAL;
  runtime().log().Log("Start bluetooth connection: " + address);
  MarkBluetoothGame();
  UseDiscoveryLink();
  if (blueToothDiscovery)
    blueToothDiscovery->JoinAsClient(UserName(), SkinID(), address, m_localNetPlayer, m_enemyNetPlayer);
  else
    runtime().log().Error("LobbyManager: no Bluetooth discovery to join with");
  HideLocalNetworkMenu();
  // Raised last. If a create wait is already counting, as after RefreshBluetooth, LobbyGui changes
  // the text and keeps the elapsed time.
  if (m_lobbyNotifier) m_lobbyNotifier->JoinMatchWait(true);
}

void LobbyManager::JoinLocalGameClick(const std::string&) { runtime().log().Log("Disconnect bluetooth"); }

// Switches the radio off and on with 2 seconds after each step, so the link starts about 4 seconds
// after the call. A caller that has already opened the wait screen passes false for raiseWait.
engine::Routine LobbyManager::RestartRadio(bool raiseWait, bool asServer) {
  // Set before the first pause, so a cancel during the restart already finds a Bluetooth game.
  MarkBluetoothGame();
  if (blePlugin) blePlugin->BluetoothEnable(false);
  co_await engine::Wait::Seconds(kRadioSwitch);
  if (blePlugin) blePlugin->BluetoothEnable(true);
  co_await engine::Wait::Seconds(kRadioSwitch);
  if (raiseWait && m_lobbyNotifier) m_lobbyNotifier->CreateMatchWait(true);
  if (!_bluetoothNetworking) {
    // An existing component is reused before a new one is added. The pointer is kept in the member
    // because CancelLocalNetwork and UseDiscoveryLink stop the link through it.
    _bluetoothNetworking = gameObject().GetComponent<BluetoothNetworking>();
    if (!_bluetoothNetworking) _bluetoothNetworking = gameObject().AddComponent<BluetoothNetworking>();
  }
  // The players are handed over before the link starts.
  _bluetoothNetworking->SetPlayers(m_localNetPlayer, m_enemyNetPlayer);
  if (asServer)
    _bluetoothNetworking->StartServer();
  else
    _bluetoothNetworking->StartClient();
}

void LobbyManager::StartBluetoothServer() {
  StopPreviousRequest();
  HideLocalNetworkMenu();
  // The wait screen opens only after the radio restart here, because RestartRadio is told to raise
  // it.
  StartCoroutine(RestartRadio(true, false), "StartBluetoothServer");
}

void LobbyManager::StartBluetoothClient() {
  StopPreviousRequest();
  HideLocalNetworkMenu();
  // Opened before the radio restart, so RestartRadio is told not to raise it again.
  if (m_lobbyNotifier) m_lobbyNotifier->CreateMatchWait(true);
  StartCoroutine(RestartRadio(false, true), "StartBluetoothClient");
}

void LobbyManager::StartNewBluetooth() {
  // The handle tells whether the remembered panel still exists; if it does not, the pointer is
  // looked up again before use.
  if (!engine::Handle<NetworkTestScript>(networkTestScript)) networkTestScript = gameObject().GetComponentInChildren<NetworkTestScript>(true);
  if (!networkTestScript) {
    runtime().log().Warning("LobbyManager: no Bluetooth test panel");
    return;
  }
  networkTestScript->gameObject().SetActive(true);
  _wasConnected = false;
  // Opening the panel again replaces the old subscriptions, otherwise each packet would be handled
  // twice.
  testPanelSubscriptions_.clear();
  testPanelSubscriptions_.push_back(networkTestScript->OnBytesRecieve.Subscribe([this](const std::vector<std::uint8_t>& b) { OnBytesRecieve(b); }));
  testPanelSubscriptions_.push_back(networkTestScript->OnConnect.Subscribe([this] { OnConnect(); }));
}

// Listens for up to 4 seconds, then takes a role. A matching name heard after 1 second is joined
// straight away; after 4 silent seconds this device hosts.
engine::Routine LobbyManager::PairBluetooth() {
  MarkBluetoothGame();
  if (!blueToothDiscovery) co_return;
  const std::string prefix = std::string(NetworkName) + NetworkVersion;
  // Shared with the callback, so the string stays valid if the coroutine is stopped while the
  // subscriber is still registered.
  auto heard = std::make_shared<std::string>();
  const int subscriber = blueToothDiscovery->AddSubscriber([heard, prefix](const std::string& address, const std::string& name) {
    // Keeps the first match and ignores later ones. The name has to start with the prefix, so
    // games of another version are passed over.
    if (heard->empty() && name.rfind(prefix, 0) == 0) *heard = address;
  });
  blueToothDiscovery->StartScan(subscriber);
  // Unscaled time keeps the limit at 4 real seconds even if the game's time is slowed or paused.
  const double until = runtime().time().unscaledTime + kPairListen;
  // The wait holds a plain pointer: the frame keeps `heard` alive while it waits, and a shared
  // pointer caught in a lambda made inside a co_await expression was released twice by the compiler.
  const std::string* got = heard.get();
  co_await engine::Wait::Until([this, got, until] { return !got->empty() || runtime().time().unscaledTime >= until; });
  // Listening ends before either role begins, so no late answer arrives while the device joins or
  // hosts.
  blueToothDiscovery->RemoveSubscriber(subscriber);
  blueToothDiscovery->ForceStopScan();
  if (!heard->empty())
    JointClientBluethooth(*heard);
  else
    StartHostBluetoothGame(prefix + UserName());
}

void LobbyManager::OnConnect() {
  runtime().log().Log("OnConnected");
  // Kept until the first packet, when OnBytesRecieve uses it to set up the two players.
  _wasConnected = true;
}

void LobbyManager::OnBytesRecieve(const std::vector<std::uint8_t>& data) {
  runtime().log().Log("OnBytesRecieve");
  if (!m_localNetPlayer || !m_enemyNetPlayer) return;
  // The test panel's link carries the bytes; the peers only need to be up to read them.
  if (!m_localNetPlayer->IsSetUp()) {
    m_localNetPlayer->packetSender = [](const std::vector<std::uint8_t>&) {};
    // Runs for the first packet only. The two players get opposite values of the last argument, so
    // exactly one of them has it true.
    m_localNetPlayer->SetUp("User", 1, "connection", _wasConnected);
    m_enemyNetPlayer->SetUp("User", 1, "connection", !_wasConnected);
  }
  m_localNetPlayer->ReceiveBytesUpdateAch(data);
}

void LobbyManager::InvokeStartLocalGameClick() {
  CancelInvoke("StartLocalGameClick");
  CancelAction();
  // Comes last for the same reason as in IvokeQuickConnect: the cancel clears pending calls.
  Invoke("StartLocalGameClick", kLocalGameDelay);
}
