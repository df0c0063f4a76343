// Emitting, moving and drawing the particles of one effect.
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteTable.h"

namespace engine {

// Simulates one effect's particles in a vector: Play begins emission with a burst, Update ages,
// moves and emits by the frame's delta time, and Draw makes a shrinking, fading quad of each live
// particle. Stopping emission leaves live particles to run out through the same Advance.
void ParticleEffect::Start() {
  if (playOnAwake && !isPlaying()) Play();
}

void ParticleEffect::Play() {
  if (!seeded_) {
    // Different sparks for every frame and place, the same ones when a seeded game replays.
    Vec3 p = transform().position();
    // The position counts in thousandths of a unit, so unseeded effects played in the same frame
    // at the same rounded x and y get the same stream.
    std::uint64_t h = static_cast<std::uint64_t>(runtime().time().frameCount) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(p.x * 1000))) * 0xC2B2AE3D27D4EB4Full;
    h ^= static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(p.y * 1000))) * 0x165667B19E3779F9ull;
    random_.Seed(h);
  }
  // Particles from an earlier Play stay alive; only the emission clock and the carry start over.
  emitting_ = true;
  elapsed_ = 0;
  rateCarry_ = 0;
  Emit(burstCount);
}

void ParticleEffect::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleEffect::Emit(int count) {
  if (startLifetime <= 0) return;  // would die before it was ever drawn
  Vec3 origin = transform().position();
  for (int i = 0; i < count; ++i) {
    Vec2 disc = random_.InsideUnitCircle();
    float angle = random_.Range(0.f, 360.f) * kDegToRad;
    Particle p;
    p.position = origin + Vec3{disc.x * 0.5f * emissionShapeScale.x, disc.y * 0.5f * emissionShapeScale.y, 0};
    p.velocity = {std::cos(angle) * startSpeed, std::sin(angle) * startSpeed, 0};
    p.lifetime = startLifetime * random_.Range(0.8f, 1.f);
    p.size = startSize * random_.Range(0.7f, 1.f);
    particles_.push_back(p);
  }
}

void ParticleEffect::Advance(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  // Dead particles go before new ones are emitted, so a fresh particle is first drawn at age 0,
  // unmoved.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  elapsed_ += dt;
  if (rateOverTime > 0) {
    // The fraction carries over: a rate of 10 with dt 0.25 gives 2.5, so 2 now and 3 next time.
    rateCarry_ += rateOverTime * dt;
    int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    Emit(n);
  }
  if (elapsed_ >= duration) {
    // A looping effect with no duration would burst every frame for ever; it ends instead.
    if (loop && duration > 0) {
      // Keeps the overshoot, so 1.25 of a duration of 1 restarts at 0.25; a step spanning several
      // durations still bursts once.
      elapsed_ = std::fmod(elapsed_, duration);
      Emit(burstCount);
    } else {
      emitting_ = false;
    }
  }
}

void ParticleEffect::Update() { Advance(static_cast<float>(runtime().time().deltaTime)); }

Vec2 ParticleEffect::boundsSize() const {
  float reach = startSpeed * startLifetime * 2 + startSize;
  return {emissionShapeScale.x + reach, emissionShapeScale.y + reach};
}

void ParticleEffect::Draw(DrawList& list, const Camera& camera) {
  if (particles_.empty()) return;
  const SpriteDef& sprite = runtime().Module<SpriteTable>().Get(spriteName);
  for (const Particle& p : particles_) {
    // Halfway through its life a particle has half its alpha and three quarters of its size.
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
    Color c = startColor;
    c.a *= 1 - t;
    float s = p.size * (1 - 0.5f * t);
    DrawSpriteQuad(list, camera, sprite, p.position, {s, s}, 0, {0.5f, 0.5f}, false, false, c);
  }
}

}  // namespace engine
