// Keeps its object on a desktop build.
#pragma once

#include <string>

#include "economy/ads/AdsOffReaction.h"

// Once, when it is created: changes nothing (the desktop variant of DisableObjectOnPurchaseMobile).
class DisableObjectOnPurchaseStandalone final : public AdsOffReaction {
 public:
  std::string TypeName() const override { return "DisableObjectOnPurchaseStandalone"; }

 protected:
  void Awake() override;
};
