// A skeleton drawn in the user interface: the avatars' and the logo's eyes.
#pragma once

#include "engine/animation/SkeletonBehaviour.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The UI variant of SkeletonAnimation, with the same API. It draws on its canvas around its
// rectangle's pivot, one skeleton unit being `pixelsPerUnit` local pixels, tinted by the
// graphic's colour (and the canvas groups' alpha) times the skeleton's and the slot's.
class SkeletonGraphic : public SkeletonBehaviour<Graphic> {
 public:
  using SkeletonBehaviour<Graphic>::SkeletonBehaviour;

  float pixelsPerUnit = 100;

  std::string TypeName() const override { return "SkeletonGraphic"; }

 protected:
  void Emit(DrawList& list, const UiDrawState& state, Vec2 offset, Color c) override;
};

}  // namespace engine
