// The main menu's choice of online mode turned into the match flags and the first lobby and relay calls.
#pragma once

#include <functional>
#include <string>

#include "common/BattleTypes.h"
#include "engine/core/Component.h"

class GameSettingsSystem;
class LobbySystemNotofier;
namespace UserStats::Common {
class UserStatsHandler;
}

// Every mode ends the same way: the shared match settings and the lobby hub are set for the mode,
// the hub raises its create-match wait (the wait screen opens on it) and, but for the quick match,
// the network facade starts the room. The quick match, the invitation join and the Wi-Fi connect
// first pass the pre-match advert step. An invitation create or join within kRepeatGuard seconds of
// the last accepted one is ignored; the guard runs on the monotonic clock, so a device clock set
// back cannot block invitations. On start it joins an invitation received before the menu loaded.
class NetworkSelectionUI : public engine::Component {
 public:
  static constexpr double kRepeatGuard = 2.0;  // seconds between two accepted invitation requests
  static constexpr int kRoomDoesNotExist = 32758;

  LobbySystemNotofier* m_lobbyNotifier = nullptr;
  GameSettingsSystem* m_gameSettings = nullptr;
  UserStats::Common::UserStatsHandler* _userStats = nullptr;

  void InvitationJoin(const std::string& id);
  void JoinMatch(const std::string& s) { InvitationJoin(s); }
  void InvitationCreate(const std::string& id);
  void QuickConnect();
  void PinJoin(const std::string& id);
  void WifiConnect();
  void StartFromAds(const std::function<void()>& afterLogic);
  void WaitRoutine(float time, std::function<void()> callBacks);

  std::string TypeName() const override { return "NetworkSelectionUI"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  // False (and nothing changes) when the last accepted request is too recent.
  bool PassesRepeatGuard();
  // The flags every relay mode writes before its wait.
  void SetRelayMode(NET_GAME_TYPE type, bool invitation);
  std::string UserName() const;
  int SkinId() const;

  double _lastCreatedOrJoined = -1e300;  // monotonic seconds; the first request always passes
};
