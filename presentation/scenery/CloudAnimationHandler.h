// Clouds that drift across the sky one after another.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// From start, every `AppearDelta` seconds the next cloud of `Clouds` (the second first, then
// round and round) jumps to `StartPos` and drifts to `EndPos` in a time drawn between
// `StartRandomSpeed` and `EndRandomSpeed` seconds; a cloud sent again while still drifting starts
// over. Disabling stops the round and finishes every cloud's drift at once.
class CloudAnimationHandler : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> Clouds;  // a destroyed cloud is skipped
  float StartRandomSpeed = 30;
  float EndRandomSpeed = 45;
  engine::Vec3 StartPos;
  engine::Vec3 EndPos;
  float AppearDelta = 10;

  std::string TypeName() const override { return "CloudAnimationHandler"; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine SendClouds();
  void Send(engine::GameObject& cloud);

  bool started_ = false;
};
