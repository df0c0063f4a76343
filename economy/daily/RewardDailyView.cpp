// The daily reward popup.
#include "economy/daily/RewardDailyView.h"

#include <cstdio>
#include <cstdlib>

#include "economy/daily/RewardDayElement.h"
#include "economy/rewards/CoinsFlyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "presentation/menus/PopUpAnimations.h"
#include "shell/localisation/LocalisationConfig.h"

// Runs the popup as a small cycle: Show opens it and builds the tiles, Claim animates the due one,
// and Finish calls the owner back and hides it. Two flags guard the cycle: showing_ refuses a
// second Show and a Claim on a closed popup, and claiming refuses a second Claim until Finish has
// run.
void RewardDailyView::Start() {
  PopUpAnimations::HeadIconAnimation(light ? &light->transform() : nullptr, box ? &box->transform() : nullptr);
}

void RewardDailyView::Show(const DailyAllData& table, int activeDay, std::function<void()> onClose) {
  if (showing_) return;
  closeAction = std::move(onClose);
  claiming = false;
  showing_ = true;
  for (auto& tile : dayElements)
    if (tile) runtime().Destroy(&tile->gameObject());
  dayElements.clear();
  PopUpAnimations::ShowPopUpAnim(rewardDailyFade.get(), rewardDailyPopUp.get());
  // Without a factory or holder the popup is still open but has no tiles; Claim then finishes at
  // once and the callback still runs.
  if (!tileTemplate || !dayElements_holder) return;
  for (const DailyAllData::DailyData& row : table.Data) {
    RewardDayElement* tile = tileTemplate(*dayElements_holder);
    if (!tile) continue;
    // With activeDay 3, the rows of days 1 to 3 get the first flag and only day 3 gets the second
    // as well.
    tile->SetDayElement(row, activeDay >= row.Day, activeDay == row.Day);
    dayElements.emplace_back(tile);
  }
}

void RewardDailyView::UpdateRemainTime(engine::TimeSpan span) {
  if (!NextRewardText) return;
  std::string font = NextRewardText->font;
  const std::string label = Localisation::LocalisationConfig::Instance
                                ? Localisation::LocalisationConfig::Instance->GetText("Shop_8", font)
                                : std::string("Next reward in");
  // The sign is dropped from each part, so a span of minus five seconds reads 00:00:05 instead of
  // showing minus signs between the colons.
  char clock[48];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", std::abs(span.Hours()), std::abs(span.Minutes()),
                std::abs(span.Seconds()));
  NextRewardText->text = label + " " + clock;
  NextRewardText->font = font;
}

void RewardDailyView::Claim() {
  if (claiming || !showing_) return;
  claiming = true;
  std::vector<RewardDayElement*> claimed;
  for (auto& tile : dayElements)
    if (tile && tile->claimDay) claimed.push_back(tile.get());
  // Without a tile for the due day there is nothing to animate: the claim ends at once.
  if (claimed.empty()) {
    Finish(nullptr);
    return;
  }
  engine::Handle<RewardDailyView> self(this);
  for (RewardDayElement* tile : claimed) {
    // The animation may end after the popup or the tile is gone. Without the popup nothing
    // happens; without the tile Finish gets null, so it still closes but sends no coins.
    engine::Handle<RewardDayElement> held(tile);
    tile->CollectElementAnim([self, held] {
      if (self) self->Finish(held.get());
    });
  }
}

void RewardDailyView::Finish(RewardDayElement* claimed) {
  // Both flags are reset before closeAction, so the callback already sees the popup as not
  // showing. It runs before the hide animation starts, and the coins come last.
  showing_ = false;
  claiming = false;
  if (closeAction) closeAction();
  PopUpAnimations::HidePopUpAnim(rewardDailyFade.get(), rewardDailyPopUp.get());
  if (claimed && claimed->GetRewardType() == RewardDayElement::RewardType::money && claimButton)
    if (CoinsFlyAnimation* coins = CoinsFlyAnimation::InstanceOf(runtime()))
      coins->SpawnAndAnimateCoins(claimButton->transform());
}
