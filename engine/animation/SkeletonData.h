// The shared, read-only data of a 2D skeleton: bones, slots, skins, animations and events.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

class DataTables;
class Logger;

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone; -1 for the root
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A slot draws one attachment (or none) at its bone; slots draw in list order.
struct SlotData {
  std::string name;
  int bone = 0;
  Color color;
  std::string attachment;  // at the setup pose; empty for none
};

// A sprite of the sprite table placed on a slot's bone.
struct AttachmentData {
  std::string name;
  std::string sprite;
  float x = 0, y = 0, rotation = 0;
  float width = 1, height = 1;
  Color color;
};

// For each slot, the attachments this skin gives it, by attachment name.
struct SkinData {
  std::string name;
  std::map<int, std::map<std::string, AttachmentData, std::less<>>> attachments;
  const AttachmentData* Find(int slot, std::string_view attachment) const;
};

// A named event keyed at a time of an animation, with the values it carries.
struct SkeletonEvent {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

enum class BoneTimelineKind { Rotate, Translate, Scale };

// Key values: rotate uses x (degrees added to the setup rotation); translate x, y (added to the
// setup position); scale x, y (multiplying the setup scale). Linear between keys.
struct BoneKey {
  float time = 0;
  float x = 0, y = 0;
};

struct BoneTimeline {
  int bone = 0;
  BoneTimelineKind kind = BoneTimelineKind::Rotate;
  std::vector<BoneKey> keys;
};

struct ColorKey {
  float time = 0;
  Color color;
};

// From its time on the slot shows the attachment (empty: none).
struct AttachmentKey {
  float time = 0;
  std::string attachment;
};

struct SlotTimeline {
  int slot = 0;
  std::vector<ColorKey> colors;
  std::vector<AttachmentKey> attachments;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<SkeletonEvent> events;  // in time order
};

// A skeleton as the data files describe it, shared by every skeleton made from it. Skins map
// slots to attachments; the skin named "default" is where an attachment is looked for when the
// skeleton's own skin lacks it. Read from JSON and checked as it loads: every bone, slot,
// attachment and event name that one part takes from another must exist.
class SkeletonData {
 public:
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<SkinData> skins;
  std::vector<std::string> events;
  std::vector<SkeletonAnimationData> animations;

  int FindBone(std::string_view bone) const;
  int FindSlot(std::string_view slot) const;
  const SkinData* FindSkin(std::string_view skin) const;
  const SkinData* defaultSkin() const { return FindSkin("default"); }
  const SkeletonAnimationData* FindAnimation(std::string_view animation) const;

  // Reads and checks; a fault is logged with `source` and the entry, and gives nothing.
  static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::ordered_json& json, std::string_view source,
                                                      Logger& log);
  // "<assetDir>/<path>.json" through the data tables ("skeletons/character"), or the start-up
  // check's (LoadHandOver).
  static std::shared_ptr<const SkeletonData> Load(const DataTables& tables, std::string_view path, Logger& log);
};

}  // namespace engine
