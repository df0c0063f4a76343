// One countdown view of a network battle: a text that slides between three heights.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// Shows a number of seconds and slides its rectangle between the height laid out for it (where
// the countdown is read), a height 250 above (during ship placement) and one 500 above (out of
// view). Every slide takes 1 s with the tween library's default ease, keeps the horizontal
// position and first stops the slides still running. The operation names are the historical
// ones: ShowView takes the view out of sight and HideView brings it to its reading height.
// Needs a RectTransform on its object; the heights are taken when it wakes.
class TimerView : public engine::Component {
 public:
  static constexpr float kHiddenRise = 500;
  static constexpr float kPlacementRise = 250;
  static constexpr float kSlideTime = 1;

  engine::Text* Text = nullptr;  // shows the number

  // A negative integer reads "0"; any other text is shown as it is.
  void UpdateText(const std::string& txt);
  // The same for a whole number of seconds; the countdown asks every frame and its number changes
  // once a second, so the text is made only when the number changes.
  void ShowSeconds(int seconds);
  void ShowView();
  void HideView();
  void HideViewDuringShipsPlacement();
  void HideViewWithoutAnimation();

  float startY() const { return _startY; }
  float hiddenY() const { return _hidenY; }
  float placementY() const { return _shipsPlacementTimerPosY; }
  // The current height of the rectangle (its anchored y).
  float currentY() const;

  std::string TypeName() const override { return "TimerView"; }

 protected:
  void Awake() override;

 private:
  int shownSeconds_ = -1;  // what shownText_ spells
  std::string shownText_;
  void SlideTo(float y);
  void StopSlides();

  float _startY = 0;
  float _hidenY = kHiddenRise;
  float _shipsPlacementTimerPosY = kPlacementRise;
  engine::RectTransform* _rect = nullptr;
};
