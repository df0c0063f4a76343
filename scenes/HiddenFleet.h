// Keeps the computer's ships out of sight until the battle reveals them.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Renderer;
class SkeletonRenderer;
}  // namespace engine

namespace scenes {

// On the parent of the opponent's ship objects: when the scene starts it switches off every
// renderer of every ship below it (the computer made them as it woke). A ship's reveal switches
// its skeleton renderers on again; from that frame its other renderers (flags, buoys) show too.
// Once every ship is shown (or none was hidden) the component switches itself off.
class HiddenFleet : public engine::Component {
 public:
  std::string TypeName() const override { return "HiddenFleet"; }
  int hiddenShips() const { return static_cast<int>(hidden_.size()); }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  struct Ship {
    std::vector<engine::Handle<engine::SkeletonRenderer>> skeletons;
    std::vector<engine::Handle<engine::Renderer>> others;
  };
  std::vector<Ship> hidden_;
};

}  // namespace scenes
