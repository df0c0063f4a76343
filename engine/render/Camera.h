// Orthographic cameras: what part of the world the screen shows, and rays from screen points.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An orthographic camera looking along +z from its transform's position. `orthographicSize` is
// half the visible height in world units; the width follows the screen's aspect. The viewport is
// the normalised part of the screen it draws to. The camera tagged "MainCamera" is the main one.
class Camera : public Component {
 public:
  static constexpr Color kDefaultBackground{0.1f, 0.35f, 0.6f, 1};

  float orthographicSize = 5;
  Rect viewport{0, 0, 1, 1};
  int depth = 0;  // cameras draw in increasing depth
  Color backgroundColor = kDefaultBackground;
  int cullingMask = ~0;

  // The screen-pixel position of a world point (z is the distance in front of the camera).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // The world point under a screen pixel, `screen.z` units in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // A ray into the scene through a screen pixel, starting on the camera's plane.
  Ray ScreenPointToRay(Vec2 screen) const;
  // True when the world rectangle (centre and size) overlaps what the camera shows.
  bool IsVisible(Vec3 center, Vec2 size) const;
  // For any rectangle lying within `reach` of `center` on both axes: 1 when IsVisible would be
  // true whatever the rectangle, 0 when it would be false, -1 when it depends on the rectangle.
  int IsVisibleWithin(Vec3 center, float reach) const;
  Rect pixelRect() const;
  float worldHeight() const { return orthographicSize * 2; }
  float worldWidth() const;

  // The enabled camera tagged "MainCamera", or nothing.
  static Camera* main(Runtime& runtime);

  // While the render system draws through this camera its view cannot change, so the view is
  // worked out once for the whole pass instead of once per sprite.
  void LockView();
  void UnlockView() { locked_ = false; }
  // Names what the camera shows as IsVisible and IsVisibleWithin read it (the position, the
  // visible size and the pixel rectangle, so the screen's size too; the locked view while
  // locked), bit for bit: one value stands for one view of one camera, so a memo of their
  // answers holds while it reads the same. Never 0. The culling mask is not part of it.
  std::uint64_t viewStamp() const {
    if (!locked_) StampCurrentView();  // the locked view was stamped when it was locked
    return viewStamp_;
  }

 protected:
  // The render system keeps the enabled cameras, so a frame need not search the scene for them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct View {
    Rect pixels;
    Vec3 position;
    float width = 0, height = 0;
  };
  View CurrentView() const;
  // Gives the view a new stamp when it differs from the one stamped last.
  void Stamp(const View& view) const;
  // Out of line: the render system asks a locked camera, whose stamp is at hand.
  void StampCurrentView() const;
  bool locked_ = false;
  View lockedView_;
  mutable View stampedView_;
  mutable std::uint64_t viewStamp_ = 0;
  // Counts the stamps of every camera, so no two views share one.
  static inline std::atomic<std::uint64_t> viewChanges_{0};
  const class Screen& screen() const;
  mutable const class Screen* screen_ = nullptr;
};

}  // namespace engine
