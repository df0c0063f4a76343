// The developer tool objects of a scene.
#include "shell/debug/DebugTools.h"

#include "engine/core/Runtime.h"

void DebugTools::Awake() {
  if (!enableDebugTools) return;
  // Instances keep their template's own object name.
  for (const std::string& path : templates) runtime().Instantiate(path);
}
