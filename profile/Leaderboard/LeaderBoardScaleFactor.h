// Fits the leaderboard to the screen's proportions.
#pragma once

#include "engine/core/Component.h"

namespace com::Graphics::Leaderboard {

// When enabled, scales its object on every axis by (screen height / screen width) / WideFormat,
// so a screen of the reference proportions keeps scale 1.
class LeaderBoardScaleFactor : public engine::Component {
 public:
  float WideFormat = 720.f / 1280.f;  // the reference height-to-width ratio

  std::string TypeName() const override { return "LeaderBoardScaleFactor"; }

 protected:
  void OnEnable() override;
};

}  // namespace com::Graphics::Leaderboard
