// The tracks of animations that pose a skeleton over time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/CacheLine.h"
#include "engine/core/Event.h"

namespace engine {

class Logger;
class Skeleton;

// Plays animations of one skeleton's data on numbered tracks; a higher track overrides what a
// lower one keys. Each track has a current entry and a queue behind it. Update advances the
// entries by the time given times the state's and each entry's time scale and fires callbacks:
// entry callbacks first, then the state's events below. Callbacks may set, add or clear
// animations; a track changed from inside a callback goes on from its new entry on the next Update.
//
// With a frame source (the skeleton components give the runtime's frame), an entry counts its
// time from the frame after the one it was set on, so callbacks fire at the same frame whatever
// the order of components. The source's frames only go forward: once an update has seen a later
// frame than an entry's, the source is not asked for that entry again.
//
// Apply poses a skeleton: bones from the setup pose plus what the tracks key, slots only where a
// track keys them. ApplySlots gives the slots their keyed attachments again only when that may
// change something: another entry on a track, another key reached, another skeleton, or the
// slots changed some other way since (the skeleton tells); keyed colours are sampled every time.
class AnimationState {
 public:
  static constexpr int kMaxTracks = 16;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data, Logger* log = nullptr);

  // Replaces the track's entry (which ends) and its queue at once. Null, and a log line, for an
  // animation the data lacks or a track outside 0..kMaxTracks-1.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
  // Queues behind the track's last entry: it takes over once that entry's track time reaches
  // `delay`; a delay of 0 or less counts from that entry's end (so 0 is "when it ends"; for a
  // looping entry that already plays, the end of its current loop).
  // On an empty track it begins after `delay` seconds.
  std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop, float delay);
  // Ends the track's entry and drops its queue; nothing of it fires afterwards.
  void ClearTrack(int track);
  void ClearTracks();
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;

  float timeScale() const { return static_cast<float>(timeScale_); }
  void SetTimeScale(float scale);
  void SetFrameSource(std::function<std::int64_t()> source) { frameSource_ = std::move(source); }

  void Update(float dt);
  // Update(dt), then ApplySlots(skeleton), then skeleton.PoseBonesLater(this), as the skeleton
  // components step: one walk over the tracks while none fires anything (what ApplySlots checks
  // of a track is known once it moved), and no call around it.
  void Step(float dt, Skeleton& skeleton);
  void Apply(Skeleton& skeleton) const;
  // Apply in two halves, for skeletons of this state's data: the slots, then the bones (setup
  // pose plus the keys). Neither reads what the other writes.
  void ApplySlots(Skeleton& skeleton) const;
  void ApplyBones(Skeleton& skeleton) const;

  Event<TrackEntry&> start;
  Event<TrackEntry&> complete;
  Event<TrackEntry&> end;
  Event<TrackEntry&, const SkeletonEvent&> event;

  // The same callbacks for one animation's entries only.
  [[nodiscard]] Subscription OnStart(std::string animation, std::function<void(TrackEntry&)> handler);
  [[nodiscard]] Subscription OnComplete(std::string animation, std::function<void(TrackEntry&)> handler);
  [[nodiscard]] Subscription OnEnd(std::string animation, std::function<void(TrackEntry&)> handler);
  [[nodiscard]] Subscription OnEvent(std::string animation,
                                     std::function<void(TrackEntry&, const SkeletonEvent&)> handler);

  const SkeletonData& data() const { return *data_; }

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    mutable const TrackEntry* shown = nullptr;  // whose keys the last full ApplySlots gave, if any
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };
  // Stands for a frame not asked of the source yet in this update.
  static constexpr std::int64_t kUnasked = std::numeric_limits<std::int64_t>::min();

  std::shared_ptr<TrackEntry> Make(int track, std::string_view animation, bool loop, const char* call);
  // A track's entry was replaced: the entry its slots were shown from may be gone, and a new one
  // may take its address, so the next apply shows every track's keys in full.
  void ForgetShown() { shownOn_ = nullptr; }
  std::int64_t Frame() const { return frameSource_ ? frameSource_() : -1; }
  // The entry was set on this update's frame (asked of the source the first time it matters).
  bool SetOnThisFrame(TrackEntry& e, std::int64_t& frame) const;
  bool Live(const std::shared_ptr<TrackEntry>& e, std::uint64_t revision) const;
  void Begin(const std::shared_ptr<TrackEntry>& e);
  void Finish(const std::shared_ptr<TrackEntry>& e);
  bool Coast(Track& t, double real, std::int64_t& frame);
  void UpdateTrack(std::size_t track, double real, std::int64_t& frame);
  bool Glide(double real, const Skeleton& skeleton);
  // Step's general case: Update's walk and ApplySlots' check in one pass, then the bones left to
  // pose (at each way out, so that Step's usual case is a leaf).
  void Walk(float dt, Skeleton& skeleton);
  // Update's walk over the tracks from `from` to `count`.
  void UpdateTracks(std::size_t from, std::size_t count, double real, std::int64_t& frame);
  static bool StillShown(const Track& t);
  bool SlotsStillShown(const Skeleton& skeleton) const;
  // Gives the slots what the tracks key: the whole of ApplySlots, and its memo.
  void ShowSlots(Skeleton& skeleton) const;
  static void ShowColors(Skeleton& skeleton, const TrackEntry& e);
  void ShowShownColors(Skeleton& skeleton) const;
  void Advance(const std::shared_ptr<TrackEntry>& e, double amount);

  std::shared_ptr<const SkeletonData> data_;
  Logger* log_;
  std::function<std::int64_t()> frameSource_;
  // What a frame's step reads, from the start of a cache line: the state's own fields, then the
  // first track (the only one most skeletons play) in the same line.
  //
  // The skeleton of the last full ApplySlots; that it is still the same one, untouched since, is
  // told by the skeleton's own note of the state that gave it its keys.
  alignas(kCacheLine) mutable const Skeleton* shownOn_ = nullptr;
  double timeScale_ = 1;
  std::size_t trackCount_ = 0;  // tracks ever given an entry: 0..trackCount_-1
  std::array<Track, kMaxTracks> tracks_;
};

}  // namespace engine
