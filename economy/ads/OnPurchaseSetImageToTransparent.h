// Dims its image while adverts are off.
#pragma once

#include <string>

#include "economy/ads/AdsOffReaction.h"

// Once, as it starts: with adverts off its object's image shows at half its alpha, colour kept.
class OnPurchaseSetImageToTransparent final : public AdsOffReaction {
 public:
  std::string TypeName() const override { return "OnPurchaseSetImageToTransparent"; }

 protected:
  void Start() override;
};
