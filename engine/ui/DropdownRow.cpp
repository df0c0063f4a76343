// Drop-down rows: a tap chooses or closes.
#include "engine/ui/DropdownRow.h"

#include "engine/ui/Dropdown.h"

namespace engine {

DropdownRow::DropdownRow(Dropdown* owner, int index) : owner_(owner), index_(index) {}

void DropdownRow::OnPointerClick(const PointerEventData&) {
  Dropdown* owner = owner_.get();
  if (!owner) return;
  if (index_ < 0)
    owner->Hide();
  else
    owner->Choose(index_);
}

}  // namespace engine
