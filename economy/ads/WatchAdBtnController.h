// The light that spins behind a watch-video button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Starts the endless spin of `light` when the button starts: a quarter turn's worth of 25 degrees
// every half second, going on from wherever the last turn ended.
class WatchAdBtnController final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> light;

  std::string TypeName() const override { return "WatchAdBtnController"; }

 protected:
  void Start() override;
};
