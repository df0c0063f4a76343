// One item view of the birthday popup's reward row.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// Shows the amount of item `itemType` (an item id) when the box shown holds that item.
class BirthdayRewardItem final : public engine::Component {
 public:
  std::string itemType;
  engine::Handle<engine::Text> itemAmount;

  std::string TypeName() const override { return "BirthdayRewardItem"; }
};
