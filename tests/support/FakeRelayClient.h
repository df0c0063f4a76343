// A scriptable relay client for tests of the lobby and the in-match messages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/relay/IRelayClient.h"
#include "tests/support/FakeAnswer.h"
#include "tests/support/FakeCallLog.h"
#include "tests/support/FakeResponder.h"

namespace engine {
class Runtime;
}

namespace testing_support {

// Answers each request as its script says: connectAnswer for Connect (a failure disconnects with
// ExceptionOnConnect), lobbyAnswer for JoinLobby (then a room list of openRooms), roomAnswer for
// CreateRoom and JoinRoom  (a failure answers roomFailureCode, by default 32758). The test plays the
// other side: an opponent entering, leaving, calling, or the connection dropping, each delivered
// through the main-thread queue. Every request is recorded in calls(), every sent call in sentCalls().
class FakeRelayClient final : public platform::IRelayClient {
 public:
  explicit FakeRelayClient(engine::Runtime& runtime);

  Answer connectAnswer = Answer::Now();
  Answer lobbyAnswer = Answer::Now();
  Answer roomAnswer = Answer::Now();
  int roomFailureCode = 32758;
  int openRooms = 0;
  // Given out by name with each room list, as a relay that names its rooms would.
  std::optional<std::vector<std::string>> roomNames;

  // The other side, as the relay would report it.
  void OpponentEnters(const platform::RelayPlayer& opponent);
  void OpponentLeaves();
  void OpponentCalls(const platform::RelayCall& call);
  void DropConnection(platform::RelayDisconnectCause cause);

  const FakeCallLog& calls() const { return log_; }
  const std::vector<platform::RelayCall>& sentCalls() const { return sent_; }
  FakeResponder& responder() { return responder_; }

  void AddCallbackTarget(platform::IRelayCallbacks* target) override;
  void RemoveCallbackTarget(platform::IRelayCallbacks* target) override;
  bool Connect(const std::string& gameVersion) override;
  void Disconnect() override;
  bool JoinLobby() override;
  bool LeaveLobby() override;
  bool CreateRoom(const std::string& name, int maxPlayers) override;
  bool JoinRoom(const std::string& name) override;
  bool LeaveRoom() override;
  void SetLocalPlayerProperties(const platform::RelayProperties& properties) override;
  bool SendCall(const platform::RelayCall& call) override;

  platform::RelayClientState state() const override { return state_; }
  bool IsConnected() const override { return state_ != platform::RelayClientState::Disconnected; }
  bool IsConnectedAndReady() const override { return platform::IsReadyState(state_); }
  bool InLobby() const override { return state_ == platform::RelayClientState::JoinedLobby; }
  bool InRoom() const override { return state_ == platform::RelayClientState::Joined; }
  std::string roomName() const override { return room_; }
  const platform::RelayPlayer& localPlayer() const override { return local_; }
  const std::vector<platform::RelayPlayer>& otherPlayers() const override { return others_; }

 private:
  template <class F>
  void Notify(F f);
  bool RoomRequest(const std::string& name, bool create);

  FakeResponder responder_;
  FakeCallLog log_;
  std::vector<platform::IRelayCallbacks*> targets_;
  platform::RelayClientState state_ = platform::RelayClientState::Disconnected;
  bool inLobby_ = false;
  std::string room_;
  platform::RelayPlayer local_{1, {}};
  std::vector<platform::RelayPlayer> others_;
  std::vector<platform::RelayCall> sent_;
};

}  // namespace testing_support
