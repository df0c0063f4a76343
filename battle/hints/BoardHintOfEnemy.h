// The panel of the enemy ships still afloat, by size, that slides in for the player's turns.
#pragma once

#include <string>
#include <vector>

#include "common/BattleTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

class BattleController;
class BattleSystemNotofier;
class SettingsSystem;
namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Systems {

// One row of the panel: the enemy ships of one size still afloat.
struct Hint {
  std::string name;  // for the scene's own reading; never read
  engine::Text* Text = nullptr;
  int Size = 1;
  int Amount = 0;
  int PreviousAmount = 0;
  engine::Image* BoardImage = nullptr;
  std::string BoardBlackAndWhiteSprite;  // shown once none of this size is left

  // One more ship of this size, shown at once.
  void Increase();
};

// Sits on the player's battle driver and counts the enemy ships it still lists as afloat. The
// panel waits hidden (anchored y 600) until the player's turn begins, slides to its own place
// 1.4 s later (7.4 s after a radar) and slides away for the enemy's turn, a win, a loss or the
// player's inactivity 1.4 s later after a plain shot, 6.9 s after a radar, 2.8 s after any other
// weapon; each slide takes 0.75 s, and a new turn cancels the pending slide. The rows are recounted
// on each slide and 2.5 s after each sinking (by then the sunk ship has left the list); a row
// whose count changed pops, and a size with none left shows its grey picture. A turn reported
// twice (state and ready events) moves the panel once.
class BoardHintOfEnemy : public engine::Component {
 public:
  static constexpr float kHiddenY = 600;

  BattleSystemNotofier* playerNotifier = nullptr;
  std::vector<Hint> _bottomHints;
  engine::RectTransform* _hintsTr = nullptr;
  float _showTime = 1.4f;  // never read
  float _speed = 0.75f;    // seconds a slide takes

  int shownY() const { return static_cast<int>(_startBottomY); }

  std::string TypeName() const override { return "BoardHintOfEnemy"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine StartRoutine();
  engine::Routine ShowHideHint();
  engine::Routine SlideAfter(float delay, bool in);
  engine::Routine RecountAfterSinking();
  void GetBombState(int type) { bombState = type; }
  void UpdateView();
  void OnMyMove();
  void OnMyMoveEnd();
  void UpdateNumbers();
  void UpdateNumOfShips();
  int ShipsAfloat() const;
  void Unsubscribe() { _subscriptions.clear(); }

  BattleController* _battleController = nullptr;
  int _amountOfPreviousLeftShips = 0;
  BattleStates _previousState = BattleStates::PlacingShips;
  float _startBottomY = 0;
  int bombState = BombConsts::NonBomb;
  SettingsSystem* _gameSettings = nullptr;  // injected; never read
  engine::RoutineHandle _myMove, _enemyMove;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Systems
