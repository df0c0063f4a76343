// Track timing, queues and callbacks of the skeleton animation state.
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Frame steps add up with rounding error: 30 steps of 1/30 s must finish a 1 s animation.
constexpr double kSlack = 1e-6;
// Bounds the work of one update with a huge step on a short looping animation.
constexpr int kMaxLoopsPerUpdate = 1000;

Vec2 SampleBone(const std::vector<BoneKey>& keys, float t) {
  if (t <= keys.front().time) return {keys.front().x, keys.front().y};
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const BoneKey& a = keys[i - 1];
    const BoneKey& b = keys[i];
    if (t <= b.time) {
      const float k = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
      return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k)};
    }
  }
  return {keys.back().x, keys.back().y};
}

Color SampleColor(const std::vector<ColorKey>& keys, float t) {
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      return Lerp(keys[i - 1].color, keys[i].color, span > 0 ? (t - keys[i - 1].time) / span : 1.0f);
    }
  }
  return keys.back().color;
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data, Logger* log)
    : data_(std::move(data)), log_(log) {}

void AnimationState::SetTimeScale(float scale) { timeScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 0.0; }

std::shared_ptr<TrackEntry> AnimationState::Make(int track, std::string_view animation, bool loop, const char* call) {
  const SkeletonAnimationData* anim = data_->FindAnimation(animation);
  if (!anim) {
    if (log_)
      log_->Warning(std::string(call) + ": skeleton '" + data_->name + "' has no animation '" + std::string(animation) +
                    "'");
    return nullptr;
  }
  if (track < 0 || track >= kMaxTracks) {
    if (log_) log_->Warning(std::string(call) + ": track " + std::to_string(track) + " is out of range");
    return nullptr;
  }
  trackCount_ = std::max(trackCount_, static_cast<std::size_t>(track) + 1);
  auto e = std::make_shared<TrackEntry>(TrackEntry::Key{}, data_, *anim, track, loop);
  e->frame_ = Frame();
  return e;
}

void AnimationState::Begin(const std::shared_ptr<TrackEntry>& e) {
  e->started_ = true;
  e->start.Raise(*e);
  start.Raise(*e);
}

void AnimationState::Finish(const std::shared_ptr<TrackEntry>& e) {
  if (e->ended_) return;
  e->ended_ = true;
  if (!e->started_) return;  // never played: nothing to tell
  e->end.Raise(*e);
  end.Raise(*e);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
  std::shared_ptr<TrackEntry> e = Make(track, animation, loop, "SetAnimation");
  if (!e) return nullptr;
  Track& t = tracks_[static_cast<std::size_t>(track)];
  for (auto& queued : t.queue) queued->ended_ = true;
  t.queue.clear();
  std::shared_ptr<TrackEntry> old = std::exchange(t.current, e);
  ForgetShown();
  if (old) Finish(old);
  // An end listener may already have put something else on the track.
  if (tracks_[static_cast<std::size_t>(track)].current == e) Begin(e);
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animation, bool loop,
                                                         float delay) {
  std::shared_ptr<TrackEntry> e = Make(track, animation, loop, "AddAnimation");
  if (!e) return nullptr;
  const double d = std::isfinite(delay) ? delay : 0.0;
  Track& t = tracks_[static_cast<std::size_t>(track)];
  const std::shared_ptr<TrackEntry>& last = t.queue.empty() ? t.current : t.queue.back();
  if (!last) {
    t.current = e;
    ForgetShown();
    e->delay_ = std::max(0.0, d);
    if (e->delay_ <= 0) Begin(e);
    return e;
  }
  if (d > 0) {
    e->delay_ = d;
  } else {
    // "When it ends": a looping entry that plays now ends with its current loop.
    const double duration = last->animation().duration;
    double ends = duration;
    if (last->loop_ && duration > 0 && last->trackTime_ > 0)
      ends = duration * (std::floor(last->trackTime_ / duration + kSlack) + 1);
    e->delay_ = std::max(0.0, ends + d);
  }
  t.queue.push_back(e);
  return e;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<std::size_t>(track) >= trackCount_) return;
  Track& t = tracks_[static_cast<std::size_t>(track)];
  for (auto& queued : t.queue) queued->ended_ = true;
  t.queue.clear();
  if (std::shared_ptr<TrackEntry> old = std::move(t.current)) {
    ForgetShown();
    Finish(old);
  }
}

void AnimationState::ClearTracks() {
  for (std::size_t i = 0; i < trackCount_; ++i) ClearTrack(static_cast<int>(i));
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= trackCount_) return nullptr;
  return tracks_[static_cast<std::size_t>(track)].current;
}

bool AnimationState::Live(const std::shared_ptr<TrackEntry>& e, std::uint64_t revision) const {
  return !e->ended_ && e->revision_ == revision && tracks_[static_cast<std::size_t>(e->track_)].current == e;
}

inline bool AnimationState::SetOnThisFrame(TrackEntry& e, std::int64_t& frame) const {
  if (e.frame_ < 0) return false;
  if (frame == kUnasked) frame = Frame();
  if (frame < 0) return false;
  // Frames only go forward: past its frame, it never meets it again.
  if (frame > e.frame_) e.frame_ = -1;
  return e.frame_ == frame;
}

// Most frames a track only moves its playing entry on within its loop (or past the end it holds),
// firing nothing: no callback can then take the entry away, so it needs no keeping alive. False
// when the step needs UpdateTrack: an entry to begin, a queue to hand over to, the end of a loop or
// an event within reach.
inline bool AnimationState::Coast(Track& t, double real, std::int64_t& frame) {
  TrackEntry* e = t.current.get();
  if (!e || SetOnThisFrame(*e, frame)) return true;
  if (!e->started_ || !t.queue.empty()) return false;
  const double amount = real * e->timeScale_;
  if (!(amount > 0)) return true;
  if (e->finished_) {
    e->trackTime_ += amount;
    return true;
  }
  const double pos = e->cyclePos_ + amount;
  if (amount < e->duration_ - e->cyclePos_ - kSlack && e->nextEvent_ > pos + kSlack) {
    e->trackTime_ += amount;
    e->cyclePos_ = pos;
    return true;
  }
  return false;
}

void AnimationState::UpdateTracks(std::size_t from, std::size_t count, double real, std::int64_t& frame) {
  for (std::size_t i = from; i < count; ++i)
    if (!Coast(tracks_[i], real, frame)) UpdateTrack(i, real, frame);
}

void AnimationState::Update(float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  std::int64_t frame = kUnasked;
  // Callbacks may add tracks; those wait for the next update.
  UpdateTracks(0, trackCount_, dt * timeScale_, frame);
}

// Most frames a skeleton plays one entry on one track that moves on within its loop (or holds its
// end) with no event in reach, and its slots show that entry's keys still, none keying a colour:
// then the step is the track's move and nothing more. Checked in full before anything is written,
// so that when it does not hold the walk below starts from the same state.
inline bool AnimationState::Glide(double real, const Skeleton& skeleton) {
  if (trackCount_ != 1 || shownOn_ != &skeleton) return false;
  const Track& t = tracks_[0];
  TrackEntry* e = t.current.get();
  // Only a started entry is shown, and none stops being started.
  if (!e || e != t.shown || e->frame_ >= 0 || e->keysColor_ || !t.queue.empty() || skeleton.keyedState_ != this)
    return false;
  double trackTime = e->trackTime_;
  double cyclePos = e->cyclePos_;
  if (const double amount = real * e->timeScale_; amount > 0) {
    trackTime += amount;
    if (!e->finished_) {
      const double pos = cyclePos + amount;
      if (!(amount < e->duration_ - cyclePos - kSlack && e->nextEvent_ > pos + kSlack)) return false;
      cyclePos = pos;
    }
  }
  const double reached = static_cast<float>(e->finished_ ? e->duration_ : cyclePos) + kSlack;
  if (!(e->keysFrom_ <= reached && reached < e->keysUntil_)) return false;
  e->trackTime_ = trackTime;
  e->cyclePos_ = cyclePos;
  return true;
}

void AnimationState::Step(float dt, Skeleton& skeleton) {
  // The slots now (they are few, and what they show may be asked at any time); the bones when
  // someone looks at them. The usual frame calls nothing.
  if (!(dt > 0 && std::isfinite(dt) && Glide(dt * timeScale_, skeleton))) return Walk(dt, skeleton);
  skeleton.PoseBonesLater(this);
}

void AnimationState::Walk(float dt, Skeleton& skeleton) {
  if (!(dt > 0) || !std::isfinite(dt)) {
    ApplySlots(skeleton);
    skeleton.PoseBonesLater(this);
    return;
  }
  const double real = dt * timeScale_;
  std::int64_t frame = kUnasked;
  const std::size_t count = trackCount_;
  // While the tracks only move on, nothing fires, so nothing else changes a track or the skeleton:
  // what SlotsStillShown would find of a track after the walk is what it finds right after its move.
  bool shown = shownOn_ == &skeleton && skeleton.keyedState_ == this;
  bool colors = false;
  for (std::size_t i = 0; i < count; ++i) {
    Track& t = tracks_[i];
    if (!Coast(t, real, frame)) {
      UpdateTrack(i, real, frame);
      UpdateTracks(i + 1, count, real, frame);
      ApplySlots(skeleton);
      skeleton.PoseBonesLater(this);
      return;
    }
    // Once a track is no longer shown as it was, its shown entry may be gone: only the tracks
    // still shown are asked about their colour keys (they matter only when every track is).
    shown = shown && StillShown(t);
    if (shown) colors = colors || (t.shown && t.shown->keysColor_);
  }
  if (!shown)
    ShowSlots(skeleton);
  else if (colors)
    ShowShownColors(skeleton);
  skeleton.PoseBonesLater(this);
}

void AnimationState::UpdateTrack(std::size_t track, double real, std::int64_t& frame) {
  for (int handovers = 0; handovers < kMaxTracks * 4; ++handovers) {
    std::shared_ptr<TrackEntry> e = tracks_[track].current;
    if (!e || SetOnThisFrame(*e, frame)) return;
    if (!e->started_) {
      if (real < e->delay_ - kSlack) {
        e->delay_ -= real;
        return;
      }
      real = std::max(0.0, real - e->delay_);
      e->delay_ = 0;
      Begin(e);
      if (tracks_[track].current != e) return;
    }
    const double rate = e->timeScale_;
    Track& t = tracks_[track];
    if (!t.queue.empty()) {
      std::shared_ptr<TrackEntry> next = t.queue.front();
      const double needed = e->trackTime_ >= next->delay_ ? 0.0
                            : rate > 0                    ? (next->delay_ - e->trackTime_) / rate
                                                          : std::numeric_limits<double>::infinity();
      if (needed <= real + kSlack) {
        const std::uint64_t revision = e->revision_;
        Advance(e, std::max(0.0, next->delay_ - e->trackTime_));
        if (!Live(e, revision)) return;
        real = std::max(0.0, real - needed);
        tracks_[track].queue.erase(tracks_[track].queue.begin());
        tracks_[track].current = next;
        ForgetShown();
        Finish(e);
        if (tracks_[track].current != next) return;
        Begin(next);
        if (tracks_[track].current != next) return;
        next->frame_ = -1;  // takes over now: the rest of this step is its own
        continue;
      }
    }
    Advance(e, real * rate);
    return;
  }
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& e, double amount) {
  if (!(amount > 0)) return;
  e->trackTime_ += amount;
  if (e->finished_) return;
  const std::uint64_t revision = e->revision_;
  const SkeletonAnimationData& anim = *e->animation_;
  const double duration = anim.duration;
  const auto& events = anim.events;
  // Fires the keyed events up to `to` within the current loop; false when a callback took the
  // entry off its track or moved it.
  const auto fireUntil = [&](double to) {
    while (e->cursor_ < events.size() && events[e->cursor_].time <= to + kSlack) {
      const SkeletonEvent& ev = events[e->cursor_];
      e->SetCursor(e->cursor_ + 1);
      e->event.Raise(*e, ev);
      if (!Live(e, revision)) return false;
      event.Raise(*e, ev);
      if (!Live(e, revision)) return false;
    }
    return true;
  };
  const auto completeLoop = [&] {
    e->complete.Raise(*e);
    if (!Live(e, revision)) return false;
    complete.Raise(*e);
    return Live(e, revision);
  };

  double remaining = amount;
  for (int loops = 0; loops < kMaxLoopsPerUpdate; ++loops) {
    const double room = duration - e->cyclePos_;
    if (remaining < room - kSlack) {
      e->cyclePos_ += remaining;
      fireUntil(e->cyclePos_);
      return;
    }
    if (!fireUntil(duration)) return;
    remaining -= room;
    if (!e->loop_ || duration <= 0) {
      // A zero-length animation completes once even when it loops: it has no time to repeat in.
      e->finished_ = true;
      e->cyclePos_ = duration;
      completeLoop();
      return;
    }
    e->cyclePos_ = 0;
    e->SetCursor(0);
    if (!completeLoop()) return;
    if (remaining <= kSlack) return;
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  if (&skeleton.data() != data_.get()) {
    if (log_) log_->Warning("AnimationState of '" + data_->name + "' applied to another skeleton's data");
    return;
  }
  ApplyBones(skeleton);
  ApplySlots(skeleton);
}

void AnimationState::ApplyBones(Skeleton& skeleton) const {
  skeleton.SetBonesToSetupPose();
  for (std::size_t i = 0; i < trackCount_; ++i) {
    const Track& t = tracks_[i];
    const TrackEntry* e = t.current.get();
    if (!e || !e->started_) continue;
    const float time = e->animationTime();
    for (const BoneTimeline& tl : e->animation().bones) {
      Bone& b = skeleton.AnimatedBone(static_cast<std::size_t>(tl.bone));
      const Vec2 v = SampleBone(tl.keys, time);
      switch (tl.kind) {
        case BoneTimelineKind::Rotate:
          b.rotation = b.data->rotation + v.x;
          break;
        case BoneTimelineKind::Translate:
          b.x = b.data->x + v.x;
          b.y = b.data->y + v.y;
          break;
        case BoneTimelineKind::Scale:
          b.scaleX = b.data->scaleX * v.x;
          b.scaleY = b.data->scaleY * v.y;
          break;
      }
    }
  }
}

inline bool AnimationState::StillShown(const Track& t) {
  const TrackEntry* e = t.current.get();
  if (e && !e->started_) e = nullptr;
  if (e != t.shown) return false;
  if (!e) return true;
  const double reached = e->animationTime() + kSlack;
  return e->keysFrom_ <= reached && reached < e->keysUntil_;
}

inline bool AnimationState::SlotsStillShown(const Skeleton& skeleton) const {
  if (shownOn_ != &skeleton || skeleton.keyedState_ != this) return false;
  for (std::size_t i = 0; i < trackCount_; ++i)
    if (!StillShown(tracks_[i])) return false;
  return true;
}

void AnimationState::ShowColors(Skeleton& skeleton, const TrackEntry& e) {
  // Written only where the value differs: a write counts as a change of the skeleton, and a
  // skeleton whose slots hold still keeps its measured box.
  const std::vector<Slot>& slots = std::as_const(skeleton).slots();
  const float time = e.animationTime();
  for (const SlotTimeline& tl : e.animation().slots) {
    if (tl.colors.empty()) continue;
    const auto i = static_cast<std::size_t>(tl.slot);
    if (const Color c = SampleColor(tl.colors, time); !(c == slots[i].color)) skeleton.AnimatedSlot(i).color = c;
  }
}

void AnimationState::ShowSlots(Skeleton& skeleton) const {
  for (std::size_t i = 0; i < trackCount_; ++i) {
    const Track& t = tracks_[i];
    TrackEntry* e = t.current.get();
    t.shown = e && e->started_ ? e : nullptr;
    if (!t.shown) continue;
    if (e->keysColor_) ShowColors(skeleton, *e);
    const double reached = e->animationTime() + kSlack;
    // The keys reached now stay the ones reached from the latest of them to the first not reached.
    double from = -std::numeric_limits<double>::infinity();
    double until = std::numeric_limits<double>::infinity();
    for (const SlotTimeline& tl : e->animation().slots) {
      // The keys are in time order: the last one reached is shown.
      const AttachmentKey* shown = nullptr;
      for (const AttachmentKey& k : tl.attachments) {
        if (k.time > reached) {
          until = std::min(until, double{k.time});
          break;
        }
        from = std::max(from, double{k.time});
        shown = &k;
      }
      if (shown) skeleton.ShowKeyed(static_cast<std::size_t>(tl.slot), *shown);
    }
    e->keysFrom_ = from;
    e->keysUntil_ = until;
  }
  shownOn_ = &skeleton;
  skeleton.keyedState_ = this;
}

void AnimationState::ApplySlots(Skeleton& skeleton) const {
  // The same entries reaching the same keys on slots nothing else changed since would show each
  // slot what it shows now (giving a slot its key is setting it, so doing so twice changes
  // nothing): only the colours are sampled again.
  if (!SlotsStillShown(skeleton)) {
    ShowSlots(skeleton);
    return;
  }
  ShowShownColors(skeleton);
}

void AnimationState::ShowShownColors(Skeleton& skeleton) const {
  for (std::size_t i = 0; i < trackCount_; ++i)
    if (const TrackEntry* e = tracks_[i].shown; e && e->keysColor_) ShowColors(skeleton, *e);
}

Subscription AnimationState::OnStart(std::string animation, std::function<void(TrackEntry&)> handler) {
  return start.Subscribe([a = std::move(animation), h = std::move(handler)](TrackEntry& e) {
    if (e.animationName() == a) h(e);
  });
}

Subscription AnimationState::OnComplete(std::string animation, std::function<void(TrackEntry&)> handler) {
  return complete.Subscribe([a = std::move(animation), h = std::move(handler)](TrackEntry& e) {
    if (e.animationName() == a) h(e);
  });
}

Subscription AnimationState::OnEnd(std::string animation, std::function<void(TrackEntry&)> handler) {
  return end.Subscribe([a = std::move(animation), h = std::move(handler)](TrackEntry& e) {
    if (e.animationName() == a) h(e);
  });
}

Subscription AnimationState::OnEvent(std::string animation,
                                     std::function<void(TrackEntry&, const SkeletonEvent&)> handler) {
  return event.Subscribe([a = std::move(animation), h = std::move(handler)](TrackEntry& e, const SkeletonEvent& ev) {
    if (e.animationName() == a) h(e, ev);
  });
}

}  // namespace engine
