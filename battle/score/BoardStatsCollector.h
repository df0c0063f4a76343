// The battle's points and gold, and the owner of its statistics trackers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/BattleTypes.h"
#include "economy/quests/ActionId.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class BattleController;
class BattleSystemNotofier;
class GameSettingsSystem;
class LobbySystemNotofier;
class ScorePopUpController;
class WatchRewaredVideo;
namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}

namespace Systems {

class BoardStatsCollectorHelper;
class BoardStatsCollectorHelper2;
class BoardStatsCollectorHelper3;
class BoardStatsCollectorHelper4;

// Sits on the battle driver's object and listens to the player's hub: every enemy cell hit and
// every enemy ship sunk earns points (from the score table, shown as a floating "+N" over the
// cell); the end of the battle adds the points to the rating, grants the win or loss coins at
// once, counts both up on the result screen's labels, and arms the result screen's video button to
// multiply the coins (three times after a win, twice after a loss). It feeds the four trackers the
// same events, each answer and each sinking once even when a network game reports it twice.
class BoardStatsCollector : public engine::Component {
 public:
  static constexpr float kSinkDelay = 0.25f;
  static constexpr float kHitDelay = 0.5f;
  static constexpr float kHitTextDelay = 1.5f;
  static constexpr float kKillTextDelay = 2.25f;
  static constexpr float kCountDelay = 3;
  static constexpr float kCountSpeed = 0.02f;
  static constexpr float kVideoCountSpeed = 0.1f;
  // The floating points text over a cell.
  static constexpr const char* kPointsTextPrefab = "Battle/PointsText";

  struct ResultLabels {
    engine::Handle<engine::Text> Score;
    engine::Handle<engine::Text> Gold;
  };

  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  LobbySystemNotofier* _lobbySystemNotofier = nullptr;
  engine::Handle<ScorePopUpController> winLosePopUp;
  ResultLabels MiniShop;
  engine::Handle<WatchRewaredVideo> _rewaredVideo3;
  // The parent of each floating points text (a screen canvas over the boards).
  engine::Handle<engine::GameObject> pointsTextParent;
  // Where quest actions go; the quests of this runtime when left empty.
  std::function<void(ActionId, int, bool)> questActions;

  int CurrentGoldReward = 0;

  BoardStatsCollector();
  ~BoardStatsCollector() override;

  // The points this battle earned so far and the coins it granted (the video's extra included).
  int points() const { return _currentHits + _currentKills; }
  int goldGranted() const { return _goldGranted; }
  bool ended() const { return _ended; }

  // Counts `label` up from start to end, "+" before every value, and ends on exactly "+end". A
  // step below 1 (fewer than twenty points or coins) counts one at a time, so the count always
  // reaches its end and calls back.
  engine::Routine AnimationOfText(int start, int end, engine::Handle<engine::Text> label, float delay, int step,
                                  float speed, std::function<void()> callBack);

  std::string TypeName() const override { return "BoardStatsCollector"; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPlayerShootResult(int cellid, SHOOT_RESULT result, int type);
  void OnPlayerShipSinked(int cellId, const std::vector<int>& cells, int shiptype, int shipvariant, int startcellid,
                          int type);
  void OnWin();
  void OnLoose();
  engine::Routine DelayPlayerShootResultLogic(int cellid, SHOOT_RESULT result);
  engine::Routine DelayPlayerShipSinkedLogic(std::vector<int> cells, int shiptype, int startcellid);
  engine::Routine IShowTextAnimationOfPoints(std::string text, engine::Vec3 pos, float delay);
  void FirstShoot(int shipType);
  void ShowViewOfText(bool isWin);
  void SetRewardForVideo(bool isWin);
  void SaveData();
  void PlayerWithOppenent();
  engine::Vec3 GetCellPos(int cellid) const;
  void Quest(ActionId action, int amount);
  void Subscribe();
  void UnSubscribe();
  bool Finished() const;

  BattleSystemNotofier* _notifiere = nullptr;
  GameSettingsSystem* _gameSettings = nullptr;
  BattleController* _battleController = nullptr;
  std::unique_ptr<BoardStatsCollectorHelper> _tracker1;
  std::unique_ptr<BoardStatsCollectorHelper2> _tracker2;
  std::unique_ptr<BoardStatsCollectorHelper3> _tracker3;
  std::unique_ptr<BoardStatsCollectorHelper4> _tracker4;
  std::vector<engine::Subscription> _subscriptions;

  int _currentHits = 0;
  int _currentKills = 0;
  int _currentWin = 0;
  int _goldGranted = 0;
  bool _isFirstShoot = true;
  bool _ended = false;
  std::vector<int> _shootedPlayer;
  std::vector<int> _sinkedPlayer;
  // What the trackers have been told, so a result or a sinking reported twice counts once.
  std::vector<int> _answeredCells;
  std::vector<int> _answeredSinkings;
  std::vector<int> _enemyAnsweredCells;
  std::vector<int> _ownSinkings;
};

}  // namespace Systems
