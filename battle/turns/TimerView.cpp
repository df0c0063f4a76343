// A countdown view.
#include "battle/turns/TimerView.h"

#include <charconv>
#include <sstream>

#include "battle/weapons/WeaponViews.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Moves a countdown's rectangle between three heights and keeps its text current. Awake derives
// all heights from the laid-out y: from -100 the placement height is 150 and the hidden one 400.
// Animated moves go through SlideTo, which stops earlier slides; without a rectangle they do
// nothing.
void TimerView::Awake() {
  _rect = gameObject().GetComponent<engine::RectTransform>();
  _startY = _rect ? _rect->anchoredPosition().y : 0.f;
  _hidenY = _startY + kHiddenRise;
  _shipsPlacementTimerPosY = _startY + kPlacementRise;
  std::ostringstream line;
  line << "****timerPOs = " << _shipsPlacementTimerPosY;
  runtime().log().Log(line.str());
}

void TimerView::UpdateText(const std::string& txt) {
  if (!Text) return;
  int value = 0;
  const char* end = txt.data() + txt.size();
  auto [ptr, ec] = std::from_chars(txt.data(), end, value);
  // The whole string must be a number: "-5" becomes "0", but "-5 s" stops the parse before the end
  // and is shown unchanged.
  const bool negative = ec == std::errc() && ptr == end && value < 0;
  Text->text = negative ? "0" : txt;
}

void TimerView::ShowSeconds(int seconds) {
  if (!Text) return;
  if (seconds < 0) seconds = 0;
  if (seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    shownText_ = std::to_string(seconds);
  }
  // Compared with the text itself, because UpdateText may have written something else since the
  // number was last spelled.
  if (Text->text != shownText_) Text->text = shownText_;
}

float TimerView::currentY() const { return _rect ? _rect->anchoredPosition().y : 0.f; }

void TimerView::StopSlides() {
  if (_rect) runtime().Module<engine::TweenManager>().Kill(engine::TweenTarget(_rect));
}

void TimerView::SlideTo(float y) {
  StopSlides();
  if (!_rect) return;
  WeaponViews::SlideAnchoredY(runtime(), *_rect, y, kSlideTime);
}

void TimerView::ShowView() { SlideTo(_hidenY); }

void TimerView::HideView() { SlideTo(_startY); }

void TimerView::HideViewDuringShipsPlacement() { SlideTo(_shipsPlacementTimerPosY); }

void TimerView::HideViewWithoutAnimation() {
  // A slide still running would carry the rectangle away again after the jump.
  StopSlides();
  if (_rect) _rect->SetAnchoredY(_hidenY);
}
