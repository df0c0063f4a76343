// A posable instance of skeleton data: bones, slots, the skin in use and a colour.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Affine2.h"
#include "engine/animation/Bone.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/Slot.h"
#include "engine/core/CacheLine.h"

namespace engine {

class AnimationState;
class Logger;

// One attachment to draw: what, where in skeleton space, and the colour of skeleton, slot and
// attachment multiplied together.
struct SkeletonPart {
  const Slot* slot = nullptr;
  const AttachmentData* attachment = nullptr;
  Affine2 transform;  // maps the attachment's unit quad (centred, -0.5..0.5) into skeleton space
  Color color;
};

// The pose of one skeleton. It starts in the setup pose without a skin (the default skin's
// attachments show). Faults (an unknown skin, slot or attachment) are refused and logged when a
// log is given; they never throw. It notes which animation state last gave its slots their keys,
// so that state need not give them again while they hold; every way to the slots or the skin
// from outside the animations drops the note.
class alignas(kCacheLine) Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data, Logger* log = nullptr);
  ~Skeleton();
  // Not copied: the animation state that gave its slots their keys knows it by its address.
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

  // Bones changed from outside the animations: the reach below no longer holds.
  std::vector<Bone>& bones() {
    Settle();
    ++changes_;
    BonesEdited();
    return bones_;
  }
  const std::vector<Bone>& bones() const {
    Settle();
    return bones_;
  }
  std::vector<Slot>& slots() {
    SlotsEdited();
    keyedBy_.assign(slots_.size(), nullptr);
    return slots_;
  }
  const std::vector<Slot>& slots() const { return slots_; }
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  // An empty name leaves only the default skin. False for a skin the data lacks; the skin is kept then.
  bool SetSkin(std::string_view name);
  const SkinData* skin() const { return skin_; }
  std::string skinName() const { return skin_ ? skin_->name : std::string(); }

  // The slot's attachment of that name from the skin, else the default skin.
  const AttachmentData* GetAttachment(int slot, std::string_view name) const;
  // An empty attachment clears the slot. False (and the slot unchanged) for an unknown slot or
  // an attachment no skin in use has for it.
  bool SetAttachment(std::string_view slot, std::string_view attachment);

  Color color = Color::White();

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  void UpdateWorldTransform();
  // The bones are to be posed from `state` (AnimationState::ApplyBones, then the world transforms)
  // when first looked at, not now: a skeleton nobody draws or measures, as in a headless run,
  // costs little. Everything that reads or writes bones poses them first, so what it finds is
  // what posing at once would have given, but for changes made to the tracks in between. Null
  // forgets a pose still waiting.
  void PoseBonesLater(const AnimationState* state) {
    pendingBones_ = state;
    ++changes_;
  }

  // The attachments shown, in drawing order, after the last UpdateWorldTransform.
  std::vector<SkeletonPart> Parts() const;
  // The skeleton-space box around the parts; false when nothing shows. Kept until the pose,
  // the skin or an attachment may have changed: a frozen skeleton is measured once.
  bool Bounds(Rect& out) const;
  // How far from the skeleton's origin any corner of any part can lie in any pose the animations
  // can give it (each slot showing what it shows now or any attachment its animations key, the
  // bones anywhere their setup pose and the keys take them, turned any way): a bound on Bounds
  // that needs no posing. False once code has changed the bones (bones(), FindBone) or when the
  // data gives no finite bound.
  bool Reach(float& out) const;
  // Counts, over every skeleton, what may change what Reach gives: a skeleton made or destroyed,
  // its bones, slots or skin changed from outside the animations. While it reads the same, each
  // skeleton's Reach gives what it gave last (the animations' own changes are within the reach),
  // so a renderer keeps what the reach decided without asking it again (Renderer::SetReachChanges).
  static const std::atomic<std::uint64_t>& reachChanges() { return reachChanges_; }

 private:
  friend class AnimationState;
  // A bone and a slot as the animations pose them (AnimationState): changes, not edits, and the
  // attachments they key are in the reach already.
  Bone& AnimatedBone(std::size_t i) {
    ++changes_;
    return bones_[i];
  }
  Slot& AnimatedSlot(std::size_t i) {
    ++changes_;
    return slots_[i];
  }
  // The slot shows the key's attachment. A slot still showing what the same key gave it last
  // needs no comparing of names: every other way to change the slot forgets the key.
  void ShowKeyed(std::size_t i, const AttachmentKey& key) {
    if (keyedBy_[i] == &key) return;
    if (slots_[i].attachment != key.attachment) AnimatedSlot(i).attachment = key.attachment;
    keyedBy_[i] = &key;
  }
  // Poses the bones if a pose is waiting.
  void Settle() const;

  // The fields a frame's step and the cameras' reach test read come first, so that with the colour
  // they share the skeleton's first cache line.
  mutable const AnimationState* pendingBones_ = nullptr;
  // Counts what may move the parts (every way to the bones, slots and skin); Bounds keeps its
  // answer for one count.
  std::uint64_t changes_ = 1;
  // The animation state whose last ApplySlots gave the slots their keys, while nothing else has
  // changed them since.
  const AnimationState* keyedState_ = nullptr;
  // Worked out when asked, again after the skin or a slot changed from outside the animations.
  mutable float reach_ = -1;
  mutable bool reachKnown_ = false;
  bool bonesBounded_ = false;
  bool bonesEdited_ = false;

  // Slots or the skin changed from outside the animations.
  void SlotsEdited() {
    ++changes_;
    reachKnown_ = false;
    keyedState_ = nullptr;
    NoteReachChange();
  }
  void BonesEdited() {
    bonesEdited_ = true;
    NoteReachChange();
  }
  static void NoteReachChange() { reachChanges_.fetch_add(1, std::memory_order_relaxed); }
  static inline std::atomic<std::uint64_t> reachChanges_{0};
  // Per bone, a point `r` from it lies within chainMove_ + chainStretch_ * r of the origin.
  void BoneReach();
  float AttachmentReach() const;
  // The attachment a slot shows (GetAttachment of its name), kept per slot for the name and skin
  // it was found for: the drawing and the bounds ask it every frame.
  const AttachmentData* Shown(std::size_t slot) const;
  struct ShownAttachment {
    bool known = false;
    const SkinData* skin = nullptr;
    std::string name;
    const AttachmentData* attachment = nullptr;
  };

  std::shared_ptr<const SkeletonData> data_;
  Logger* log_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  const SkinData* skin_ = nullptr;
  // Where an attachment shown in the slot lies in skeleton space (its unit quad's map).
  Affine2 PartPlace(const Slot& slot, const AttachmentData& attachment) const;
  mutable std::uint64_t boundsAt_ = 0;
  mutable bool boundsAny_ = false;
  mutable Rect bounds_{};
  mutable std::vector<ShownAttachment> shown_;  // by slot
  std::vector<double> chainMove_, chainStretch_;
  std::vector<const AttachmentKey*> keyedBy_;  // by slot: the key whose attachment it shows, if any
};

}  // namespace engine
