// Plays a ship character's reactions on its eye and body skeletons and brings it back to idle.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Renderer;
class TrackEntry;
}  // namespace engine
namespace com::Common {
class ShipGraphicsContainter;
}
struct SpineAnimationSettings;

// Drives the two skeletons of one ship's graphics from the character table: the character for the
// ship's size gives the skins and, per reaction, the eye and body animation names. Each reaction
// cuts the running one (track time 0); when the eye animation last set completes, the character
// idles again at a new random speed, so idling ships never move in step. Misses use the eyes' and
// the body's miss lists index by index; lists of unequal length use their common part and an
// empty one falls back to the single Miss animation, so uneven data never reads past a list.
class SpineAnimationController : public engine::Component {
 public:
  void SetTypeOfEyes(int amountOfCells);
  // Throws when the skeletons do not use the settings' skeleton data.
  void SetAnimationSettings(const SpineAnimationSettings& settings);
  void SetAnimation(const std::string& eyeAnimationName, const std::string& bodyAnimationName, float timeScale);

  void PlayIdle();
  void PlayHit();
  void PlayMiss();
  void PlayMissAll();
  void PlayOut();
  void PlayClick();

  // Moves the eye skeleton to `pos` (its own z kept) and pops `enableOnActive` as it arrives.
  void MoveEyesToPos(engine::Vec3 pos, engine::Renderer* enableOnActive);

  const SpineAnimationSettings* settings() const { return animationSettings_; }
  const std::string& currentEyeAnimationName() const { return currentEyeAnimationName_; }
  int currentRandomEmotion() const { return currentRandomEmotion_; }
  // True while the character idles (or has not been given a reaction yet).
  bool IsIdle() const;

  // The sound layer listens: a miss with the index it drew, and the click sound key (the ship
  // size as decimal text) at the first animation event after a click.
  engine::Event<int> missSound;
  engine::Event<const std::string&> unitClickSound;
  engine::Event<> moveEyesSound;

  std::string TypeName() const override { return "SpineAnimationController"; }

 protected:
  void Start() override;

 private:
  com::Common::ShipGraphicsContainter* Container();
  void OnEyeComplete(engine::TrackEntry& entry);

  com::Common::ShipGraphicsContainter* containter_ = nullptr;
  const SpineAnimationSettings* animationSettings_ = nullptr;
  std::string currentEyeAnimationName_;
  int currentRandomEmotion_ = 0;
  bool listening_ = false;
  engine::Subscription clickListener_;
};
