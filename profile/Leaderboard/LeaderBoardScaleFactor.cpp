// The leaderboard's aspect fit.
#include "profile/Leaderboard/LeaderBoardScaleFactor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

namespace com::Graphics::Leaderboard {

// Computes the scale once per enable, so a later change of screen size shows only after the next
// enable. With WideFormat 0.5625, a 1000 by 750 screen gives 0.75 / 0.5625, about 1.33.
void LeaderBoardScaleFactor::OnEnable() {
  const engine::Screen& screen = runtime().Module<engine::Screen>();
  if (screen.width() <= 0 || WideFormat <= 0) return;
  const float scale = static_cast<float>(screen.height()) / static_cast<float>(screen.width()) / WideFormat;
  gameObject().transform().SetLocalScale({scale, scale, scale});
}

}  // namespace com::Graphics::Leaderboard
