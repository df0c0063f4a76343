// Dims its text while adverts are off.
#pragma once

#include <string>

#include "economy/ads/AdsOffReaction.h"

// Once, as it starts: with adverts off its object's text shows at half its alpha, colour kept.
class OnPurchaseSetTextToTransparent final : public AdsOffReaction {
 public:
  std::string TypeName() const override { return "OnPurchaseSetTextToTransparent"; }

 protected:
  void Start() override;
};
