// One row of an open drop-down list (or the backdrop that closes it).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class Dropdown;

// Made by the drop-down when its list opens: a tap on a row chooses that option, a tap on the
// backdrop (index -1) closes the list.
class DropdownRow : public Component, public IPointerClickHandler {
 public:
  DropdownRow(Dropdown* owner, int index);
  int index() const { return index_; }

  void OnPointerClick(const PointerEventData& data) override;
  std::string TypeName() const override { return "DropdownRow"; }

 private:
  Handle<Dropdown> owner_;
  int index_;
};

}  // namespace engine
