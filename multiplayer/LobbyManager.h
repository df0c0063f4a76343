// The run-long keeper of the network lobby: quick match, cancel and close, the scene hook.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/SceneManager.h"

class BlueToothPlayer;
class BluetoothNetworking;
class NetworkTestScript;
class GameSettingsSystem;
class LobbySystemNotofier;
namespace com::Network::Bluetooth {
class BlueToothDiscovery;
}
namespace platform::ble {
class IBlePlugin;
}
class LobbyUIEvents;
namespace UserStats::Common {
class UserStatsHandler;
}

// Lives for the whole run on the object tagged "LobbyManager" (the battle's back-to-menu button
// finds it by that tag). It starts the quick match (which opens no room: the wait screen offers the
// computer as the online opponent), cancels whatever network action runs when the player or the
// system cancels, leaves a network game, and ends any lobby action when the player comes back to
// the main menu from another scene. It holds the two process-wide lobby switches: NoCancelAction
// (CloseAll does nothing while set) and the start-panel ban (a cancel does not reopen the network
// menu while set).
//
// On start it removes its handlers before adding them, so a repeated start leaves each registered
// once; they go when the component is destroyed. A new request stops the routines and delayed
// calls of the previous one first.
//
// The Bluetooth entry points run over this build's simulated radio: hosting and joining through the
// discovery, and the network menu's Bluetooth button, which listens for a game of this version and
// joins it or else hosts one. Each marks the game a Bluetooth one; a cancel takes the link down.
// The Bluetooth server and client starts switch the radio off and on and run the match over the
// networking wrapper, added to this object on first use.
class LobbyManager : public engine::Component {
 public:
  static constexpr const char* kTag = "LobbyManager";
  static constexpr const char* DefaultName = "BSmatch";  // the quick match's name
  // The name and version tag with which local-network and Bluetooth games announce themselves.
  static constexpr const char* NetworkName = "Tuvrik";
  static constexpr const char* NetworkVersion = "_Version2_";
  // The text the wait screen shows as it stands when two games of different versions meet.
  static constexpr const char* kUpdateVersionText = "Game should have same version";
  static constexpr const char* kNoGameFound = "Didn't find game";

  // While set, CloseAll leaves every lobby state and any room untouched (a scene change of an
  // invitation is under way).
  static inline bool NoCancelAction = false;
  static bool IsStartForbidden() { return _startForbidden; }
  // Bans the network start panel and hides every lobby screen found in the loaded scenes.
  static void MainMenuMode(engine::Runtime& runtime);
  // Lifts the ban.
  static void NetworkMenuMode();

  UserStats::Common::UserStatsHandler* _userStats = nullptr;
  LobbyUIEvents* lobbyUIEvents = nullptr;
  LobbySystemNotofier* m_lobbyNotifier = nullptr;
  GameSettingsSystem* m_gameSettings = nullptr;
  com::Network::Bluetooth::BlueToothDiscovery* blueToothDiscovery = nullptr;
  platform::ble::IBlePlugin* blePlugin = nullptr;
  // The two Bluetooth peers of the match bridge, which live on this object.
  BlueToothPlayer* m_localNetPlayer = nullptr;
  BlueToothPlayer* m_enemyNetPlayer = nullptr;
  // When set the component stays passive: no subscriptions, the local-game flag untouched.
  bool _DoNotInied = false;

  void QuickConnect();
  void IvokeQuickConnect();
  void CancelAction();
  void CloseAll();
  void ExitNetGame();
  void CloseConnection();
  void OnConnectionTimeout();
  void Cancel();
  void SafeLoadMain();
  void CancelLocalNetwork();
  // Runs the pre-match advert step first when an advert is due, else `afterLogic` at once.
  void StartFromAds(const std::function<void()>& afterLogic);
  void NotSameVersion();

  void StartBlueToothClick();
  void RefreshBluetooth();
  void StartHostBluetoothGame(const std::string& serverName);
  void JointClientBluethooth(const std::string& address);
  void JoinLocalGameClick(const std::string& ret);
  void StartBluetoothServer();
  void StartBluetoothClient();
  void StartNewBluetooth();
  void OnConnect();
  void OnBytesRecieve(const std::vector<std::uint8_t>& data);
  void InvokeStartLocalGameClick();

  const std::string& prevSceneSceneLoad() const { return _prevSceneSceneLoad; }
  bool wasConnected() const { return _wasConnected; }
  const std::string& searchName() const { return m_searchName; }

  std::string TypeName() const override { return "LobbyManager"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void OnSceneLoaded(const std::string& name, engine::LoadSceneMode mode);
  void StopPreviousRequest();
  void HideLocalNetworkMenu();
  void MarkBluetoothGame();
  void UseDiscoveryLink();
  std::string UserName() const;
  int SkinID() const;
  engine::Routine RestartRadio(bool raiseWait, bool asServer);
  engine::Routine PairBluetooth();

  static inline bool _startForbidden = false;
  std::string _prevSceneSceneLoad;
  bool _RestoreNetworkModeOnCancel = false;
  bool _wasConnected = false;
  std::string m_searchName;
  bool subscribed_ = false;
  BluetoothNetworking* _bluetoothNetworking = nullptr;  // added to this object on first use
  NetworkTestScript* networkTestScript = nullptr;       // the Bluetooth test panel, found among the children
  std::vector<engine::Subscription> testPanelSubscriptions_;

};
