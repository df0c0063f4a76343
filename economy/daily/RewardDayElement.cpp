// A day tile of the daily reward.
#include "economy/daily/RewardDayElement.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/menus/UiTweens.h"
#include "shell/localisation/LocalisationConfig.h"

namespace {
// Fills one day tile from a table row and plays its claim animation. SetDayElement settles the
// status and the reward first, because the sprites, the label and the amount are all drawn from
// those fields. CollectElementAnim later brings in the check, which stays hidden on an opened
// tile, and hands control back through its callback. Parts that are not wired are skipped.
constexpr float kCheckStep = 0.25f;  // seconds of each step of the check's pop
}

void RewardDayElement::SetDayElement(const DailyAllData::DailyData& row, bool isOpen, bool isClaim) {
  claimDay = isClaim;
  // isClaim wins over isOpen, so a row with both set is opened; isOpen alone means the day was
  // already collected.
  dayStatus = isClaim ? DayStatus::opened : isOpen ? DayStatus::collected : DayStatus::closed;
  const std::pair<int, RewardType> amounts[] = {
      {row.Bomb1Amount, RewardType::bomb1},  {row.Bomb2Amount, RewardType::bomb2},
      {row.Bomb3Amount, RewardType::bomb3},  {row.RadarAmount, RewardType::radar},
      {row.GoldReward, RewardType::money},   {row.BombHorAmount, RewardType::bombHor},
      {row.BombVertAmount, RewardType::bombVert}};
  // The loop has no break, so a later entry overwrites an earlier one: Bomb1Amount 2 with
  // GoldReward 100 shows money and "x 100". A row with no positive amount leaves both fields as
  // they were.
  for (const auto& [amount, type] : amounts)
    if (amount > 0) {
      rewardType = type;
      rewardAmount = amount;
    }
  if (dayText) {
    std::string font = dayText->font;
    std::string label = Localisation::LocalisationConfig::Instance
                            ? Localisation::LocalisationConfig::Instance->GetText("Shop_7", font)
                            : std::string("Day");
    dayText->text = label + " " + std::to_string(row.Day);
    dayText->font = font;
  }
  if (rewardText) rewardText->text = "x " + std::to_string(rewardAmount);
  if (icon)
    for (const IconSprite& pair : iconSprites)
      if (pair.type == rewardType) {
        icon->sprite = pair.sprite;
        break;
      }
  if (body)
    for (const BodySprite& pair : bodySprites)
      if (pair.type == dayStatus) {
        body->sprite = pair.sprite;
        break;
      }
  // All the markers go off before one is chosen, so a tile that is set again does not keep the
  // marker of its former status.
  for (auto* part : {check.get(), fade.get(), outline.get()})
    if (part) part->SetActive(false);
  switch (dayStatus) {
    case DayStatus::collected:
      if (check) check->SetActive(true);
      break;
    case DayStatus::opened:
      if (outline) outline->SetActive(true);
      if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({kOpenWidth, kOpenHeight});
      transform().SetLocalScale({kOpenScale, kOpenScale, 1});
      break;
    case DayStatus::closed:
      if (fade) fade->SetActive(true);
      break;
  }
}

void RewardDayElement::CollectElementAnim(std::function<void()> onClose) {
  engine::Image* image = check ? check->GetComponent<engine::Image>() : nullptr;
  // With nothing to animate the callback still runs, at once, so a caller waiting for it is not
  // left hanging.
  if (!check || !image) {
    if (onClose) onClose();
    return;
  }
  engine::Runtime& rt = runtime();
  // The transparent, shrunken start is set before the check is activated; otherwise it could show
  // at full strength first.
  image->color = engine::Color(1, 1, 1, 0);
  check->transform().SetLocalScale({0.8f, 0.8f, 1});
  check->SetActive(true);
  UiTweens::Colour(rt, *image, engine::Color::White(), kCheckStep);
  engine::Sequence pop = engine::Tween::NewSequence(rt);
  pop.Append(engine::Tween::Scale(rt, check->transform(), 1.2f, kCheckStep))
      .Append(engine::Tween::Scale(rt, check->transform(), 1.f, kCheckStep))
      .SetTarget(&gameObject())
      .OnComplete(std::move(onClose));
}
