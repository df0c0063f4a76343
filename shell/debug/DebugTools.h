// Adds the developer tool objects to a scene when its switch is set.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// When created with `enableDebugTools` set, instantiates each template (a prefab path) into the
// scene in order, each copy keeping its template's name; otherwise it adds nothing.
class DebugTools : public engine::Component {
 public:
  bool enableDebugTools = false;
  std::vector<std::string> templates;

  std::string TypeName() const override { return "DebugTools"; }

 protected:
  void Awake() override;
};
