// The Bluetooth peer.
#include "multiplayer/bluetooth/BlueToothPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/bluetooth/BlueToothGameManager.h"
#include "platform/ble/IBlePlugin.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"

using BlueToothMeth::Message;
using BlueToothMeth::Meths;

namespace {
// Keeps the messages between the two devices in order over a link that may lose packets. The Cmd
// methods build messages that SendData numbers and queues; PumpQueue writes the head again and
// again until its acknowledgement comes, then moves on. Incoming packets enter at
// ReceiveBytesUpdateAch, which acknowledges and drops repeats before RecieveBytes hands the
// message to the lobby hub or the bridge, or holds it until SetBridge. SetUp has to come first and
// Disconnect ends it: outside that span SendData, receiving and Update do nothing.
Message Ints(Meths type, std::vector<int> ints) {
  Message m;
  m.type = type;
  m.ints = std::move(ints);
  return m;
}
// Seconds: frame times add up in floating point, and a resend due at 0.3 s must not slip a frame.
constexpr double kClockSlack = 1e-4;
}  // namespace

// Resends, keep-alives and the silence limit are all measured on this clock; the move clock in
// Update adds up deltaTime instead.
double BlueToothPlayer::Now() const { return runtime().time().unscaledTime; }

void BlueToothPlayer::SetUp(const std::string& userName, int skin, const std::string& connectionID, bool isServer) {
  // Equal to the interval, so the first frame that counts the move clock ticks at once; Update
  // then starts again from 0.
  _currentDtime = 1;
  _moveTimerInterval = 1;
  _packageInQueue.clear();
  seen_.clear();
  held_.clear();
  reassembler_ = {};
  _connectedID = connectionID;
  _userName = userName;
  _isServer = isServer;
  _skinId = skin;
  _isSetup = true;
  answeredName_ = false;
  sentName_ = false;
  firstMoveKnown = false;
  _lastAlivePackage = Now();
  runtime().log().Log(std::string("Bluetooth peer set up as ") + (isServer ? "host" : "joining side") +
                      (connectionID.empty() ? "" : " with " + connectionID));
  lobbySubscriptions_.clear();
  if (m_lobbyNotifier) {
    lobbySubscriptions_.push_back(m_lobbyNotifier->OnToChangeScene.Subscribe([this] { OnChangeScene(); }));
    lobbySubscriptions_.push_back(m_lobbyNotifier->OnConnectionLost.Subscribe([this] { Disconnect(); }));
  }
  // The joining side speaks first; the host answers its name with its own in RecieveBytes.
  if (!isServer) SendInitData(userName, skin);
}

void BlueToothPlayer::SetBridge(BlueToothGameManager* bridge) {
  bridge_ = bridge;
  if (!bridge_) return;
  // Handle may replace the bridge, so the loop checks it each round and leaves the rest for the
  // next one. The message leaves the queue before the call, so a nested SetBridge cannot deliver
  // it twice.
  while (!held_.empty() && bridge_ == bridge) {
    Message m = std::move(held_.front());
    held_.pop_front();
    bridge->Handle(m);
  }
}

void BlueToothPlayer::SendInitData(const std::string& userName, int skin) {
  sentName_ = true;
  CmdSendName(userName);
  CmdSetSkin(skin);
}

void BlueToothPlayer::CmdSendShoot(int cellId, int type, int direction) {
  // The bombing run carries its direction, so both boards mark the same cells.
  if (type == 5)
    SendData(Ints(Meths::SendShoot, {cellId, type, direction}));
  else
    SendData(Ints(Meths::SendShoot, {cellId, type}));
}
void BlueToothPlayer::CmdSendShootResult(int cellId, int result, int type) {
  SendData(Ints(Meths::ShotResult, {cellId, result, type}));
}
void BlueToothPlayer::CmdSendShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant,
                                        int startCellId, int type) {
  // The order Ship() in the codec expects: hit cell, cells, then four closing values. Hit cell 34
  // on cells 34 and 35 makes seven integers.
  std::vector<int> v{hitCell};
  v.insert(v.end(), cells.begin(), cells.end());
  v.insert(v.end(), {shipType, shipVariant, startCellId, type});
  SendData(Ints(Meths::ShipSinked, v));
}
void BlueToothPlayer::CmdEnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType,
                                             int shipVariant, int startCellId, int type) {
  std::vector<int> v{hitCell};
  v.insert(v.end(), cells.begin(), cells.end());
  v.insert(v.end(), {shipType, shipVariant, startCellId, type});
  SendData(Ints(Meths::ShowRemainShip, v));
}
// The 1 carries nothing: the codec wants exactly one integer here and ignores its value.
void BlueToothPlayer::CmdPlayerLoose() { SendData(Ints(Meths::PlayerLoose, {1})); }
// Told from the receiver's side: 1 means that the receiving device moves.
void BlueToothPlayer::CmdSwitchToEnemyTurn(bool enemyMove) { SendData(Ints(Meths::SwitchToEnemyTurn, {enemyMove ? 1 : 0})); }
void BlueToothPlayer::CmdPlayerInactive() { SendData(Ints(Meths::PlayerInactive, {1})); }
void BlueToothPlayer::CmdRevengeRequest() { SendData(Ints(Meths::RevengeRequest, {1})); }
void BlueToothPlayer::CmdStateChanged(int state) { SendData(Ints(Meths::StateChanged, {state})); }
void BlueToothPlayer::CmdPlayerReady() { SendData(Ints(Meths::PlayerReady, {1})); }
void BlueToothPlayer::CmdSendName(const std::string& userName) {
  Message m{Meths::UpdateName, {}, userName.substr(0, BlueToothMeth::kMaxNameBytes), true};
  SendData(m);
}
void BlueToothPlayer::CmdSetSkin(int skin) { SendData(Ints(Meths::Skin, {std::clamp(skin, 0, BlueToothMeth::kLastSkin)})); }
void BlueToothPlayer::SendTimeData(int seconds) { SendData(Ints(Meths::SendTimer1, {std::max(0, seconds)})); }

void BlueToothPlayer::SendData(const Message& message) {
  if (!_isSetup) return;
  // Starts over from the smallest int instead of overflowing, which would be undefined; the next
  // id is then -2147483647.
  if (_lastSendID >= kLastId) _lastSendID = -2147483647 - 1;
  const std::int32_t id = ++_lastSendID;
  // Every message keeps its own place: a repeat (a second ready) queues behind the one in flight
  // and never takes its place, so nothing counts as delivered before its own acknowledgement.
  _packageInQueue.push_back({id, BlueToothMeth::Encode(message)});
  PumpQueue();
}

void BlueToothPlayer::PumpQueue() {
  if (!_isSetup || _packageInQueue.empty()) return;
  Pending& head = _packageInQueue.front();
  // A head never written goes out at once. One written at 10.0 with a 0.3 s interval is due at
  // 10.3, and a frame at 10.29995 already counts.
  if (head.sends > 0 && Now() + kClockSlack < head.nextAt) return;
  // Tested after the wait, so the last write also gets its full interval to be answered. Lost
  // empties the queue through Disconnect, which leaves head dangling, hence the return right after
  // it.
  if (head.sends >= kMaxSends) {
    Lost("message " + std::to_string(head.id) + " unacknowledged after " + std::to_string(kMaxSends) + " writes");
    return;
  }
  ++head.sends;
  head.nextAt = Now() + kResendInterval;
  SimpleSender(BlueToothMeth::SerializeWithAch(Meths::UPDATE, head.id, head.message));
}

void BlueToothPlayer::SimpleSender(const Bytes& envelope) {
  // A new tag for each write, so the receiver does not mix the packets of a resend with those left
  // from an earlier try.
  const std::vector<Bytes> packets = BlueToothMeth::Fragment(envelope, tag_++, payloadLimit);
  if (packets.empty()) {
    runtime().log().Error("Bluetooth: an envelope of " + std::to_string(envelope.size()) + " bytes does not fit");
    return;
  }
  for (const Bytes& p : packets) {
    ++writes_;
    if (packetSender) {
      packetSender(p);
      continue;
    }
    if (!plugin) continue;
    if (!_connectedID.empty()) plugin->WriteCharacteristic(_connectedID, kService, kWrite, p, p.size(), true, nullptr);
    plugin->UpdateCharacteristicValue(kNotify, p, p.size());
  }
}

// Sent past the queue and not acknowledged itself, or the two sides would answer each other
// without end. If it is lost, the resent message draws another.
void BlueToothPlayer::Acknowledge(std::int32_t id) { SimpleSender(BlueToothMeth::SerializeWithAch(Meths::AKN, id, {})); }

bool BlueToothPlayer::Seen(std::int32_t id) {
  // Asking also records the id, so ask once per received message.
  if (std::find(seen_.begin(), seen_.end(), id) != seen_.end()) return true;
  seen_.push_back(id);
  if (seen_.size() > kRememberedIds) seen_.pop_front();
  return false;
}

void BlueToothPlayer::ReceiveBytesUpdateAch(const Bytes& packet) {
  if (!_isSetup) return;
  std::string error;
  std::optional<Bytes> envelope = reassembler_.Add(packet, error);
  if (!envelope) {
    if (!error.empty()) runtime().log().Warning("Dropped Bluetooth packet: " + error);
    return;
  }
  std::int32_t id = 0;
  Meths type = Meths::None;
  std::optional<Bytes> body = BlueToothMeth::DeserialzeWithAch(id, type, *envelope);
  if (!body) {
    runtime().log().Warning("Dropped Bluetooth envelope of " + std::to_string(envelope->size()) + " bytes");
    return;
  }
  _lastAlivePackage = Now();
  if (type == Meths::AKN) {
    if (!body->empty()) return;
    // A late acknowledgement of an earlier message no longer matches the head and is ignored.
    if (!_packageInQueue.empty() && _packageInQueue.front().id == id) {
      _packageInQueue.pop_front();
      PumpQueue();
    }
    return;
  }
  std::optional<Message> message = BlueToothMeth::Decode(*body, error);
  if (type == Meths::None) return;  // a keep-alive: heard, nothing to answer
  if (!message) {
    // Acknowledged all the same: resending a message that can never be read would only hold up
    // the queue behind it until the link is declared lost.
    Acknowledge(id);
    if (!Seen(id)) runtime().log().Warning("Dropped Bluetooth message " + std::to_string(id) + ": " + error);
    return;
  }
  // Acknowledged before the repeat test: a repeat can mean that the first acknowledgement was
  // lost, and without another the sender would write on until it declares the link lost.
  Acknowledge(id);
  if (Seen(id)) return;
  RecieveBytes(*message);
}

void BlueToothPlayer::RecieveBytes(const Message& m) {
  _lastAlivePackage = Now();
  switch (m.type) {
    case Meths::UpdateName:
      if (m_lobbyNotifier) {
        m_lobbyNotifier->EnemyNameSet(m.text);
        m_lobbyNotifier->StartGameWait(true);
      }
      // The joining side needs the host's name and skin as much as the host needs its own.
      if (_isServer && !answeredName_) {
        answeredName_ = true;
        BlueToothGameManager::SetFirstTurn(*this, runtime().random());
        if (!sentName_) SendInitData(_userName, _skinId);
      }
      return;
    case Meths::Skin:
      if (m_lobbyNotifier) m_lobbyNotifier->EnemySkinSet(m.ints[0]);
      return;
    case Meths::None:
      return;
    case Meths::SwitchToEnemyTurn:
      // Before the battle scene this flag is the host's opening draw and is kept in firstMove;
      // once a bridge is set it is passed on like other messages.
      if (!bridge_ && !_isServer) {
        firstMove = m.ints[0] == 1;
        firstMoveKnown = true;
        return;
      }
      break;
    case Meths::SendTimer1:
      // Without a bridge a clock value is dropped, not held: it would be out of date by the time
      // it was shown.
      if (bridge_) bridge_->OnEnemyMoveTimerUpdate(static_cast<float>(m.ints[0]));
      return;
    default:
      break;
  }
  if (bridge_) {
    bridge_->Handle(m);
    return;
  }
  if (held_.size() >= kMaxHeld) {
    runtime().log().Warning("Dropped Bluetooth message of type " + std::to_string(static_cast<int>(m.type)) +
                            ": too many wait for the battle");
    return;
  }
  held_.push_back(m);
}

void BlueToothPlayer::StartToSendAlivePackages() {
  aliveRunning_ = true;
  // Time spent in the lobby must not count as silence.
  _lastAlivePackage = Now();
  nextAlive_ = Now() + kAliveInterval;
}

void BlueToothPlayer::CheckForAlivePack() {
  if (_isSetup && Now() - _lastAlivePackage > kSilenceLimit)
    Lost("nothing heard for " + std::to_string(Now() - _lastAlivePackage) + " s");
}

void BlueToothPlayer::Lost(const std::string& why) {
  runtime().log().Warning("Bluetooth connection lost: " + why);
  // With live subscriptions the hub's event reaches this peer's Disconnect and the other listeners
  // too. The test at the end covers a raise that did not.
  if (m_lobbyNotifier && !lobbySubscriptions_.empty())
    m_lobbyNotifier->ConnectionLost();  // reaches Disconnect
  else
    Disconnect();
  if (_isSetup) Disconnect();
}

void BlueToothPlayer::OnChangeScene() {
  // Once per match: the countdown's scene change is this peer's only while it is up.
  lobbySubscriptions_.clear();
  if (m_lobbyNotifier) lobbySubscriptions_.push_back(m_lobbyNotifier->OnConnectionLost.Subscribe([this] { Disconnect(); }));
  StartToSendAlivePackages();
  if (Common::SceneLoader::Instance)
    Common::SceneLoader::Instance->LoadScene(Common::SceneConstsName::Game);
  else
    runtime().scenes().LoadSceneAsync(Common::SceneConstsName::Game);
}

void BlueToothPlayer::Disconnect() {
  if (!_isSetup) return;
  // Cleared first, so a second call from the teardown below returns at once.
  _isSetup = false;
  runtime().log().Log("Bluetooth peer disconnects");
  if (plugin && !packetSender) {
    if (_isServer) {
      plugin->RemoveServices();
      plugin->RemoveCharacteristics();
    } else if (!_connectedID.empty()) {
      platform::ble::IBlePlugin* p = plugin;
      p->UnSubscribeCharacteristic(_connectedID, p->FullUUID(kService), kNotify, nullptr);
      p->DisconnectAll();
    }
    plugin->StopAdvertising(nullptr);
    plugin->DeInitialize(nullptr);
  }
  _packageInQueue.clear();
  held_.clear();
  aliveRunning_ = false;
  m_waitPlayerMove = false;
  // Not from inside the hub's own raise: the subscription list is the hub's snapshot there.
  lobbySubscriptions_.clear();
}

void BlueToothPlayer::Update() {
  if (!_isSetup) return;
  PumpQueue();
  if (aliveRunning_ && Now() >= nextAlive_) {
    // Advances from the due time, not from now, so late frames do not stretch the rhythm.
    nextAlive_ += kAliveInterval;
    // Through the acknowledged queue, so one lost packet on a quiet link (placement, the result
    // screen) is written again instead of leaving the other side six seconds without a word. A
    // busy queue is heard already: its head goes out every resend interval.
    if (_packageInQueue.empty()) SendData(Ints(Meths::None, {0}));
    CheckForAlivePack();
    // The check may have ended the connection.
    if (!_isSetup) return;
  }
  if (!m_waitPlayerMove) return;
  _currentDtime += static_cast<float>(runtime().time().deltaTime);
  if (_currentDtime < _moveTimerInterval) return;
  m_moveTimer -= _moveTimerInterval;
  _currentDtime = 0;
  if (bridge_) bridge_->LocalClockTick(m_moveTimer);
  // Whole seconds, a half to the even one.
  SendTimeData(static_cast<int>(std::nearbyint(std::max(0.0f, m_moveTimer))));
}

void BlueToothPlayer::LateUpdate() { PumpQueue(); }

// The handlers capture this, so they must not outlive the peer.
void BlueToothPlayer::OnDestroy() { lobbySubscriptions_.clear(); }
