// A category button of the settings popup's information tab.
#pragma once

#include "engine/core/Component.h"

// Its press shows its category through the information tab's controller.
class InfoCategoryElement : public engine::Component {
 public:
  enum class InfoCategory { Info = 0, Data = 1 };

  InfoCategoryElement() = default;
  explicit InfoCategoryElement(InfoCategory c) : category(c) {}

  InfoCategory category = InfoCategory::Info;

  void ButtonPressed();
  std::string TypeName() const override { return "InfoCategoryElement"; }
};
