// The quest popup: a view per quest slot, the reward popup with its coin doubling, the delete
// confirmation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class ModalWindowCtrl;
class QuestButtonLightAnimation;
class QuestElement;
class QuestsController;
class WatchRewaredVideo;

// Opened by the menu's quest button. Each opening refills the slots that are due and makes the
// slot views anew (they drop in one after another). It changes the slots only through the quest
// engine: collecting reports CompleteQuest, grants the slot's reward and opens the reward popup,
// whose video button grants the quest's coins once more; deleting (after a confirmation) empties
// the slot without a reward. A slot refilled while the popup is open plays a short refresh.
class QuestPanel final : public engine::Component {
 public:
  struct Item {
    std::string ItemId;
    std::string ItemIcon;
  };
  using ElementFactory = std::function<QuestElement*(engine::GameObject& holder)>;

  static constexpr float kAdCloseDelay = 2.25f;  // seconds from the doubling to the reward popup's close

  ElementFactory questElementTemplate;
  engine::Handle<engine::GameObject> questElementsHolder;
  engine::Handle<engine::GameObject> light, book, questFade, questPopUp;
  engine::Handle<ModalWindowCtrl> questRewardPopUp, questDeletePopUp, noAdsPopUp;
  engine::Handle<engine::GameObject> itemObj;
  engine::Handle<engine::Image> itemRewardIcon;
  engine::Handle<engine::Text> itemAmountRewardText, moneyAmountRewardText;
  std::vector<Item> rewardItem;
  engine::Handle<engine::Image> questButton;
  engine::Handle<QuestButtonLightAnimation> questButtonLight;
  std::string questOpened_icon, questClosed_icon;
  engine::Handle<engine::GameObject> closeRewardButton, rewardVideoObj;
  engine::Handle<WatchRewaredVideo> rewardVideo;

  // The buttons.
  void ShowQuestPopUp();
  void HideQuestPopUp();
  void DeleteQuest();
  void HideDeleteQuest();
  void HideQuestRewardPopUp();

  void CollectQuestReward(const std::string& questId, int questElementIndex);
  void ShowDeleteQuest(const std::string& questId, int questElementIndex);
  void GetNewQuest(int questElementIndex);
  void ForceGetNewQuest(int questElementIndex);
  void ShowQuestRewardPopUp();
  void AdWatched();
  void SpawnQuestElements();
  std::string GetRewardItemSprite(const std::string& itemId) const;
  void UpdateQuestElements(int questElementIndex);

  QuestsController* controller() const;
  const std::vector<engine::Handle<QuestElement>>& questObjects() const { return questObjects_; }
  bool isOpen() const;

  std::string TypeName() const override { return "QuestPanel"; }

 protected:
  void Start() override;

 private:
  void SpawnQuestElementAnimation(QuestElement& element, int elementOrder);
  void UpdateQuestElementAnimation(QuestElement& element, std::function<void()> action);
  void DoubleCoins();

  std::vector<engine::Handle<QuestElement>> questObjects_;
  int moneyRewardToMultiply = 0;
  std::string selectedQuestId;
  int selectedQuestIndex = 0;
};
