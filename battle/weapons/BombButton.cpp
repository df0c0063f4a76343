// A weapon button of the battle.
#include "battle/weapons/BombButton.h"

#include <algorithm>
#include <string>

#include "battle/BattleController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/services/Injector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace {
// At 0.2 per second the 0.3 between the two bounds takes 1.5 s each way.
constexpr float kPulseSpeed = 0.2f;
constexpr float kPulseLow = 1.0f;
constexpr float kPulseHigh = 1.3f;
}  // namespace

void BombButton::ResetBattleCounters() {
  bomb1Count = kCap;
  bomb2Count = kCap;
  bomb3Count = kCap;
  radarCount = kRadarCap;
  bomb5Count = kCap;
  bomb6Count = kCap;
}

// The pointer leads to the shared counter itself, so a write through it shows on every button of
// that weapon. Number 4 has no case and gives null.
int* BombButton::CounterOf(int buttonNumber) {
  switch (buttonNumber) {
    case 0:
      return &bomb1Count;
    case 1:
      return &bomb2Count;
    case 2:
      return &bomb3Count;
    case 3:
      return &radarCount;
    case 5:
      return &bomb5Count;
    case 6:
      return &bomb6Count;
    default:
      return nullptr;
  }
}

void BombButton::Inject(engine::Injector& injector) {
  // A profile set beforehand is kept.
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void BombButton::Start() {
  ResetBattleCounters();
  // The callback turns each reported battle state into _buttonEnabled through EnableButtons.
  StartButton([this](BattleStates state) { EnableButtons(state); });
}

int BombButton::StockOf(const UserStats::Common::UserStatsHandler* profile, int buttonNumber) {
  if (!profile) return 0;
  const UserStats::Common::UserStatsHandler& stats = *profile;
  switch (buttonNumber) {
    case 0:
      return stats.TotalBomb1();
    case 1:
      return stats.TotalBomb2();
    case 2:
      return stats.TotalBomb3();
    case 3:
      return stats.TotalRadar();
    case 5:
      return stats.TotalHorizontalBomb();
    case 6:
      return stats.TotalVerticalBomb();
    default:
      return 0;
  }
}

int BombButton::GetAmountForBattle() const {
  const int* counter = CounterOf(bombType);
  // With a stock of 5 and a counter of 2 this gives 2; with a stock of 1 it gives 1; once the
  // counter is 0 it gives 0 whatever the stock.
  return counter ? std::min(GetAmount(), *counter) : 0;
}

void BombButton::UpdateText() {
  const int n = GetAmountForBattle();
  // The grey look follows the usable count, not the stock: a weapon with 5 in stock and its
  // counter spent turns grey and shows 0.
  if (n <= 0)
    SetToBlack();
  else
    SetToWhite();
  if (_text) _text->text = std::to_string(n);
}

void BombButton::UpdateButton() {
  // Every selection comes through here: the pulse may start again.
  ResumeUpdates();
  // Runs before the stock check so that an empty button still gets its 0 and its grey face.
  UpdateText();
  // This tests the stock alone. A weapon that has stock left but no shots for this battle goes on
  // to ApplySelection.
  if (GetAmount() <= 0) {
    _enabled = false;
    ShowGlow(false);
    return;
  }
  ApplySelection();
}

void BombButton::SetDriverShotType(BattleController& driver) { SelectShotType(driver, bombType); }

void BombButton::SelectShotType(BattleController& driver, int buttonNumber) {
  switch (buttonNumber) {
    case 0:
      driver.SetBombState();
      break;
    case 1:
      driver.SetBomb2State();
      break;
    case 2:
      driver.SetBomb3State();
      break;
    case 3:
      driver.SetRadarState();
      break;
    case 5:
      driver.SetHorizontalBombState();
      break;
    case 6:
      driver.SetVerticalBombState();
      break;
    default:
      break;
  }
}

void BombButton::SetToBlack() {
  if (_iconImg) _iconImg->material.SetFloat(engine::MaterialPropertyBlock::kEffectAmount, 1);
}

void BombButton::SetToWhite() {
  if (_iconImg) _iconImg->material.SetFloat(engine::MaterialPropertyBlock::kEffectAmount, 0);
}

// Every state other than the player's turn, placement included, disables the button.
void BombButton::EnableButtons(BattleStates state) { _buttonEnabled = state == BattleStates::PlayerTurn; }

void BombButton::Update() {
  if (!_enabled) {
    // The next pulse starts from the lower bound. The sign keeps its last value; if it is -1, the
    // first step falls below 1 and Pulse turns it upwards.
    power = 1;
    // Nothing else moves the pulse: until a selection, the frames would only set it to 1 again.
    RestUpdates();
    return;
  }
  Pulse(_mainImg, power, sign, static_cast<float>(runtime().time().deltaTime));
}

void BombButton::Pulse(engine::Image* face, float& power, float& sign, float deltaTime) {
  power += deltaTime * sign * kPulseSpeed;
  // The sign is chosen by the side that was crossed, not flipped, so a long frame followed by a
  // short one can't trap the value outside the range. The power isn't clamped: from 1.29, a frame
  // of 0.1 s gives 1.31, the sign becomes -1 and the next such frame returns to 1.29.
  if (power > kPulseHigh || power < kPulseLow) sign = power < kPulseLow ? 1.f : -1.f;
  if (face) face->material.SetFloat(engine::MaterialPropertyBlock::kBrightnessAmount, power);
}
