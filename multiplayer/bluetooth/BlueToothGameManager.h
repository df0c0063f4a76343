// The match bridge of a Bluetooth battle: the battle's events to the other device and back.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "multiplayer/INetworkGameManager.h"
#include "multiplayer/bluetooth/BlueToothMeth.h"

namespace engine {
class Random;
}
class BattleController;
class BattleSystemNotofier;
class BlueToothPlayer;
class GameSettingsSystem;
class LobbySystemNotofier;

// Placed in every battle scene beside the relay's manager; it acts only in a Bluetooth match
// (GameSettingsSystem::IsBlueTooth) and stays passive in any other. There it takes the battle as
// Instance, turns the local hub's events into messages of the local peer and the peer's messages
// into events of the two hubs, and feeds the two move clocks. It keeps the relay bridge's rules for
// what the other device may say: a shot is taken only on the opponent's turn, the other device's
// word about whose turn it is is not taken (both devices run the same turn rules), a loss is taken
// once, and the answers to this side's own shots, which this device's dispatch has already raised,
// are dropped. Once both players asked for a rematch the battle scene loads again; the peers live
// on the lobby, so the bridge of the new scene takes up the match where this one left it.
class BlueToothGameManager : public engine::Component, public INetworkGameManager {
 public:
  static inline BlueToothGameManager* Instance = nullptr;
  static inline bool m_restart = false;

  BattleSystemNotofier* m_localPlayer = nullptr;
  BattleSystemNotofier* m_enemyPlayer = nullptr;
  BlueToothPlayer* m_localNetPlayer = nullptr;
  BlueToothPlayer* m_EnemyNetPlayer = nullptr;
  LobbySystemNotofier* m_lobbyNotifier = nullptr;
  GameSettingsSystem* m_gameSettings = nullptr;
  BattleController* m_battleController = nullptr;
  bool m_inited = false;

  // The host draws who opens: 0 to 49 the host, 50 to 98 the joining side; the joining side hears
  // it as its own turn flag.
  static void SetFirstTurn(BlueToothPlayer& host, engine::Random& random);

  bool Accepting() const { return accepting_ && Instance == this; }
  // One checked message of the other device.
  void Handle(const BlueToothMeth::Message& message);
  void OnEnemyMoveTimerUpdate(float time);
  // This device's clock, shown on both of its hubs.
  void LocalClockTick(float time);

  void EnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                           int type) override;
  std::optional<bool> OpensBattle() const override;

  std::string TypeName() const override { return "BlueToothGameManager"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Decide();
  void Subscribe();
  void Unregister();
  void PlayerMoveTimerStart(bool on, float time);
  void EnemyMoveTimerStart(bool on, float time);
  void StopTimers();
  void OnPlayerInactive();
  void PlayerWantRevenge();
  void RestartGame();
  bool PeerMayShoot(int cellId);
  bool DispatchAnswersOwnShots() const;

  bool decided_ = false;
  bool accepting_ = false;
  bool restarting_ = false;
  bool peerLost_ = false;
};
