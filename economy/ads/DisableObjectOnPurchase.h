// Hides its object while adverts are off.
#pragma once

#include <string>

#include "economy/ads/AdsOffReaction.h"

// Once, when it is created: with adverts off its object is deactivated.
class DisableObjectOnPurchase final : public AdsOffReaction {
 public:
  std::string TypeName() const override { return "DisableObjectOnPurchase"; }

 protected:
  void Awake() override;
};
