// A quest slot view.
#include "economy/quests/QuestElement.h"

#include "shell/ui/PopupWindows.h"

#include "economy/MetaTime.h"
#include "economy/ads/WatchRewaredVideo.h"
#include "economy/quests/QuestPanel.h"
#include "economy/quests/QuestsController.h"
#include "economy/rewards/CoinsFlyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/localisation/LocalisationConfig.h"

namespace {
// Draws one quest slot and hands its button presses to the panel. The view stores only the panel
// and a slot index, and reads the slot from the controller whenever it needs it. SetUpQuestElement
// chooses between the quest content and the waiting content; the waiting one runs a countdown that
// asks the panel for a new quest, and the panel's refresh leads back to SetUpQuestElement.
constexpr float kTick = 1;  // seconds between two countdown steps
}

// Without a panel, a controller or a valid index, this returns a default record. Its id is blank
// rather than kEmptyQuestId, so IsEmpty is false for it.
QuestCompletionData::QuestData QuestElement::elementQuestData() const {
  QuestsController* quests = questPanel ? questPanel->controller() : nullptr;
  if (!quests) return {};
  const auto& slots = quests->GetCurrentQuestsProgress().QuestCompletion;
  if (questElementIndex < 0 || questElementIndex >= static_cast<int>(slots.size())) return {};
  return slots[questElementIndex];
}

void QuestElement::SetUpQuestElement(QuestPanel* panel, int elementIndex, const std::string& itemSprite,
                                     const std::string& hintId) {
  // Both must be set before the test below, because elementQuestData finds the slot through them.
  questPanel = panel;
  questElementIndex = elementIndex;
  if (elementQuestData().IsEmpty())
    SetUpContentFinished();
  else
    SetUpContentActive(hintId, itemSprite);
}

void QuestElement::SetUpContentFinished() {
  if (contentFinished) contentFinished->SetActive(true);
  if (contentActive) contentActive->SetActive(false);
  if (adButton) adButton->SetActive(true);
  if (rewardVideo) {
    if (rewardVideo->Button) rewardVideo->Button->SetInteractable(true);
    // The video may end after this view is destroyed, as happens when the popup is rebuilt, so the
    // callback holds a handle.
    engine::Handle<QuestElement> self(this);
    rewardVideo->WatchVideo([self] {
      if (!self) return;
      if (self->rewardVideo && self->rewardVideo->Button) self->rewardVideo->Button->SetInteractable(false);
      // The countdown is stopped before the forced refill so that it cannot ask for a second one.
      if (self->countdown_) self->StopCoroutine(self->countdown_);
      if (self->questPanel) self->questPanel->ForceGetNewQuest(self->questElementIndex);
    });
  }
  // An inactive view starts no countdown here; OnEnable starts it once the view is shown.
  if (isActiveAndEnabled()) StartTimerForNextQuest();
}

void QuestElement::SetUpContentActive(const std::string& hintId, const std::string& itemSprite) {
  const QuestCompletionData::QuestData quest = elementQuestData();
  if (contentActive) contentActive->SetActive(true);
  if (contentFinished) contentFinished->SetActive(false);
  // A slot that holds a quest has nothing to wait for, and a countdown left running would still
  // ask the panel for a refill.
  if (countdown_) StopCoroutine(countdown_);
  if (collecButton) collecButton->gameObject().SetActive(true);
  if (hintText && Localisation::LocalisationConfig::Instance) {
    std::string font = hintText->font;
    hintText->text = Localisation::LocalisationConfig::Instance->GetText(hintId, font);
    hintText->font = font;
  }
  SetUpReward(itemSprite);
  if (!quest.QuestCollected) {
    // At 3/5 the delete button shows and collecting is off; at 5/5 the delete button is hidden and
    // collecting works.
    const bool finished = quest.QuestCompletionProgress >= quest.QuestCompletionRequirements;
    if (deleteButton) deleteButton->gameObject().SetActive(!finished);
    if (collecButton) {
      collecButton->SetInteractable(finished);
      if (auto* image = collecButton->gameObject().GetComponent<engine::Image>())
        image->sprite = finished ? toCollecSprite : cantCollecSprite;
    }
  }
  if (hintProgressText)
    hintProgressText->text =
        std::to_string(quest.QuestCompletionProgress) + "/" + std::to_string(quest.QuestCompletionRequirements);
  SetUpProgressBar(quest.QuestCompletionProgress, quest.QuestCompletionRequirements);
}

void QuestElement::SetUpReward(const std::string& itemSprite) {
  const QuestCompletionData::QuestData quest = elementQuestData();
  if (moneyElement) moneyElement->SetActive(quest.RewardMoney > 0);
  if (moneyAmountText) moneyAmountText->text = "x " + std::to_string(quest.RewardMoney);
  if (itemElement) itemElement->SetActive(quest.RewardItemAmount > 0);
  // With no sprite given, the image keeps the one it has.
  if (itemAmountImage && !itemSprite.empty()) itemAmountImage->sprite = itemSprite;
  if (itemAmountText) itemAmountText->text = "x " + std::to_string(quest.RewardItemAmount);
}

void QuestElement::SetUpProgressBar(int questProgress, int questRequirements) {
  if (!progressBarBody || !progressBarFill) return;
  engine::RectTransform& fill = *progressBarFill;
  const float height = fill.sizeDelta().y;
  // This also keeps a requirement of zero out of the division below. The bar empties at once,
  // without a tween.
  if (questProgress <= 0 || questRequirements <= 0) {
    fill.SetSizeDelta({0, height});
    return;
  }
  // Each step is an equal share of the body's width: a 300 wide body with progress 2 of 5 fills to
  // 120. Progress beyond the requirement is held at the full width.
  const float width = progressBarBody->sizeDelta().x / static_cast<float>(questRequirements) *
                      static_cast<float>(std::min(questProgress, questRequirements));
  engine::Handle<engine::RectTransform> held(&fill);
  engine::Tween::Float(
      runtime(), fill.sizeDelta().x, width, kBarTime,
      [held, height](float w) {
        if (held) held->SetSizeDelta({w, height});
      },
      &fill.gameObject())
      .SetDelay(kBarDelay)
      .SetEase(engine::Ease::OutQuad);
}

void QuestElement::OnEnable() {
  // The panel is unset until SetUpQuestElement has run, so an earlier enabling does nothing.
  if (questPanel && elementQuestData().IsEmpty()) StartTimerForNextQuest();
}

void QuestElement::StartTimerForNextQuest() {
  // Keeps one countdown per view, since both setup and enabling can start one.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown(), "QuestCountdown");
}

engine::Routine QuestElement::Countdown() {
  engine::Runtime& rt = runtime();
  // The refill time is read once per countdown, so a new time needs a new countdown. The clock is
  // read again at every step.
  const std::optional<engine::DateTime> target =
      MetaTime::ReadDate(rt.deviceClock(), elementQuestData().TimeTillNextQuest);
  for (;;) {
    const engine::DateTime now = rt.deviceClock().Now();
    // A refill time that no longer reads (the culture changed) counts as passed, as the engine's
    // refill counts it.
    if (!target || *target <= now) {
      if (nextQuestTimer) nextQuestTimer->text = "00:00";
      // The routine ends after asking. If the slot is still empty when the panel redraws it, that
      // setup starts another countdown.
      if (questPanel) questPanel->GetNewQuest(questElementIndex);
      co_return;
    }
    if (nextQuestTimer) nextQuestTimer->text = MetaTime::CountdownText(*target - now);
    co_await engine::Wait::Seconds(kTick);
  }
}

void QuestElement::LinkNoAdsPopUp(ModalWindowCtrl* noAds) {
  if (rewardVideo) rewardVideo->noAdsAvailable = noAds;
}

void QuestElement::CollectQuestReward() {
  if (!questPanel) return;
  // Working on a copy keeps the id valid while the panel changes the record it came from.
  const QuestCompletionData::QuestData quest = elementQuestData();
  if (quest.IsEmpty() || !quest.IsReadyToCollect()) return;
  questPanel->CollectQuestReward(quest.QuestId, questElementIndex);
  if (collecButton) {
    // Hiding the button prevents a second press; its transform still serves as the coins' starting
    // point.
    collecButton->gameObject().SetActive(false);
    if (CoinsFlyAnimation* coins = CoinsFlyAnimation::InstanceOf(runtime()))
      coins->SpawnAndAnimateCoins(collecButton->transform());
  }
}

void QuestElement::CloseQuest() {
  if (!questPanel) return;
  const QuestCompletionData::QuestData quest = elementQuestData();
  if (quest.IsEmpty()) return;
  // Nothing is deleted yet: the panel stores the choice and opens its confirmation window.
  questPanel->ShowDeleteQuest(quest.QuestId, questElementIndex);
}
