// The network match manager of a relay battle: the battle's events to the peer and back.
#pragma once

#include "engine/core/Component.h"
#include "multiplayer/INetworkGameManager.h"
#include "multiplayer/relay/MatchCalls.h"

class BattleController;
class BattleSystemNotofier;
class GameSettingsSystem;
class LobbySystemNotofier;
class NetworkPlayer;
class PhotonCustomNetworkPlayer;

// Placed in every battle scene. In a game against the computer (or a Bluetooth one) it removes
// itself; in a relay game it takes the battle as Instance once the scene has started and turns the
// local hub's events into calls to the peer (through this device's relay object) and the peer's
// calls into events of the two hubs. It runs the move-clock hand-over, reports inactivity and a
// lost connection, and restarts the battle in the same room when both players ask for a rematch.
//
// Peers are outside input: the relay object has checked each call's values already; here a shot
// that arrives while it is not the peer's turn is refused, the peer's word about this side's turn
// ("RpcSwitchToPlayerTurn") or this side's clock ("OnUpdateTimer" reaches only the opponent's
// hub) is not taken, and a loss is taken once. The peer's answers to this side's shots and its
// sinkings, which this device's dispatch has already raised, are dropped, so every listener
// counts each once (a dispatch without the peer's fleet takes the peer's answers instead). A rematch hands the battle to the manager of the reloaded scene: this one
// stops taking calls as it asks for the reload, so nothing is sent or counted twice.
class NetworkGameManager : public engine::Component, public INetworkGameManager {
 public:
  enum class NetworkType { None = 0, uNet = 1, Photon = 2 };

  static inline NetworkGameManager* Instance = nullptr;

  BattleSystemNotofier* m_localPlayer = nullptr;
  BattleSystemNotofier* m_enemyPlayer = nullptr;
  GameSettingsSystem* m_gameSettings = nullptr;
  LobbySystemNotofier* m_lobbyNotifier = nullptr;
  BattleController* m_battleController = nullptr;
  PhotonCustomNetworkPlayer* m_localNetPlayer_Photon = nullptr;
  // An opponent relay object is optional scene data; this game's battle scene has none.
  PhotonCustomNetworkPlayer* m_EnemyNetPlayer_Photon = nullptr;
  // The players of the earlier peer-to-peer layer, which register themselves; nothing carries
  // their commands to the other device.
  NetworkPlayer* m_localNetPlayer = nullptr;
  NetworkPlayer* m_EnemyNetPlayer = nullptr;
  NetworkType TypeOfNetwork = NetworkType::Photon;
  // Hands over turns; set only by network players other than the relay's.
  bool m_server = false;
  bool m_inited = false;
  float _previousTime = 2147483648.0f;

  // Takes calls once every component of the scene has started.
  bool Accepting() const;
  // A checked call of the peer.
  void Handle(const MatchCalls::MatchCall& call);
  // Both move clocks stop.
  void StopTimers();
  // Both hubs of this device show this device's player's clock.
  void LocalClockTick(float time);

  void EnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                           int type) override;
  void ResetConnection();

  std::string TypeName() const override { return "NetworkGameManager"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Decide();
  void Register();
  void Unregister();
  void Subscribe();
  void OnPlayerShoot(int cellId, int type);
  void OnLocalTimerStart(bool on, float time);
  void OnEnemyTimerStart(bool on, float time);
  void OnPlayerInactive();
  void OnPlayerRevengeRequest();
  void OnConnectionLost();
  void RestartGame();
  bool PeerMayShoot(const char* what, int cellId);
  // This device resolves its own shots against the peer's fleet records, so it needs no answers.
  bool DispatchAnswersOwnShots() const;

  void On(const MatchCalls::PlayerReady&);
  void On(const MatchCalls::EnenyShowRemainShip& c);
  void On(const MatchCalls::ReceiveShoot& c);
  void On(const MatchCalls::ReceiveCustomShoot& c);
  void On(const MatchCalls::ReceiveShootResult& c);
  void On(const MatchCalls::ReceiveShipSinked& c);
  void On(const MatchCalls::PlayerLoose&);
  void On(const MatchCalls::SwitchToPlayerTurn&);
  void On(const MatchCalls::PlayerInactive&);
  void On(const MatchCalls::RevengeRequest&);
  void On(const MatchCalls::StateChanged& c);
  void On(const MatchCalls::PlayerMove&) {}
  void On(const MatchCalls::UpdateTimer& c);

  bool decided_ = false;
  bool accepting_ = false;
  bool restarting_ = false;
  bool peerLost_ = false;
};
