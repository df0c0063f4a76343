// The relay client: the room service's state machine over a link, answering on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/relay/IRelayClient.h"
#include "platform/relay/IRelayLink.h"

namespace engine {
class Logger;
class MainThreadQueue;
}  // namespace engine

namespace platform {

// Implements IRelayClient over any IRelayLink (a TCP connection to a relay node, or a link into an
// in-process relay). What the relay says is posted to the runtime's main-thread queue and handled
// there in arrival order, so callbacks run between frames; answers of a link the client has since
// closed are dropped. A request the state does not allow is refused with false and sends nothing;
// a call with a bad method name or arguments is refused before it leaves. Messages from the relay
// that do not fit the state (a player entering while not in a room) are ignored.
class RelayClient final : public IRelayClient {
 public:
  using LinkFactory = std::function<std::unique_ptr<IRelayLink>()>;

  RelayClient(engine::MainThreadQueue& mainThread, engine::Logger& log, LinkFactory makeLink);
  ~RelayClient() override;
  RelayClient(const RelayClient&) = delete;
  RelayClient& operator=(const RelayClient&) = delete;

  void AddCallbackTarget(IRelayCallbacks* target) override;
  void RemoveCallbackTarget(IRelayCallbacks* target) override;

  bool Connect(const std::string& gameVersion) override;
  void Disconnect() override;
  bool JoinLobby() override;
  bool LeaveLobby() override;
  bool CreateRoom(const std::string& name, int maxPlayers) override;
  bool JoinRoom(const std::string& name) override;
  bool LeaveRoom() override;
  void SetLocalPlayerProperties(const RelayProperties& properties) override;
  bool SendCall(const RelayCall& call) override;

  RelayClientState state() const override { return state_; }
  bool IsConnected() const override { return state_ != RelayClientState::Disconnected; }
  bool IsConnectedAndReady() const override { return platform::IsReadyState(state_); }
  bool InLobby() const override { return state_ == RelayClientState::JoinedLobby; }
  bool InRoom() const override { return state_ == RelayClientState::Joined; }
  std::string roomName() const override { return roomName_; }
  const RelayPlayer& localPlayer() const override { return local_; }
  const std::vector<RelayPlayer>& otherPlayers() const override { return others_; }

 private:
  void Handle(std::uint64_t generation, const relay::ServerMessage& message);
  void Closed(std::uint64_t generation, RelayDisconnectCause cause);
  void EndLink();
  template <class F>
  void Notify(F&& f);
  RelayClientState Resting() const { return inLobby_ ? RelayClientState::JoinedLobby : RelayClientState::ConnectedToMaster; }

  engine::MainThreadQueue& mainThread_;
  engine::Logger& log_;
  LinkFactory makeLink_;
  std::unique_ptr<IRelayLink> link_;
  std::uint64_t generation_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::vector<IRelayCallbacks*> targets_;

  RelayClientState state_ = RelayClientState::Disconnected;
  bool inLobby_ = false;
  bool creating_ = false;
  RelayDisconnectCause closingCause_ = RelayDisconnectCause::None;
  std::string roomName_;
  RelayPlayer local_;
  std::vector<RelayPlayer> others_;
};

}  // namespace platform
