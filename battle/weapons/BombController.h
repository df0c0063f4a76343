// The weapon side panel: the weapons in hand, their slots and the bombing-run button under them.
#pragma once

#include <array>
#include <vector>

#include "common/BattleTypes.h"
#include "engine/core/Component.h"

class BattleController;
class BattleSystemNotofier;

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The panel at the edge of the battle screen that holds up to three weapon buttons, one per slot
// on a rope, with the bombing-run button hanging under the last of them. During the pre-battle
// selection it shows inside the popup with every slot drawn empty (and the advert offer in the
// first free slot); in the battle it slides in when the player's turn begins and out when it ends,
// timed to the board turn switch (later after a radar). Its hub subscriptions end with it.
class BombController : public engine::Component {
 public:
  static constexpr float kHiddenY = 1100;
  static constexpr float kParkedX = 300;
  static constexpr float kSlotX = 20;

  // The panel; only its anchored y moves.
  engine::RectTransform* BombView = nullptr;
  // The battle driver: its hub and its turn state.
  ::BattleController* BattleController = nullptr;
  // Over the weapon buttons while the selection popup holds the panel.
  engine::GameObject* blockButtonsLayer = nullptr;
  // One advert slot, one empty-slot picture and one rope per slot position.
  std::vector<engine::GameObject*> watchAdForBomb;
  std::vector<engine::GameObject*> emptyBombs;
  std::vector<engine::GameObject*> ropes;
  // The bombing run's button.
  engine::RectTransform* bombingObject = nullptr;
  // The player's hub (the driver's).
  BattleSystemNotofier* playerNotifier = nullptr;
  // The weapon buttons in hand, in the order they were taken.
  std::vector<engine::RectTransform*> bombsInHand;
  std::array<float, 3> bombsPlacePosY{145, 63, -20};
  // The bombing button's anchored y under 0, 1, 2 or 3 weapons.
  std::array<float, 4> bombingPlacePosY{153, 71, -12.5f, -100};
  // The panel's resting anchored y, taken when it wakes (a vertical position, despite the name).
  float _startX = 0;
  BattleStates _previousState = BattleStates::PlacingShips;
  float _showTime = 1.4f;
  float _speed = 0.75f;
  // Shot type of the last shot of either side.
  int bombState = 0;
  // The advert slot is offered.
  bool showAdForBomb = false;

  void ShowHideSideUI(bool val);
  // Adds a weapon button to the next slot; a fourth, or one already in hand, is refused.
  void GetBombInHand(engine::RectTransform* bomb);
  void RemoveBombFromHand(engine::RectTransform* bomb);
  void SetUpGoldButton(engine::RectTransform* goldButton);
  void SetUpBombsPos();
  void SetUpWatchAdForBomb();
  void ShowEmptyBombs();
  void HideEmptyBombs();
  void ChangeBombingPosition(float posY);

  void ShowHidePanelAnimation(BattleStates value);
  void ShowHidePanelAnimationWhenGameIsStarted();
  void GetBombState(int cellid, int type);
  // One frame later, UpdateView.
  void ShowHideHint();
  void UpdateView();
  void OnMyMove();
  void OnMyMoveEnd();

  std::string TypeName() const override { return "BombController"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine WaitFrameThenUpdate();
  void SlideTo(float y, float delay, bool hideAfter = false);
};
