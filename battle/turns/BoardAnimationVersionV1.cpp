// The Carousel layout.
#include "battle/turns/BoardAnimationVersionV1.h"

#include <utility>

#include "battle/turns/BoardMotions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Animations::BoardAnimation {

namespace {
// Trades the active spot between the two boards with two tween sequences, one for each board. The
// first state received goes to the opening and later ones to the ordinary switch. Both look up
// which board leaves and which arrives, then pass them to AnimationBiggerSmallerVersion1 with a
// callback for the closing fades. That callback sits at the end of the incoming board's sequence,
// so the outgoing board is dimmed only after the trade.
constexpr float kInPlace = 0.1f;    // an incoming board this close to the active spot is there
constexpr float kOvershoot = 2.f;   // how far past the active spot the incoming board swings
constexpr float kTilt = 10.f;       // degrees
constexpr float kShadowOut = 0.7f;  // fades of a later switch
constexpr float kQuickFade = 0.2f;
constexpr float kOpeningSpeed = 1.f;
constexpr float kOpeningBehind = 2.f;  // the opening starts this far behind the active spot (z)
constexpr float kOpeningSettle = 0.5f;
constexpr float kOpeningPlayerDim = 2.f;

// Two points that coincide give no direction, so a length up to 1e-5 yields the zero vector
// instead of a division by almost nothing; the overshoot then vanishes.
engine::Vec3 Unit(engine::Vec3 v) {
  const float length = v.Length();
  return length > 1e-5f ? v / length : engine::Vec3{};
}
}  // namespace

BoardAnimationVersionV1::Roles BoardAnimationVersionV1::RolesFor(bool playerTurn) const {
  // The side to move gives up the active spot to the board it shoots at.
  if (playerTurn) return {_playerBoard, _enemyBoard, _disactivePlayerPos, _playerBlacker};
  // Filled by position, so the values must keep the field order of Roles: outgoing, incoming, the
  // outgoing board's spot, its blacker.
  return {_enemyBoard, _playerBoard, _disactiveEnemyPos, _enemyBlacker};
}

void BoardAnimationVersionV1::OnPlayerStateChange(BattleStates state) {
  if (!_firstMove) {
    // Set before the state is looked at: a first call with a state that is no turn uses up the
    // opening and moves nothing, and the next turn runs as a later switch.
    _firstMove = true;
    FirstSwitch(state);
  } else {
    LaterSwitch(state);
  }
}

void BoardAnimationVersionV1::FirstSwitch(BattleStates state) {
  if (!IsTurn(state)) return;
  const bool playerTurn = state == BattleStates::PlayerTurn;
  const Roles r = RolesFor(playerTurn);
  const engine::Vec3 active = _activePos->position();
  // The callback runs after this call has returned, so it takes copies of these pointers and not a
  // reference to the local roles.
  engine::Transform* outgoing = r.outgoing;
  engine::Transform* spot = r.outgoingSpot;
  engine::SpriteRenderer* blacker = r.outgoingBlacker;
  // The zero rotation leaves out the tilt. The outgoing board first goes behind the active spot
  // and moves on to its inactive spot only in the callback, 1.75 s after the start at speed 1.
  AnimationBiggerSmallerVersion1(*r.outgoing, *r.incoming, active, active + engine::Vec3{0, 0, kOpeningBehind},
                                 engine::Vec3{}, kOpeningSpeed, [this, outgoing, spot, blacker, playerTurn] {
                                   engine::Tween::Move(_runtime, *outgoing, spot->position(), kOpeningSettle);
                                   Motions::Fade(_runtime, blacker, _blackedFadeIn,
                                                 playerTurn ? kOpeningPlayerDim : kQuickFade);
                                 });
}

void BoardAnimationVersionV1::LaterSwitch(BattleStates state) {
  if (!IsTurn(state)) return;
  const bool playerTurn = state == BattleStates::PlayerTurn;
  const Roles r = RolesFor(playerTurn);
  const engine::Vec3 active = _activePos->position();
  // A repeated turn finds the settled board here and skips the whole switch, fades included.
  if (engine::Distance(r.incoming->position(), active) < kInPlace) return;
  Motions::Fade(_runtime, _playerShadow, 0, kShadowOut);
  Motions::Fade(_runtime, _enemyShadow, 0, kShadowOut);
  Motions::Fade(_runtime, _playerBlacker, 0, kQuickFade);
  Motions::Fade(_runtime, _enemyBlacker, 0, kQuickFade);
  engine::SpriteRenderer* blacker = r.outgoingBlacker;
  // In the player's turn the outgoing board tilts to 10 degrees on y and the incoming one to -10;
  // the enemy's turn mirrors both.
  AnimationBiggerSmallerVersion1(*r.outgoing, *r.incoming, active, r.outgoingSpot->position(),
                                 engine::Vec3{0, playerTurn ? 1.f : -1.f, 0}, SpeedOfAnimation1, [this, blacker] {
                                   Motions::Fade(_runtime, _playerShadow, 1, kQuickFade);
                                   Motions::Fade(_runtime, _enemyShadow, 1, kQuickFade);
                                   Motions::Fade(_runtime, blacker, _blackedFadeIn, kQuickFade);
                                 });
}

void BoardAnimationVersionV1::AnimationBiggerSmallerVersion1(engine::Transform& bigger, engine::Transform& smaller,
                                                             engine::Vec3 activePos, engine::Vec3 disactivePos,
                                                             engine::Vec3 rotationDir, float speed,
                                                             std::function<void()> callBack) {
  engine::Runtime& rt = _runtime;
  auto& tweens = rt.Module<engine::TweenManager>();
  // The outgoing board drops its running tweens where it stands, while the incoming one's are
  // completed. Both sequences below name their board as target so that the next switch can find
  // them here.
  tweens.Kill(engine::TweenTarget(&bigger));
  tweens.Complete(engine::TweenTarget(&smaller));

  const float s = speed;
  // With the active spot at x 0 and the inactive one at x 5 the direction is -1, so the incoming
  // board swings out to x -2 before it settles.
  const engine::Vec3 beyond = activePos + Unit(activePos - disactivePos) * kOvershoot;
  // Two yoyo loops of 0.5 * s go there and back, which fills exactly the 1.0 * s of the move they
  // join.
  auto tilt = [&rt, s](engine::Transform& t, engine::Vec3 angles) {
    return engine::Tween::Rotate(rt, t, angles, 0.5f * s).SetLoops(2, engine::LoopType::Yoyo);
  };

  engine::Sequence out = engine::Tween::NewSequence(rt);
  out.Append(engine::Tween::Scale(rt, bigger, 1.05f, 0.25f * s))
      .Append(engine::Tween::Scale(rt, bigger, _boardSizeSmaller, 1.0f * s))
      .Join(engine::Tween::Move(rt, bigger, disactivePos, 1.0f * s).SetEase(engine::Ease::OutBack))
      .Join(tilt(bigger, rotationDir * kTilt))
      .AppendCallback([&bigger, &smaller] {
        // Reached at 1.25 * s, when the outgoing move has ended. The boards are captured by
        // reference and must still exist then.
        Motions::SetCharacters(&bigger, false);
        Motions::SetCharacters(&smaller, true);
      })
      .Append(engine::Tween::Scale(rt, bigger, 0.45f, 0.25f * s))
      .Append(engine::Tween::Scale(rt, bigger, _boardSizeSmaller, 0.25f * s))
      .SetTarget(&bigger);

  // At s = 0.5 the board shrinks until 0.125 s, is beyond the spot at 0.625 s and settles at 0.875
  // s. Insert times count from the start of the sequence: the growing scale ends at 1.0 * s, just
  // where the first inserted scale begins, so the scales do not overlap.
  engine::Sequence in = engine::Tween::NewSequence(rt);
  in.Append(engine::Tween::Scale(rt, smaller, 0.4f, 0.25f * s))
      .Append(engine::Tween::Move(rt, smaller, beyond, 1.0f * s).SetEase(engine::Ease::InBack))
      .Join(tilt(smaller, rotationDir * -kTilt))
      .Join(engine::Tween::Scale(rt, smaller, 1.f, 0.75f * s))
      .Insert(1.0f * s, engine::Tween::Scale(rt, smaller, 0.95f, 0.25f * s))
      .Insert(1.25f * s, engine::Tween::Scale(rt, smaller, 1.f, 0.25f * s))
      .Insert(1.25f * s, engine::Tween::Move(rt, smaller, activePos, 0.5f * s).SetEase(engine::Ease::OutCirc))
      .AppendCallback([cb = std::move(callBack)] {
        if (cb) cb();
      })
      .SetTarget(&smaller);
}

}  // namespace Animations::BoardAnimation
