// Hides its object on a phone build.
#pragma once

#include <string>

#include "economy/ads/AdsOffReaction.h"

// Once, when it is created: its object is deactivated whatever the adverts, as the phone variant of
// an object that only a desktop build shows.
class DisableObjectOnPurchaseMobile final : public AdsOffReaction {
 public:
  std::string TypeName() const override { return "DisableObjectOnPurchaseMobile"; }

 protected:
  void Awake() override;
};
