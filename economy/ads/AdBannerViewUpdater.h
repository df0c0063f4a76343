// Makes room in the battle for the banner at the top of the screen.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Injector;
class Transform;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}

namespace Ads {

// When it starts and the profile says the banner shows in battle, the camera takes its banner
// pose: a local position a little higher than its own, so the boards stand lower on the screen and
// clear of the strip. `Camera` is the camera's own transform under the rig that flies between the
// turn poses, so the room is kept through every flight. With banners off the camera keeps where
// the scene put it.
class AdBannerViewUpdater final : public engine::Component {
 public:
  // World units up from the rig: the banner strip's height and a margin, at the battle's zoom.
  static constexpr engine::Vec3 kBannerPose{0, 0.55f, 0};

  engine::Transform* Camera = nullptr;
  // The profile; taken from the injector when the scene does not set it.
  UserStats::Common::UserStatsHandler* _handler = nullptr;

  std::string TypeName() const override { return "AdBannerViewUpdater"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;
};

}  // namespace Ads
