// A component that runs a keyframe animator graph on its object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/CacheLine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

struct FrameClock;
class Transform;

// What GetCurrentAnimatorStateInfo reports: the state's length in seconds and how far it has run
// (normalised: 1 per length, beyond 1 once a state has run past its end or looped).
struct AnimatorStateInfo {
  std::string name;
  float length = 0;
  float normalizedTime = 0;
  bool loop = false;
  bool IsName(std::string_view state) const { return !name.empty() && name == state; }
};

// Plays an AnimatorController: each layer is in one state at a time and moves to another when a
// transition's conditions hold, or when Play asks. It advances in Update by the frame's game time
// times `speed`; a state counts its time from the frame after it was entered, so a state of
// length L that leaves on its exit time is left on the first frame at least L seconds after the
// one it was entered on, whatever the order of components. Keyframe tracks move, scale, turn or
// fade the object or its children; alpha goes to the alpha sink when one is set, else to the
// colour of the target's renderer or UI graphic.
//
// stateExited then stateEntered are raised on every change, Play included, after the states'
// own parameter writes, with the state's name and layer. A listener may set parameters or call
// Play; a Play from inside stateExited replaces the change under way (its stateEntered is not
// raised). Each layer enters its default state when the animator is enabled with a graph (or
// given one while enabled), and keeps its state while disabled.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // An invalid graph is logged and refused (the animator is then empty). Parameters take their
  // defaults; the layers enter their default states on the next Update.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // Enters the state at once, from the normalised time (also when it is the current one). False
  // and a warning for a state or layer the graph lacks.
  bool Play(std::string_view state, int layer = 0, float normalizedTime = 0);

  // Unknown names and parameters of another type log a warning and change nothing.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // Empty while the layer is in no state.
  std::string currentStateName(int layer = 0) const;

  float speed() const { return speed_; }
  void SetSpeed(float speed);

  // Where alpha tracks go instead of the target's renderer: the transform the track names and the value.
  void SetAlphaSink(std::function<void(Transform&, float)> sink) { alphaSink_ = std::move(sink); }

  Event<const std::string&, int> stateEntered;
  Event<const std::string&, int> stateExited;

  std::string TypeName() const override { return "Animator"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  struct LayerState {
    int state = -1;
    double time = 0;  // seconds into the state
    std::int64_t enteredFrame = -1;
    std::uint64_t changes = 0;  // tells a re-entrant change from the one under way
  };

  // What every frame reads of a resting animator, in one cache line.
  alignas(kCacheLine) std::shared_ptr<const AnimatorController> controller_;
  // Every layer rested after the last update, and no parameter, state or graph changed since.
  bool resting_ = false;
  float speed_ = 1;
  // While resting: steps of restStep_ seconds not yet added to every layer's time (CatchUp adds
  // them), and the latest frame a layer was entered on.
  mutable std::uint64_t restSteps_ = 0;
  double restStep_ = 0;
  std::int64_t restEnteredFrame_ = 0;

  // Adds the steps counted while resting; every look at a layer's time comes after it.
  void CatchUp() const;
  // Ends a rest: something the rest depends on changed.
  void Wake();
  int Parameter(std::string_view name, AnimatorParameterType type, bool triggerReadsAsBool) const;
  void Write(const std::vector<AnimatorParameterWrite>& writes);
  void Enter(int layer, int state, double time, std::int64_t frame);
  void EnterDefaults();
  // `parameters`: the index of each condition's parameter.
  bool Conditions(const AnimatorTransition& t, const std::vector<int>& parameters) const;
  void IndexGraph();
  // The layer is in a state that animates nothing and none of whose ways out can be taken with the
  // parameters as they are: a step only moves its time on.
  bool Rests(std::size_t layer) const;
  // The update of an animator not known to rest: default states, each layer's step and tracks.
  void StepLayers(const FrameClock& clock);
  void StepLayer(int layer, double dt);
  void ApplyTracks(int layer);
  const AnimatorState* StateOf(int layer) const;

  std::shared_ptr<const AnimatorController> pending_;  // given at construction, taken on Awake
  std::vector<double> values_;
  mutable std::vector<LayerState> layers_;  // times caught up on reading (CatchUp)
  bool defaultsPending_ = false;  // some layer is in no state: its default state is still to enter
  // The graph's names as indices, worked out when the graph is set, so a frame compares no
  // strings. Per layer: each transition's target and its conditions' parameters, and for each
  // state the transitions weighed while in it, in the order they are weighed.
  struct LayerIndex {
    std::vector<int> to;
    std::vector<std::vector<int>> parameters;
    std::vector<std::vector<int>> candidates;  // by state
  };
  std::vector<LayerIndex> index_;
  // Changes whenever a parameter is written. Per layer, what the last weighing of a state's
  // candidates found, for the parameters as they were then (complete: none was taken).
  std::uint64_t valuesVersion_ = 0;
  struct Weighed {
    int state = -1;
    std::uint64_t version = 0;
    bool complete = false;
    bool anyHolds = false;
    std::vector<char> holds;  // by candidate
  };
  std::vector<Weighed> weighed_;
  void SetValue(int p, double value);
  std::function<void(Transform&, float)> alphaSink_;
};

}  // namespace engine
