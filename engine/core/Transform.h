// Position, rotation, scale and the parent/child hierarchy of a game object.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// The transform of one game object. Positions compose through the parents in 2D: a parent's
// z rotation and x/y scale apply to its children's x/y; z adds up. Euler angles are kept as
// given (beyond 360 too) so rotations can be tweened the long way round.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    if (uiElement_ && !(p == localPosition_)) NoteLayoutChange();
    localPosition_ = p;
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 eulerAngles() const;  // z composed through the parents; x and y are the local ones
  void SetEulerAngles(Vec3 world);
  Vec3 lossyScale() const;
  // position(), lossyScale() and eulerAngles().z in one walk up the parents.
  void WorldPose(Vec3& position, Vec3& scale, float& rotationZ) const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Undoes this transform's own part only: a point in the parent's space into this one's.
  Vec3 InverseTransformFromParent(Vec3 inParent) const;

  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
  // Moving under a different scene's object moves the object to that scene. Refuses cycles.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  Transform* root();

  // Counts what can move a UI element: a new local position of a transform that carries a UI
  // rectangle, and anywhere a change of the hierarchy, of activation or of components (scale and
  // rotation size nothing). The UI lays its canvases out again only when the count moved on.
  static std::uint64_t layoutChanges() { return layoutChanges_.load(std::memory_order_relaxed); }
  static void NoteLayoutChange() { layoutChanges_.fetch_add(1, std::memory_order_relaxed); }
  // Set by the UI rectangle on its transform: from then on its moves count as layout changes.
  void MarkUiElement() { uiElement_ = true; }

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class GameObject;
  friend class Runtime;
  void Detach();

  static inline std::atomic<std::uint64_t> layoutChanges_{0};
  GameObject& owner_;
  Transform* parent_ = nullptr;
  bool uiElement_ = false;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Vec3 localScale_ = Vec3::One();
  Vec3 localEuler_{};
};

}  // namespace engine
