// One quest slot in the quest popup.
#pragma once

#include <string>

#include "economy/quests/QuestCompletionData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class ModalWindowCtrl;
class QuestPanel;
class WatchRewaredVideo;

// Shows slot `questElementIndex` of the quest record: a quest (its text, "progress/requirement"
// with a filling bar, its reward, and a collect button that works once it is finished or a
// delete button while it is not), or, for a slot waiting for its refill, the countdown to it and
// a video button that refills it at once. The countdown runs while the view is enabled; when it
// reaches zero the panel refills the slot.
class QuestElement final : public engine::Component {
 public:
  static constexpr float kBarDelay = 0.5f, kBarTime = 0.5f;  // seconds: the bar's wait and fill

  engine::Handle<engine::GameObject> contentActive, contentFinished;
  engine::Handle<engine::Button> collecButton, deleteButton;
  std::string toCollecSprite, cantCollecSprite;
  engine::Handle<engine::Text> hintText, hintProgressText;
  engine::Handle<engine::RectTransform> progressBarBody, progressBarFill;
  engine::Handle<engine::GameObject> moneyElement, itemElement;
  engine::Handle<engine::Text> moneyAmountText, itemAmountText;
  engine::Handle<engine::Image> itemAmountImage;
  engine::Handle<WatchRewaredVideo> rewardVideo;
  engine::Handle<engine::GameObject> adButton;
  engine::Handle<engine::Text> nextQuestTimer;

  int questElementIndex = 0;

  void SetUpQuestElement(QuestPanel* panel, int elementIndex, const std::string& itemSprite,
                         const std::string& hintId);
  void SetUpContentActive(const std::string& hintId, const std::string& itemSprite);
  void SetUpContentFinished();
  void SetUpReward(const std::string& itemSprite);
  void SetUpProgressBar(int questProgress, int questRequirements);
  void StartTimerForNextQuest();
  void LinkNoAdsPopUp(ModalWindowCtrl* noAds);

  // The buttons.
  void CollectQuestReward();
  void CloseQuest();

  // The slot this view shows (a copy: the record may change under it).
  QuestCompletionData::QuestData elementQuestData() const;

  std::string TypeName() const override { return "QuestElement"; }

 protected:
  void OnEnable() override;

 private:
  engine::Routine Countdown();

  engine::Handle<QuestPanel> questPanel;
  engine::RoutineHandle countdown_;
};
