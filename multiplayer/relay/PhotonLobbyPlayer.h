// The waiting player of a room request: the opponent's name and skin, then the battle.
#pragma once

#include <functional>

#include "engine/core/Component.h"

class LobbySystemNotofier;
namespace platform {
class IRelayClient;
}
namespace UserStats::Common {
class UserStatsHandler;
}

// Once a room request is under way it tells the lobby this player's name, waits (checking every
// 0.1 s) until the room lists another player, passes that player's published name and skin to the
// lobby hub (a missing, empty or mistyped property is left out, and a skin below zero too), and
// loads the battle 2 s later if the opponent is still there. Both devices do this, so each loads
// the battle about 2 s after it sees the other.
class PhotonLobbyPlayer : public engine::Component {
 public:
  static constexpr const char* PhotonUserNameKey = "Name";
  static constexpr const char* PhotonUserSkinKey = "Skin";
  static constexpr float kCheckEvery = 0.1f;   // seconds
  static constexpr float kBeforeBattle = 2;    // seconds from seeing the opponent to the battle

  UserStats::Common::UserStatsHandler* _userStats = nullptr;
  LobbySystemNotofier* _lobbySystemNotofier = nullptr;
  platform::IRelayClient* client = nullptr;  // set by the room manager

  void StartCheck();
  void StopCheck();
  engine::Routine WaitRoutine(float time, std::function<void()> callBack);
  bool checking() const { return checking_; }

  std::string TypeName() const override { return "PhotonLobbyPlayer"; }

 protected:
  void Inject(engine::Injector& injector) override;

 private:
  engine::Routine Check();
  void ReadOpponent();
  engine::RoutineHandle check_;
  bool checking_ = false;
};
