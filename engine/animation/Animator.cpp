// The keyframe animator: parameters, transitions, state changes and tracks.
#include "engine/animation/Animator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Frame steps add up with rounding error: 30 steps of 1/30 s must finish a 1 s state.
constexpr double kSlack = 1e-6;

// Keys must be non-empty and in rising time order; times outside them take the first or last
// value. Where two keys share a time, the earlier one answers at that time and the later one just
// after it. With keys (0, 0), (0.5, 10), (0.5, 20), (1, 30), t = 0.5 gives 10 and t = 0.75 gives
// 25.
float Sample(const std::vector<AnimatorKeyframe>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const AnimatorKeyframe& a = keys[i - 1];
    const AnimatorKeyframe& b = keys[i];
    if (t <= b.time) return b.time > a.time ? Lerp(a.value, b.value, (t - a.time) / (b.time - a.time)) : b.value;
  }
  return keys.back().value;
}

const char* TypeWord(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : pending_(std::move(controller)) {}

void Animator::Awake() {
  // A graph given at construction is checked here, where the log is at hand.
  if (pending_) SetController(std::move(pending_));
}

// Enabling again does not restart the states: EnterDefaults returns at once unless a default entry
// is still owed.
void Animator::OnEnable() { EnterDefaults(); }

// A refused graph leaves the animator with none; the previous graph is not kept. Parameter values
// and layer states start over even when the same graph is given again.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller) {
    const std::string fault = controller->Validate();
    if (!fault.empty()) {
      runtime().log().Error("Animator graph '" + controller->name + "' refused on " + name() + ": " + fault);
      controller = nullptr;
    }
  }
  controller_ = std::move(controller);
  values_.clear();
  // Emptied before IndexGraph, whose Wake adds the counted rest steps to the layers: the steps
  // owed to the old graph's layers are dropped with them.
  layers_.clear();
  IndexGraph();
  if (!controller_) return;
  // values_ runs parallel to the graph's parameters, so one index serves both. A trigger starts
  // unset whatever default the graph gives it.
  for (const AnimatorParameter& p : controller_->parameters)
    values_.push_back(p.type == AnimatorParameterType::Trigger ? 0.0 : p.defaultValue);
  layers_.resize(controller_->layers.size());
  // On an inactive animator the flag stays set, and OnEnable enters the default states later.
  defaultsPending_ = true;
  if (isActiveAndEnabled()) EnterDefaults();
}

// The index must come from a successful lookup; it is not checked here. The version moves even
// when the value stays the same, so each layer weighs its conditions again on its next step.
void Animator::SetValue(int p, double value) {
  values_[static_cast<std::size_t>(p)] = value;
  ++valuesVersion_;
  Wake();
}

// Must run before anything the resting state relies on changes. The steps counted so far are added
// first, while restStep_ is still the step they were counted with.
void Animator::Wake() {
  CatchUp();
  resting_ = false;
  ResumeUpdates();
}

// Brings the layers' times up to date after a rest. It is const so that readers can call it;
// whatever reads or overwrites a layer's time has to come after it.
void Animator::CatchUp() const {
  restSteps_ += TakeMissedUpdates();
  if (restSteps_ == 0) return;
  // Each layer's time takes the same additions in the same order as frame by frame.
  for (LayerState& ls : layers_)
    for (std::uint64_t i = 0; i < restSteps_; ++i) ls.time += restStep_;
  restSteps_ = 0;
}

// Resolves the names in the graph to indices once, so that a frame's step compares no strings.
// `to` and `parameters` follow the order of the layer's transitions, and `candidates` that of its
// states. The version bump and the cleared weighed_ drop the answers remembered for the graph
// before.
void Animator::IndexGraph() {
  ++valuesVersion_;
  Wake();
  weighed_.clear();
  index_.clear();
  if (!controller_) return;
  for (std::size_t l = 0; l < controller_->layers.size(); ++l) {
    const AnimatorLayer& layer = controller_->layers[l];
    const int li = static_cast<int>(l);
    LayerIndex& x = index_.emplace_back();
    for (const AnimatorTransition& t : layer.transitions) {
      x.to.push_back(controller_->FindState(li, t.to));
      std::vector<int>& parameters = x.parameters.emplace_back();
      for (const AnimatorCondition& c : t.conditions) parameters.push_back(controller_->FindParameter(c.parameter));
    }
    // Transitions from any state are weighed first (not those into the state itself), then the
    // state's own, each in graph order.
    for (const AnimatorState& state : layer.states) {
      // Take states Idle and Run and the transitions 0: Idle to Run, 1: any to Idle, 2: Run to
      // Idle. Idle gets {0}, since 1 leads into Idle itself; Run gets {1, 2}, so the any-state
      // transition is tried first.
      std::vector<int>& candidates = x.candidates.emplace_back();
      for (int pass = 0; pass < 2; ++pass)
        for (std::size_t ti = 0; ti < layer.transitions.size(); ++ti) {
          const AnimatorTransition& t = layer.transitions[ti];
          if (pass == 0 ? t.from.empty() && t.to != state.name : t.from == state.name)
            candidates.push_back(static_cast<int>(ti));
        }
    }
  }
}

void Animator::EnterDefaults() {
  if (!controller_ || !defaultsPending_) return;
  // Cleared before entering, because a listener may set a new graph and so set the flag again;
  // clearing it afterwards would lose that request.
  defaultsPending_ = false;
  for (std::size_t l = 0; l < layers_.size(); ++l)
    if (layers_[l].state < 0) {
      Enter(static_cast<int>(l), controller_->DefaultState(static_cast<int>(l)), 0, runtime().requestFrame());
      ApplyTracks(static_cast<int>(l));
    }
}

// Null without a graph, for a layer out of range and for a layer that has entered no state yet.
// The result points into controller_, so it must not be kept across anything that may replace the
// graph.
const AnimatorState* Animator::StateOf(int layer) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  const int s = layers_[static_cast<std::size_t>(layer)].state;
  if (s < 0) return nullptr;
  return &controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(s)];
}

// Names the graph lacks are skipped without a log line, and the parameter's type is not checked,
// unlike in the public setters.
void Animator::Write(const std::vector<AnimatorParameterWrite>& writes) {
  for (const AnimatorParameterWrite& w : writes) {
    const int p = controller_->FindParameter(w.parameter);
    if (p >= 0) SetValue(p, w.value);
  }
}

// The new state and time are in place before stateExited is raised, so its listeners already see
// the layer in its new state. The order is: exit writes, stateExited, enter writes, stateEntered.
void Animator::Enter(int layer, int state, double time, std::int64_t frame) {
  // Listeners may replace the graph or change state again; keep what this change works on alive.
  const std::shared_ptr<const AnimatorController> graph = controller_;
  const auto& states = graph->layers[static_cast<std::size_t>(layer)].states;
  LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  const int old = ls.state;
  // Numbers this change, so that after the listeners have run it can tell whether another one has
  // overtaken it.
  const std::uint64_t change = ++ls.changes;
  // Comes before the time is set: the other layers need their counted steps, and this layer's must
  // not be added on top of its new time.
  Wake();
  ls.state = state;
  if (state < 0) defaultsPending_ = true;
  ls.time = time;
  ls.enteredFrame = frame;
  if (old >= 0) {
    const AnimatorState& from = states[static_cast<std::size_t>(old)];
    Write(from.onExit);
    const std::string fromName = from.name;
    stateExited.Raise(fromName, layer);
    // A listener changed the graph or this layer's state. The enter writes and stateEntered of the
    // overtaken change are left out. The layer is looked up again here because `ls` may no longer
    // be valid.
    if (controller_ != graph || layers_[static_cast<std::size_t>(layer)].changes != change) return;
  }
  const AnimatorState& to = states[static_cast<std::size_t>(state)];
  Write(to.onEnter);
  const std::string toName = to.name;
  stateEntered.Raise(toName, layer);
}

// Enters the state even when the layer is already in it, which restarts it with its exit and enter
// callbacks.
bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!controller_) {
    runtime().log().Warning("Animator on " + name() + " has no graph to play '" + std::string(state) + "'");
    return false;
  }
  const int s = controller_->FindState(layer, state);
  if (s < 0) {
    runtime().log().Warning("Animator on " + name() + ": state '" + std::string(state) + "' not found in layer " +
                            std::to_string(layer));
    return false;
  }
  const double length = controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(s)].length;
  // Negative and non-finite starts become 0. Starts above 1 are kept: 1.5 on a 2 s state gives 3
  // s, which ApplyTracks wraps to 1 s if the state loops and holds at 2 s if not.
  const double t = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) * length : 0.0;
  Enter(layer, s, t, runtime().requestFrame());
  // Poses the targets at once instead of on the next update. A stateEntered listener may have
  // removed the graph by now.
  if (controller_) ApplyTracks(layer);
  return true;
}

// Gives the index into values_, or -1 after logging a missing name or a wrong type. The flag
// matters only when a Bool is asked for: GetBool can then read a trigger, while SetBool cannot
// write one.
int Animator::Parameter(std::string_view parameterName, AnimatorParameterType type, bool triggerReadsAsBool) const {
  const int p = controller_ ? controller_->FindParameter(parameterName) : -1;
  if (p < 0) {
    runtime().log().Warning("Animator on " + name() + ": parameter '" + std::string(parameterName) +
                            "' does not exist");
    return -1;
  }
  const AnimatorParameterType actual = controller_->parameters[static_cast<std::size_t>(p)].type;
  const bool fits = actual == type || (triggerReadsAsBool && type == AnimatorParameterType::Bool &&
                                       actual == AnimatorParameterType::Trigger);
  if (!fits) {
    runtime().log().Warning("Animator on " + name() + ": parameter '" + std::string(parameterName) + "' is a " +
                            TypeWord(actual) + ", not a " + TypeWord(type));
    return -1;
  }
  return p;
}

void Animator::SetTrigger(std::string_view n) {
  if (int p = Parameter(n, AnimatorParameterType::Trigger, false); p >= 0) SetValue(p, 1);
}
void Animator::ResetTrigger(std::string_view n) {
  if (int p = Parameter(n, AnimatorParameterType::Trigger, false); p >= 0) SetValue(p, 0);
}
void Animator::SetBool(std::string_view n, bool value) {
  if (int p = Parameter(n, AnimatorParameterType::Bool, false); p >= 0) SetValue(p, value);
}
void Animator::SetInteger(std::string_view n, int value) {
  if (int p = Parameter(n, AnimatorParameterType::Int, false); p >= 0) SetValue(p, value);
}
void Animator::SetFloat(std::string_view n, float value) {
  // A non-finite value is dropped without a log line and the parameter keeps its old value, so the
  // comparisons in Conditions are not fed NaN from here.
  if (!std::isfinite(value)) return;
  if (int p = Parameter(n, AnimatorParameterType::Float, false); p >= 0) SetValue(p, value);
}
bool Animator::GetBool(std::string_view n) const {
  const int p = Parameter(n, AnimatorParameterType::Bool, true);
  return p >= 0 && values_[static_cast<std::size_t>(p)] != 0;
}
int Animator::GetInteger(std::string_view n) const {
  const int p = Parameter(n, AnimatorParameterType::Int, true);
  // Values are stored as doubles and rounded to the nearest integer, halves away from zero: 2.5
  // reads as 3.
  return p >= 0 ? static_cast<int>(std::lround(values_[static_cast<std::size_t>(p)])) : 0;
}
float Animator::GetFloat(std::string_view n) const {
  const int p = Parameter(n, AnimatorParameterType::Float, true);
  return p >= 0 ? static_cast<float>(values_[static_cast<std::size_t>(p)]) : 0.0f;
}

void Animator::SetSpeed(float speed) {
  const float before = speed_;
  // Speed never goes below 0; a negative or non-finite one stops time. Steps already counted at
  // the old speed keep their length, as restStep_ holds it.
  speed_ = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f;
  // The next update counts its steps afresh.
  if (speed_ != before) ResumeUpdates();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const AnimatorState* s = StateOf(layer);
  if (!s) return {};
  // A resting animator's times lag behind by the counted steps, so they are added before the time
  // is read.
  CatchUp();
  const double t = layers_[static_cast<std::size_t>(layer)].time;
  // Not wrapped for loops: 5 s into a 2 s state reads 2.5, that is, two full loops and a half. A
  // state without length reads as finished.
  const float normalized = s->length > 0 ? static_cast<float>(t / s->length) : 1.0f;
  return {s->name, s->length, normalized, s->loop};
}

std::string Animator::currentStateName(int layer) const {
  const AnimatorState* s = StateOf(layer);
  return s ? s->name : std::string();
}

// All conditions must hold, so a transition without any always passes. `parameters` holds the
// index for each condition, in the same order.
bool Animator::Conditions(const AnimatorTransition& t, const std::vector<int>& parameters) const {
  for (std::size_t i = 0; i < t.conditions.size(); ++i) {
    const AnimatorCondition& c = t.conditions[i];
    const double v = values_[static_cast<std::size_t>(parameters[i])];
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v != 0;
        break;
      case AnimatorConditionMode::IfNot:
        ok = v == 0;
        break;
      case AnimatorConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = std::fabs(v - c.threshold) < 1e-6;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = std::fabs(v - c.threshold) >= 1e-6;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Moves the layer's time and takes at most one transition, the first candidate whose conditions
// hold and whose exit time has come. Since Enter may run listeners that replace the graph, nothing
// taken from the graph or from weighed_ may be used after it.
void Animator::StepLayer(int layer, double dt) {
  LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  if (ls.state < 0) return;
  const std::int64_t frame = runtime().time().frameCount;
  const double before = ls.time;
  // The frame a state was entered on does not count towards its time, so a state entered by a
  // transition starts moving on the next frame.
  if (ls.enteredFrame != frame) ls.time += dt;

  const AnimatorLayer& graph = controller_->layers[static_cast<std::size_t>(layer)];
  const LayerIndex& index = index_[static_cast<std::size_t>(layer)];
  const AnimatorState& current = graph.states[static_cast<std::size_t>(ls.state)];
  const double length = current.length;
  const auto normalized = [&](double t) { return length > 0 ? t / length : 1.0; };
  // The conditions read the parameters only: while none changed, the state's candidates are
  // answered as on the last frame that weighed them all.
  const std::vector<int>& candidates = index.candidates[static_cast<std::size_t>(ls.state)];
  if (weighed_.size() < layers_.size()) weighed_.resize(layers_.size());
  Weighed& w = weighed_[static_cast<std::size_t>(layer)];
  // `complete` says that the last walk weighed every candidate without taking one. Only then are
  // the remembered answers usable, and only for the same state and parameter version.
  const bool known = w.complete && w.state == ls.state && w.version == valuesVersion_;
  if (known && !w.anyHolds) return;  // no candidate's conditions hold: none can be taken
  if (!known) {
    w.complete = false;
    w.anyHolds = false;
    w.state = ls.state;
    w.version = valuesVersion_;
    w.holds.assign(candidates.size(), 0);
  }
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    const int ti = candidates[k];
    const AnimatorTransition& t = graph.transitions[static_cast<std::size_t>(ti)];
    const std::vector<int>& parameters = index.parameters[static_cast<std::size_t>(ti)];
    if (!known) {
      w.holds[k] = Conditions(t, parameters);
      w.anyHolds = w.anyHolds || w.holds[k];
    }
    if (!w.holds[k]) continue;
    // The transition stays remembered as holding, so the next frame only compares the time again.
    // Candidates further down may still be taken meanwhile. The time is not wrapped: a looping
    // state past its exit time stays past it.
    if (t.hasExitTime && normalized(ls.time) < t.exitTime - kSlack) continue;
    // Triggers are used up only when the transition is taken; one that waits for an exit time
    // stays set until then.
    for (const int p : parameters)
      if (controller_->parameters[static_cast<std::size_t>(p)].type == AnimatorParameterType::Trigger) SetValue(p, 0);
    // Leaving on the exit time passes the time beyond it on, so chained states keep the beat.
    double carry = 0;
    // Only when this very step crossed the exit time. With length 1 and exit time 1, going from
    // 0.98 to 1.01 carries 0.01; if the condition came true later, at 1.5, the new state starts at
    // 0. The max covers an exit let through by kSlack slightly early, where the difference is
    // negative.
    if (t.hasExitTime && normalized(before) < t.exitTime - kSlack) carry = std::max(0.0, ls.time - t.exitTime * length);
    // Set before Enter, whose listeners may clear weighed_ and leave `w` dangling.
    w.complete = false;
    Enter(layer, index.to[static_cast<std::size_t>(ti)], carry, frame);
    return;
  }
  w.complete = true;
}

// Does nothing without a graph, a state or tracks, so it can be called right after listeners have
// run.
void Animator::ApplyTracks(int layer) {
  const AnimatorState* s = StateOf(layer);
  if (!s || s->tracks.empty()) return;
  const double time = layers_[static_cast<std::size_t>(layer)].time;
  double t = time;
  // A looping state exactly at its end shows its start, as fmod(2, 2) is 0; any other holds its
  // last pose.
  if (s->length > 0) t = s->loop ? std::fmod(time, static_cast<double>(s->length)) : std::min(time, double{s->length});
  const auto at = static_cast<float>(t);
  for (const AnimatorTrack& track : s->tracks) {
    Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
    if (!target) continue;
    const float v = Sample(track.keys, at);
    // Read again for each track, because a track sets a single component: tracks on the same
    // target build on each other's results, and components without a track keep their values.
    Vec3 p = target->localPosition(), sc = target->localScale(), r = target->localEulerAngles();
    switch (track.property) {
      case AnimatedProperty::PositionX:
        p.x = v;
        target->SetLocalPosition(p);
        break;
      case AnimatedProperty::PositionY:
        p.y = v;
        target->SetLocalPosition(p);
        break;
      case AnimatedProperty::ScaleX:
        sc.x = v;
        target->SetLocalScale(sc);
        break;
      case AnimatedProperty::ScaleY:
        sc.y = v;
        target->SetLocalScale(sc);
        break;
      case AnimatedProperty::RotationZ:
        r.z = v;
        target->SetLocalEulerAngles(r);
        break;
      case AnimatedProperty::Alpha:
        // The sink, when set, takes the alpha instead of the components. Otherwise a Renderer goes
        // before a Graphic, and a target with neither is left as it is.
        if (alphaSink_) {
          alphaSink_(*target, v);
        } else if (auto* r = target->gameObject().GetComponent<Renderer>()) {
          r->color.a = v;
        } else if (auto* g = target->gameObject().GetComponent<Graphic>()) {
          g->color.a = v;
        }
        break;
    }
  }
}

// True while a step could do nothing but move the layer's time: every candidate was weighed with
// the current parameters and none holds, so no exit time matters, and there are no tracks to
// apply.
bool Animator::Rests(std::size_t layer) const {
  const LayerState& ls = layers_[layer];
  if (ls.state < 0 || layer >= weighed_.size()) return false;
  const Weighed& w = weighed_[layer];
  return w.complete && !w.anyHolds && w.state == ls.state && w.version == valuesVersion_ &&
         controller_->layers[layer].states[static_cast<std::size_t>(ls.state)].tracks.empty();
}

// While resting, a frame costs no walk over the layers. Whatever could end the rest has to go
// through Wake, which clears resting_.
void Animator::Update() {
  const FrameClock& clock = runtime().time();
  if (!resting_) {
    if (controller_) StepLayers(clock);
    return;
  }
  // Every layer rests (as StepLayers would find, which takes a graph): only their times move on.
  // Past the frame any of them was entered on, every time moves by the same step: while the step
  // stays the same, the steps are counted, and added when a time is next looked at or the rest ends.
  const double dt = clock.deltaTime * speed_;
  const bool allMove = clock.frameCount > restEnteredFrame_;
  // The frames after it count the same step: the runtime counts them while the animator stays
  // out of the frame's list, until something wakes it.
  if (allMove && std::bit_cast<std::uint64_t>(dt) == std::bit_cast<std::uint64_t>(restStep_)) {
    ++restSteps_;
    RestUpdates();
    return;
  }
  // The steps counted so far had the old length; they must be added before restStep_ is replaced.
  CatchUp();
  if (allMove) {
    restStep_ = dt;
    // This frame's step is only counted, as the first of the new run; CatchUp adds it later.
    restSteps_ = 1;
    RestUpdates();
    return;
  }
  // Some layer was entered on this frame, so the layers do not all move and one shared count
  // cannot stand for them.
  for (LayerState& ls : layers_)
    if (ls.enteredFrame != clock.frameCount) ls.time += dt;
}

void Animator::StepLayers(const FrameClock& clock) {
  CatchUp();
  const std::int64_t frame = clock.frameCount;
  if (defaultsPending_) EnterDefaults();
  const double dt = clock.deltaTime * speed_;
  // Both bounds are tested again each time round, since a listener run by a layer's step may
  // replace or remove the graph.
  for (std::size_t l = 0; l < layers_.size() && controller_; ++l) {
    // Most frames a layer stays in a state that animates nothing and none of whose ways out can
    // be taken with the parameters as they are: only its time moves on (as StepLayer would).
    if (Rests(l)) {
      LayerState& ls = layers_[l];
      if (ls.enteredFrame != frame) ls.time += dt;
      continue;
    }
    StepLayer(static_cast<int>(l), dt);
    if (controller_) ApplyTracks(static_cast<int>(l));
  }
  // With a default entry still owed, resting would put it off, because Update's resting path does
  // not enter defaults.
  if (!controller_ || defaultsPending_) return;
  resting_ = true;
  restEnteredFrame_ = std::numeric_limits<std::int64_t>::min();
  // All layers are asked again after the walk: a later layer may have written a parameter, such as
  // a used-up trigger, after an earlier one was weighed. A single layer that does not rest keeps
  // the whole animator stepping.
  for (std::size_t l = 0; l < layers_.size() && resting_; ++l) {
    resting_ = Rests(l);
    restEnteredFrame_ = std::max(restEnteredFrame_, layers_[l].enteredFrame);
  }
}

}  // namespace engine
