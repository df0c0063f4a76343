// The quest popup.
#include "economy/quests/QuestPanel.h"

#include "economy/ads/WatchRewaredVideo.h"
#include "economy/quests/QuestButtonLightAnimation.h"
#include "economy/quests/QuestElement.h"
#include "economy/quests/QuestReward.h"
#include "economy/quests/QuestsController.h"
#include "economy/quests/QuestsStatsHandler.h"
#include "economy/rewards/CoinsFlyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/menus/PopUpAnimations.h"
#include "presentation/menus/UiTweens.h"
#include "shell/MusicManager.h"
#include "shell/ui/PopupWindows.h"

namespace {
// Runs the quest popup: it spawns a QuestElement per slot, redraws them after a collection,
// deletion or refill, and opens the reward and delete windows. The quest record stays with the
// controller and is fetched anew for each operation, with UpdateQuestElements bringing the views
// back in line with it. Two choices are carried between separate button presses: the quest picked
// for deletion, and the coins of the last collected quest, which a watched video pays again.
constexpr float kSpawnDelay = 0.25f, kSpawnStagger = 0.15f, kSpawnTime = 0.35f;  // seconds
constexpr float kSpawnScale = 0.75f;
constexpr float kRefreshTime = 0.2f;  // seconds of each half of a slot's refresh

void PlaySecondaryClick() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
}
}  // namespace

QuestsController* QuestPanel::controller() const { return QuestsController::InstanceOf(runtime()); }

bool QuestPanel::isOpen() const { return questPopUp && questPopUp->activeSelf(); }

void QuestPanel::Start() {
  // Either icon may be unset, in which case null is passed for it.
  PopUpAnimations::HeadIconAnimation(light ? &light->transform() : nullptr, book ? &book->transform() : nullptr);
}

void QuestPanel::ShowQuestPopUp() {
  PlaySecondaryClick();
  // Refills come first so that the views spawned next already show the new quests.
  if (QuestsController* quests = controller()) quests->CheckForNewQuests();
  SpawnQuestElements();
  PopUpAnimations::ShowPopUpAnim(questFade.get(), questPopUp.get());
  if (questButton && !questOpened_icon.empty()) questButton->sprite = questOpened_icon;
  // This also blocks new sweeps until HideQuestPopUp calls EnableAnimation.
  if (questButtonLight) questButtonLight->DisableAnimation();
}

void QuestPanel::HideQuestPopUp() {
  PlaySecondaryClick();
  PopUpAnimations::HidePopUpAnim(questFade.get(), questPopUp.get());
  if (questButton && !questClosed_icon.empty()) questButton->sprite = questClosed_icon;
  if (questButtonLight) questButtonLight->EnableAnimation();
}

void QuestPanel::SpawnQuestElements() {
  // Views are rebuilt at each opening, so the old ones are destroyed first. This happens even when
  // the checks below then stop the spawning.
  for (auto& view : questObjects_)
    if (view) runtime().Destroy(&view->gameObject());
  questObjects_.clear();
  QuestsController* quests = controller();
  if (!quests || !questElementTemplate || !questElementsHolder) return;
  QuestsStatsHandler* catalogue = quests->GetQuestsStatsHandler();
  const auto& slots = quests->GetCurrentQuestsProgress().QuestCompletion;
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    QuestElement* view = questElementTemplate(*questElementsHolder);
    // A slot without a view is skipped, so a position in questObjects_ need not equal the slot
    // number.
    if (!view) continue;
    const std::string hint = catalogue ? catalogue->GetQuestHintId(slots[i].QuestId) : std::string();
    view->LinkNoAdsPopUp(noAdsPopUp.get());
    // Setup has to come before the animation, which hides the view. For a waiting slot, showing it
    // again runs OnEnable, which starts the countdown.
    view->SetUpQuestElement(this, i, GetRewardItemSprite(slots[i].RewardItem), hint);
    questObjects_.emplace_back(view);
    SpawnQuestElementAnimation(*view, i);
  }
}

void QuestPanel::SpawnQuestElementAnimation(QuestElement& element, int elementOrder) {
  engine::GameObject& go = element.gameObject();
  auto* group = go.GetComponent<engine::CanvasGroup>();
  if (!group) group = go.AddComponent<engine::CanvasGroup>();
  // The view is hidden, transparent and shrunk until its turn comes, so that the slots appear one
  // after another.
  go.SetActive(false);
  group->alpha = 0;
  go.transform().SetLocalScale({kSpawnScale, kSpawnScale, 1});
  engine::Runtime& rt = runtime();
  // Reopening the popup destroys views whose delay may still be running, hence the handles.
  engine::Handle<engine::GameObject> held(&go);
  engine::Handle<engine::CanvasGroup> heldGroup(group);
  engine::Tween::Delay(
      rt, kSpawnDelay + kSpawnStagger * static_cast<float>(elementOrder),
      [&rt, held, heldGroup] {
        if (!held || !heldGroup) return;
        held->SetActive(true);
        UiTweens::Alpha(rt, *heldGroup, 1, kSpawnTime);
        engine::Tween::Scale(rt, held->transform(), 1.f, kSpawnTime);
      },
      &go);
}

std::string QuestPanel::GetRewardItemSprite(const std::string& itemId) const {
  for (const Item& item : rewardItem)
    if (item.ItemId == itemId) return item.ItemIcon;
  // An id without a match gives an empty sprite name. The reward window then hides its item, and a
  // slot view leaves its image as it is.
  return {};
}

void QuestPanel::UpdateQuestElements(int questElementIndex) {
  QuestsController* quests = controller();
  if (!quests) return;
  QuestsStatsHandler* catalogue = quests->GetQuestsStatsHandler();
  const auto& slots = quests->GetCurrentQuestsProgress().QuestCompletion;
  for (auto& held : questObjects_) {
    QuestElement* view = held.get();
    if (!view) continue;
    // The slot number comes from the view itself, because the list may have gaps.
    const int i = view->questElementIndex;
    if (i < 0 || i >= static_cast<int>(slots.size())) continue;
    const std::string hint = catalogue ? catalogue->GetQuestHintId(slots[i].QuestId) : std::string();
    const std::string sprite = GetRewardItemSprite(slots[i].RewardItem);
    // The other slots are redrawn at once, without animation, since one operation can change
    // several of them.
    if (i != questElementIndex) {
      view->SetUpQuestElement(this, i, sprite, hint);
      continue;
    }
    // The callback runs after the first half of the animation, when the view or the panel may be
    // gone.
    engine::Handle<QuestElement> self(view);
    engine::Handle<QuestPanel> panel(this);
    UpdateQuestElementAnimation(*view, [self, panel, i, sprite, hint] {
      if (!self || !panel) return;
      // Looked up again: the slot may have changed during the animation.
      QuestsController* q = panel->controller();
      QuestsStatsHandler* c = q ? q->GetQuestsStatsHandler() : nullptr;
      // The two branches make this a temporary copy of the slots, which the const reference keeps
      // alive until the callback ends.
      const auto& now = q ? q->GetCurrentQuestsProgress().QuestCompletion
                          : std::vector<QuestCompletionData::QuestData>{};
      const bool inRange = i < static_cast<int>(now.size());
      // If the controller or the slot is missing by now, the sprite and hint found before the
      // animation are used.
      self->SetUpQuestElement(panel.get(), i, inRange ? panel->GetRewardItemSprite(now[i].RewardItem) : sprite,
                              inRange && c ? c->GetQuestHintId(now[i].QuestId) : hint);
    });
  }
}

// Shrinks and fades the view out, runs the action while it is invisible, then brings it back, so
// the content is never seen changing. Both halves together take 0.4 s.
void QuestPanel::UpdateQuestElementAnimation(QuestElement& element, std::function<void()> action) {
  engine::GameObject& go = element.gameObject();
  auto* group = go.GetComponent<engine::CanvasGroup>();
  if (!group) group = go.AddComponent<engine::CanvasGroup>();
  engine::Runtime& rt = runtime();
  engine::Handle<engine::GameObject> held(&go);
  engine::Handle<engine::CanvasGroup> heldGroup(group);
  UiTweens::Alpha(rt, *group, 0, kRefreshTime);
  engine::Tween::Scale(rt, go.transform(), kSpawnScale, kRefreshTime)
      .OnComplete([&rt, held, heldGroup, action = std::move(action)] {
        // The action runs before the handles are tested, so it has to check its own targets, as
        // the one in UpdateQuestElements does.
        if (action) action();
        if (!held || !heldGroup) return;
        engine::Tween::Scale(rt, held->transform(), 1.f, kRefreshTime);
        UiTweens::Alpha(rt, *heldGroup, 1, kRefreshTime);
      });
}

void QuestPanel::CollectQuestReward(const std::string& questId, int questElementIndex) {
  QuestsController* quests = controller();
  if (!quests) return;
  const QuestCompletionData::QuestData* slot = quests->GetQuestRewardData(questId);
  if (!slot) return;
  // Kept for DoubleCoins, which runs later from the video's callback, when the slot may no longer
  // hold this quest.
  moneyRewardToMultiply = slot->RewardMoney;
  const std::string icon = GetRewardItemSprite(slot->RewardItem);
  if (itemObj) itemObj->SetActive(!icon.empty());
  if (!icon.empty()) {
    if (itemRewardIcon) itemRewardIcon->sprite = icon;
    if (itemAmountRewardText) itemAmountRewardText->text = "x " + std::to_string(slot->RewardItemAmount);
  }
  if (moneyAmountRewardText) moneyAmountRewardText->text = "x " + std::to_string(slot->RewardMoney);
  // The texts are filled in before the window opens and before the claim, after which the slot
  // pointer may no longer describe this quest.
  ShowQuestRewardPopUp();
  if (QuestsStatsHandler* catalogue = quests->GetQuestsStatsHandler())
    catalogue->SendQuestAction(ActionId::CompleteQuest, 1, false);
  if (QuestReward* reward = quests->GetQuestReward()) reward->ClaimQuestReward(questId);
  UpdateQuestElements(questElementIndex);
}

void QuestPanel::ShowQuestRewardPopUp() {
  if (questRewardPopUp) questRewardPopUp->ShowModalWindow();
  // A watched video hides these two objects and switches its button off, so they have to be
  // restored at every showing.
  if (closeRewardButton) closeRewardButton->SetActive(true);
  if (rewardVideoObj) rewardVideoObj->SetActive(true);
  if (rewardVideo) {
    if (rewardVideo->Button) rewardVideo->Button->SetInteractable(true);
    engine::Handle<QuestPanel> self(this);
    rewardVideo->WatchVideo([self] {
      if (self) self->DoubleCoins();
    });
  }
}

void QuestPanel::DoubleCoins() {
  // Switched off first so that the video cannot be started again for the same reward.
  if (rewardVideo && rewardVideo->Button) rewardVideo->Button->SetInteractable(false);
  if (QuestsController* quests = controller())
    if (QuestReward* reward = quests->GetQuestReward()) reward->SetUserReward(moneyRewardToMultiply, "", 0);
  AdWatched();
  if (rewardVideoObj)
    if (CoinsFlyAnimation* coins = CoinsFlyAnimation::InstanceOf(runtime()))
      coins->SpawnAndAnimateCoins(rewardVideoObj->transform());
}

void QuestPanel::AdWatched() {
  // With the close button gone, the window is closed by the delayed call below.
  if (closeRewardButton) closeRewardButton->SetActive(false);
  if (rewardVideoObj) rewardVideoObj->SetActive(false);
  UpdateQuestElements(selectedQuestIndex);
  engine::Handle<QuestPanel> self(this);
  Invoke("CloseQuestReward", kAdCloseDelay, [self] {
    if (self) self->HideQuestRewardPopUp();
  });
}

void QuestPanel::HideQuestRewardPopUp() {
  if (questRewardPopUp) questRewardPopUp->HideModalWindow();
}

void QuestPanel::ShowDeleteQuest(const std::string& questId, int questElementIndex) {
  // The id is copied because the deletion happens later, when the player confirms it.
  selectedQuestId = questId;
  selectedQuestIndex = questElementIndex;
  if (questDeletePopUp) questDeletePopUp->ShowModalWindow();
}

void QuestPanel::DeleteQuest() {
  if (QuestsController* quests = controller())
    if (!selectedQuestId.empty() && quests->GetQuestRewardData(selectedQuestId))
      quests->SetQuestCompleted(selectedQuestId);
  // Clearing the id makes a second press delete nothing. The index stays, as the refresh below
  // needs it.
  selectedQuestId.clear();
  UpdateQuestElements(selectedQuestIndex);
  HideDeleteQuest();
}

void QuestPanel::HideDeleteQuest() {
  if (questDeletePopUp) questDeletePopUp->HideModalWindow();
}

void QuestPanel::GetNewQuest(int questElementIndex) {
  // The check takes no slot number; the index only decides which view is redrawn with the
  // animation.
  if (QuestsController* quests = controller()) quests->CheckForNewQuests();
  UpdateQuestElements(questElementIndex);
}

void QuestPanel::ForceGetNewQuest(int questElementIndex) {
  // Here the slot number is passed on, since the watched video refills that one slot without
  // waiting for its time.
  if (QuestsController* quests = controller()) quests->ForceOpenNewQuest(questElementIndex);
  UpdateQuestElements(questElementIndex);
}
