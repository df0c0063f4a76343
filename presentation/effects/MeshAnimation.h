// A projectile: the spinning mesh in flight, the sprite it leaves in a cell, its explosion.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Renderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

// The root component of every projectile. It spins and swells the mesh in flight, swaps it for
// a landed sprite (chosen once: plain, or the cream sprite on the own board), keeps a landed
// projectile breathing for its whole life, and plays the weapon explosion it may carry. All its
// parts are children of its own object, so they go with it; the tween sequences it starts are
// kept so a new phase can complete the previous one first.
class MeshAnimation : public engine::Component {
 public:
  engine::Transform* ChildMesh = nullptr;
  engine::Transform* Parent = nullptr;
  engine::SpriteRenderer* Simple = nullptr;
  engine::SpriteRenderer* SimpleWithCreme = nullptr;
  engine::Handle<engine::MeshRenderer> MeshRenderer;
  engine::GameObject* CartoonExplosionFx = nullptr;

  static constexpr int kPlainOrder = 1;
  static constexpr int kCremeOrder = 9;
  // Seconds from a blast's start until it is gone; its caption shows for the last of them.
  static constexpr float kExplosionLife = 2.f;

  void StartAnimationWithTime(float time);
  void StopAnimation();
  void HideBulletMesh(bool value);
  void SetGraphicsToFly();
  void SetSimpleSprite();
  void SetSpriteWithCreme();
  void SetFromRandomSprites(float startDisable, float delay, bool isScaleDownMesh, bool isSecondTex);
  void StartPomp(float delay, bool updateMesh);
  void ShowParticle(bool withTxt);
  void SetOneScale(float delay);
  void MoveAlongTheBone(engine::Transform* bone, engine::Transform* parent, engine::Vec3 offcet);

  engine::SpriteRenderer* currentSprite() const { return _currentSprite; }
  // The sprite when it shows, else the flying mesh: what a ship's face pops or hides.
  engine::Renderer* VisibleRenderer() const;
  bool landedSpriteChosen() const { return _isSet; }

  std::string TypeName() const override { return "MeshAnimation"; }

 protected:
  void OnEnable() override;

 private:
  engine::Routine Spin(float time);
  engine::Routine FollowBone(engine::Transform* bone, engine::Vec3 offcet);
  void ShowLanded(bool isSecondTex);
  void CompleteSequences();

  engine::SpriteRenderer* _currentSprite = nullptr;
  std::vector<engine::TweenHandle> _sequences;
  bool _isSet = false;
};
