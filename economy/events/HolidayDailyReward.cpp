// A holiday calendar tile.
#include "economy/events/HolidayDailyReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/menus/UiTweens.h"
#include "shell/localisation/LocalisationConfig.h"

// Dresses a calendar tile for its day and plays the change when that day is collected.
// SetDailyReward rebuilds the look from the status alone, so a tile can be set again at will, and
// starts the glow just for today's tile. DailyRewardCollected works on a tile already shown: it
// swaps the glow for the check mark and leaves body, cross and dimmer as they were. Both go
// through lightSeq, which holds the one running glow.
void HolidayDailyReward::SetDailyReward(HolidayEvent::DailyRewardStatus status, int day, int rewardAmount) {
  using S = HolidayEvent::DailyRewardStatus;
  if (checkMark) {
    if (auto* image = checkMark->GetComponent<engine::Image>()) image->color = engine::Color::White();
    checkMark->transform().SetLocalScale({1, 1, 1});
  }
  if (body) body->sprite = GetCorrectBodySprite(status);
  if (dayText) {
    std::string font = dayText->font;
    const std::string label = Localisation::LocalisationConfig::Instance
                                  ? Localisation::LocalisationConfig::Instance->GetText("Shop_7", font)
                                  : std::string("Day");
    dayText->text = label + " " + std::to_string(day);
    dayText->font = font;
  }
  if (rewardText) rewardText->text = "x " + std::to_string(rewardAmount);
  if (checkMark) checkMark->SetActive(status == S::collected);
  if (crossMark) crossMark->SetActive(status == S::missed);
  const bool today = status == S::opend;
  if (light) light->gameObject().SetActive(today);
  if (fade) fade->SetActive(!today);
  if (today) AnimateLight();
}

// The first entry with this status wins; without one the first entry in the list serves as the
// default, and an empty list gives an empty name.
std::string HolidayDailyReward::GetCorrectBodySprite(HolidayEvent::DailyRewardStatus status) const {
  for (const BodyType& b : bodySprites)
    if (b.type == status) return b.sprite;
  return bodySprites.empty() ? std::string() : bodySprites.front().sprite;
}

void HolidayDailyReward::AnimateLight() {
  if (!light) return;
  lightSeq.Kill();
  engine::Runtime& rt = runtime();
  // A glow ended midway leaves the light partly faded, so it goes back to full before the new loop
  // starts.
  light->color = engine::Color::White();
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  // Alpha goes from 1 to 0.6 and back, 0.75 s each way. The round ends where it began, so
  // restarting shows no jump.
  seq.Append(UiTweens::Colour(rt, *light, engine::Color(1, 1, 1, kGlowAlpha), kGlowTime).SetEase(engine::Ease::InQuad))
      .Append(UiTweens::Colour(rt, *light, engine::Color::White(), kGlowTime).SetEase(engine::Ease::OutQuad));
  seq.SetLoops(-1, engine::LoopType::Restart);
  lightSeq = seq;
}

void HolidayDailyReward::DailyRewardCollected() {
  lightSeq.Kill();
  if (light) light->gameObject().SetActive(false);
  if (!checkMark) return;
  engine::Runtime& rt = runtime();
  auto* image = checkMark->GetComponent<engine::Image>();
  if (image) image->color = engine::Color(1, 1, 1, 0);
  checkMark->transform().SetLocalScale({0.8f, 0.8f, 1});
  checkMark->SetActive(true);
  // Runs outside the sequence, beside its first step: the check is fully visible after 0.25 s,
  // just as it reaches 1.2 from 0.8, and then settles to 1.
  if (image) UiTweens::Colour(rt, *image, engine::Color::White(), kCheckStep);
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  seq.Append(engine::Tween::Scale(rt, checkMark->transform(), 1.2f, kCheckStep))
      .Append(engine::Tween::Scale(rt, checkMark->transform(), 1.f, kCheckStep));
}
