// One day tile of the daily reward popup.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/MonetisationConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// Shows one row of the daily table: its day label ("Shop_7" and the day), its reward icon and
// "x N", and its status: collected (a check), today's (an outline, drawn bigger) or still closed
// (dimmed). The reward shown is the last positive amount in the order plus, X, square, radar,
// coins, row, column.
class RewardDayElement final : public engine::Component {
 public:
  enum class RewardType { money = 0, bomb1 = 1, bomb2 = 2, bomb3 = 3, radar = 4, bombHor = 5, bombVert = 6 };
  enum class DayStatus { collected = 0, opened = 1, closed = 2 };
  struct BodySprite {
    DayStatus type;
    std::string sprite;
  };
  struct IconSprite {
    RewardType type;
    std::string sprite;
  };
  // The size and scale of today's tile.
  static constexpr float kOpenWidth = 175, kOpenHeight = 290, kOpenScale = 1.15f;

  engine::Handle<engine::Text> dayText, rewardText;
  engine::Handle<engine::Image> body, icon;
  engine::Handle<engine::GameObject> check, fade, outline;
  std::vector<BodySprite> bodySprites;
  std::vector<IconSprite> iconSprites;

  bool claimDay = false;
  int rewardAmount = 0;
  DayStatus dayStatus = DayStatus::closed;
  RewardType rewardType = RewardType::money;

  void SetDayElement(const DailyAllData::DailyData& row, bool isOpen, bool isClaim);
  // The check pops in (0.25 s to opaque, scale 0.8 → 1.2 → 1 over 0.5 s), then onClose runs.
  void CollectElementAnim(std::function<void()> onClose);
  RewardType GetRewardType() const { return rewardType; }

  std::string TypeName() const override { return "RewardDayElement"; }
};
