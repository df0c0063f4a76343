// Sends the player on to the main menu from the scene it sits in.
#pragma once

#include "engine/core/Component.h"

// Placed in the scene an invitation link opens; when it starts it asks the scene loader for the main
// menu, where the facade's pending join of the invitation starts.
class MoveToNetworkScene : public engine::Component {
 public:
  std::string TypeName() const override { return "MoveToNetworkScene"; }

 protected:
  void Start() override;
};
