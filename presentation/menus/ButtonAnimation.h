// Button feedback: hover wobble and light sweep, click squash with a sound, grow-in, breathing.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "shell/SoundType.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

// Sits beside a button and is driven by its pointer events. While the button is there and not
// interactable, hover, leave, click and grow do nothing (no sound, no motion), so a disabled
// button stays still. `callBack` receives the button's object once a delayed click's squash is over.
class ButtonAnimation : public engine::Component {
 public:
  float RandomScaleStart = 1.1f;
  float RandomScaleEnd = 1.2f;
  float TimeRandomStart = 0.8f;  // seconds
  float TimeRandomEnd = 1.0f;
  SoundType ClickSound = SoundType::ButtonClickMain;
  engine::RectTransform* Light = nullptr;
  bool IsLightIn3d = false;
  bool IsOtherUI = false;
  std::function<void(engine::GameObject* selected)> callBack;

  void OnHover();
  void OnReleaseHover();
  void OnClick();
  void OnClickWithAnimationNotFinished();
  void GrowAnimation();
  void ScaleX();
  void ScaleY();

  std::string TypeName() const override { return "ButtonAnimation"; }

 protected:
  void OnEnable() override;

 private:
  bool Inactive() const;
  void Squash(std::function<void()> done);

  engine::Button* _btn = nullptr;
  float _startZ = 0;
};

// The simpler feedback: a squash on hover, and a squash with the click sound before a delayed
// click. OnClick hands the button's object to `callBack` (checking the interactable flag again).
class ButtonAnimation2 : public engine::Component {
 public:
  std::function<void(engine::GameObject* selected)> callBack;

  bool Interactable();
  void SetInteractable(bool value);
  void OnHover();
  void OnReleaseHover() {}
  void OnClick();
  void OnClickWithAnimationNotFinished();

  std::string TypeName() const override { return "ButtonAnimation2"; }

 private:
  engine::Button* Btn();
  engine::Button* _btn = nullptr;
};
