// The bombing run's aiming state and its bee.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

class BattleController;
class BombingButton;
class Cell;
class CellKeeper;

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

// Holds the aiming of the bombing run, which the battle input fills in two releases (the start cell,
// then the direction) and the shot resolution reads (angleIndex), and stages the bee that carries
// the run: it comes in at the start cell in a puff of smoke with pulsing direction arrows, leaves in
// smoke when the run is fired or cancelled, and visits the player's own board when the opponent's
// run lands there. A component under the battle driver; the driver reaches it as
// GetBombingController(). Starting a bee sequence first stops the one running. It follows the
// weapon buttons' selection events from 1 s after it starts; those subscriptions end with it.
class BombingController : public engine::Component {
 public:
  // Animator states and sounds of the bee and its smoke.
  static constexpr const char* kSmokeState = "SmokeAnimation";
  static constexpr const char* kBeeArrive = "jalko";
  static constexpr const char* kBeeCancelled = "nedovolen";
  static constexpr const char* kBeeFired = "ispug";
  static constexpr float kSubscribeDelay = 1.0f;

  // The direction of every bombing run resolved on this device: 0 up-left, 1 up-right,
  // 2 down-right, 3 down-left.
  int angleIndex = 0;
  // A start cell is picked: the next release fires.
  bool readyForShoot = false;
  CellKeeper* bombingInitCell = nullptr;

  // Found among the parents (the driver) and in the scene (the button) when the object wakes, unless
  // a scene builder set them.
  BattleController* _battleController = nullptr;
  BombingButton* _bombingButton = nullptr;
  // The neutral holder of the bee's effects.
  engine::Transform* effectsHoilder = nullptr;
  // The smoke puff and the bee; each has an animator on itself or a child.
  engine::GameObject* smoke = nullptr;
  engine::GameObject* beeObj = nullptr;
  // The group of direction arrows and the arrows themselves (each with a sprite renderer).
  engine::GameObject* arrows = nullptr;
  std::vector<engine::GameObject*> arrowsArray;

  // Sets angleIndex from the position of `angleCell` relative to the start cell; a cell in line with
  // the start cell (or the start cell itself) keeps the last direction.
  void CalculateAngleIndex(CellKeeper* angleCell);
  // The bee flies in at the start cell.
  virtual void FlyToBombingInitCell();
  // No start cell any more.
  virtual void ResetBombingButton();

  // The player's run was fired.
  virtual void ConsumeBombingButton();
  // The opponent's run landed on the player's board with that start cell.
  virtual void ShowEnemyBombing(Cell* initEnemyCell);

  // Selection events of the weapon buttons (4 is the run's number).
  void ShowBombingAnim(int type);
  void HideBombingAnim(int type);
  void ShowArrows(bool show);
  void SetBombingToPos(engine::Transform& initCell);

  bool isBombingInUse() const { return _isBombingInUse; }
  engine::Sequence& arrowsSequence() { return _arrowsSequence; }

  std::string TypeName() const override { return "BombingController"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine SubscribeLater();
  engine::Routine BeeShow();
  engine::Routine BeeHide();
  engine::Routine BeeShoot();
  // The opponent's run: the bee comes in at that cell of the player's board, is fired and leaves.
  engine::Routine BeeShootEnemy(CellKeeper& enemyCell);
  // The steps the bee sequences are made of: in at its place in a puff of smoke; out in one; and
  // startled by the shot, then out.
  engine::Routine Arrive();
  engine::Routine Leave();
  engine::Routine FiredThenLeave();
  // The end of this frame, then the length of the animator's current state.
  engine::Routine WaitFor(engine::Animator* animator);
  void BuildArrowsLoop();
  void Play(engine::Animator* animator, engine::GameObject* owner, const char* state);
  void PlaySound(const char* id);
  void StopSound(const char* id);

  bool _isBombingInUse = false;
  engine::Sequence _arrowsSequence;
  engine::Animator* smokeAnim = nullptr;
  engine::Animator* beeObjAnim = nullptr;
};
