// Gives a servelet prop one of its looks at random.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

// A servelet kind has several looks; when the prop is made, the sprite renderer on its object
// takes one of `serveletsSprites` at random, so neighbouring ships rarely carry the same prop.
// The sprites are given when the component is made, because the pick happens as it wakes. An
// empty list or a missing renderer leaves the sprite as it is.
class ShipServeletsSetter : public engine::Component {
 public:
  ShipServeletsSetter() = default;
  explicit ShipServeletsSetter(std::vector<std::string> sprites) : serveletsSprites(std::move(sprites)) {}

  std::vector<std::string> serveletsSprites;

  std::string TypeName() const override { return "ShipServeletsSetter"; }

 protected:
  void Awake() override;
};
