// The fortune wheel.
#include "economy/wheel/FortuneWheelController.h"

#include "economy/MetaTime.h"
#include "economy/MonetisationBundlesConfig.h"
#include "economy/ads/WatchRewaredVideo.h"
#include "economy/wheel/FortuneWheelAnimations.h"
#include "economy/wheel/FortuneWheelButtonAnimations.h"
#include "economy/wheel/FortuneWheelSector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "engine/services/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/menus/UiTweens.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/MusicManager.h"
#include "shell/ui/PopupWindows.h"

namespace {

// The popup's opening and closing, in seconds.
constexpr float kFadeTime = 0.5f, kGrowTime = 0.35f, kSettleTime = 0.25f, kVfxFade = 0.4f, kShrinkTime = 0.3f;
// The wheel opens from 0.65 up to 1.2 and settles at 1; on closing it shrinks to 0.75 while it
// fades.
constexpr float kDimAlpha = 0.5f, kStartScale = 0.65f, kOvershoot = 1.2f, kCloseScale = 0.75f;
constexpr float kDropFade = 0.35f;  // seconds of the drop chances' fade

void PlaySecondaryClick() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
}

// Gives the object's canvas group and adds one if it has none. A null object gives null, so a
// non-null group also proves to the callers that its object exists.
engine::CanvasGroup* GroupOf(engine::GameObject* go) {
  if (!go) return nullptr;
  auto* group = go->GetComponent<engine::CanvasGroup>();
  return group ? group : go->AddComponent<engine::CanvasGroup>();
}

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

FortuneWheelController::FortuneWheelController(FortuneWheelRewardConfig config) : config_(std::move(config)) {}

void FortuneWheelController::Inject(engine::Injector& injector) {
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

// The state has to be loaded here because Start already reads it to decide on the button's light.
void FortuneWheelController::Awake() { GetUserWheelData(); }

void FortuneWheelController::Start() { SetButtonAnimation(); }

// Loads the saved wheel, or rolls and saves a new one when nothing is stored or the text does not
// parse.
void FortuneWheelController::GetUserWheelData() {
  engine::Preferences& prefs = runtime().preferences();
  const std::string text = prefs.GetString(wheelProgressSaveID);
  // Parsed into a local first, so a failure halfway through leaves no half-read values in the
  // member.
  FortuneWheelUserData stored;
  std::string error;
  if (!text.empty() && engine::FromJson(text, stored, &error)) {
    fortuneWheelUserData = std::move(stored);
    return;
  }
  if (!text.empty()) runtime().log().Warning("Fortune wheel: the saved state does not read (" + error + "); a new day");
  prefs.DeleteKey(wheelProgressSaveID);
  SetupNewWheelRewards();
  SaveCurrentWheelProgress();
}

// Resets the whole record, including spin count and refresh price, and rolls the sectors. It does
// not save; both callers do so right after.
void FortuneWheelController::SetupNewWheelRewards() {
  engine::Runtime& rt = runtime();
  fortuneWheelUserData = {};
  fortuneWheelUserData.SpinRefreshPrice = config_.fortuneWheelRewardData.spinPrice;
  // The next roll is due one day from this moment, not at midnight.
  fortuneWheelUserData.NextWheelRefreshDate = MetaTime::DateText(rt.deviceClock(), rt.deviceClock().Now().AddDays(1));
  SetNewSectors();
}

void FortuneWheelController::SetNewSectors() {
  engine::Random& random = runtime().random();
  fortuneWheelUserData.SectorRewards.clear();
  // Item and amount are drawn independently, so any listed amount can meet any listed item of the
  // row. Range excludes its upper bound: three items give index 0, 1 or 2. An empty list leaves
  // that field at its default.
  for (const auto& row : config_.fortuneWheelRewardData.Rewards) {
    FortuneWheelUserData::SectorRewardData sector;
    sector.SectorID = row.SectorID;
    sector.DropPercentage = row.DropPercentage;
    if (!row.RewardItem.empty())
      sector.RewardItem = row.RewardItem[random.Range(0, static_cast<int>(row.RewardItem.size()))];
    if (!row.RewardAmount.empty())
      sector.RewardAmount = row.RewardAmount[random.Range(0, static_cast<int>(row.RewardAmount.size()))];
    fortuneWheelUserData.SectorRewards.push_back(sector);
  }
}

void FortuneWheelController::SaveCurrentWheelProgress() {
  runtime().preferences().SetString(wheelProgressSaveID, engine::ToJson(fortuneWheelUserData));
}

// A due daily roll is made here, on opening, and has to come first because the price text, the
// buttons and the sectors are all filled from the rolled data.
void FortuneWheelController::ShowFortuneWheelPopUp() {
  PlaySecondaryClick();
  engine::Runtime& rt = runtime();
  const std::optional<engine::DateTime> refresh =
      MetaTime::ReadDate(rt.deviceClock(), fortuneWheelUserData.NextWheelRefreshDate);
  // A roll date that no longer reads counts as passed: the day is rolled anew.
  if (!refresh || rt.deviceClock().Now() > *refresh) {
    SetupNewWheelRewards();
    SaveCurrentWheelProgress();
  }
  if (refreshText) refreshText->text = "x" + std::to_string(fortuneWheelUserData.SpinRefreshPrice);
  SetupSpinCloseButtons();
  SetupSectors();
  ShowFortuneWheelAnimation();
  ForceHideDropChance();
}

void FortuneWheelController::HideFortuneWheelPopUp() {
  PlaySecondaryClick();
  HideFortuneWheelAnimation();
}

void FortuneWheelController::DisableAllButtons() {
  for (auto* go : {spinButton.get(), spinAdButton.get(), closeButton.get(), closeNoThanksButton.get(),
                   timeTillNextSpin.get()})
    if (go) go->SetActive(false);
}

// Chooses the buttons from the number of spins used: 0 offers the free spin, 1 offers a spin for
// an ad, and from 2 on the ad spin returns once NextSpinDate has passed, with a countdown shown
// until then.
void FortuneWheelController::SetupSpinCloseButtons() {
  DisableAllButtons();
  // Stops an earlier countdown, so that two of them do not write the same text.
  if (timer_) StopCoroutine(timer_);
  engine::Runtime& rt = runtime();
  const FortuneWheelUserData& data = fortuneWheelUserData;
  if (data.SpinUsedAmount > 1 && !data.NextSpinDate.empty()) {
    const std::optional<engine::DateTime> next = MetaTime::ReadDate(rt.deviceClock(), data.NextSpinDate);
    // A date that cannot be read counts as passed, so a damaged entry cannot lock the player out
    // of spinning.
    if (!next || rt.deviceClock().Now() > *next) {
      Show(spinAdButton, true);
      Show(closeNoThanksButton, true);
    } else {
      Show(closeButton, true);
      Show(timeTillNextSpin, true);
      timer_ = StartCoroutine(StartTimer(), "WheelCountdown");
    }
    return;
  }
  Show(data.SpinUsedAmount == 0 ? spinButton : spinAdButton, true);
  Show(closeNoThanksButton, true);
}

// Rewrites the remaining time at each tick from the device clock instead of counting down a
// number, so a delayed tick does not make it drift.
engine::Routine FortuneWheelController::StartTimer() {
  engine::Runtime& rt = runtime();
  const std::optional<engine::DateTime> target = MetaTime::ReadDate(rt.deviceClock(), fortuneWheelUserData.NextSpinDate);
  if (!target) co_return;
  for (;;) {
    const engine::DateTime now = rt.deviceClock().Now();
    if (*target <= now) {
      if (timeTillNextSpinTimer) timeTillNextSpinTimer->text = "00:00";
      // Shows "00:00" for one more tick. The wait also lets the clock move beyond the date, since
      // SetupSpinCloseButtons asks for strictly later while this test accepts equal.
      co_await engine::Wait::Seconds(kTick);
      SetupSpinCloseButtons();
      SetButtonAnimation();
      co_return;
    }
    if (timeTillNextSpinTimer) timeTillNextSpinTimer->text = MetaTime::CountdownText(*target - now);
    co_await engine::Wait::Seconds(kTick);
  }
}

const FortuneWheelController::WheelRewardSprites* FortuneWheelController::GetCorrectIcons(
    const std::string& itemId) const {
  for (const WheelRewardSprites& sprites : wheelRewardSprites)
    if (sprites.rewardId == itemId) return &sprites;
  return nullptr;
}

// Matches views to data by SectorID, not by position, so the two lists may be in different orders.
// A view whose id has no data keeps what it showed, and an item without sprites gets empty icon
// names.
void FortuneWheelController::SetupSectors() {
  for (auto& held : sectors) {
    FortuneWheelSector* view = held.get();
    if (!view) continue;
    for (const auto& sector : fortuneWheelUserData.SectorRewards) {
      if (sector.SectorID != view->sectorID) continue;
      const WheelRewardSprites* icons = GetCorrectIcons(sector.RewardItem);
      view->SetupSector(icons ? icons->icon : std::string(), icons ? icons->iconGrey : std::string(),
                        sector.RewardAmount, sector.DropPercentage, sector.SectorClaimed,
                        sector.RewardItem == ItemIds::Chest);
      break;
    }
  }
}

// Weighted draw over the sectors that are unclaimed and have a positive chance. It returns an
// index into the list, not a SectorID, or nothing when no sector qualifies. The chances need not
// add up to 100, because the draw runs over their actual sum.
std::optional<std::size_t> FortuneWheelController::DrawSector(
    const std::vector<FortuneWheelUserData::SectorRewardData>& sectors, engine::Random& random) {
  int total = 0;
  for (const auto& s : sectors)
    if (!s.SectorClaimed && s.DropPercentage > 0) total += s.DropPercentage;
  if (total <= 0) return std::nullopt;
  // With chances 10, 30 (claimed) and 20 the total is 30: r from 1 to 10 picks index 0, and 11 to
  // 30 picks index 2. Starting at 1 matters, as a 0 would give the first sector an extra share.
  const int r = random.Range(1, total + 1);
  int sum = 0;
  for (std::size_t i = 0; i < sectors.size(); ++i) {
    if (sectors[i].SectorClaimed || sectors[i].DropPercentage <= 0) continue;
    sum += sectors[i].DropPercentage;
    if (sum >= r) return i;
  }
  return std::nullopt;
}

void FortuneWheelController::SpinWheel() { Spin(0); }

void FortuneWheelController::SpinWheelForAd() {
  if (!watchRewaredVideo) return;
  engine::Handle<FortuneWheelController> self(this);
  // The spin is handed over as the callback before the video is requested, so it is in place when
  // the video ends. The handle covers the wheel being destroyed meanwhile.
  watchRewaredVideo->WatchVideo([self] {
    if (self) self->Spin(kAdSpinDelay);
  });
  watchRewaredVideo->PressWatchVideo();
}

// Draws, grants and saves first, and then just plays the result. The wheel's turn therefore
// decides nothing, and leaving the game during it does not bring back the old wheel state for
// another draw.
void FortuneWheelController::Spin(float delay) {
  if (spinning_) return;
  ForceHideDropChance();
  DisableAllButtons();
  const std::optional<std::size_t> drawn = DrawSector(fortuneWheelUserData.SectorRewards, runtime().random());
  if (!drawn) {
    runtime().log().Warning("Fortune wheel: no sector left to draw");
    // The buttons were hidden above, so they are set up again when every sector is claimed or has
    // no chance.
    SetupSpinCloseButtons();
    return;
  }
  // A copy, because the callbacks below run seconds later and must not depend on the list staying
  // as it is.
  const FortuneWheelUserData::SectorRewardData item = fortuneWheelUserData.SectorRewards[*drawn];
  ClaimReward(item);
  SaveCurrentWheelProgress();
  runtime().log().Log("Fortune wheel: drew sector " + std::to_string(item.SectorID) + " (" + item.RewardItem +
                       " x" + std::to_string(item.RewardAmount) + "), granted and saved");
  // Set before the turn starts: without an animations component finish runs inside turn() and
  // clears the flag, and setting it afterwards would block spinning for good.
  spinning_ = true;
  engine::Handle<FortuneWheelController> self(this);
  auto finish = [self, item] {
    if (!self) return;
    self->spinning_ = false;
    self->SetupSpinCloseButtons();
    self->UpdateSector(item);
    self->SetButtonAnimation();
  };
  auto turn = [self, item, finish] {
    if (!self) return;
    if (self->fortuneWheelAnimations)
      self->fortuneWheelAnimations->AnimateWheelReward(item.SectorID, finish);
    else
      finish();
  };
  // The delayed path is the ad spin. spinning_ is already true during the wait, so no other spin
  // or refresh gets in between.
  if (delay > 0)
    Invoke("DelayWheelSpin", delay, turn);
  else
    turn();
}

// Marks the sector, pays the reward and counts the spin, changing the wheel's state in memory;
// Spin saves it afterwards.
void FortuneWheelController::ClaimReward(const FortuneWheelUserData::SectorRewardData& item) {
  for (auto& sector : fortuneWheelUserData.SectorRewards)
    if (sector.SectorID == item.SectorID) {
      // Money sectors stay unclaimed and can be drawn again, while other items drop out of the
      // draw until the sectors are rolled anew. The mark goes on the stored entry because item is
      // the caller's copy.
      if (sector.RewardItem != ItemIds::Money) sector.SectorClaimed = true;
      break;
    }
  if (item.RewardItem != ItemIds::Chest)
    SetUserReward(item.RewardItem, item.RewardAmount);
  else
    for (const auto& chest : config_.fortuneWheelRewardData.ChestReward) SetUserReward(chest.RewardItem, chest.RewardAmount);
  ++fortuneWheelUserData.SpinUsedAmount;
  // From the second spin on, each spin sets a new waiting time counted from now; the first one
  // sets none, so an ad spin can follow directly.
  if (fortuneWheelUserData.SpinUsedAmount >= 2) {
    engine::Runtime& rt = runtime();
    fortuneWheelUserData.NextSpinDate = MetaTime::DateText(
        rt.deviceClock(), rt.deviceClock().Now().AddMinutes(config_.fortuneWheelRewardData.minutesTillNextSpin));
  }
}

// An empty id, as left by a row without items, gives nothing. An id without a shot type of its own
// is paid as shot type 1.
void FortuneWheelController::SetUserReward(const std::string& itemId, int itemAmount) {
  if (!_userStatsHandler || itemId.empty()) return;
  if (itemId == ItemIds::Money) {
    _userStatsHandler->IncrementGoldByValue(itemAmount);
    return;
  }
  _userStatsHandler->IncrementBombByType(ItemIds::ShotTypeOf(itemId).value_or(1), itemAmount);
}

void FortuneWheelController::UpdateSector(const FortuneWheelUserData::SectorRewardData& sectorReward) {
  // The argument was copied before the claim and still carries the old SectorClaimed, so the
  // stored entry is preferred; the copy serves if the id is no longer in the list.
  FortuneWheelUserData::SectorRewardData saved = sectorReward;
  for (const auto& sector : fortuneWheelUserData.SectorRewards)
    if (sector.SectorID == sectorReward.SectorID) saved = sector;
  for (auto& view : sectors)
    if (view && view->sectorID == sectorReward.SectorID) view->ShowClaimAnimation(saved, config_);
}

// Buys a new set of sectors for gold. The spin count and NextSpinDate are left alone, so a refresh
// does not shorten a running countdown.
void FortuneWheelController::RefreshWheel() {
  ForceHideDropChance();
  // A refresh during a spin would replace the sector that the disc is about to land on.
  if (spinning_) return;
  if (!_userStatsHandler || _userStatsHandler->TotalGold() < fortuneWheelUserData.SpinRefreshPrice) {
    if (notEnoughMoney) notEnoughMoney->ShowModalWindow();
    return;
  }
  _userStatsHandler->DecrementGoldByValue(fortuneWheelUserData.SpinRefreshPrice);
  // The price is charged first and raised afterwards: with a spinPrice of 50 the refreshes cost
  // 50, 100, 150 and so on, until the daily roll sets it back to 50.
  fortuneWheelUserData.SpinRefreshPrice += config_.fortuneWheelRewardData.spinPrice;
  SetNewSectors();
  SaveCurrentWheelProgress();
  if (refreshText) refreshText->text = "x" + std::to_string(fortuneWheelUserData.SpinRefreshPrice);
  SetupSpinCloseButtons();
  SetupSectors();
  for (auto& view : sectors)
    if (view) view->RefreshSectorAnimation(nullptr);
}

// Follows the same rule as SetupSpinCloseButtons, so the menu button's light agrees with the
// popup. A spin that needs an ad counts as available too.
bool FortuneWheelController::SpinAvailable() const {
  const FortuneWheelUserData& data = fortuneWheelUserData;
  if (data.SpinUsedAmount < 2 || data.NextSpinDate.empty()) return true;
  engine::Runtime& rt = runtime();
  const std::optional<engine::DateTime> next = MetaTime::ReadDate(rt.deviceClock(), data.NextSpinDate);
  return !next || rt.deviceClock().Now() > *next;
}

void FortuneWheelController::SetButtonAnimation() {
  if (!fortuneWheelButtonAnimations) return;
  if (SpinAvailable())
    fortuneWheelButtonAnimations->PlayLightAnimation();
  else
    fortuneWheelButtonAnimations->StopLightAnimation();
}

// Flips the flag first and passes the new value on, so the sector views follow it even when there
// is no circle image.
void FortuneWheelController::ShowHideDropChance() {
  dropChanceShown = !dropChanceShown;
  engine::Runtime& rt = runtime();
  if (auto* circle = dropChanceCircle ? dropChanceCircle->GetComponent<engine::Image>() : nullptr) {
    if (dropChanceShown) {
      circle->color = engine::Color(1, 1, 1, 0);
      // Activated while fully transparent, so the circle fades in instead of popping up; on
      // hiding, it is deactivated when the fade has finished.
      dropChanceCircle->SetActive(true);
      UiTweens::Alpha(rt, *circle, 1, kDropFade);
    } else {
      circle->color = engine::Color::White();
      engine::Handle<engine::GameObject> held = dropChanceCircle;
      UiTweens::Alpha(rt, *circle, 0, kDropFade).OnComplete([held] {
        if (held) held->SetActive(false);
      });
    }
  }
  for (auto& view : sectors)
    if (view) view->ShowHideDropChance(dropChanceShown);
}

void FortuneWheelController::ForceHideDropChance() {
  if (dropChanceShown) ShowHideDropChance();
}

// Puts the parts into their starting look, builds one sequence for wheel, effects and context, and
// then activates the popup. The dimmed background fades in on its own tween beside that sequence.
void FortuneWheelController::ShowFortuneWheelAnimation() {
  engine::Runtime& rt = runtime();
  if (auto* dim = fortuneWheelFade ? fortuneWheelFade->GetComponent<engine::Image>() : nullptr) {
    dim->color = engine::Color(0, 0, 0, 0);
    fortuneWheelFade->SetActive(true);
    UiTweens::Colour(rt, *dim, engine::Color(0, 0, 0, kDimAlpha), kFadeTime);
  }
  engine::CanvasGroup* wheel = GroupOf(wheelObject.get());
  engine::CanvasGroup* context = GroupOf(contextObject.get());
  engine::CanvasGroup* vfx = GroupOf(vfxObject.get());
  if (wheel) {
    wheelObject->transform().SetLocalScale({kStartScale, kStartScale, 1});
    wheel->alpha = 0;
  }
  if (context) context->alpha = 0;
  if (vfx) {
    vfxObject->transform().SetLocalScale({kStartScale, kStartScale, 1});
    vfx->alpha = 0;
  }
  // Also cancels a closing sequence that is still running, whose last step would otherwise hide
  // the popup just opened.
  fortuneWheelSequence.Kill();
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  if (wheel) {
    // The wheel grows past full size in 0.35 s while fading in, then settles to 1 in 0.25 s. The
    // effects and the context are appended after it, so they wait for the wheel to come to rest.
    seq.Append(engine::Tween::Scale(rt, wheelObject->transform(), kOvershoot, kGrowTime))
        .Join(UiTweens::Alpha(rt, *wheel, 1, kGrowTime))
        .Append(engine::Tween::Scale(rt, wheelObject->transform(), 1.f, kSettleTime));
  }
  if (vfx)
    seq.Append(engine::Tween::Scale(rt, vfxObject->transform(), 1.f, kSettleTime))
        .Join(UiTweens::Alpha(rt, *vfx, 1, kVfxFade));
  if (context) seq.Append(UiTweens::Alpha(rt, *context, 1, kSettleTime));
  fortuneWheelSequence = seq;
  // Activated after the scales and alphas are set, so the wheel is not seen at full size for a
  // moment.
  Show(fortuneWheelPopUp, true);
  if (fortuneWheelAnimations) fortuneWheelAnimations->AnimateGodRays();
}

void FortuneWheelController::HideFortuneWheelAnimation() {
  engine::Runtime& rt = runtime();
  if (auto* dim = fortuneWheelFade ? fortuneWheelFade->GetComponent<engine::Image>() : nullptr) {
    engine::Handle<engine::GameObject> held = fortuneWheelFade;
    UiTweens::Colour(rt, *dim, engine::Color(0, 0, 0, 0), kFadeTime).OnComplete([held] {
      if (held) held->SetActive(false);
    });
  }
  engine::CanvasGroup* wheel = GroupOf(wheelObject.get());
  engine::CanvasGroup* context = GroupOf(contextObject.get());
  engine::CanvasGroup* vfx = GroupOf(vfxObject.get());
  fortuneWheelSequence.Kill();
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  // Opening runs in reverse here: the context fades first, then wheel and effects go together.
  if (context) seq.Append(UiTweens::Alpha(rt, *context, 0, kSettleTime));
  if (wheel)
    seq.Append(engine::Tween::Scale(rt, wheelObject->transform(), kCloseScale, kShrinkTime))
        .Join(UiTweens::Alpha(rt, *wheel, 0, kShrinkTime));
  if (vfx) seq.Join(UiTweens::Alpha(rt, *vfx, 0, kShrinkTime));
  engine::Handle<FortuneWheelController> self(this);
  // The popup has to stay active until the motion ends, so rays and popup are switched off in the
  // last step. The step is appended even when none of the groups exist, so the popup still closes.
  seq.AppendCallback([self] {
    if (!self) return;
    if (self->fortuneWheelAnimations) self->fortuneWheelAnimations->StopGodRays();
    Show(self->fortuneWheelPopUp, false);
  });
  fortuneWheelSequence = seq;
}
