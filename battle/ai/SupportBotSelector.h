// Chooses, when a scene starts, between its support-bot object and its player object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// On creation removes the support-bot object and shows the player object. Either may be missing.
class SupportBotSelector : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Player;
  engine::Handle<engine::GameObject> SupportBot;

  std::string TypeName() const override { return "SupportBotSelector"; }

 protected:
  void Awake() override;
};
