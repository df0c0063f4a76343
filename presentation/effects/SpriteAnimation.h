// A frame-by-frame sprite animator for cells and projectile sprites.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// Steps the sprite renderer on its object through a list of frames, once or squeezed into a
// given time, and offers the landing pulse and bone following the projectiles use. A list
// without frames or a time of zero ends at once (showing the last frame) rather than spinning:
// the frame step doubles only while it is positive, and nothing is divided by an empty count.
class SpriteAnimation : public engine::Component {
 public:
  std::vector<std::string> Sprites;
  std::vector<std::string> RandomSprites;
  std::string lastSprite;
  float DelatBetweenSprite = 0.1f;

  bool IsPlaying() const { return isPlaying_; }
  bool WasPlaying() const { return wasPlaying_; }

  void SetFirstSprite();
  void SetLastSprite();
  void SetFromRandomSprites();
  void DontPlay();
  void StartAnimationOnce(std::function<void()> callBack = {});
  void StartAnimationWithTime(float time);
  void StopAnimation();
  void StartPomp(float delay);
  void MoveAlongTheBone(engine::Transform* bone, engine::Transform* parent, engine::Vec3 offcet);

  std::string TypeName() const override { return "SpriteAnimation"; }

 protected:
  void Awake() override;

 private:
  void Show(const std::string& sprite);
  engine::Routine PlayOnce(std::function<void()> callBack);
  engine::Routine PlayWithTime(float delay, std::size_t step);
  engine::Routine FollowBone(engine::Transform* bone, engine::Vec3 offcet);

  engine::SpriteRenderer* _spriteRenderer = nullptr;
  bool isPlaying_ = false;
  bool wasPlaying_ = false;
};
