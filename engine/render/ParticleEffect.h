// Simple particle effects: bursts of small sprites that fly, fade and end.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/services/Random.h"

namespace engine {

// Emits `burstCount` particles when played (and `rateOverTime` per second while emitting), each
// from a random point of the emission shape (a disc of radius 0.5 × emissionShapeScale) with a
// random direction at `startSpeed`, living `startLifetime` seconds while it shrinks and fades.
// Emission lasts `duration` seconds (restarting when `loop`); the effect is playing until emission
// ended and the last particle died. A zero duration emits the burst alone; a zero lifetime ends
// the effect on the next update. Runs on game time. Its own random stream, seeded from the frame
// and place it plays at unless Seed was called, keeps the game's random sequences untouched.
class ParticleEffect : public Renderer {
 public:
  std::string spriteName = "particle";
  float duration = 1;
  float startLifetime = 0.6f;
  float startSpeed = 2;
  float startSize = 0.2f;
  Vec3 emissionShapeScale{1, 1, 1};
  int burstCount = 12;
  float rateOverTime = 0;
  float gravity = 0;  // world units per second², downwards
  bool loop = false;
  bool playOnAwake = false;  // plays when the effect starts, so fields set after adding it count
  Color startColor = Color::White();

  void Play();
  // Stops emitting; the live particles finish unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Seed(std::uint64_t seed) {
    random_.Seed(seed);
    seeded_ = true;
  }

  Vec2 boundsSize() const override;
  void Draw(DrawList& list, const Camera& camera) override;
  std::string TypeName() const override { return "ParticleEffect"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
  };
  void Emit(int count);
  void Advance(float dt);

  std::vector<Particle> particles_;
  Random random_{0x9a7c1e};
  bool seeded_ = false;
  bool emitting_ = false;
  float elapsed_ = 0;
  float rateCarry_ = 0;
};

}  // namespace engine
