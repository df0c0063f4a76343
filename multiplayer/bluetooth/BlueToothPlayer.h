// The peer of a Bluetooth match: the acknowledged message queue, the keep-alive and the move clock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "multiplayer/bluetooth/BlueToothMeth.h"

namespace platform::ble {
class IBlePlugin;
}
class BlueToothGameManager;
class LobbySystemNotofier;

// Two live on the lobby for the whole run: the local peer, through which this device sends its
// match messages and hears the other's, and one standing for the opponent (it only keeps the
// opponent's clock). Once set up by the link that found the other device, the local peer sends
// every message through a queue: one message on the air at a time, each with its own id, written
// again every kResendInterval until the other side acknowledges it; the keep-alive goes through it
// too whenever the queue is idle. After kMaxSends writes without
// an acknowledgement, or more than kSilenceLimit seconds without anything heard (checked every
// kAliveInterval, when a keep-alive goes out), the connection is declared lost through the lobby
// hub, which takes this peer down. Envelopes travel in packets that fit the radio's payload limit.
//
// What arrives is checked (BlueToothMeth::Decode) and a malformed packet or message is logged and
// dropped. A repeated envelope (its acknowledgement was lost) is acknowledged again but dispatched
// once. The name and skin go to the lobby hub; the host answers the joining side's name with its
// own name and skin and draws who opens the battle. Battle messages wait here, in order and at
// most kMaxHeld of them, until the battle's bridge takes them.
class BlueToothPlayer : public engine::Component {
 public:
  using Bytes = BlueToothMeth::Bytes;
  static constexpr float kResendInterval = 0.3f;  // seconds between two writes of an unacknowledged message
  static constexpr float kAliveInterval = 3;      // seconds between keep-alives
  static constexpr float kSilenceLimit = 5;       // seconds without anything heard before the link is lost
  static constexpr int kMaxSends = 34;            // writes of one message (about 10 s) before the link is lost
  static constexpr std::size_t kMaxHeld = 64;
  static constexpr std::size_t kRememberedIds = 64;
  static constexpr std::int32_t kLastId = 2147483644;
  // The service and characteristics of a discovery match (host to joiner by notification, joiner
  // to host by write).
  static constexpr const char* kService = "2220";
  static constexpr const char* kNotify = "2221";
  static constexpr const char* kWrite = "2222";

  float m_moveTimer = 0;
  float _moveTimerInterval = 1;
  float _currentDtime = 0;
  bool m_waitPlayerMove = false;
  bool isLocalPlayer = false;

  platform::ble::IBlePlugin* plugin = nullptr;
  LobbySystemNotofier* m_lobbyNotifier = nullptr;
  // When set, packets go out through it instead of the discovery service's characteristics (the
  // networking wrapper carries them over its own link).
  std::function<void(const Bytes&)> packetSender;
  std::size_t payloadLimit = 20;

  void SetUp(const std::string& userName, int skin, const std::string& connectionID, bool isServer);
  bool IsServer() const { return _isServer; }
  bool IsSetUp() const { return _isSetup; }
  const std::string& connectedID() const { return _connectedID; }
  // Whether this side opens the next battle (drawn by the host, learnt by the joining side).
  bool firstMove = false;
  bool firstMoveKnown = false;

  void SendInitData(const std::string& userName, int skin);
  void CmdSendShoot(int cellId, int type, int direction);
  void CmdSendShootResult(int cellId, int result, int type);
  void CmdSendShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                         int type);
  void CmdEnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant,
                              int startCellId, int type);
  void CmdPlayerLoose();
  void CmdSwitchToEnemyTurn(bool enemyMove);
  void CmdPlayerInactive();
  void CmdRevengeRequest();
  void CmdStateChanged(int state);
  void CmdPlayerReady();
  void CmdSendName(const std::string& userName);
  void CmdSetSkin(int skin);
  void SendTimeData(int seconds);
  void SetTimeData(float seconds) { m_moveTimer = seconds; }

  // Queues one message for the acknowledged queue.
  void SendData(const BlueToothMeth::Message& message);
  // One packet from the link.
  void ReceiveBytesUpdateAch(const Bytes& packet);
  void StartToSendAlivePackages();
  void CheckForAlivePack();
  void OnReset() { m_waitPlayerMove = _isServer; }
  void OnChangeScene();
  void Disconnect();

  // The battle's bridge takes the held messages and every later one; null lets them wait again.
  void SetBridge(BlueToothGameManager* bridge);
  std::size_t queued() const { return _packageInQueue.size(); }
  std::size_t held() const { return held_.size(); }
  const std::deque<BlueToothMeth::Message>& heldMessages() const { return held_; }
  std::int32_t lastSendID() const { return _lastSendID; }
  void SetLastSendID(std::int32_t id) { _lastSendID = id; }
  std::uint64_t writes() const { return writes_; }

  std::string TypeName() const override { return "BlueToothPlayer"; }

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Pending {
    std::int32_t id;
    Bytes message;
    int sends = 0;
    double nextAt = 0;
  };
  void SimpleSender(const Bytes& envelope);
  void RecieveBytes(const BlueToothMeth::Message& message);
  void Acknowledge(std::int32_t id);
  void Lost(const std::string& why);
  void PumpQueue();
  bool Seen(std::int32_t id);
  double Now() const;

  bool _isServer = false;
  std::string _connectedID;
  bool _isSetup = false;
  double _lastAlivePackage = 0;
  double nextAlive_ = 0;
  bool aliveRunning_ = false;
  std::string _userName;
  int _skinId = 0;
  std::deque<Pending> _packageInQueue;
  std::int32_t _lastSendID = -2147483647 - 1;
  std::deque<std::int32_t> seen_;
  std::uint8_t tag_ = 0;
  BlueToothMeth::Reassembler reassembler_;
  std::deque<BlueToothMeth::Message> held_;
  BlueToothGameManager* bridge_ = nullptr;
  std::vector<engine::Subscription> lobbySubscriptions_;
  std::uint64_t writes_ = 0;
  bool answeredName_ = false;
  bool sentName_ = false;
};
