// The game browser's refresh button, offered when nothing has been found for a while.
#pragma once

#include "engine/core/Component.h"

class LocalNetworkMenu;
namespace engine {
class GameObject;
}

// While the browser lists no game it counts the time and, past 4 s, shows the refresh button,
// which pulses (scale 1 to 1.1 and back in 0.5 s each way, without end); as soon as a game is
// listed the button goes and the count starts again from 0. Pressing it refreshes the browser.
class FakeLoader : public engine::Component {
 public:
  static constexpr float kShowAfter = 4;     // seconds without a listed game
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseTime = 0.5f;  // seconds each way

  LocalNetworkMenu* LocalNetworkMenu_ = nullptr;
  engine::GameObject* Btn = nullptr;
  float timeToShowBtn = 0;

  void ButtonWasPressed();

  std::string TypeName() const override { return "FakeLoader"; }

 protected:
  void Update() override;

 private:
  void Show();
  void Hide();
};
