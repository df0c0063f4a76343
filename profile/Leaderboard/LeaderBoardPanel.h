// The main menu's leaderboard popup.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace platform {
class INetworkReachability;
}
namespace UserStats::Common {
class UserStatsHandler;
}
namespace UserStats::Data {
struct LeaderboardUsers;
}
class LeaderBoardElement;
class ModalWindowCtrl;

// Fetches the top scores through the profile while a spinner turns, then spawns one row per
// entry, each scaling in 0.1 s after the one before it (the first 0.15 s after the answer), and
// fills the fixed row with the player's own entry and avatar. While the player holds the pointer
// on the list, arrows show which way it still scrolls. Without a signed-in player the button only
// clicks; without a connection the no-connection window opens and the popup closes again.
//
// An empty answer is an empty board. Rows live until the next showing; an answer that arrives
// after the popup closed still builds its rows in the hidden popup. An avatar index (the skin id)
// beyond the pictures shows the first picture.
class LeaderBoardPanel : public engine::Component {
 public:
  using Users = std::vector<UserStats::Data::LeaderboardUsers>;
  // The row template: a new row under `holder`, carrying a LeaderBoardElement.
  using RowFactory = std::function<LeaderBoardElement*(engine::GameObject& holder)>;

  static constexpr float kRowScaleFrom = 0.75f;
  static constexpr float kRowScaleTime = 0.3f;    // seconds
  static constexpr float kFirstRowDelay = 0.15f;  // seconds after the answer
  static constexpr float kRowStagger = 0.1f;      // seconds between rows
  static constexpr float kSpinStep = -25.f;       // degrees per kSpinTime, clockwise
  static constexpr float kSpinTime = 0.5f;
  // Content positions (anchored y of the holder) between which both arrows show.
  static constexpr float kArrowsLow = 100.f;
  static constexpr float kArrowsHigh = 1000.f;

  engine::RectTransform* leaderboardElement_holder = nullptr;
  LeaderBoardElement* leaderboardElement_player = nullptr;
  RowFactory rowTemplate;
  engine::GameObject* loading = nullptr;
  engine::GameObject* arrowUp = nullptr;
  engine::GameObject* arrowDown = nullptr;
  engine::GameObject* questFade = nullptr;
  engine::GameObject* questPopUp = nullptr;
  engine::Transform* light = nullptr;
  engine::Transform* crown = nullptr;
  ModalWindowCtrl* noIneternetAvailablePopup = nullptr;
  std::vector<std::string> avatarSprites;  // by skin id
  // Whether a player is signed in to the platform's game services.
  std::function<bool()> isSignedIn;
  float rowPitch = 0;  // the holder grows by this per row (0: its size is left alone)

  void ShowLeaderboardPopUp();
  void HideLeaderboardPopUp();
  void LoadLeaderBoard(const Users& users);

  const std::vector<engine::Handle<LeaderBoardElement>>& rows() const { return leaderboardElements; }
  bool needUpdate() const { return _needUpdateLeaderBoard; }

  std::string TypeName() const override { return "LeaderBoardPanel"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;
  void Update() override;

 private:
  void LoadLeaderBoardAndroid(const Users& users);
  void SpawnLeaderboardElement(int index, const UserStats::Data::LeaderboardUsers& entry);
  void StopSpinner();
  std::string AvatarFor(int skinId) const;
  std::string RandomAvatar();

  std::vector<engine::Handle<LeaderBoardElement>> leaderboardElements;
  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  platform::INetworkReachability* reachability_ = nullptr;
  bool _needUpdateLeaderBoard = false;
};
