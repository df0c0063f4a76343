// Reading and checking skeleton data files.
//
// The JSON form: {"name", "bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}],
// "slots": [{"name", "bone", "color", "attachment"}], "skins": {skin: {slot: {attachment:
// {"sprite", "x", "y", "rotation", "width", "height", "color"}}}}, "events": [name, ...],
// "animations": {name: {"duration", "bones": {bone: {"rotate": [[t, degrees]], "translate":
// [[t, x, y]], "scale": [[t, x, y]]}}, "slots": {slot: {"color": [[t, colour]], "attachment":
// [[t, name or null]]}}, "events": [{"time", "name", "int", "float", "string"}]}}}.
// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/animation/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/storage/DataTables.h"
#include "engine/storage/LoadHandOver.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Reads [[time, v1, ...], ...] with `values` numbers after the time, in time order.
bool ReadKeys(const Json& list, std::size_t values, const std::string& where, std::string* error,
              std::vector<std::vector<float>>& out) {
  // Here and below an error is written only when none is recorded yet, so the message names the
  // first fault. On false, out may already hold the keys before the bad one, and the caller must
  // drop them.
  if (!list.is_array()) {
    if (error->empty()) *error = where + ": keys are not a list";
    return false;
  }
  float last = 0;
  for (const Json& k : list) {
    // With values = 2 a key must have exactly three elements, such as [0.5, 10, 20]. ReadAnimation
    // relies on this when it indexes k[1] and k[2].
    if (!k.is_array() || k.size() != values + 1) {
      if (error->empty()) *error = where + ": a key is not a time and " + std::to_string(values) + " value(s)";
      return false;
    }
    std::vector<float> key;
    for (const Json& v : k) {
      if (!v.is_number() || !std::isfinite(v.get<double>())) {
        if (error->empty()) *error = where + ": a key holds something other than numbers";
        return false;
      }
      key.push_back(v.get<float>());
    }
    // Equal times are allowed, so a value can jump: 0, 0.5, 0.5 passes, while 0.5, 0.2 is refused.
    // The time test against zero covers the first key, which has no predecessor.
    if (key[0] < 0 || (!out.empty() && key[0] < last)) {
      if (error->empty()) *error = where + ": keys are not in time order from 0";
      return false;
    }
    last = key[0];
    out.push_back(std::move(key));
  }
  return true;
}

// One skin having the attachment for this slot is enough. The skin in use may still lack it, in
// which case Skeleton::GetAttachment tries the default skin and then gives null.
bool SlotHasAttachment(const SkeletonData& d, int slot, std::string_view attachment) {
  return std::any_of(d.skins.begin(), d.skins.end(), [&](const SkinData& s) { return s.Find(slot, attachment); });
}

// Fills the SkeletonData section by section, each one resolving names against those already
// stored, so the order in Read matters. A fault ends the current entry, but Read goes on to later
// ones; the shared error string keeps the first message, and FromJson throws the partly filled
// data away.
class Reader {
 public:
  Reader(SkeletonData& d, std::string* error) : d_(d), error_(error) {}

  void Read(const Json& json) {
    JsonFields f(json, "skeleton", error_);
    d_.name = f.String("name");
    int i = 0;
    // Entries are labelled by their position from 0, because the name itself may be what is
    // missing.
    for (const Json& b : f.Array("bones")) ReadBone(b, "bone " + std::to_string(i++));
    i = 0;
    for (const Json& s : f.Array("slots")) ReadSlot(s, "slot " + std::to_string(i++));
    for (const auto& [name, skin] : f.Object("skins").items()) ReadSkin(name, skin);
    for (const Json& e : f.Array("events")) {
      // Leaving Read here also skips the animations, which would look their event names up in an
      // incomplete list.
      if (!e.is_string() || e.get<std::string>().empty()) return Fail("events: an event name is not a string");
      if (std::find(d_.events.begin(), d_.events.end(), e.get<std::string>()) != d_.events.end())
        return Fail("event '" + e.get<std::string>() + "' is defined twice");
      d_.events.push_back(e.get<std::string>());
    }
    for (const auto& [name, anim] : f.Object("animations").items()) ReadAnimation(name, anim);
    // After an earlier fault the tables may have gaps, so the cross-check below would only report
    // consequences.
    if (!error_->empty()) return;
    // Setup attachments are checked only now because slots are read before the skins that define
    // their attachments; skins need the slot indices first.
    for (const SlotData& s : d_.slots)
      if (!s.attachment.empty() && !SlotHasAttachment(d_, d_.FindSlot(s.name), s.attachment))
        return Fail("slot '" + s.name + "': no skin has attachment '" + s.attachment + "'");
  }

 private:
  // Later faults often follow from an earlier one, such as a slot on a bone that was refused, so
  // only the first message is kept.
  void Fail(const std::string& message) {
    if (error_->empty()) *error_ = message;
  }

  void ReadBone(const Json& j, const std::string& entry) {
    JsonFields f(j, entry, error_);
    BoneData b;
    b.name = f.Name("name");
    const std::string parent = f.String("parent");
    b.x = f.Number("x", 0);
    b.y = f.Number("y", 0);
    b.rotation = f.Number("rotation", 0);
    b.scaleX = f.Number("scaleX", 1);
    b.scaleY = f.Number("scaleY", 1);
    // The bone is not in the list yet, so a match here is an earlier bone with the same name.
    if (d_.FindBone(b.name) >= 0) return Fail("bone '" + b.name + "' is defined twice");
    if (!parent.empty()) {
      // Since this bone is added only at the end, it can name neither itself nor a later bone as
      // parent. Each parent index is therefore lower than the child's own, which Skeleton's single
      // pass over the bones and its BoneReach depend on.
      b.parent = d_.FindBone(parent);
      if (b.parent < 0) return Fail("bone '" + b.name + "': parent '" + parent + "' is not a bone defined before it");
    } else if (!d_.bones.empty()) {
      // Together with the parent lookup this gives exactly one root at index 0: a first bone that
      // names a parent fails above, and a later one without a parent fails here.
      return Fail("bone '" + b.name + "' has no parent; only the first bone is the root");
    }
    d_.bones.push_back(std::move(b));
  }

  void ReadSlot(const Json& j, const std::string& entry) {
    JsonFields f(j, entry, error_);
    SlotData s;
    s.name = f.Name("name");
    const std::string bone = f.Name("bone");
    s.color = f.ColorValue("color", Color::White());
    s.attachment = f.String("attachment");
    // Stops before the lookups, so an entry with faulty fields is not stored.
    if (!error_->empty()) return;
    if (d_.FindSlot(s.name) >= 0) return Fail("slot '" + s.name + "' is defined twice");
    s.bone = d_.FindBone(bone);
    if (s.bone < 0) return Fail("slot '" + s.name + "': unknown bone '" + bone + "'");
    // The position in this list is the slot's index everywhere else, and also its drawing order,
    // as Skeleton::Parts walks the slots from first to last.
    d_.slots.push_back(std::move(s));
  }

  void ReadSkin(const std::string& name, const Json& j) {
    // Skeleton::SetSkin takes an empty name to mean the default skin alone, so a skin without a
    // name could not be chosen.
    if (name.empty()) return Fail("a skin has no name");
    if (d_.FindSkin(name)) return Fail("skin '" + name + "' is defined twice");
    SkinData skin;
    skin.name = name;
    JsonFields f(j, "skin '" + name + "'", error_);
    // Iterating an array would give its indices as keys, and they would be taken for slot names.
    if (!f.isObject()) return;
    for (const auto& [slotName, attachments] : j.items()) {
      // Attachments are filed under the slot's index rather than its name, so the slots must have
      // been read by now.
      const int slot = d_.FindSlot(slotName);
      if (slot < 0) return Fail("skin '" + name + "': unknown slot '" + slotName + "'");
      JsonFields sf(attachments, "skin '" + name + "' slot '" + slotName + "'", error_);
      if (!sf.isObject()) return;
      for (const auto& [attName, def] : attachments.items()) {
        JsonFields af(def, "skin '" + name + "' attachment '" + attName + "'", error_);
        AttachmentData a;
        a.name = attName;
        a.sprite = af.Name("sprite");
        a.x = af.Number("x", 0);
        a.y = af.Number("y", 0);
        a.rotation = af.Number("rotation", 0);
        // Width and height default to 1 because they scale a unit quad; an attachment that gives
        // neither is one unit on each side, before its bone's scale.
        a.width = af.Number("width", 1);
        a.height = af.Number("height", 1);
        a.color = af.ColorValue("color", Color::White());
        // The loop carries on after this, but the recorded error already makes FromJson discard
        // the whole skeleton.
        if (attName.empty()) af.Fail("an attachment has no name");
        skin.attachments[slot].emplace(attName, std::move(a));
      }
    }
    d_.skins.push_back(std::move(skin));
  }

  void ReadAnimation(const std::string& name, const Json& j) {
    const std::string where = "animation '" + name + "'";
    if (name.empty()) return Fail("an animation has no name");
    if (d_.FindAnimation(name)) return Fail(where + " is defined twice");
    JsonFields f(j, where, error_);
    SkeletonAnimationData a;
    a.name = name;
    // The latest time seen in bone, slot and event data; it becomes the duration when the file
    // gives none.
    float lastKey = 0;
    for (const auto& [boneName, timelines] : f.Object("bones").items()) {
      const int bone = d_.FindBone(boneName);
      if (bone < 0) return Fail(where + ": unknown bone '" + boneName + "'");
      if (!timelines.is_object()) return Fail(where + " bone '" + boneName + "' is not an object");
      for (const auto& [kindName, list] : timelines.items()) {
        BoneTimeline t;
        t.bone = bone;
        // Translate and scale keys carry x and y; rotate lowers this to a single angle.
        std::size_t values = 2;
        if (kindName == "rotate") {
          t.kind = BoneTimelineKind::Rotate;
          values = 1;
        } else if (kindName == "translate") {
          t.kind = BoneTimelineKind::Translate;
        } else if (kindName == "scale") {
          t.kind = BoneTimelineKind::Scale;
        } else {
          // An unknown kind is refused rather than skipped, so a misspelt timeline name is
          // reported instead of the bone silently staying still.
          return Fail(where + " bone '" + boneName + "': unknown timeline '" + kindName + "'");
        }
        std::vector<std::vector<float>> keys;
        if (!ReadKeys(list, values, where + " bone '" + boneName + "' " + kindName, error_, keys)) return;
        for (const auto& k : keys) {
          // A rotate key [0.5, 90] becomes time 0.5, first value 90 and second value 0; k[2] is
          // read only when ReadKeys has checked that it exists.
          t.keys.push_back(BoneKey{k[0], k[1], values > 1 ? k[2] : 0});
          lastKey = std::max(lastKey, k[0]);
        }
        a.bones.push_back(std::move(t));
      }
    }
    for (const auto& [slotName, timelines] : f.Object("slots").items()) {
      const int slot = d_.FindSlot(slotName);
      if (slot < 0) return Fail(where + ": unknown slot '" + slotName + "'");
      const std::string at = where + " slot '" + slotName + "'";
      JsonFields sf(timelines, at, error_);
      SlotTimeline t;
      t.slot = slot;
      // Starting below zero lets a first key at time 0 pass the order test; negative times are
      // caught by their own test.
      float last = -1;
      for (const Json& k : sf.Array("color")) {
        ColorKey key;
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !JsonFields::ParseColor(k[1], key.color))
          return Fail(at + ": a colour key is not [time, colour]");
        key.time = k[0].get<float>();
        // Written as a negated comparison so that a NaN time, for which every ordering test is
        // false, is refused as well.
        if (!(key.time >= last) || !std::isfinite(key.time) || key.time < 0)
          return Fail(at + ": colour keys are not in time order from 0");
        last = key.time;
        lastKey = std::max(lastKey, key.time);
        t.colors.push_back(std::move(key));
      }
      // Colour and attachment keys are separate timelines, so the second list may start again from
      // 0.
      last = -1;
      for (const Json& k : sf.Array("attachment")) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !(k[1].is_string() || k[1].is_null()))
          return Fail(at + ": an attachment key is not [time, name or null]");
        // A null becomes an empty name, which shows nothing: the key [0.4, null] clears the slot
        // at 0.4.
        AttachmentKey key{k[0].get<float>(), k[1].is_null() ? std::string() : k[1].get<std::string>()};
        if (!(key.time >= last) || !std::isfinite(key.time) || key.time < 0)
          return Fail(at + ": attachment keys are not in time order from 0");
        // The skins are complete by now, so a wrong name is found at load instead of showing up as
        // a missing part during play.
        if (!key.attachment.empty() && !SlotHasAttachment(d_, slot, key.attachment))
          return Fail(at + ": no skin has attachment '" + key.attachment + "'");
        last = key.time;
        lastKey = std::max(lastKey, key.time);
        t.attachments.push_back(std::move(key));
      }
      // Faults recorded by the field readers don't leave the function by themselves, so this keeps
      // a faulty slot timeline from being stored.
      if (!error_->empty()) return;
      a.slots.push_back(std::move(t));
    }
    int i = 0;
    for (const Json& e : f.Array("events")) {
      JsonFields ef(e, where + " event " + std::to_string(i++), error_);
      SkeletonEvent ev;
      ev.name = ef.Name("name");
      ev.time = ef.Number("time", 0);
      ev.intValue = static_cast<int>(ef.Number("int", 0));
      ev.floatValue = ef.Number("float", 0);
      ev.stringValue = ef.String("string");
      // Checked before the name is looked up, so a missing name is not followed by a search for an
      // empty one.
      if (!error_->empty()) return;
      if (ev.time < 0) return Fail(where + ": event '" + ev.name + "' before time 0");
      // An event must be declared in the skeleton's own list, which Read has filled before any
      // animation.
      if (std::find(d_.events.begin(), d_.events.end(), ev.name) == d_.events.end())
        return Fail(where + ": unknown event '" + ev.name + "'");
      lastKey = std::max(lastKey, ev.time);
      a.events.push_back(std::move(ev));
    }
    // Unlike keys, events may stand in any order in the file. The stable sort keeps file order
    // among equal times: events at 0.8, 0.3 and 0.3 come out with the two at 0.3 in their written
    // order, then 0.8.
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
    // With keys up to 1.2 and an event at 1.5 the default is 1.5. A duration in the file wins even
    // when it is shorter than the last key, and an animation without keys or events defaults to 0.
    a.duration = f.Number("duration", lastKey);
    if (!(a.duration >= 0)) return Fail(where + ": duration below 0");
    if (!error_->empty()) return;
    d_.animations.push_back(std::move(a));
  }

  SkeletonData& d_;
  std::string* error_;
};

}  // namespace

// Looks up the slot first and then the name, giving null when either is absent. The pointer refers
// to the stored attachment, so it lasts only as long as the skeleton data does.
const AttachmentData* SkinData::Find(int slot, std::string_view attachment) const {
  auto s = attachments.find(slot);
  if (s == attachments.end()) return nullptr;
  auto a = s->second.find(attachment);
  return a == s->second.end() ? nullptr : &a->second;
}

// Returns the index, or -1 when there is none. The reader refuses duplicate names, so the first
// match is the only one; it uses this same search to detect them.
int SkeletonData::FindBone(std::string_view bone) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view slot) const {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == slot) return static_cast<int>(i);
  return -1;
}

// The address is stable once reading is finished, which lets Skeleton keep it as the current skin
// and compare skins by pointer.
const SkinData* SkeletonData::FindSkin(std::string_view skin) const {
  for (const SkinData& s : skins)
    if (s.name == skin) return &s;
  return nullptr;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
  for (const SkeletonAnimationData& a : animations)
    if (a.name == animation) return &a;
  return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const nlohmann::ordered_json& json, std::string_view source,
                                                           Logger& log) {
  auto data = std::make_shared<SkeletonData>();
  std::string error;
  // The reader writes through a mutable object that nobody else holds yet; callers receive it as
  // const only after all checks have passed.
  Reader(*data, &error).Read(json);
  // A file with no bone list, or an empty one, raises no error in the reader, so it is refused
  // here; without a bone no slot could be placed.
  if (error.empty() && data->bones.empty()) error = "no bones";
  if (!error.empty()) {
    log.Error("Skeleton '" + std::string(source) + "': " + error);
    return nullptr;
  }
  // Skeleton puts this name in its warnings, so a nameless file is identified by its source
  // instead.
  if (data->name.empty()) data->name = std::string(source);
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const DataTables& tables, std::string_view path, Logger& log) {
  return LoadHandOver::Shared().Load<const SkeletonData>("skeleton", tables.assetDir(), path, [&] {
    std::shared_ptr<const nlohmann::ordered_json> json = tables.Parsed(path);
    // Null comes either from a table that gave no JSON or from FromJson, which has by then logged
    // the reason.
    return json ? FromJson(*json, path, log) : nullptr;
  });
}

}  // namespace engine
