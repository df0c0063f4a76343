// One day tile of the holiday calendar.
#pragma once

#include <string>
#include <vector>

#include "economy/events/HolidayEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// Shows one day: its label ("Shop_7" and the number), "x N" coins, and its status: a glowing
// light for today's collectable tile, a check for a collected day, a cross for a missed one, a
// dimming overlay for every tile but today's.
class HolidayDailyReward final : public engine::Component {
 public:
  struct BodyType {
    HolidayEvent::DailyRewardStatus type;
    std::string sprite;
  };
  static constexpr float kGlowTime = 0.75f, kGlowAlpha = 0.6f, kCheckStep = 0.25f;

  engine::Handle<engine::Image> body, light;
  engine::Handle<engine::GameObject> checkMark, crossMark, fade;
  engine::Handle<engine::Text> dayText, rewardText;
  std::vector<BodyType> bodySprites;

  void SetDailyReward(HolidayEvent::DailyRewardStatus status, int day, int rewardAmount);
  std::string GetCorrectBodySprite(HolidayEvent::DailyRewardStatus status) const;
  void AnimateLight();
  void DailyRewardCollected();

  std::string TypeName() const override { return "HolidayDailyReward"; }

 protected:
  void OnDisable() override { lightSeq.Kill(); }

 private:
  engine::TweenHandle lightSeq;
};
