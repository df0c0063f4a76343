// Records a relay client's callbacks as text lines, for tests to read in order.
#pragma once

#include <string>
#include <vector>

#include "platform/relay/IRelayClient.h"

namespace testing_support {

// Lines like "connected", "joined lobby", "rooms 1", "created", "joined", "join failed 32758",
// "entered 3", "left 3", "disconnected ServerTimeout"; calls are kept whole in `calls`.
class RelayCallbackRecorder final : public platform::IRelayCallbacks {
 public:
  std::vector<std::string> lines;
  std::vector<platform::RelayCall> calls;
  std::vector<platform::RelayPlayer> entered;

  bool Saw(const std::string& line) const;

  void OnConnectedToMaster() override { lines.push_back("connected"); }
  void OnJoinedLobby() override { lines.push_back("joined lobby"); }
  void OnRoomListUpdate(int openRooms) override { lines.push_back("rooms " + std::to_string(openRooms)); }
  void OnCreatedRoom() override { lines.push_back("created"); }
  void OnJoinedRoom() override { lines.push_back("joined"); }
  void OnCreateRoomFailed(int code, const std::string&) override { lines.push_back("create failed " + std::to_string(code)); }
  void OnJoinRoomFailed(int code, const std::string&) override { lines.push_back("join failed " + std::to_string(code)); }
  void OnPlayerEnteredRoom(const platform::RelayPlayer& p) override {
    entered.push_back(p);
    lines.push_back("entered " + std::to_string(p.id));
  }
  void OnPlayerLeftRoom(const platform::RelayPlayer& p) override { lines.push_back("left " + std::to_string(p.id)); }
  void OnDisconnected(platform::RelayDisconnectCause cause) override {
    lines.push_back("disconnected " + std::string(relay::ToString(cause)));
  }
  void OnCall(const platform::RelayPlayer&, const platform::RelayCall& call) override { calls.push_back(call); }
};

}  // namespace testing_support
