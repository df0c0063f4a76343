// The base of the layout groups: places the active children of a UI element.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Lays out the active direct children that have a rect transform, inside its own rectangle less
// `padding`, with the block of children aligned by `childAlignment`. Children are anchored to the
// top-left corner and given their place and (where the group decides it) their size.
//
// The UI lays groups out before each input and render step. Children are only moved when the
// group's result changes (children added, removed, resized, the group resized or its settings
// changed), so a child animated inside a settled group keeps its animation. ForceRebuild lays out
// at once, moving every child back to its place.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAlign childAlignment = TextAlign::UpperLeft;

  void ForceRebuild() { Apply(true); }
  // Lays out; with `force` every child is placed even if its place did not change.
  void Apply(bool force);

 protected:
  struct Placement {
    Vec2 topLeft;  // from the padded area's top-left corner, x right and y down
    Vec2 size;
  };
  // One placement per child, in sibling order. `area` is the padded area's size.
  virtual std::vector<Placement> Compute(const std::vector<RectTransform*>& children, Vec2 area) = 0;
  // The alignment as fractions of the free space: x 0 left .. 1 right, y 0 top .. 1 bottom.
  Vec2 AlignmentFactors() const;

  enum class Axis { Horizontal, Vertical };
  // The rows and the columns are one layout turned on its side: children along `axis`, `spacing`
  // apart, keeping their own sizes unless the group shares the line's length out equally
  // (`controlAlong`) or gives each the line's breadth (`controlAcross`).
  std::vector<Placement> ComputeLine(const std::vector<RectTransform*>& children, Vec2 area, Axis axis, float spacing,
                                     bool controlAlong, bool controlAcross) const;

 private:
  struct Placed {
    Vec2 position;
    Vec2 size;
    bool operator==(const Placed&) const = default;
  };
  std::map<int, Placed> last_;  // by child instance id
};

}  // namespace engine
