// The compact leaderboard view: a fixed pool of cells filled when the view is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace UserStats::Common {
class UserStatsHandler;
}
namespace UserStats::Data {
struct LeaderboardUsers;
}
class LeaderboardCell;

// Every time it is enabled it hides its cells, spins its loading icon and fetches the board; the
// answer fills cell i with entry i while both exist and hides the cells left over (entries beyond
// the pool are not shown). Cells are never made or destroyed here. The answer's icons are empty on
// every back-end, so cells keep the avatar they were built with; SetAvatarsForMobile would give
// the own entry the player's skin (the first avatar for a skin id beyond the list) and the others
// a random one.
class LeaderboardUiHandler : public engine::Component {
 public:
  static constexpr float kSpinSpeed = -300.f;  // degrees per second, clockwise
  static constexpr float kIconScale = 2.03f;

  engine::GameObject* Parent = nullptr;
  engine::GameObject* NoIneternetAvailablePopup = nullptr;
  engine::GameObject* loadingIcon = nullptr;
  std::vector<std::string> Avatars;
  std::vector<LeaderboardCell*> ListOfLeaderboardCells;

  void ClosePopup();
  void NoIntenetAvailablePopup();
  void SetAvatarsForMobile(const std::vector<UserStats::Data::LeaderboardUsers>& users);

  std::string TypeName() const override { return "LeaderboardUiHandler"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void SetCellsActive(bool active);
  void OnLeaderboard(const std::vector<UserStats::Data::LeaderboardUsers>& users);
  std::string AvatarFor(const UserStats::Data::LeaderboardUsers& entry);

  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  bool _needUpdateLeaderBoard = false;
};
