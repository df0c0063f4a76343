// The Carousel layout: the two boards trade the active spot with a swing.
#pragma once

#include <functional>

#include "battle/turns/BoardLayoutBase.h"
#include "engine/core/Math.h"

namespace Animations::BoardAnimation {

// The board of the side to move gives the active spot to the board being shot at: the outgoing
// board grows a little, shrinks to 0.58 and swings back to its inactive spot while the incoming
// one shrinks, overshoots 2 units past the active spot and settles there; both tilt and come back
// on the way, and the characters switch to the incoming board as the outgoing one reaches its
// small size. A later switch runs at double speed (0.875 s), fades the shadows out meanwhile and
// dims the outgoing board to 0.5 at the end; it does nothing when the incoming board already
// stands in the active spot. The first call of a battle (whatever its state) is the slower
// opening, which brings the boards in from 2 units behind the active spot. The characters flag
// is not read.
class BoardAnimationVersionV1 final : public BoardLayoutBase {
 public:
  static constexpr float _blackedFadeIn = 0.5f;
  static constexpr float SpeedOfAnimation1 = 0.5f;

  explicit BoardAnimationVersionV1(engine::Runtime& runtime) : BoardLayoutBase(runtime) {}

  void OnPlayerStateChange(BattleStates state) override;
  float GetDuration() const override { return 2; }

  // The trade of the active spot: `bigger` is the outgoing board, `smaller` the incoming one;
  // times are scaled by `speed` and `callBack` runs when the incoming board has settled.
  void AnimationBiggerSmallerVersion1(engine::Transform& bigger, engine::Transform& smaller, engine::Vec3 activePos,
                                      engine::Vec3 disactivePos, engine::Vec3 rotationDir, float speed,
                                      std::function<void()> callBack);

  bool firstMoveDone() const { return _firstMove; }

 private:
  struct Roles {
    engine::Transform* outgoing;
    engine::Transform* incoming;
    engine::Transform* outgoingSpot;
    engine::SpriteRenderer* outgoingBlacker;
  };
  Roles RolesFor(bool playerTurn) const;
  void FirstSwitch(BattleStates state);
  void LaterSwitch(BattleStates state);

  bool _firstMove = false;
};

}  // namespace Animations::BoardAnimation
