// The ship character's reactions on its two skeletons.
#include "presentation/ships/SpineAnimationController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "presentation/ships/ShipGraphicsContainter.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "presentation/ships/SpineSkinController.h"

using com::Common::ShipGraphicsContainter;

namespace {

// Plays a character's reactions as paired animations on the eye and body skeletons. SetTypeOfEyes
// or SetAnimationSettings chooses the character; until then the Play methods do nothing. They pass
// their names to SetAnimation, which remembers the eyes' name, and once Start has subscribed, the
// end of that eye animation leads back to idle through OnEyeComplete. The settings are held by
// plain pointer, so they must outlive their use here. MoveEyesToPos is separate and moves the
// eyes' transform.
constexpr float kMinIdleSpeed = 0.7f;
constexpr float kMaxIdleSpeed = 1.3f;

// Rewinds track 0 after naming the animation, so asking for the one already playing starts it
// over.
void RestartTrack(engine::SkeletonAnimation* skeleton, const std::string& animation, float timeScale) {
  if (!skeleton) return;
  skeleton->SetAnimationName(animation);
  if (engine::AnimationState* state = skeleton->state())
    if (auto entry = state->GetCurrent(0)) {
      entry->SetTrackTime(0);
      entry->SetTimeScale(timeScale);
    }
}

}  // namespace

// Looks the container up on first use and keeps it; a null result is not kept, so the next call
// searches again.
ShipGraphicsContainter* SpineAnimationController::Container() {
  if (!containter_) containter_ = gameObject().GetComponent<ShipGraphicsContainter>();
  return containter_;
}

void SpineAnimationController::Start() {
  ShipGraphicsContainter* c = Container();
  if (!c) return;
  // Without looping an idle runs once, and its completion starts the next one at a newly drawn
  // speed.
  for (engine::SkeletonAnimation* s : {c->SkeletonAnimationEyes, c->SkeletonAnimationBody})
    if (s) s->SetLoop(false);
  // listening_ prevents a second subscription, which would start idle twice for one completion.
  if (c->SkeletonAnimationEyes && c->SkeletonAnimationEyes->state() && !listening_) {
    listening_ = true;
    Listen(c->SkeletonAnimationEyes->state()->complete, [this](engine::TrackEntry& e) { OnEyeComplete(e); });
  }
}

void SpineAnimationController::OnEyeComplete(engine::TrackEntry& entry) {
  // A completion from a replaced animation is ignored: once Hit is set, a late end of Idle does
  // not cut it short. An empty name means nothing has been asked for yet, so any completion starts
  // idle.
  if (currentEyeAnimationName_.empty() || entry.animationName() == currentEyeAnimationName_) PlayIdle();
}

// Chooses the entry by size and puts on both skins without starting an animation. It does not
// compare skeletons, so they should come from the same GetSkinForShip entry, as in
// ShipViewFactory::Dress.
void SpineAnimationController::SetTypeOfEyes(int amountOfCells) {
  ShipGraphicsContainter* c = Container();
  if (!c || !c->AnimationConfig) throw std::logic_error("No character table on the ship graphics");
  const SpineAnimationSettings& settings = c->AnimationConfig->GetSkinForShip(amountOfCells);
  animationSettings_ = &settings;
  if (c->SkeletonAnimationEyes) c->SkeletonAnimationEyes->SetInitialSkinName(settings.Eyes.AnimationSkinName);
  if (c->SkeletonAnimationBody) c->SkeletonAnimationBody->SetInitialSkinName(settings.Body.AnimationSkinName);
  // The skin change put the body's slots back to the setup pose; the size's dressing goes back on.
  if (auto* skin = gameObject().GetComponent<SpineSkinController>()) skin->ApplyAttachment();
}

// Changes the character on skeletons that already exist. Only the skins are swapped, so both parts
// must use the very skeleton data the new settings name, compared by pointer; anything else
// throws.
void SpineAnimationController::SetAnimationSettings(const SpineAnimationSettings& settings) {
  ShipGraphicsContainter* c = Container();
  const engine::SkeletonData* eyes = c && c->SkeletonAnimationEyes && c->SkeletonAnimationEyes->skeleton()
                                         ? &c->SkeletonAnimationEyes->skeleton()->data()
                                         : nullptr;
  const engine::SkeletonData* body = c && c->SkeletonAnimationBody && c->SkeletonAnimationBody->skeleton()
                                         ? &c->SkeletonAnimationBody->skeleton()->data()
                                         : nullptr;
  auto wanted = [&](const std::string& asset) {
    return c && c->AnimationConfig ? c->AnimationConfig->Skeleton(asset).get() : nullptr;
  };
  animationSettings_ = &settings;
  // The null test comes first because an unknown asset also gives null, and two nulls would
  // compare equal.
  if (!eyes || eyes != wanted(settings.Eyes.AssetData))
    throw std::runtime_error("AssetData of eyes Should be the same");
  if (!body || body != wanted(settings.Body.AssetData))
    throw std::runtime_error("AssetData of body should be the same");
  // Both checks have passed, so the container and its two skeletons are known to be there.
  c->SkeletonAnimationEyes->SetInitialSkinName(settings.Eyes.AnimationSkinName);
  c->SkeletonAnimationBody->SetInitialSkinName(settings.Body.AnimationSkinName);
  if (auto* skin = gameObject().GetComponent<SpineSkinController>()) skin->ApplyAttachment();
  runtime().log().Log("Character eyes skin " + settings.Eyes.AnimationSkinName);
  PlayIdle();
}

void SpineAnimationController::SetAnimation(const std::string& eyeAnimationName, const std::string& bodyAnimationName,
                                            float timeScale) {
  // OnEyeComplete and IsIdle compare against this name, so it has to change together with the
  // eyes' track.
  currentEyeAnimationName_ = eyeAnimationName;
  ShipGraphicsContainter* c = Container();
  if (!c) return;
  RestartTrack(c->SkeletonAnimationEyes, eyeAnimationName, timeScale);
  RestartTrack(c->SkeletonAnimationBody, bodyAnimationName, timeScale);
}

// A ship with no settings or no animation yet also counts as idle.
bool SpineAnimationController::IsIdle() const {
  return !animationSettings_ || currentEyeAnimationName_.empty() ||
         currentEyeAnimationName_ == animationSettings_->Eyes.States.Idle;
}

void SpineAnimationController::PlayIdle() {
  if (!animationSettings_) return;
  // One draw between 0.7 and 1.3 serves both skeletons, so eyes and body keep the same pace while
  // ships differ from each other.
  SetAnimation(animationSettings_->Eyes.States.Idle, animationSettings_->Body.States.Idle,
               runtime().random().Range(kMinIdleSpeed, kMaxIdleSpeed));
}

void SpineAnimationController::PlayHit() {
  if (!animationSettings_) return;
  SetAnimation(animationSettings_->Eyes.States.Hit, animationSettings_->Body.States.Hit, 1);
}

void SpineAnimationController::PlayMiss() {
  if (!animationSettings_) return;
  const SpineAnimationStateNames& eyes = animationSettings_->Eyes.States;
  const SpineAnimationStateNames& body = animationSettings_->Body.States;
  // The shorter list sets the limit, so the index exists in both: three eye and two body misses
  // give 0 or 1. If either list is empty, both parts use Miss and the index stays 0.
  std::size_t common = std::min(eyes.Misses.size(), body.Misses.size());
  int i = 0;
  if (common == 0) {
    SetAnimation(eyes.Miss, body.Miss, 1);
  } else {
    i = runtime().random().Range(0, static_cast<int>(common));
    SetAnimation(eyes.Misses[static_cast<std::size_t>(i)], body.Misses[static_cast<std::size_t>(i)], 1);
  }
  currentRandomEmotion_ = i;
  // Sends out the index the animation was drawn with, so a listener can choose the matching sound.
  missSound.Raise(i);
}

// Takes its speed from the idle range, while the other reactions play at 1.
void SpineAnimationController::PlayMissAll() {
  if (!animationSettings_) return;
  SetAnimation(animationSettings_->Eyes.States.MissAll, animationSettings_->Body.States.MissAll,
               runtime().random().Range(kMinIdleSpeed, kMaxIdleSpeed));
}

void SpineAnimationController::PlayOut() {
  if (!animationSettings_) return;
  SetAnimation(animationSettings_->Eyes.States.Out, animationSettings_->Body.States.Out, 1);
}

void SpineAnimationController::PlayClick() {
  if (!animationSettings_) return;
  SetAnimation(animationSettings_->Eyes.States.Click, animationSettings_->Body.States.Click, 1);
  ShipGraphicsContainter* c = Container();
  if (!c || !c->SkeletonAnimationEyes || !c->SkeletonAnimationEyes->state()) return;
  // This is the character's own size, which differs from the ship's when the table fell back to
  // its first entry.
  std::string key = std::to_string(animationSettings_->numOfCells);
  // The sound waits for the next skeleton event on the eyes, whichever event that is, instead of
  // starting with the click.
  clickListener_ = c->SkeletonAnimationEyes->state()->event.Subscribe(
      [this, key](engine::TrackEntry&, const engine::SkeletonEvent&) {
        clickListener_ = {};
        unitClickSound.Raise(key);
      });
}

void SpineAnimationController::MoveEyesToPos(engine::Vec3 pos, engine::Renderer* enableOnActive) {
  ShipGraphicsContainter* c = Container();
  if (!c || !c->SkeletonAnimationEyes) return;
  // Covers the set-up only; this move's completion callback runs later, outside the try.
  try {
    engine::Transform& eyes = c->SkeletonAnimationEyes->transform();
    // Keeping the eyes' own z leaves the face at its depth in front of the hull.
    engine::Vec3 target{pos.x, pos.y, eyes.position().z};
    runtime().Module<engine::TweenManager>().Complete(&eyes);
    engine::Vec3 d = target - eyes.position();
    // The length is squared, so 0.01 stands for a distance of 0.1: a step of 0.05 gives 0.0025 and
    // is skipped, with the renderer left as it was.
    if (d.x * d.x + d.y * d.y + d.z * d.z <= 0.01f) return;
    engine::Handle<engine::Renderer> pop(enableOnActive);
    if (enableOnActive) enableOnActive->SetEnabled(false);
    engine::Runtime& rt = runtime();
    engine::Handle<SpineAnimationController> self(this);
    // Moving the eyes to where they already are serves as a 0.2 second wait. The real move then
    // takes 0.4 seconds, with the renderer's pop starting alongside it. The controller or renderer
    // may be gone by then, so both are reached through handles.
    engine::Tween::Move(rt, eyes, eyes.position(), 0.2f).OnComplete([&rt, &eyes, target, pop, self] {
      if (self) self->moveEyesSound.Raise();
      engine::Tween::Move(rt, eyes, target, 0.4f);
      if (engine::Renderer* r = pop.get()) {
        // Saved because the pop ends at scale 1: a renderer at 0.8 goes to 1.5, then 1, and the
        // last callback gives it 0.8 back.
        engine::Vec3 scale = r->transform().localScale();
        r->SetEnabled(true);
        engine::Transform& t = r->transform();
        engine::Tween::NewSequence(rt)
            .Append(engine::Tween::Scale(rt, t, 1.5f, 0.2f))
            .Append(engine::Tween::Scale(rt, t, 1.0f, 0.2f))
            .AppendCallback([pop, scale] {
              if (engine::Renderer* rr = pop.get()) rr->transform().SetLocalScale(scale);
            });
      }
    });
  } catch (const std::exception& e) {
    runtime().log().Error(std::string("MoveEyesToPos failed: ") + e.what());
  }
}
