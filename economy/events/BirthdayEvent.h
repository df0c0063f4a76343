// The birthday event of the main menu: wins open five reward boxes, and a one-time gift.
#pragma once

#include <string>
#include <vector>

#include "economy/events/BirthdayEventStatsHandler.h"
#include "economy/events/EventCalendar.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}
class BirthdayEventAnimation;
class BirthdayEventRewardBox;
class BirthdayRewardAnimation;
class BirthdayRewardItem;

// Inside the event's window (and nowhere else) the menu shows the event's button, unless every
// box was claimed; the popup shows the wins (capped at the win cap), a bar, the five boxes and
// the contents of the box offered (or of the next one), and claims one box at a time. When the
// menu starts inside the window and the one-time gift was not granted yet, the gift show runs at
// once: the box opening, then the gift's contents, granted on the player's claim.
class BirthdayEvent final : public engine::Component {
 public:
  static constexpr float kDim = 0.85f, kDimFade = 0.5f;

  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  engine::Handle<engine::GameObject> birthdayFade, birthdayAnimation, birthdayReward, birthdayPopUpButton,
      birthdayPopUp, birthdayParticles, rewardHolder, claimRewardButton;
  engine::Handle<BirthdayEventAnimation> birthdayEventAnimation;
  engine::Handle<BirthdayRewardAnimation> birthdayRewardAnimation;
  engine::Handle<engine::HorizontalLayoutGroup> birthdayRewardHorizontalGroup;
  std::vector<engine::Handle<BirthdayRewardItem>> birthdayRewardItem;
  std::vector<engine::Handle<BirthdayEventRewardBox>> birthdayEventRewardBox;
  engine::Handle<engine::Text> winAmount;
  engine::Handle<engine::RectTransform> progressBarBody, progressBarFill;
  std::string fullBar_sprite, cutBar_sprite;

  void ShowBirthdayEventPopUp();
  void HideBirthdayEventPopUp();
  void ClaimBirthdayReward();

  int birthdayRewardBundleIndex() const { return birthdayRewardBundleIndex_; }
  int nextBundleToCollect() const { return nextBundleToCollect_; }
  int cappedWins();

  std::string TypeName() const override { return "BirthdayEvent"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  BirthdayEventStatsHandler& handler();
  void UpdateRewardToShow();
  int GetNextRewardBundleIndex();
  void SetUpProgressBar(int progress, int requirement);
  void SetUBirthdayReward(int index);
  void SetUpRewardBox();
  void PlayBirthdayEventAnimation();
  void ClaimBoxReward();
  void CloseBirthdayEventAnimation();

  int birthdayRewardBundleIndex_ = -1;
  int nextBundleToCollect_ = 0;
};
