// The base of everything a camera draws: sorting, colour and material values of one renderer.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Camera;
class RenderSystem;
struct SpriteDef;

// A component that puts world-space commands into the frame's draw list. The render system calls
// Draw once per camera that sees it (active and enabled, the object's layer in the camera's
// culling mask, its bounds overlapping the camera's view). It carries what every renderer shares:
// the sorting layer and order, a colour, and a property block whose "_Color" multiplies that
// colour and whose "_EffectAmount" / "_BrightnessAmount" grey out and brighten what it draws.
class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  Color color = Color::White();

  int sortingLayerIndex() const;

  // Material parameters, as on the renderer's own material instance.
  void SetFloat(std::string_view name, float value) { block_.SetFloat(name, value); }
  float GetFloat(std::string_view name, float fallback = 0) const { return block_.GetFloat(name, fallback); }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  MaterialPropertyBlock& propertyBlock() { return block_; }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }
  // `color` times the block's "_Color".
  Color effectiveColor() const;

  // The world-space box (centre, size) used for culling.
  virtual Vec3 boundsCenter() const;
  virtual Vec2 boundsSize() const { return {0, 0}; }
  // Both at once (a renderer whose bounds take work works them out once).
  virtual void WorldBox(Vec3& center, Vec2& size) const {
    center = boundsCenter();
    size = boundsSize();
  }
  // True when the renderer would draw for this camera. An answer the reach (LocalReach) settled
  // is kept for as long as the camera's view, the transform's world pose and the reach read the
  // same, so a renderer that stays where it is costs a few comparisons.
  bool IsVisibleTo(const Camera& camera) const;
  // True when some camera drew it in the last rendered frame (RenderSystem::WasVisible).
  bool isVisible() const;

  // Adds this renderer's commands for one camera.
  virtual void Draw(DrawList& list, const Camera& camera) = 0;

  std::string TypeName() const override { return "Renderer"; }

 protected:
  // A renderer is drawn while it is enabled: these keep the render system's list, so they are
  // final (a renderer that needs to react to enabling does so in its own component).
  void OnEnable() final;
  void OnDisable() final;
  // A distance from the transform's origin, in its own space, that the box lies within on both
  // axes, when that is cheaper to know than the box itself: most renderers are wholly in view or
  // out of it, which the camera tells from this and the world pose alone. False when there is
  // none.
  virtual bool LocalReach(float& reach) const {
    (void)reach;
    return false;
  }
  // A renderer whose LocalReach can give another answer while its object's components stay as
  // they are names a count that moves on whenever it may (set once, by the constructor): then
  // IsVisibleTo keeps an answer of the reach without asking LocalReach while the count reads the
  // same. Without one it asks every time.
  void SetReachChanges(const std::atomic<std::uint64_t>* count) { reachChanges_ = count; }

 public:
 protected:
  // A sprite quad of `worldSize` at the transform (position, z rotation, scale sign as flip),
  // with this renderer's sorting, colour and material values.
  void DrawSpriteQuad(DrawList& list, const Camera& camera, const SpriteDef& sprite, Vec3 worldPosition, Vec2 worldSize,
                      float rotation, Vec2 pivot = {0.5f, 0.5f}, bool flipX = false, bool flipY = false,
                      Color tint = Color::White()) const;

 private:
  mutable std::string cachedLayerName_;
  mutable int cachedLayerIndex_ = -1;
  friend class RenderSystem;
  RenderSystem* render_ = nullptr;  // the runtime's, once enabled (it lives as long as the runtime)
  MaterialPropertyBlock block_;
  int renderSlot_ = -1;           // where the render system lists it while it is enabled
  long long visibleFrame_ = -1;   // the render system's frame that last drew it
  bool visibilityAsked_ = false;  // isVisible was asked: skipped frames work it out
  // The last answer IsVisibleTo took from the reach, with what it was worked out from.
  // With the count, in the cache line of the frame marks above.
  struct ReachAnswer {
    std::uint64_t view = 0;     // the camera's viewStamp, never 0: nothing matches at first
    std::uint64_t pose = 0;     // the transform's worldPoseStamp
    std::uint64_t reachAt = 0;  // the components' and the reach count's sum, with a count named
    bool visible = false;
    std::uint32_t reach = 0;  // LocalReach's bits
  };
  const std::atomic<std::uint64_t>* reachChanges_ = nullptr;  // see SetReachChanges
  mutable ReachAnswer reachAnswer_;
  // IsVisibleTo past the mask and the kept answer: the reach's answer, kept with what it was
  // worked out from (`reachAt` the reach count read before asking), else the box's.
  bool AskReach(const Camera& camera, std::uint64_t reachAt) const;
  bool BoxVisible(const Camera& camera) const;
};

}  // namespace engine
