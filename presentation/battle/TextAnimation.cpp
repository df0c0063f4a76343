// The kill texts.
#include "presentation/battle/TextAnimation.h"

#include <algorithm>

#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

// Turns sinking events into texts that play one after another on the shared killText object. A
// ship not counted before raises the hit count and starts a DelayedShow. The first of these to
// wake picks one text for the whole count, and ShowText queues it by ticket. A change to the
// player's turn sets both counters back to zero. The notifier has to be set before Start, since
// without one nothing is subscribed.
void TextAnimation::Start() {
  if (!_notifier) return;
  sinkSubscription_ = _notifier->OnEnemyShipSinked.Subscribe(
      [this](int cellId, const std::vector<int>& cells, int type, int variant, int start, int bullet) {
        ShowAnimationText(cellId, cells, type, variant, start, bullet);
      });
  stateSubscription_ = _notifier->OnPlayerStateChange.Subscribe([this](BattleStates s) { ResetHitCount(s); });
}

void TextAnimation::OnDestroy() {
  sinkSubscription_ = {};
  stateSubscription_ = {};
}

void TextAnimation::ShowAnimationText(int /*cellId*/, const std::vector<int>& /*cells*/, int shiptype,
                                      int /*shipvariant*/, int startcellid, int /*type*/) {
  // ResetHitCount does not clear this list, so a ship counts once in the component's life, not
  // once a turn.
  if (std::find(_sinkedPlayer.begin(), _sinkedPlayer.end(), startcellid) != _sinkedPlayer.end()) return;
  _sinkedPlayer.push_back(startcellid);
  ++_hitCount;
  StartCoroutine(DelayedShow(shiptype), "DelayedShow");
}

void TextAnimation::ResetHitCount(BattleStates state) {
  if (state != BattleStates::PlayerTurn) return;
  _hitCount = 0;
  // Both counters go back together: with a stale 1 here, the first kill of the new turn would look
  // already shown.
  _lastHitCount = 0;
}

// An empty answer means no text is shown. From five kills on the last table entry is used whatever
// its hitCount, so the order of the table matters.
std::string TextAnimation::ChooseText(int count, int shiptype) const {
  if (count < 2) {
    for (const KillTexts& k : killTexts)
      if (k.shipType == shiptype) return k.text;
    return {};
  }
  if (count < 5) {
    for (const MultipleKillsTexts& m : multipleKillsTexts)
      if (m.hitCount == count) return m.text;
    return {};
  }
  if (multipleKillsTexts.empty()) {
    runtime().log().Error("TextAnimation: no multi-kill text for five kills or more");
    return {};
  }
  return multipleKillsTexts.back().text;
}

engine::Routine TextAnimation::DelayedShow(int shiptype) {
  co_await engine::Wait::Seconds(kGatherTime);
  // Kills at 0 s and 0.1 s: the first routine wakes at 0.25 s, sees 2 and shows the double text;
  // the second finds 2 already handled and stops.
  if (_lastHitCount == _hitCount) co_return;
  _lastHitCount = _hitCount;
  std::string text = ChooseText(_hitCount, shiptype);
  if (text.empty()) co_return;
  StartCoroutine(ShowText(std::move(text)), "ShowText");
}

engine::Routine TextAnimation::ShowText(std::string text) {
  // A ticket keeps the queue in the order of the kills, whatever order the waits wake in.
  const unsigned ticket = nextTicket_++;
  while (isAnimPlaying_ || ticket != servingTicket_) co_await engine::Wait::Seconds(0.1);
  isAnimPlaying_ = true;
  // The next ticket is up from here on, but isAnimPlaying_ still holds it back until this text is
  // done.
  ++servingTicket_;
  co_await engine::Wait::Seconds(0.5);
  if (!killText) {
    // Leaving with the flag set would keep every later text waiting forever.
    isAnimPlaying_ = false;
    co_return;
  }
  engine::Runtime& rt = runtime();
  auto* label = killText->GetComponent<engine::Text>();
  auto* group = killText->GetComponent<engine::CanvasGroup>();
  auto* outline = killText->GetComponent<engine::Outline>();
  if (label) label->text = text + "!";
  engine::Transform& rect = killText->transform();
  rect.SetLocalScale(engine::Vec3::One() * 0.8f);
  // The text before this one faded the shared group to 0.
  if (group) group->alpha = 1;
  engine::Tween::Scale(rt, rect, 1.f, 0.8f).SetEase(engine::Ease::OutQuart);
  auto outlineAlpha = [&rt, outline, this](float to) {
    if (!outline) return;
    engine::Tween::To<float>(
        rt, killText, [outline] { return outline->effectColor.a; }, [outline](float a) { outline->effectColor.a = a; },
        to, 0.1f);
  };
  // The outline's alpha is on a 0..255 scale here, so it turns opaque almost at once.
  outlineAlpha(128);
  co_await engine::Wait::Seconds(1.6);
  if (group)
    engine::Tween::To<float>(
        rt, group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.f, 1.f);
  outlineAlpha(0);
  co_await engine::Wait::Seconds(1.0);
  isAnimPlaying_ = false;
}
