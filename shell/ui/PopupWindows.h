// The two popup controllers every screen opens its windows with.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A modal window: drops in from above over a darkening backdrop. Showing it again while shown
// restarts the drop-in.
class ModalWindowCtrl : public engine::Component {
 public:
  engine::GameObject* fade = nullptr;
  engine::GameObject* popUp = nullptr;

  void ShowModalWindow();
  void HideModalWindow();
  std::string TypeName() const override { return "ModalWindowCtrl"; }
};

// A plain popup: scales and fades in over the backdrop; its header icon pulses under a spinning
// light from the start.
class PopUpWindowCtrl : public engine::Component {
 public:
  engine::GameObject* fade = nullptr;
  engine::GameObject* popUp = nullptr;
  engine::Transform* light = nullptr;
  engine::Transform* icon = nullptr;

  void ShowPopUpWindow();
  void HidePopUpWindow();
  std::string TypeName() const override { return "PopUpWindowCtrl"; }

 protected:
  void Start() override;
};
