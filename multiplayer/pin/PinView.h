// One popup of the pin codes: shown and hidden with its window animations.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
class ModalWindowCtrl;
class PopUpWindowCtrl;
class PinCodeConnect;

// Shows its dimmer (a modal control) and plays its popup-in animation (a popup control), clearing
// its pin entry when it has one; every part may be absent and is then skipped.
class PinView : public engine::Component {
 public:
  engine::GameObject* Parent = nullptr;
  ModalWindowCtrl* modalWindowCtrl = nullptr;
  PopUpWindowCtrl* popUpWindowCtrl = nullptr;
  PinCodeConnect* pinCodeConnect = nullptr;

  void Show();
  void Hide();
  void PlayButtonSound();

  std::string TypeName() const override { return "PinView"; }
};
