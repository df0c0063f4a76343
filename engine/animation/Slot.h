// One slot of a skeleton: the attachment it shows and its colour.
#pragma once

#include <string>

#include "engine/animation/SkeletonData.h"

namespace engine {

// The live state of a slot: the attachment name it shows (empty for none, looked up in the
// skeleton's skin, then the default skin) and a colour that tints it.
struct Slot {
  const SlotData* data = nullptr;
  int bone = 0;
  Color color;
  std::string attachment;

  const std::string& name() const { return data->name; }
  void SetToSetupPose() {
    color = data->color;
    attachment = data->attachment;
  }
};

}  // namespace engine
