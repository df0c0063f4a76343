// The bombing run's charge button.
#include "battle/weapons/BombingButton.h"

#include <string>

#include "battle/BattleController.h"
#include "common/BattleSystemNotofier.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/analytics/AnalyticsHandler.h"

namespace {
// Seconds of battle time, added up in Update, that must pass before a change of turn counts
// towards the charge.
constexpr float kChargeStartDelay = 0.5f;
constexpr const char* kSmokeState = "SmokeAnimationUI";
}  // namespace

void BombingButton::Awake() {
  engine::Preferences& prefs = runtime().preferences();
  // A missing key reads as 1, so an installation without the stored 0 takes this branch; the count
  // of 0 set here already satisfies Charged().
  if (prefs.GetInt(kFirstTimeKey, 1) == 1) {
    _currentChargeAmount = 0;
    prefs.SetInt(kFirstTimeKey, 0);
  }
  UpdateStages();
}

void BombingButton::Start() {
  if (BattleSystemNotofier* hub = StartButton([this](BattleStates state) { OnPlayerStateChange(state); })) {
    // Either side may open the battle, so both turn events start the clock; later ones just set
    // the same flag again.
    Listen(hub->OnEnemyMove, [this] { DelayForBombingCharge(); });
    Listen(hub->OnPlayerMove, [this] { DelayForBombingCharge(); });
  }
}

void BombingButton::Update() {
  if (!_startedDelay || _finishedDelay) return;
  _delayChargeTime += static_cast<float>(runtime().time().deltaTime);
  if (_delayChargeTime > kChargeStartDelay) _finishedDelay = true;
}

// Both a query and a refresh: Usable() calls it too, so asking whether the button can be used also
// switches the count text. With 5 to charge, a count of 1 gives 5 - 1 = 4 and is not ready; a
// count of 0 gives 5 and is.
bool BombingButton::IsBombingReady() {
  const bool charged = Charged();
  if (stepCountText) stepCountText->gameObject().SetActive(!charged);
  return charged;
}

void BombingButton::UpdateStages() {
  if (stepCountText) stepCountText->text = std::to_string(_currentChargeAmount);
  IsBombingReady();
}

void BombingButton::ShowIcon(bool show) {
  if (_iconImg) _iconImg->gameObject().SetActive(show);
}

void BombingButton::UpdateButton() {
  UpdateStages();
  if (IsBombingReady()) {
    ShowIcon(true);
    ApplySelection();
  } else {
    _enabled = false;
    ShowGlow(false);
    ShowIcon(false);
  }
}

void BombingButton::SetDriverShotType(BattleController& driver) { driver.SetBombingState(); }

void BombingButton::ConsumeBombing() {
  AnalyticsHandler::BombingUsed(runtime());
  // The count must be reset before UpdateButton reads it; with the old count the button would
  // still look charged.
  _currentChargeAmount = _amountToCharge;
  Disable();
  UpdateButton();
}

void BombingButton::ShowHideBeeIcon(bool val, bool useSmoke) {
  // Only the alpha changes here, while ShowIcon switches the icon's object, so the icon is seen
  // when both allow it.
  if (_iconImg) _iconImg->color = engine::Color{1, 1, 1, val ? 1.f : 0.f};
  if (val && useSmoke && smoke) {
    smoke->SetActive(true);
    if (auto* animator = smoke->GetComponentInChildren<engine::Animator>(true)) animator->Play(kSmokeState);
  }
}

void BombingButton::OnPlayerStateChange(BattleStates state) {
  if (state == BattleStates::PlayerTurn) {
    _buttonEnabled = true;
    return;
  }
  _buttonEnabled = false;
  // Any state other than PlayerTurn takes one off. The count does not stop at 0: a charged run
  // left unused goes on to -1 and -2 and stays charged until ConsumeBombing restores the full
  // amount.
  if (_finishedDelay) --_currentChargeAmount;
}

void BombingButton::DelayForBombingCharge() { _startedDelay = true; }
