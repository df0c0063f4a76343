// A squashy menu prop: a tap squashes it flat (or tall) and lets it spring back.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "presentation/scenery/ClicableAnimation.h"

class AppearChar;

// Each tap starts over from the rest scale (the scale it was made with), so taps in a row never
// shrink it for good. `isVerticale` squashes it tall and thin instead of wide and flat.
class SquashAnimation : public ClicableAnimation {
 public:
  bool isVerticale = false;
  engine::Handle<::AppearChar> AppearChar;

  engine::Vec3 startScale() const { return _startScale; }
  std::string TypeName() const override { return "SquashAnimation"; }

 protected:
  void Awake() override;
  void OnClick() override;

 private:
  engine::Vec3 _startScale = engine::Vec3::One();
};
