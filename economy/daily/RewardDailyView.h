// The daily reward popup: one tile per row of the table, a countdown and the claim button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/MonetisationConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/DateTime.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class RewardDayElement;

// Opens over the menu when a row is due: every row of the table is a tile made anew under the
// holder (the tiles of an earlier show are removed first), earlier days checked, today's
// outlined. The claim button plays today's collect animation; when it ends the popup closes, the
// claim callback runs (the grant) and coins fly from the button for a coin day. A second tap
// while the animation runs does nothing.
class RewardDailyView final : public engine::Component {
 public:
  using TileFactory = std::function<RewardDayElement*(engine::GameObject& holder)>;

  engine::Handle<engine::GameObject> rewardDailyFade, rewardDailyPopUp, claimButton, light, box, dayElements_holder;
  engine::Handle<engine::Text> NextRewardText;
  TileFactory tileTemplate;

  void Show(const DailyAllData& table, int activeDay, std::function<void()> onClose);
  // "Shop_8", a blank and the span as HH:MM:SS.
  void UpdateRemainTime(engine::TimeSpan span);
  void Claim();

  bool IsShowing() const { return showing_; }
  const std::vector<engine::Handle<RewardDayElement>>& tiles() const { return dayElements; }

  std::string TypeName() const override { return "RewardDailyView"; }

 protected:
  void Start() override;

 private:
  void Finish(RewardDayElement* claimed);

  std::vector<engine::Handle<RewardDayElement>> dayElements;
  std::function<void()> closeAction;
  bool claiming = false;
  bool showing_ = false;
};
