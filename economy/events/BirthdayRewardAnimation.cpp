// The birthday gift's contents.
#include "economy/events/BirthdayRewardAnimation.h"

#include "economy/rewards/PurchaseAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/menus/UiTweens.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace {
// Reveals the gift in a timed coroutine and grants it on the claim. Playing stores the finish
// action, resets the views, fades in the button and starts the coroutine, which paces its tweens
// by fixed waits instead of waiting for them to end. The view list, the rest positions and the
// item components share one index, so they must stay the same length. The claim does not wait for
// the reveal and may come while it still runs.
constexpr float kButtonFade = 0.5f, kHolderWait = 0.35f, kHolderUp = 0.4f, kHolderDown = 0.5f, kHolderGrow = 1;
constexpr float kAfterHolder = 0.6f, kLightTurn = 25, kLightStep = 0.4f, kItemRise = 0.5f, kPairDelay = 0.15f;
constexpr float kAfterItems = 0.5f, kCoinsRise = 0.7f;
constexpr engine::Vec2 kHolderStart{0, -150};
constexpr float kHolderRest = -280;

// Adds the group on first use, so views laid out without one can still be faded.
engine::CanvasGroup* GroupOf(engine::GameObject& go) {
  auto* group = go.GetComponent<engine::CanvasGroup>();
  return group ? group : go.AddComponent<engine::CanvasGroup>();
}
}  // namespace

BirthdayRewardAnimation::BirthdayRewardAnimation(MonetisationBundlesConfig::Bundles gift) : bundleData_(std::move(gift)) {}

void BirthdayRewardAnimation::Inject(engine::Injector& injector) {
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void BirthdayRewardAnimation::Awake() { CaptureLayout(); }

void BirthdayRewardAnimation::CaptureLayout() {
  // Equal sizes mean the layout is already captured. Later plays must not measure again, since the
  // tweens may have left views away from their rest positions.
  if (anchorPos.size() == bundleItems.size()) return;
  anchorPos.clear();
  items_.clear();
  for (auto& view : bundleItems) {
    auto* rect = view ? view->GetComponent<engine::RectTransform>() : nullptr;
    // A missing view still gets an entry in both vectors, which keeps index i pointing at the same
    // view everywhere.
    anchorPos.push_back(rect ? rect->anchoredPosition() : engine::Vec2{});
    items_.emplace_back(view ? view->GetComponent<PurchaseAnimationBundleItem>() : nullptr);
  }
}

std::string BirthdayRewardAnimation::StatOf(const std::string& itemId) {
  if (itemId == "money") return "TotalGold";
  if (itemId == "bomb1") return "TotalBombs1";
  if (itemId == "bomb2") return "TotalBombs2";
  if (itemId == "bomb3") return "TotalBombs3";
  if (itemId == "radar") return "TotalRadars";
  if (itemId == "bombHor") return "TotalHorizontalBombs";
  if (itemId == "bombVert") return "TotalVerticalBombs";
  return {};
}

void BirthdayRewardAnimation::AddBundleItems(UserStats::Common::UserStatsHandler& stats,
                                             const MonetisationBundlesConfig::Bundles& bundle) {
  for (const auto& item : bundle.bundle_items) {
    const std::string stat = StatOf(item.item_id);
    // The statistic is read again for each item, so two entries of the same item both count. With
    // 1000 in TotalGold, 900 money stores 1900.
    if (!stat.empty()) stats.SetStatToValue(stat, stats.GetUserStat(stat) + item.item_value);
  }
}

void BirthdayRewardAnimation::PlayBirthdayRewardAnimation(std::function<void()> action) {
  OnBirthdayRewardClaimed = std::move(action);
  claimed_ = false;
  // Repeated here because the views may be filled in after Awake; the setup below indexes both
  // captured vectors.
  CaptureLayout();
  SetUpBundleAnimation();
  ShowClaimButonAnim();
  // On a replay this ends the earlier reveal and its count-ups, which would otherwise write to the
  // same texts as the new ones.
  StopAllCoroutines();
  StartCoroutine(PlayBundlePurchaseAnim(), "BirthdayGift");
}

void BirthdayRewardAnimation::SetUpBundleAnimation() {
  for (std::size_t i = 0; i < bundleItems.size(); ++i) {
    engine::GameObject* view = bundleItems[i].get();
    if (!view) continue;
    if (PurchaseAnimationBundleItem* item = items_[i].get(); item && item->bundleItemAmountText)
      item->bundleItemAmountText->text = "";
    GroupOf(*view)->alpha = 0;
    if (auto* rect = view->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(anchorPos[i]);
    view->SetActive(false);
  }
  if (light) {
    // The turn loops forever and no handle to it is kept, so it is ended through its object.
    // Without this a replay would add a second turn to the first.
    runtime().Module<engine::TweenManager>().Kill(&light->gameObject());
    light->transform().SetLocalEulerAngles({0, 0, 0});
    light->gameObject().SetActive(false);
  }
  // Switches on just the views whose type matches an item of the gift. The reveal tweens the
  // others too, but they stay inactive and are not counted up.
  for (const auto& gift : bundleData_.bundle_items) {
    const auto type = PurchaseAnimationBundleItem::TypeOf(gift.item_id);
    if (type == PurchaseAnimationBundleItem::BundleItemType::None) continue;
    for (std::size_t i = 0; i < bundleItems.size(); ++i)
      if (PurchaseAnimationBundleItem* item = items_[i].get(); item && item->bundleItemType == type) {
        bundleItems[i]->SetActive(true);
        item->amount = gift.item_value;
      }
  }
}

void BirthdayRewardAnimation::ShowClaimButonAnim() {
  if (!claimButton) return;
  engine::CanvasGroup* group = GroupOf(*claimButton);
  group->alpha = 0;
  claimButton->SetActive(true);
  UiTweens::Alpha(runtime(), *group, 1, kButtonFade);
}

engine::Routine BirthdayRewardAnimation::PlayBundlePurchaseAnim() {
  engine::Runtime& rt = runtime();
  if (bundleIconHolder) {
    bundleIconHolder->transform().SetLocalScale({0, 0, 1});
    bundleIconHolder->SetAnchoredPosition(kHolderStart);
  }
  co_await engine::Wait::Seconds(kHolderWait);
  if (bundleIconHolder) {
    // The holder rises from -150 to 0 in 0.4 s and falls to -280 in 0.5 s. The growth is inserted
    // at 0, so it runs beside both moves and stretches the sequence to 1 s.
    engine::Sequence drop = engine::Tween::NewSequence(rt);
    drop.Append(UiTweens::AnchorY(rt, *bundleIconHolder, 0, kHolderUp))
        .Append(UiTweens::AnchorY(rt, *bundleIconHolder, kHolderRest, kHolderDown))
        .Insert(0, engine::Tween::Scale(rt, bundleIconHolder->transform(), 1.f, kHolderGrow))
        .SetEase(engine::Ease::OutQuad);
  }
  // Shorter than the 1 s drop, so the light appears while the holder is still settling.
  co_await engine::Wait::Seconds(kAfterHolder);
  if (light) {
    light->transform().SetLocalScale({0, 0, 1});
    light->gameObject().SetActive(true);
    engine::Tween::LocalRotate(rt, light->transform(), {0, 0, kLightTurn}, kLightStep, engine::RotateMode::Beyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
    engine::Tween::Scale(rt, light->transform(), 1.f, kLightStep).SetEase(engine::Ease::OutQuad);
  }
  // Starts at 1 because the coins view, at 0, has its own entrance below.
  for (std::size_t i = 1; i < bundleItems.size(); ++i) {
    engine::GameObject* view = bundleItems[i].get();
    auto* rect = view ? view->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) continue;
    // Integer division makes the pairs: views 1 and 2 wait 0.15 s, 3 and 4 wait 0.3 s, 5 and 6
    // wait 0.45 s.
    const float delay = kPairDelay * static_cast<float>((i + 1) / 2);
    rect->SetAnchoredPosition(kHolderStart);
    view->transform().SetLocalScale({0, 0, 1});
    UiTweens::AnchorPos(rt, *rect, anchorPos[i], kItemRise).SetDelay(delay).SetEase(engine::Ease::OutQuad);
    UiTweens::Alpha(rt, *GroupOf(*view), 1, kItemRise).SetDelay(delay).SetEase(engine::Ease::OutQuad);
    engine::Tween::Scale(rt, view->transform(), 1.f, kItemRise).SetDelay(delay).SetEase(engine::Ease::OutQuad);
  }
  // Counted from the start of the item tweens, not their end: the first pair lands at 0.65 s, so
  // the coins set off while items are still rising.
  co_await engine::Wait::Seconds(kAfterItems);
  if (!bundleItems.empty() && bundleItems[0])
    if (auto* rect = bundleItems[0]->GetComponent<engine::RectTransform>()) {
      // The coins start 50 below their rest height and fade in as they rise.
      rect->SetAnchoredPosition({0, anchorPos[0].y - 50});
      UiTweens::Alpha(rt, *GroupOf(*bundleItems[0]), 1, kCoinsRise).SetEase(engine::Ease::OutQuad);
      UiTweens::AnchorPos(rt, *rect, anchorPos[0], kCoinsRise).SetEase(engine::Ease::OutQuad);
    }
  // Each amount counts in its own coroutine, so a long count does not hold up the others.
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (PurchaseAnimationBundleItem* item = items_[i].get(); item && bundleItems[i] && bundleItems[i]->activeSelf())
      StartCoroutine(AnimationOfText(item->amount, item->bundleItemAmountText, i == 0 ? kCoinStep : 1,
                                     i == 0 ? kCoinSpeed : kItemSpeed));
}

engine::Routine BirthdayRewardAnimation::AnimationOfText(int end, engine::Handle<engine::Text> text, int step,
                                                         float speed) {
  // 900 coins in steps of 550 show +0 and +550, then the line after the loop writes the exact
  // +900. A step below 1 is raised to 1, or the loop would not end; an amount of 0 goes straight
  // to +0.
  for (int i = 0; i < end; i += std::max(step, 1)) {
    if (text) text->text = "+" + std::to_string(i);
    co_await engine::Wait::Seconds(speed);
  }
  if (text) text->text = "+" + std::to_string(end);
}

void BirthdayRewardAnimation::CloseBirthdayRewardAnimation() {
  if (claimed_) return;
  // Set before the grant and the callback, so a second press, or a callback that leads back here,
  // cannot grant twice.
  claimed_ = true;
  if (_userStatsHandler) AddBundleItems(*_userStatsHandler, bundleData_);
  if (OnBirthdayRewardClaimed) OnBirthdayRewardClaimed();
}
