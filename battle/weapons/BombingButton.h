// The bombing run's button: it charges over the turns and then selects the run.
#pragma once

#include "battle/weapons/WeaponButton.h"
#include "common/BattleTypes.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Every player has the bombing run in every battle, but it must charge first: five passings of the
// turn, counted from half a second after the battle's first turn began (so the change that opens
// the battle never counts, and a player has it at the start of his sixth turn whether he moved
// first or second). While charging the button shows the turns still needed and ignores the
// pointer; once charged it selects the run by a tap or a drag, like the other weapon buttons.
// Firing the run charges it again. The first battle scene of an installation starts charged, and
// the preference "firstTimeBombing" is written 0 as soon as that button is created.
//
// Its selection events are its own statics, separate from BombButton's; listeners subscribe through
// their own components. The button's hub and gate subscriptions end with it.
class BombingButton : public WeaponButton {
 public:
  static constexpr const char* kFirstTimeKey = "firstTimeBombing";

  static inline IntEvent OnBombSelected;
  static inline IntEvent OnBombDeselected;

  // The run's button number; must be 4 (shot type 5 minus one).
  int bombType = 4;
  // The turns still needed, shown while charging.
  engine::Text* stepCountText = nullptr;
  // A puff of smoke on the button; its animator plays "SmokeAnimationUI".
  engine::GameObject* smoke = nullptr;
  int _amountToCharge = 5;
  int _currentChargeAmount = 5;
  bool _startedDelay = false;
  bool _finishedDelay = false;
  float _delayChargeTime = 0;

  int BombType() const override { return bombType; }

  // Charged (a counter of 0 or below); shows the count text only while charging.
  bool IsBombingReady();
  void UpdateButton() override;
  void UpdateStages();

  // The run was fired: charge again from the start.
  void ConsumeBombing();
  // The bee icon opaque (val) or transparent; with both flags the smoke puffs.
  void ShowHideBeeIcon(bool val, bool useSmoke);

  void OnPlayerStateChange(BattleStates state);
  void DelayForBombingCharge();

  std::string TypeName() const override { return "BombingButton"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  bool Usable() override { return IsBombingReady(); }
  void SetDriverShotType(BattleController& driver) override;
  void RaiseSelected(int buttonNumber) override { OnBombSelected.Raise(buttonNumber); }
  void RaiseDeselected(int buttonNumber) override { OnBombDeselected.Raise(buttonNumber); }

 private:
  bool Charged() const { return _amountToCharge - _currentChargeAmount >= _amountToCharge; }
  void ShowIcon(bool show);
};
