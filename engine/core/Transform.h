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
//
// The world pose (position, lossy scale, world z rotation) is kept from the last walk up the
// parents and walked again only when a transform on the way up to the root was written since:
// every write of a local position, scale or rotation and every change of parent stamps the
// transform with a fresh value of one process-wide count of pose changes, and the kept pose
// holds the count it was walked at. The kept pose is what the walk gave, so it is the same to
// the bit as walking again. A new transform keeps the pose of its defaults, stamped with
// nothing: right for as long as nothing up its parents was ever written, and any write stamps.
// The walk composes from this transform up, so it also keeps where it stood just below the
// lowest transform it found written: when only transforms from there up were written since (a
// board slides under its ships), the next walk goes on from there, with the same arithmetic.
// Transforms are touched from the main thread only.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  // A move sizes nothing: the UI reads a moved rectangle's place when it asks for it.
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    NotePoseChange();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    NotePoseChange();
  }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    NotePoseChange();
  }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 eulerAngles() const;  // z composed through the parents; x and y are the local ones
  void SetEulerAngles(Vec3 world);
  Vec3 lossyScale() const;
  // position(), lossyScale() and eulerAngles().z in one walk up the parents; returns the
  // worldPoseStamp() of what it gives.
  std::uint64_t WorldPose(Vec3& position, Vec3& scale, float& rotationZ) const {
    RefreshWorldPose();
    position = worldPosition_;
    scale = worldScale_;
    rotationZ = worldRotationZ_;
    return worldAt_;
  }
  // The pose change count the kept world pose was walked at (walking again first if a transform
  // on the way up was written since): while it reads the same, so does the world pose, so a memo
  // of what the world pose decides holds for as long. A new value may still give the same pose.
  std::uint64_t worldPoseStamp() const {
    RefreshWorldPose();
    return worldAt_;
  }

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

  // Counts the changes of the hierarchy, of activation and of components anywhere: what can show
  // or hide an object (a sleeping tween looks at its targets again only when this moved on).
  static std::uint64_t hierarchyChanges() { return hierarchyChanges_.load(std::memory_order_relaxed); }
  // Counts what can size or place a UI element: the changes above where they touch a transform
  // that carries a UI rectangle or is a direct child of one, and a rectangle's own settings. A
  // world object's changes leave it alone (the layout never walks below a node without a
  // rectangle), and so do moves (they size nothing). The UI lays its canvases out again only
  // when this count moved on.
  static std::uint64_t layoutChanges() { return layoutChanges_.load(std::memory_order_relaxed); }
  // A change of the hierarchy, activation or components at `at`.
  static void NoteChange(const Transform& at) {
    const std::uint64_t count = hierarchyChanges_.fetch_add(1, std::memory_order_relaxed) + 1;
    for (const Transform* t = &at; t; t = t->parent_) t->subtreeChangedAt_ = count;
    if (at.uiElement_ || (at.parent_ && at.parent_->uiElement_)) NoteLayoutChange();
  }
  // The hierarchyChanges() of the latest change noted here or anywhere below (0 for none): while
  // it reads the same, nothing below was moved in or out, reordered, shown or hidden, enabled or
  // disabled or given other components (a new empty object counts once it gets one), though a
  // parent above may have been.
  std::uint64_t subtreeChangedAt() const { return subtreeChangedAt_; }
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
  // After any write of the local position, scale, rotation or parent: the poses from here down
  // are walked again when next asked.
  void NotePoseChange() { poseStamp_ = poseChanges_.fetch_add(1, std::memory_order_relaxed) + 1; }
  // Walks up the parents into the kept world pose when a transform on the way up was written
  // after the last walk (the check is inline: it is most of what asking for a pose costs).
  void RefreshWorldPose() const {
    const Transform* up = this;
    while (up && up->poseStamp_ <= worldAt_) up = up->parent_;
    if (up) WalkWorldPose(up);
  }
  // The walk itself, `written` being the lowest transform on the way up written since the last.
  void WalkWorldPose(const Transform* written) const;

  static inline std::atomic<std::uint64_t> hierarchyChanges_{0};
  static inline std::atomic<std::uint64_t> layoutChanges_{0};
  static inline std::atomic<std::uint64_t> poseChanges_{0};
  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::uint64_t poseStamp_ = 0;  // the pose change count at this transform's last write
  bool uiElement_ = false;
  // How many transforms from this one up the kept part of the walk covers (0: none is kept).
  mutable int foldLevels_ = 0;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Vec3 localScale_ = Vec3::One();
  Vec3 localEuler_{};
  mutable std::uint64_t subtreeChangedAt_ = 0;
  // The world pose of the last walk and the pose change count it was walked at (a new
  // transform's: 0, with the pose of the defaults).
  mutable std::uint64_t worldAt_ = 0;
  mutable Vec3 worldPosition_{};
  mutable Vec3 worldScale_ = Vec3::One();
  mutable float worldRotationZ_ = 0;
  // The walk's position, scale and rotation after the first foldLevels_ transforms, as of worldAt_.
  mutable Vec3 foldPosition_{};
  mutable Vec3 foldScale_ = Vec3::One();
  mutable float foldRotationZ_ = 0;
};

}  // namespace engine
