// The countdown of the ad timer, and the clock icon beside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
class Image;
class Injector;
class RectTransform;
class Text;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}

namespace com::Graphics::UI::AdsView {

// Hidden when enabled. Its timer routine (ITimer), once a second while ads are on, shows the
// minutes and seconds the ad timer reports as "MM:SS" with the mask's width following the time,
// and hides itself when the time is up (or when ads are off).
class AdsTimerView final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Parent;
  engine::Handle<engine::Text> TimeText;
  engine::Handle<engine::RectTransform> MaskEffect;
  float _maxSizeOfEffect = -1;

  engine::Routine ITimer();

  std::string TypeName() const override { return "AdsTimerView"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void OnEnable() override;

 private:
  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
};

}  // namespace com::Graphics::UI::AdsView

// Fills its own image like a clock hand in a loop: a full turn every five seconds.
class AdClockAnimation final : public engine::Component {
 public:
  static constexpr float kTurnSeconds = 5;

  std::string TypeName() const override { return "AdClockAnimation"; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Image* _img = nullptr;
};
