// The shop's rewarded-coins cool-down.
#include "economy/shop/RewardedCoinsCooldown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

// Keeps the cool-down as an anchor, an elapsed time known at one moment, to which the queries add
// the monotonic seconds since. Load takes the anchor from the stored date and Paid from a new one.
// The running flag is separate: time running out does not clear it, only Stop does or a Load that
// reads 0.
RewardedCoinsCooldown::RewardedCoinsCooldown(engine::Runtime& runtime, int seconds)
    : runtime_(runtime), seconds_(seconds) {}

void RewardedCoinsCooldown::Anchor(double elapsed) {
  elapsedAtAnchor_ = elapsed;
  monotonicAtAnchor_ = runtime_.monotonic().Seconds();
}

void RewardedCoinsCooldown::Load() {
  auto& prefs = runtime_.preferences();
  auto& clock = runtime_.deviceClock();
  timer_ = prefs.GetInt(kTimerKey, 0) != 0;
  // Set before the early returns, so a missing or unreadable date leaves no older anchor behind.
  Anchor(kNever);
  const std::string text = prefs.GetString(kLastTimeKey);
  if (text.empty()) return;
  const std::optional<engine::DateTime> last = engine::DateTime::TryParse(text, clock.culture());
  if (!last) {
    runtime_.log().Warning(std::string(kLastTimeKey) + " '" + text + "' does not read as a date; the video is due");
    return;
  }
  const double elapsed = (clock.Now() - *last).TotalSeconds();
  if (elapsed >= 0) return Anchor(elapsed);
  runtime_.log().Warning(std::string(kLastTimeKey) + " '" + text +
                         "' lies ahead of the device clock; the cool-down starts again from now");
  // This also sets the running flag, even when the key above was read as 0.
  Paid();
}

void RewardedCoinsCooldown::Paid() {
  auto& clock = runtime_.deviceClock();
  const engine::DateTime now = clock.Now();
  const std::string text = now.ToString(clock.culture());
  runtime_.preferences().SetString(kLastTimeKey, text);
  // The text keeps whole seconds only; the cool-down counts from what it keeps.
  const std::optional<engine::DateTime> kept = engine::DateTime::TryParse(text, clock.culture());
  // Paid at 10:00:05.7, the text keeps 10:00:05 and the anchor starts at 0.7, as a later Load
  // would count it.
  Anchor(kept ? std::max(0.0, (now - *kept).TotalSeconds()) : 0.0);
  timer_ = true;
  runtime_.preferences().SetInt(kTimerKey, 1);
}

void RewardedCoinsCooldown::Stop() {
  timer_ = false;
  runtime_.preferences().SetInt(kTimerKey, 0);
}

double RewardedCoinsCooldown::Elapsed() const {
  if (std::isinf(elapsedAtAnchor_)) return kNever;
  return elapsedAtAnchor_ + (runtime_.monotonic().Seconds() - monotonicAtAnchor_);
}

int RewardedCoinsCooldown::SecondsLeft() const {
  // With 60 seconds and 12.3 elapsed, 47.7 is left and 47 is shown. Without a video the result is
  // minus infinity, which the test below catches before the cast to int, where it would be
  // undefined.
  const double left = seconds_ - Elapsed();
  return left <= 0 ? 0 : static_cast<int>(std::floor(left));
}
