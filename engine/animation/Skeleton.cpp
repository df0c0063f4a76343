// Posing a skeleton: skins, attachments, the setup pose and world transforms.
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"

namespace engine {

// Poses one skeleton from shared, read-only data and tells where its parts lie. Local bone values
// become world transforms in UpdateWorldTransform, PartPlace puts an attachment on its bone, and
// Parts and Bounds walk the slots in order with that result. Code that needs bones calls Settle
// first, so a waiting pose is applied before anything is read or overwritten. The changes_ count
// ties the cached box to one pose, while Reach rests on the per-bone limits BoneReach works out at
// construction. Bones, slots and the skin point into data_, which the skeleton keeps alive.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, Logger* log) : data_(std::move(data)), log_(log) {
  for (const BoneData& b : data_->bones) {
    Bone bone;
    bone.data = &b;
    bone.parent = b.parent;
    bones_.push_back(bone);
  }
  for (const SlotData& s : data_->slots) {
    Slot slot;
    slot.data = &s;
    slot.bone = s.bone;
    slots_.push_back(slot);
  }
  keyedBy_.assign(slots_.size(), nullptr);
  SetToSetupPose();
  UpdateWorldTransform();
  BoneReach();
  NoteReachChange();
}

// A skeleton gone may leave a renderer with no reach, or let another take its address.
Skeleton::~Skeleton() { NoteReachChange(); }

// Each early return leaves bonesBounded_ false, so Reach then answers false instead of using
// half-filled limits. Rotation is left out because turning a point about its bone does not change
// its distance from it.
void Skeleton::BoneReach() {
  // How far each bone can move its children's points (translation) and how much it can stretch
  // them (the larger scale): from the setup pose and every key of every animation, which are
  // linear between keys and so never go past them.
  const SkeletonData& data = *data_;
  const std::size_t n = data.bones.size();
  std::vector<double> moved(n, 0), stretched(n, 1);
  for (const SkeletonAnimationData& anim : data.animations)
    for (const BoneTimeline& tl : anim.bones) {
      if (tl.bone < 0 || static_cast<std::size_t>(tl.bone) >= n) return;
      const auto b = static_cast<std::size_t>(tl.bone);
      for (const BoneKey& k : tl.keys) {
        // The longest single offset counts, not the sum: keys (3, 4) and (0, 2) give 5.
        if (tl.kind == BoneTimelineKind::Translate) moved[b] = std::max(moved[b], std::hypot(double{k.x}, double{k.y}));
        if (tl.kind == BoneTimelineKind::Scale)
          stretched[b] = std::max({stretched[b], std::fabs(double{k.x}), std::fabs(double{k.y})});
      }
    }
  chainMove_.assign(n, 0);
  chainStretch_.assign(n, 1);
  for (std::size_t b = 0; b < n; ++b) {
    const BoneData& bone = data.bones[b];
    moved[b] += std::hypot(double{bone.x}, double{bone.y});
    stretched[b] *= std::max(std::fabs(double{bone.scaleX}), std::fabs(double{bone.scaleY}));
    // Parents come first in the data, so theirs are known.
    if (bone.parent >= static_cast<int>(b)) return;
    if (bone.parent < 0) {
      chainMove_[b] = moved[b];
      chainStretch_[b] = stretched[b];
    } else {
      const auto p = static_cast<std::size_t>(bone.parent);
      // The parent's stretch acts on the child's offset as well as on its points. With a parent at
      // move 10 and stretch 2, a child with moved 5 and stretched 3 gets move 10 + 2 * 5 = 20 and
      // stretch 6.
      chainMove_[b] = chainMove_[p] + chainStretch_[p] * moved[b];
      chainStretch_[b] = chainStretch_[p] * stretched[b];
    }
  }
  bonesBounded_ = true;
}

float Skeleton::AttachmentReach() const {
  double reach = 0;
  const auto fold = [&](std::size_t slot, const std::string& name) {
    if (name.empty()) return;
    const AttachmentData* a = GetAttachment(static_cast<int>(slot), name);
    if (!a) return;
    // The unit quad's corners lie sqrt(1/2) from its centre before the attachment's size.
    const double r = std::hypot(double{a->x}, double{a->y}) +
                     std::max(std::fabs(double{a->width}), std::fabs(double{a->height})) * 0.70711;
    // A negative bone index turns into a huge unsigned value, so the one size test below catches
    // it too.
    const auto b = static_cast<std::size_t>(slots_[slot].bone);
    if (b >= chainMove_.size()) {
      reach = std::numeric_limits<double>::infinity();
      return;
    }
    // A 40 by 20 attachment at (3, 4) has r = 5 + 40 * 0.70711 = 33.28; on a bone with move 20 and
    // stretch 6 it reaches about 219.7.
    reach = std::max(reach, chainMove_[b] + chainStretch_[b] * r);
  };
  for (std::size_t s = 0; s < slots_.size(); ++s) fold(s, slots_[s].attachment);
  for (const SkeletonAnimationData& anim : data_->animations)
    for (const SlotTimeline& tl : anim.slots)
      if (tl.slot >= 0 && static_cast<std::size_t>(tl.slot) < slots_.size())
        for (const AttachmentKey& k : tl.attachments) fold(static_cast<std::size_t>(tl.slot), k.attachment);
  return std::isfinite(reach) ? static_cast<float>(reach) : -1.0f;
}

bool Skeleton::Reach(float& out) const {
  if (bonesEdited_ || !bonesBounded_) return false;
  if (!reachKnown_) {
    reach_ = AttachmentReach();
    reachKnown_ = true;
  }
  // A reach of -1 is AttachmentReach's mark for no finite bound; it stays cached, so the walk
  // isn't repeated until a slot or skin edit.
  if (!(reach_ >= 0)) return false;
  out = reach_;
  return true;
}

void Skeleton::Settle() const {
  if (!pendingBones_) return;
  const AnimationState* state = pendingBones_;
  // Cleared before posing, because UpdateWorldTransform calls Settle again and would otherwise
  // recurse without end.
  pendingBones_ = nullptr;
  auto& self = const_cast<Skeleton&>(*this);
  state->ApplyBones(self);
  self.UpdateWorldTransform();
}

// Counts as an edit even when the name is unknown. A local value written later through the pointer
// reaches the parts through UpdateWorldTransform, which raises changes_ again.
Bone* Skeleton::FindBone(std::string_view name) {
  Settle();
  ++changes_;
  BonesEdited();
  const int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  SlotsEdited();
  const int i = data_->FindSlot(name);
  // The caller may change the attachment through the pointer, so ShowKeyed must compare names
  // again for this slot.
  if (i >= 0) keyedBy_[static_cast<std::size_t>(i)] = nullptr;
  return i < 0 ? nullptr : &slots_[static_cast<std::size_t>(i)];
}

bool Skeleton::SetSkin(std::string_view name) {
  SlotsEdited();
  if (name.empty()) {
    // Slots keep their attachment names across a skin change; Shown sees the different skin
    // pointer and looks the names up again.
    skin_ = nullptr;
    return true;
  }
  const SkinData* skin = data_->FindSkin(name);
  if (!skin) {
    if (log_) log_->Warning("Skeleton '" + data_->name + "' has no skin '" + std::string(name) + "'");
    return false;
  }
  skin_ = skin;
  return true;
}

const AttachmentData* Skeleton::GetAttachment(int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  if (skin_)
    if (const AttachmentData* a = skin_->Find(slot, name)) return a;
  const SkinData* fallback = data_->defaultSkin();
  return fallback ? fallback->Find(slot, name) : nullptr;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int i = data_->FindSlot(slot);
  if (i < 0 || (!attachment.empty() && !GetAttachment(i, attachment))) {
    if (log_)
      log_->Warning("Skeleton '" + data_->name + "': no attachment '" + std::string(attachment) + "' for slot '" +
                    std::string(slot) + "'");
    return false;
  }
  slots_[static_cast<std::size_t>(i)].attachment = std::string(attachment);
  // If the old key stayed noted, ShowKeyed would return early and leave this attachment in place
  // when that key is applied again.
  keyedBy_[static_cast<std::size_t>(i)] = nullptr;
  SlotsEdited();
  return true;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  // A pose still waiting must be applied now, or it would later overwrite the setup values. World
  // transforms stay as they were until UpdateWorldTransform runs.
  Settle();
  ++changes_;
  for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  SlotsEdited();
  keyedBy_.assign(slots_.size(), nullptr);
  for (Slot& s : slots_) s.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
  Settle();
  ++changes_;
  // Parents come before their children in the data, so one pass suffices.
  for (Bone& b : bones_) {
    const Affine2 local = Affine2::FromPose(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
    // The local transform is applied first and then the parent's, whose world value this pass has
    // already refreshed.
    b.world = b.parent < 0 ? local : bones_[static_cast<std::size_t>(b.parent)].world * local;
  }
}

const AttachmentData* Skeleton::Shown(std::size_t slot) const {
  // Sized on first use, and started afresh if the number of slots differs.
  if (shown_.size() != slots_.size()) shown_.assign(slots_.size(), ShownAttachment{});
  ShownAttachment& memo = shown_[slot];
  const std::string& name = slots_[slot].attachment;
  // The known flag tells an unused entry from one found for no skin and an empty name. A null
  // result is remembered too, so an empty slot costs no repeated lookup.
  if (!memo.known || memo.skin != skin_ || memo.name != name) {
    memo.known = true;
    memo.skin = skin_;
    memo.name = name;
    memo.attachment = GetAttachment(static_cast<int>(slot), name);
  }
  return memo.attachment;
}

Affine2 Skeleton::PartPlace(const Slot& slot, const AttachmentData& a) const {
  return bones_[static_cast<std::size_t>(slot.bone)].world * Affine2::FromPose(a.x, a.y, a.rotation, a.width, a.height);
}

std::vector<SkeletonPart> Skeleton::Parts() const {
  Settle();
  std::vector<SkeletonPart> parts;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot& s = slots_[i];
    const AttachmentData* a = Shown(i);
    if (!a) continue;
    const Color c{color.r * s.color.r * a->color.r, color.g * s.color.g * a->color.g, color.b * s.color.b * a->color.b,
                  color.a * s.color.a * a->color.a};
    // The part points at the slot and attachment rather than copying them, so the list must not
    // outlive the skeleton or a resizing of its slots.
    parts.push_back(SkeletonPart{&s, a, PartPlace(s, *a), c});
  }
  return parts;
}

bool Skeleton::Bounds(Rect& out) const {
  Settle();
  // Settle has to come first, since posing raises changes_. The count starts at 1 and boundsAt_ at
  // 0, so the first call doesn't match and measures.
  if (boundsAt_ == changes_) {
    if (boundsAny_) out = bounds_;
    return boundsAny_;
  }
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The parts' places as Parts() gives them, without making the list.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot& s = slots_[i];
    const AttachmentData* a = Shown(i);
    if (!a) continue;
    const Affine2 place = PartPlace(s, *a);
    for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
      const Vec2 q = place.Apply(corner);
      // The first corner sets both ends; starting from zero would pull the origin in, turning a
      // box from 5 to 7 into one from 0 to 7.
      if (!any) {
        x0 = x1 = q.x;
        y0 = y1 = q.y;
        any = true;
      }
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
  }
  boundsAt_ = changes_;
  boundsAny_ = any;
  if (any) out = bounds_ = Rect{x0, y0, x1 - x0, y1 - y0};
  return any;
}

}  // namespace engine
