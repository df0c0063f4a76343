// Transform hierarchy and 2D composition of positions.
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Turns a point about z. Most transforms are not turned: the callers below test for that
// themselves, so their walks up and down the parents call nothing for them.
Vec3 Rotate(Vec3 p, float degrees) {
  if (degrees == 0) return p;
  const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
// Applies one node's own transform to a point in its local space.
Vec3 ApplyLocal(const Transform& t, Vec3 p) {
  Vec3 s = t.localScale();
  Vec3 scaled{p.x * s.x, p.y * s.y, p.z * s.z};
  const float turn = t.localEulerAngles().z;
  return (turn == 0 ? scaled : Rotate(scaled, turn)) + t.localPosition();
}
Vec3 UndoLocal(const Transform& t, Vec3 p) {
  Vec3 s = t.localScale();
  const Vec3 moved = p - t.localPosition();
  const float turn = -t.localEulerAngles().z;
  Vec3 q = turn == 0 ? moved : Rotate(moved, turn);
  auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  return {div(q.x, s.x), div(q.y, s.y), div(q.z, s.z)};
}
}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = local;
  for (const Transform* t = this; t; t = t->parent_) p = ApplyLocal(*t, p);
  return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // The root's transform is undone first.
  return UndoLocal(*this, parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vec3 Transform::InverseTransformFromParent(Vec3 inParent) const { return UndoLocal(*this, inParent); }

Vec3 Transform::position() const {
  RefreshWorldPose();
  return worldPosition_;
}

void Transform::SetPosition(Vec3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

Vec3 Transform::eulerAngles() const {
  RefreshWorldPose();
  return {localEuler_.x, localEuler_.y, worldRotationZ_};
}

void Transform::SetEulerAngles(Vec3 world) {
  float parentZ = parent_ ? parent_->eulerAngles().z : 0;
  SetLocalEulerAngles({world.x, world.y, world.z - parentZ});
}

Vec3 Transform::lossyScale() const {
  RefreshWorldPose();
  return worldScale_;
}

void Transform::WalkWorldPose(const Transform* written) const {
  // The kept pose was still good while nothing on the way up was written after the walk: a
  // written transform's stamp is above every count a pose was walked at before.
  int clean = 0;  // transforms from this one up that were not written since
  for (const Transform* up = this; up != written; up = up->parent_) ++clean;
  worldAt_ = poseChanges_.load(std::memory_order_relaxed);
  // The position composes the local one through each parent's own transform (what
  // TransformPoint does); the scale multiplies from this transform up, from one; the rotation
  // sums from this transform up, from zero. The walk's state after the first n transforms
  // depends on those n alone, so the one kept below the written transform is still its state.
  Vec3 p, s;
  float z = 0;
  const Transform* t = parent_;
  int level = 1;  // transforms already composed into p, s and z
  if (foldLevels_ > 0 && foldLevels_ <= clean) {
    p = foldPosition_;
    s = foldScale_;
    z = foldRotationZ_;
    for (level = 1; level < foldLevels_; ++level) t = t->parent_;
  } else {
    p = localPosition_;
    s = Vec3::One();
    s = {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
    z += localEuler_.z;
  }
  // Kept next: the state just below the lowest transform written this time, which is likely the
  // one written next time too.
  const int keep = std::max(clean, 1);
  foldLevels_ = 0;
  for (; t; t = t->parent_, ++level) {
    if (level == keep) {
      foldLevels_ = keep;
      foldPosition_ = p;
      foldScale_ = s;
      foldRotationZ_ = z;
    }
    p = ApplyLocal(*t, p);
    const Vec3 l = t->localScale_;
    s = {s.x * l.x, s.y * l.y, s.z * l.z};
    z += t->localEuler_.z;
  }
  worldPosition_ = p;
  worldScale_ = s;
  worldRotationZ_ = z;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : node->children_)
      if (c->owner_.name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node == this ? nullptr : const_cast<Transform*>(node);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::Detach() {
  NoteChange(*this);
  NotePoseChange();  // for the parent it gets next, if any
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else if (Scene* s = owner_.scene()) {
    std::erase(s->roots_, &owner_);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    owner_.runtime().log().Error("Cannot make '" + owner_.name() + "' a child of its own descendant");
    return;
  }
  const Vec3 worldPos = position();
  const Vec3 worldRot = eulerAngles();
  const Vec3 worldScale = lossyScale();

  Detach();  // notes the pose change
  parent_ = parent;
  Scene* scene = parent ? parent->owner_.scene() : owner_.scene();
  if (parent) {
    parent->children_.push_back(this);
  } else if (scene) {
    scene->roots_.push_back(&owner_);
  }
  // The whole subtree follows its new root's scene.
  std::vector<Transform*> stack{this};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->owner_.scene_ = scene;
    for (Transform* c : t->children_) stack.push_back(c);
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetEulerAngles(worldRot);
    Vec3 parentScale = parent ? parent->lossyScale() : Vec3::One();
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                   div(worldScale.z, parentScale.z)});
  }
  owner_.runtime().OnActiveChanged(owner_);
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
  if (list) {
    auto it = std::find(list->begin(), list->end(), this);
    return static_cast<int>(it - list->begin());
  }
  if (Scene* s = owner_.scene()) {
    auto& roots = s->roots_;
    auto it = std::find(roots.begin(), roots.end(), &owner_);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  return 0;
}

namespace {
template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, item);
}

// Whether MoveTo would leave the item where it is (or not find it).
template <class T>
bool StaysPut(const std::vector<T*>& list, const T* item, int index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return true;
  return std::clamp(index, 0, static_cast<int>(list.size()) - 1) == static_cast<int>(it - list.begin());
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
  // Put back where it is (a button returning its icon each turn): nothing changed, so nothing is
  // counted, and the UI is not laid out again for it.
  if (parent_) {
    if (StaysPut<Transform>(parent_->children_, this, index)) return;
    NoteChange(*this);
    MoveTo(parent_->children_, this, index);
  } else if (Scene* s = owner_.scene()) {
    if (StaysPut<GameObject>(s->roots_, &owner_, index)) return;
    NoteChange(*this);
    MoveTo(s->roots_, &owner_, index);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

}  // namespace engine
