// Shows the main network menu when none of the network menu's panels is open.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// CheckForUI walks the panels of the network menu (the children of `panels`) by index: when one is
// active the menu is in use; when none is, the main network menu is shown. Without the run-long
// lobby there is nothing to show, so the main menu is loaded afresh.
class NetworkLobbyCheker : public engine::Component {
 public:
  engine::GameObject* panels = nullptr;

  void CheckForUI();

  std::string TypeName() const override { return "NetworkLobbyCheker"; }
};

// The per-frame check of a transport this build does not have: it does nothing.
class CheckForUnetConnection : public engine::Component {
 public:
  std::string TypeName() const override { return "CheckForUnetConnection"; }

 protected:
  void Update() override {}
};
