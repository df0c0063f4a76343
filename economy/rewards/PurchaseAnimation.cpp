// The claim popups.
#include "economy/rewards/PurchaseAnimation.h"

#include <algorithm>

#include "economy/rewards/CoinsFlyAnimation.h"
#include "economy/shop/ShopBundleItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/menus/UiTweens.h"

namespace {

using engine::Ease;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kDropStart{0, -150};  // where each icon starts its drop-in
constexpr float kDropWait = 0.35f;   // seconds between the popup opening and the drop-in
constexpr float kClaimFadeSeconds = 0.5f;
constexpr float kLightTurn = 25;  // degrees per kLightTurnSeconds
constexpr float kLightTurnSeconds = 0.4f;
// Coins popup.
constexpr int kCoinStep = 250;
// Seconds per change of the text, not per coin: 1000 coins take four steps of 250, about 0.1 s in
// all.
constexpr float kCoinSpeed = 0.025f;
constexpr float kBarRise = 50;  // the amount bar rises this far into place
constexpr float kBarSeconds = 0.7f;
constexpr float kBurstEndShift = -55;  // the burst lands this far left of the coin counter
// Weapon pack popup.
constexpr float kItemCountSpeed = 0.085f;
// Lets the icon's pulse, 0.6 s long, nearly finish before the amount starts to count.
constexpr float kItemCountDelay = 0.55f;
// Bundle popup.
constexpr float kBundleIconRest = -280;
constexpr float kRowStepDelay = 0.15f;  // two rows arrive per step
constexpr float kRowSeconds = 0.5f;
constexpr int kBundleMoneyStep = 550;
constexpr float kBundleMoneySpeed = 0.025f;
constexpr float kBundleItemSpeed = 0.05f;

// These helpers accept null and return null, so a caller tests only the result, whether the object
// or its component is absent.
engine::CanvasGroup* GroupOf(engine::GameObject* go) { return go ? go->GetComponent<engine::CanvasGroup>() : nullptr; }
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? go->GetComponent<engine::RectTransform>() : nullptr;
}
void Activate(const engine::Handle<engine::GameObject>& go) {
  if (go) go->SetActive(true);
}
void Deactivate(const engine::Handle<engine::GameObject>& go) {
  if (go) go->SetActive(false);
}

}  // namespace

// The cast goes by number, so both enums must give the same value to the same kind of item. Adding
// or moving an entry in one means doing the same in the other.
PurchaseAnimationBundleItem::BundleItemType PurchaseAnimationBundleItem::TypeOf(const std::string& itemId) {
  return static_cast<BundleItemType>(ShopBundleItem::TypeOf(itemId));
}

PurchaseAnimation* PurchaseAnimation::InstanceOf(engine::Runtime& runtime) {
  return Instance && &Instance->runtime() == &runtime ? Instance : nullptr;
}

void PurchaseAnimation::Awake() {
  Instance = this;
  // Records the resting layout before any show moves it. anchorPos and
  // purchaseAnimationBundleItems run parallel to bundleItems: a null row still adds an entry to
  // each, so one index fits all three. The bundle code indexes them without a check, so
  // bundleItems must not grow after this.
  anchorPos.clear();
  purchaseAnimationBundleItems.clear();
  for (const auto& row : bundleItems) {
    engine::RectTransform* rect = RectOf(row.get());
    anchorPos.push_back(rect ? rect->anchoredPosition() : Vec2{});
    purchaseAnimationBundleItems.emplace_back(row ? row->GetComponent<PurchaseAnimationBundleItem>() : nullptr);
  }
  if (itemObj) itemAnchorPos = itemObj->anchoredPosition();
  if (coinsAmountBar) coinsAmountBarAnchorPos = coinsAmountBar->anchoredPosition();
}

void PurchaseAnimation::OnDestroy() {
  // Clears the pointer only while it is still this popup's, so a later one stays registered.
  if (Instance == this) Instance = nullptr;
}

// ---- shared pieces ----

void PurchaseAnimation::ClaimButtonIn() {
  // The button is made transparent before it is activated, so it never shows at full strength
  // before the fade. A button without a CanvasGroup simply appears.
  engine::GameObject* button = claimButton.get();
  if (!button) return;
  engine::CanvasGroup* group = GroupOf(button);
  if (group) group->alpha = 0;
  button->SetActive(true);
  if (group) UiTweens::Alpha(runtime(), *group, 1, kClaimFadeSeconds);
}

// Starts an endless spin and a growth from nothing. The delay holds back only the growth; the spin
// starts at once, unseen while the scale is zero. Call LightReset before the next show, or a
// second spin would be added to the one still running.
void PurchaseAnimation::LightOn(engine::RectTransform* target, float scaleTime, float delay) {
  if (!target) return;
  engine::Runtime& rt = runtime();
  engine::Transform& t = target->transform();
  t.SetLocalScale(Vec3::Zero());
  target->gameObject().SetActive(true);
  // Incremental makes each loop go on from the angle where the last one ended, instead of jumping
  // back: 25 degrees per 0.4 s is a full turn in 5.76 s.
  engine::Tween::LocalRotate(rt, t, {0, 0, kLightTurn}, kLightTurnSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental);
  engine::Tween::Scale(rt, t, 1.f, scaleTime).SetDelay(delay).SetEase(Ease::OutQuad);
}

void PurchaseAnimation::LightReset(engine::RectTransform* target) {
  if (!target) return;
  // The spin has no end of its own, so it is killed first; otherwise it would go on changing the
  // angle that the next line sets to zero.
  runtime().Module<engine::TweenManager>().Kill(&target->transform());
  target->transform().SetLocalEulerAngles(Vec3::Zero());
  target->gameObject().SetActive(false);
}

// Counts a label up in steps and then writes the exact end value. From 0 to 600 in steps of 250 it
// shows +0, +250, +500 and +600. When start is not below end, only the end value is written. The
// text is taken as a handle and tested before each write, because it may go away during a wait.
engine::Routine PurchaseAnimation::AnimationOfText(int start, int end, engine::Handle<engine::Text> text, float delay,
                                                   int step, float speed) {
  if (delay > 0) co_await engine::Wait::Seconds(delay);
  // A step of zero or less would never reach the end.
  step = std::max(step, 1);
  for (int i = start; i < end; i += step) {
    if (text) text->text = "+" + std::to_string(i);
    co_await engine::Wait::Seconds(speed);
  }
  if (text) text->text = "+" + std::to_string(end);
}

// ---- coins ----

void PurchaseAnimation::ShowPurchasedCoins(int goldBought) {
  // Every show first undoes what the last one left behind: the spinning light, the bar's position
  // and alpha, and the old amount. Only then are the holders activated, so no stale content is
  // seen.
  LightReset(coinsLight.get());
  if (auto* bar = coinsAmountBar.get()) {
    bar->SetAnchoredPosition(coinsAmountBarAnchorPos);
    if (auto* group = GroupOf(&bar->gameObject())) group->alpha = 0;
  }
  if (auto* text = coinsAmountText.get()) text->text.clear();
  if (auto* icon = coinsIcon.get())
    if (auto* image = icon->gameObject().GetComponent<engine::Image>()) image->color = {1, 1, 1, 0};
  Activate(fadeHolder);
  Activate(coinsHolder);
  ClaimButtonIn();
  // Kept in a field because CoinsRoutine reads it only after its waits, long after this call has
  // returned.
  goldAmount = goldBought;
  if (auto* icon = coinsIcon.get()) {
    icon->transform().SetLocalScale(Vec3::Zero());
    icon->SetAnchoredPosition(kDropStart);
  }
  StartCoroutine(CoinsRoutine(), "CoinsRoutine");
}

// Times from the call: the icon drops in at 0.35 s, the light grows from 0.95 s, and at 1.3 s the
// bar rises, the amount counts and the coins fly. Each reference is fetched again after a wait, so
// a part that has gone is skipped.
engine::Routine PurchaseAnimation::CoinsRoutine() {
  engine::Runtime& rt = runtime();
  co_await engine::Wait::Seconds(kDropWait);
  if (auto* icon = coinsIcon.get()) {
    engine::Sequence drop = engine::Tween::NewSequence(rt);
    // Appended steps run one after the other, up to 100 and back to 0 in 0.9 s, while those
    // inserted at 0 run beside them. The scale takes 1 s, so it sets the length of the whole drop.
    drop.Append(UiTweens::AnchorY(rt, *icon, 100, 0.4f)).Append(UiTweens::AnchorY(rt, *icon, 0, 0.5f));
    drop.Insert(0, engine::Tween::Scale(rt, icon->transform(), 1.f, 1.f));
    if (auto* image = icon->gameObject().GetComponent<engine::Image>())
      drop.Insert(0, UiTweens::Alpha(rt, *image, 1, 0.8f));
    drop.SetEase(Ease::OutQuad).SetTarget(this);
  }
  co_await engine::Wait::Seconds(0.6);
  LightOn(coinsLight.get(), 0.4f, 0);
  co_await engine::Wait::Seconds(0.35);
  if (auto* bar = coinsAmountBar.get()) {
    // The bar starts 50 below its rest and rises into it: for a rest at y = 120 it starts at 70.
    bar->SetAnchoredPosition({0, coinsAmountBarAnchorPos.y - kBarRise});
    if (auto* group = GroupOf(&bar->gameObject())) UiTweens::Alpha(rt, *group, 1, kBarSeconds).SetEase(Ease::OutQuad);
    UiTweens::AnchorPos(rt, *bar, coinsAmountBarAnchorPos, kBarSeconds).SetEase(Ease::OutQuad);
  }
  StartCoroutine(AnimationOfText(0, goldAmount, coinsAmountText, 0, kCoinStep, kCoinSpeed), "AnimationOfText");
  CoinBurst();
}

void PurchaseAnimation::CoinBurst() {
  engine::RectTransform* icon = coinsIcon.get();
  engine::RectTransform* counter = coinsStatsBar.get();
  // The burst is decoration, so a popup without an icon, counter or coin prefab just goes without
  // it.
  if (!icon || !counter || coinPref.empty()) return;
  CoinsFlyAnimation::Burst burst;
  burst.start = icon->transform().position();
  burst.end = counter->transform().position() + Vec3{kBurstEndShift, 0, 0};
  burst.parent = icon->transform().parent() ? &icon->transform().parent()->gameObject() : nullptr;
  burst.coinTemplate = coinPref;
  burst.flightMin = 0.6f;
  burst.flightMax = 0.9f;
  // Coin 25 waits between 0.5 and 1 s and flies for at most 0.9 s, so the burst is over within 1.9
  // s.
  burst.delayMin = 0.02f;
  burst.delayMax = 0.04f;
  // With no jitter all the coins leave from the icon's exact position at their own size.
  burst.jitter = false;
  CoinsFlyAnimation::Fly(runtime(), burst);
}

// ---- one weapon pack ----

void PurchaseAnimation::SetUpItemAnimation(int amount, ShopElementType type) {
  // First half of the weapon pack show: it fills in the content and hides the item.
  // PlayItemAnimation, the second half, takes no arguments and relies on the amount and sprite set
  // here, so this must be called first.
  itemAmount = amount;
  // The loop does not stop at a match, so the last entry for a type wins; a type with no entry
  // leaves the present sprite in place.
  if (auto* image = icon.get())
    for (const ItemStruct& s : itemSprites)
      if (s.itemType == type) image->sprite = s.itemSprite;
  if (auto* text = amountText.get()) text->text.clear();
  if (auto* item = itemObj.get()) {
    if (auto* group = GroupOf(&item->gameObject())) group->alpha = 0;
    item->SetAnchoredPosition(itemAnchorPos);
  }
  LightReset(itemLight.get());
}

void PurchaseAnimation::PlayItemAnimation() {
  Activate(fadeHolder);
  Activate(singleItemHolder);
  ClaimButtonIn();
  if (auto* item = itemObj.get()) {
    // Shrunk to nothing at the start of its path, the item stays out of sight until ItemRoutine
    // drops it in.
    item->transform().SetLocalScale(Vec3::Zero());
    item->SetAnchoredPosition(kDropStart);
  }
  StartCoroutine(ItemRoutine(), "ItemRoutine");
}

// Times from the call: the item drops in at 0.35 s, its icon pulses from 0.8 s, the light grows
// from 1.2 s and the amount counts from 1.35 s. The last two are started together with the pulse
// and wait out their own delays.
engine::Routine PurchaseAnimation::ItemRoutine() {
  engine::Runtime& rt = runtime();
  co_await engine::Wait::Seconds(kDropWait);
  if (auto* item = itemObj.get()) {
    engine::Sequence drop = engine::Tween::NewSequence(rt);
    // Unlike the coin icon, which settles at 0, the item settles at the height recorded in Awake.
    drop.Append(UiTweens::AnchorY(rt, *item, 100, 0.4f)).Append(UiTweens::AnchorY(rt, *item, itemAnchorPos.y, 0.5f));
    drop.Insert(0, engine::Tween::Scale(rt, item->transform(), 1.f, 1.f));
    if (auto* group = GroupOf(&item->gameObject())) drop.Insert(0, UiTweens::Alpha(rt, *group, 1, 0.8f));
    drop.SetEase(Ease::OutQuad).SetTarget(this);
  }
  co_await engine::Wait::Seconds(0.45);
  if (auto* image = icon.get()) {
    engine::Transform& t = image->transform();
    engine::Tween::NewSequence(rt)
        .Append(engine::Tween::Scale(rt, t, 1.2f, 0.35f))
        .Append(engine::Tween::Scale(rt, t, 1.f, 0.25f))
        .SetTarget(this);
  }
  LightOn(itemLight.get(), 0.35f, 0.4f);
  StartCoroutine(AnimationOfText(0, itemAmount, amountText, kItemCountDelay, 1, kItemCountSpeed), "AnimationOfText");
}

// ---- a bundle or the chest ----

void PurchaseAnimation::PlayBundleAnimation(const MonetisationBundlesConfig::Bundles& bundle, BundleType type) {
  using RowType = PurchaseAnimationBundleItem::BundleItemType;
  // Clears every row, not just those of this bundle, since an earlier show may have left any of
  // them visible, moved or filled in.
  for (std::size_t i = 0; i < bundleItems.size(); ++i) {
    engine::GameObject* row = bundleItems[i].get();
    if (!row) continue;
    if (auto* item = purchaseAnimationBundleItems[i].get())
      if (auto* text = item->bundleItemAmountText.get()) text->text.clear();
    if (auto* group = GroupOf(row)) group->alpha = 0;
    if (auto* rect = RectOf(row)) rect->SetAnchoredPosition(anchorPos[i]);
  }
  LightReset(light.get());
  for (const auto& shown : bundleIcons) Deactivate(shown);
  const auto index = static_cast<std::size_t>(type);
  // The bundle type doubles as the position in bundleIcons; a type beyond the list shows no icon.
  if (index < bundleIcons.size()) Activate(bundleIcons[index]);
  for (const auto& row : bundleItems) Deactivate(row);
  for (const auto& entry : bundle.bundle_items) {
    const RowType kind = PurchaseAnimationBundleItem::TypeOf(entry.item_id);
    // An entry with no amount or of an unknown kind gets no row.
    if (entry.item_value == 0 || kind == RowType::None) continue;
    for (std::size_t i = 0; i < bundleItems.size(); ++i) {
      PurchaseAnimationBundleItem* item = purchaseAnimationBundleItems[i].get();
      if (!item || item->bundleItemType != kind) continue;
      Activate(bundleItems[i]);
      // Only the number is stored here; BundleRoutine writes it to the label later. If two entries
      // share a kind, the later amount replaces the earlier one and they are not added up.
      item->amount = entry.item_value;
    }
  }
  Activate(fadeHolder);
  Activate(bundleHolder);
  ClaimButtonIn();
  if (auto* holder = bundleIconHolder.get()) {
    holder->transform().SetLocalScale(Vec3::Zero());
    holder->SetAnchoredPosition(kDropStart);
  }
  StartCoroutine(BundleRoutine(), "BundleRoutine");
}

// Times from the call: the icon drops in at 0.35 s, the light and the ordinary rows are started at
// 0.95 s, and at 1.45 s the money row rises while all the amounts begin to count.
engine::Routine PurchaseAnimation::BundleRoutine() {
  using RowType = PurchaseAnimationBundleItem::BundleItemType;
  engine::Runtime& rt = runtime();
  co_await engine::Wait::Seconds(kDropWait);
  if (auto* holder = bundleIconHolder.get()) {
    engine::Sequence drop = engine::Tween::NewSequence(rt);
    drop.Append(UiTweens::AnchorY(rt, *holder, 0, 0.4f)).Append(UiTweens::AnchorY(rt, *holder, kBundleIconRest, 0.5f));
    drop.Insert(0, engine::Tween::Scale(rt, holder->transform(), 1.f, 1.f));
    drop.SetEase(Ease::OutQuad).SetTarget(this);
  }
  co_await engine::Wait::Seconds(0.6);
  LightOn(light.get(), 0.4f, 0);
  auto isMoney = [this](std::size_t i) {
    PurchaseAnimationBundleItem* item = purchaseAnimationBundleItems[i].get();
    return item && item->bundleItemType == RowType::Money;
  };
  int k = 0;
  for (std::size_t i = 0; i < bundleItems.size(); ++i) {
    engine::RectTransform* rect = RectOf(bundleItems[i].get());
    if (!rect || isMoney(i)) continue;
    rect->SetAnchoredPosition(kDropStart);
    rect->transform().SetLocalScale(Vec3::Zero());
    // Integer division pairs the rows: k = 0 and 1 wait 0.15 s, k = 2 and 3 wait 0.3 s. k counts
    // the rows set moving, not list positions, so a money row in between does not upset the pairs.
    const float delay = kRowStepDelay * static_cast<float>(1 + k / 2);
    ++k;
    UiTweens::AnchorPos(rt, *rect, anchorPos[i], kRowSeconds).SetDelay(delay).SetEase(Ease::OutQuad);
    if (auto* group = GroupOf(&rect->gameObject()))
      UiTweens::Alpha(rt, *group, 1, kRowSeconds).SetDelay(delay).SetEase(Ease::OutQuad);
    engine::Tween::Scale(rt, rect->transform(), 1.f, kRowSeconds).SetDelay(delay).SetEase(Ease::OutQuad);
  }
  co_await engine::Wait::Seconds(0.5);
  for (std::size_t i = 0; i < bundleItems.size(); ++i) {
    engine::RectTransform* rect = RectOf(bundleItems[i].get());
    if (!rect || !isMoney(i) || anchorPos.empty()) continue;
    // The money row comes to rest in the first row's place, whatever its own index, and the break
    // below lets only one money row do so.
    rect->SetAnchoredPosition({0, anchorPos[0].y - kBarRise});
    if (auto* group = GroupOf(&rect->gameObject())) UiTweens::Alpha(rt, *group, 1, kBarSeconds).SetEase(Ease::OutQuad);
    UiTweens::AnchorPos(rt, *rect, anchorPos[0], kBarSeconds).SetEase(Ease::OutQuad);
    break;
  }
  for (std::size_t i = 0; i < bundleItems.size(); ++i) {
    PurchaseAnimationBundleItem* item = purchaseAnimationBundleItems[i].get();
    if (!item) continue;
    const bool money = item->bundleItemType == RowType::Money;
    // Money counts in big steps because its amounts are large: 1200 shows +0, +550, +1100 and
    // +1200. Other items count one by one. Each row has its own coroutine, so they all count at
    // the same time.
    StartCoroutine(AnimationOfText(0, item->amount, item->bundleItemAmountText, 0, money ? kBundleMoneyStep : 1,
                                   money ? kBundleMoneySpeed : kBundleItemSpeed),
                   "AnimationOfText");
  }
}

// ---- close ----

void PurchaseAnimation::ClosePurchaseAnimationPopup() {
  // Stopped first, so that no waiting routine can wake later and start a light, a burst or a count
  // on the closed popup.
  StopAllCoroutines();
  Deactivate(claimButton);
  Deactivate(fadeHolder);
  Deactivate(bundleHolder);
  Deactivate(singleItemHolder);
  Deactivate(coinsHolder);
  auto& tweens = runtime().Module<engine::TweenManager>();
  // Hiding the holders does not end the endless spins, so they are killed by their target. The
  // angle stays where it was; LightReset sets it straight at the next show.
  for (engine::RectTransform* l : {light.get(), itemLight.get(), coinsLight.get()})
    if (l) tweens.Kill(&l->transform());
}
