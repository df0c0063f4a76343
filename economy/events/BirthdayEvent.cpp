// The birthday event.
#include "economy/events/BirthdayEvent.h"

#include "economy/events/BirthdayEventAnimation.h"
#include "economy/events/BirthdayEventRewardBox.h"
#include "economy/events/BirthdayRewardAnimation.h"
#include "economy/events/BirthdayRewardItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/menus/PopUpAnimations.h"
#include "presentation/menus/UiTweens.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace {
// Runs the birthday event in the menu: the popup with its win boxes, and the show of the one-time
// gift. The stats handler keeps one status per box: 0 is not yet offered, 2 is offered and 1 is
// claimed. UpdateRewardToShow has to run before the contents and the boxes are drawn, because it
// picks the index and may turn a 0 into a 2. The gift show is a chain of callbacks, from the box
// opening to the contents to the close, and is recorded as claimed only at its end.
constexpr float kBarDelay = 0.5f, kBarTime = 0.5f;  // seconds: the bar's wait and fill
constexpr int kManyItems = 5;                       // more items than this lay out tighter
}  // namespace

void BirthdayEvent::Inject(engine::Injector& injector) {
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

BirthdayEventStatsHandler& BirthdayEvent::handler() { return BirthdayEventStatsHandler::Instance(runtime()); }

int BirthdayEvent::cappedWins() {
  // With a cap of 20, 27 wins count as 20, so the text and the bar stop at the cap. A box that
  // asks for more wins than the cap would not open.
  return std::min(handler().GetBirthdayRewardWinAmount(), handler().calendar().birthday.maxWinAmount);
}

void BirthdayEvent::Start() {
  BirthdayEventStatsHandler& stats = handler();
  // Outside the window the method ends here, before any status is changed or the gift show can
  // start.
  if (!stats.InsideWindow()) {
    if (birthdayPopUpButton) birthdayPopUpButton->SetActive(false);
    return;
  }
  // An empty status list also counts as all claimed and hides the button.
  bool allClaimed = true;
  for (int status : stats.GetBirthdayEventWinStatus().birthdayWinStatus) allClaimed = allClaimed && status == 1;
  if (birthdayPopUpButton) birthdayPopUpButton->SetActive(!allClaimed);
  UpdateRewardToShow();
  if (stats.GetBirthdayRewardClaimed() == 0) PlayBirthdayEventAnimation();
}

int BirthdayEvent::GetNextRewardBundleIndex() {
  const auto& boxes = handler().calendar().birthday.boxes;
  auto& status = handler().GetBirthdayEventWinStatus().birthdayWinStatus;
  const int wins = cappedWins();
  // Takes the first unclaimed box within reach, bounded by both lists as their lengths may differ.
  // With statuses 1, 0, 0, win amounts 5, 10, 15 and 12 wins, it returns 1 and leaves 1, 2, 0.
  for (int i = 0; i < static_cast<int>(boxes.size()) && i < static_cast<int>(status.size()); ++i)
    if ((status[i] == 0 || status[i] == 2) && boxes[i].winAmount <= wins) {
      // status refers to the handler's own list, so the boxes drawn afterwards see the offer. A
      // box already at 2 is accepted again, so repeated calls return the same one until it is
      // claimed.
      status[i] = 2;
      return i;
    }
  return -1;
}

void BirthdayEvent::UpdateRewardToShow() {
  birthdayRewardBundleIndex_ = GetNextRewardBundleIndex();
  if (birthdayRewardBundleIndex_ >= 0) {
    if (claimRewardButton) claimRewardButton->SetActive(true);
    nextBundleToCollect_ = birthdayRewardBundleIndex_;
    return;
  }
  if (claimRewardButton) claimRewardButton->SetActive(false);
  // With nothing to claim, the popup previews the first box still at 0. If there is none, the
  // former index stays.
  const auto& status = handler().GetBirthdayEventWinStatus().birthdayWinStatus;
  for (int i = 0; i < static_cast<int>(status.size()); ++i)
    if (status[i] == 0) {
      nextBundleToCollect_ = i;
      break;
    }
}

void BirthdayEvent::ShowBirthdayEventPopUp() {
  const int wins = cappedWins();
  const int cap = handler().calendar().birthday.maxWinAmount;
  if (winAmount) winAmount->text = std::to_string(wins) + "/" + std::to_string(cap);
  SetUpProgressBar(wins, cap);
  UpdateRewardToShow();
  SetUBirthdayReward(nextBundleToCollect_);
  SetUpRewardBox();
  if (birthdayParticles) birthdayParticles->SetActive(true);
  PopUpAnimations::ShowPopUpAnim(birthdayFade.get(), birthdayPopUp.get());
}

void BirthdayEvent::HideBirthdayEventPopUp() {
  if (birthdayParticles) birthdayParticles->SetActive(false);
  PopUpAnimations::HidePopUpAnim(birthdayFade.get(), birthdayPopUp.get());
}

void BirthdayEvent::SetUpProgressBar(int progress, int requirement) {
  if (!progressBarBody || !progressBarFill) return;
  engine::RectTransform& fill = *progressBarFill;
  const float height = fill.sizeDelta().y;
  // The fill starts from zero width at each opening and keeps its height; with no progress it
  // simply stays empty.
  fill.SetSizeDelta({0, height});
  if (auto* image = fill.gameObject().GetComponent<engine::Image>())
    image->sprite = progress >= requirement ? fullBar_sprite : cutBar_sprite;
  // Also keeps a requirement of zero out of the division below.
  if (progress <= 0 || requirement <= 0) return;
  // A body 400 wide with a requirement of 20 and a progress of 5 gives a fill of 100.
  const float width = progressBarBody->sizeDelta().x / static_cast<float>(requirement) * static_cast<float>(progress);
  // The tween outlives this call, so it holds a handle and tests it at each step.
  engine::Handle<engine::RectTransform> held(&fill);
  engine::Tween::Float(
      runtime(), 0, width, kBarTime,
      [held, height](float w) {
        if (held) held->SetSizeDelta({w, height});
      },
      &fill.gameObject())
      .SetDelay(kBarDelay)
      .SetEase(engine::Ease::OutQuad);
}

void BirthdayEvent::SetUBirthdayReward(int index) {
  const auto& status = handler().GetBirthdayEventWinStatus().birthdayWinStatus;
  bool allClaimed = true;
  for (int s : status) allClaimed = allClaimed && s == 1;
  if (allClaimed) {
    if (rewardHolder) rewardHolder->SetActive(false);
    if (birthdayPopUpButton) birthdayPopUpButton->SetActive(false);
    return;
  }
  const auto& boxes = handler().calendar().birthday.boxes;
  // Every item is hidden first, so nothing from the box shown before remains.
  for (auto& item : birthdayRewardItem)
    if (item) item->gameObject().SetActive(false);
  if (index < 0 || index >= static_cast<int>(boxes.size())) return;
  int shown = 0;
  // Items are matched by id, and those the box lacks stay hidden. The break means that if two
  // contents share an id, the first sets the amount and the item is counted once.
  for (auto& item : birthdayRewardItem) {
    if (!item) continue;
    for (const auto& content : boxes[index].bundle_items)
      if (content.item_id == item->itemType) {
        item->gameObject().SetActive(true);
        if (item->itemAmount) item->itemAmount->text = std::to_string(content.item_value);
        ++shown;
        break;
      }
  }
  if (birthdayRewardHorizontalGroup) {
    // Five items still get the wide spacing of 60; a sixth brings it down to 20.
    const bool many = shown > kManyItems;
    birthdayRewardHorizontalGroup->spacing = many ? 20.f : 60.f;
    birthdayRewardHorizontalGroup->padding.left = many ? 50.f : 80.f;
    birthdayRewardHorizontalGroup->padding.right = many ? 60.f : 90.f;
  }
}

void BirthdayEvent::SetUpRewardBox() {
  const auto& status = handler().GetBirthdayEventWinStatus().birthdayWinStatus;
  for (int i = 0; i < static_cast<int>(birthdayEventRewardBox.size()) && i < static_cast<int>(status.size()); ++i)
    if (birthdayEventRewardBox[i]) birthdayEventRewardBox[i]->SetUpRewardBox(status[i]);
}

void BirthdayEvent::ClaimBirthdayReward() {
  // Copied first, because UpdateRewardToShow below replaces the field. The value -1, when no box
  // is offered, ends the call before anything is granted.
  const int index = birthdayRewardBundleIndex_;
  const auto& boxes = handler().calendar().birthday.boxes;
  if (index < 0 || index >= static_cast<int>(boxes.size())) return;
  if (_userStatsHandler) {
    // Only the items are filled in, to hand the box's contents to AddBundleItems as a bundle.
    MonetisationBundlesConfig::Bundles box;
    box.bundle_items = boxes[index].bundle_items;
    BirthdayRewardAnimation::AddBundleItems(*_userStatsHandler, box);
  }
  if (claimRewardButton) claimRewardButton->SetActive(false);
  BirthdayStatus& status = handler().GetBirthdayEventWinStatus();
  // Must come before UpdateRewardToShow, which would otherwise offer the same box again.
  // Afterwards the next box within reach is offered, so several earned boxes are claimed one after
  // another.
  status.birthdayWinStatus[index] = 1;
  handler().SetBirthdayRewardBoxStatus(status);
  UpdateRewardToShow();
  SetUBirthdayReward(nextBundleToCollect_);
  SetUpRewardBox();
}

void BirthdayEvent::PlayBirthdayEventAnimation() {
  engine::Runtime& rt = runtime();
  if (birthdayFade)
    if (auto* dim = birthdayFade->GetComponent<engine::Image>()) {
      birthdayFade->SetActive(true);
      UiTweens::Alpha(rt, *dim, kDim, kDimFade);
    }
  engine::Handle<BirthdayEvent> self(this);
  if (birthdayAnimation) birthdayAnimation->SetActive(true);
  // Without the box animation the show goes straight on to the gift's contents.
  if (!birthdayEventAnimation) {
    ClaimBoxReward();
    return;
  }
  birthdayEventAnimation->OnBirthdayBoxClaimed = [self] {
    if (self) self->ClaimBoxReward();
  };
  birthdayEventAnimation->BirthdayAnimation();
}

void BirthdayEvent::ClaimBoxReward() {
  if (birthdayAnimation) birthdayAnimation->SetActive(false);
  if (birthdayReward) birthdayReward->SetActive(true);
  engine::Handle<BirthdayEvent> self(this);
  if (!birthdayRewardAnimation) return;
  birthdayRewardAnimation->PlayBirthdayRewardAnimation([self] {
    if (self) self->CloseBirthdayEventAnimation();
  });
}

void BirthdayEvent::CloseBirthdayEventAnimation() {
  // Until this is stored, Start finds 0 inside the window and plays the show again.
  handler().SetBirthdayRewardClaimed(1);
  if (birthdayReward) birthdayReward->SetActive(false);
  if (birthdayFade)
    if (auto* dim = birthdayFade->GetComponent<engine::Image>()) {
      engine::Handle<engine::GameObject> held = birthdayFade;
      // The dim is switched off only once it has faded out; doing it at once would cut the fade
      // short.
      UiTweens::Alpha(runtime(), *dim, 0, kDimFade).OnComplete([held] {
        if (held) held->SetActive(false);
      });
    }
}
