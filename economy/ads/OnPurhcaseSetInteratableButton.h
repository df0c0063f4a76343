// Locks its button while adverts are off.
#pragma once

#include <string>

#include "economy/ads/AdsOffReaction.h"

// Once, as it starts: its object's button is interactable exactly when adverts are on.
class OnPurhcaseSetInteratableButton final : public AdsOffReaction {
 public:
  std::string TypeName() const override { return "OnPurhcaseSetInteratableButton"; }

 protected:
  void Start() override;
};
