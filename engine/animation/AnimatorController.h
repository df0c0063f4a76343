// The data of a keyframe animator: parameters, states, transitions and keyframe tracks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class DataTables;
class Logger;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If/IfNot test a bool or trigger; the others compare a float or int with the threshold.
struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

// Taken when every condition holds and, with hasExitTime, once the state's normalised time has
// reached exitTime. An empty `from` is any state (never the target itself). Triggers that a
// transition tests are used up when it is taken.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
};

enum class AnimatedProperty { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Alpha };

struct AnimatorKeyframe {
  float time = 0;
  float value = 0;
};

// Values of one property over the state's time, linear between keys and held outside them, on
// the animator's own object or on the child at `path` ("Face", "Body/Eyes").
struct AnimatorTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<AnimatorKeyframe> keys;
};

// A parameter write made when a state is entered or left.
struct AnimatorParameterWrite {
  std::string parameter;
  float value = 0;
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimatorTrack> tracks;
  std::vector<AnimatorParameterWrite> onEnter;
  std::vector<AnimatorParameterWrite> onExit;
};

struct AnimatorLayer {
  std::string name = "Base Layer";
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

// A state graph as the game's data describes it, shared by every animator that uses it. Built in
// code or read from JSON; either way Validate checks every name one part takes from another
// before an animator accepts it.
class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int FindParameter(std::string_view parameter) const;
  int FindState(int layer, std::string_view state) const;
  // Index of the layer's default state, or -1 for an empty layer.
  int DefaultState(int layer) const;

  // Empty when the graph is whole, else the first fault found.
  std::string Validate() const;

  // Reads and validates; a fault is logged with `source` and the entry, and gives nothing.
  static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::ordered_json& json, std::string_view source,
                                                            Logger& log);
  // "<assetDir>/<path>.json" through the data tables, or the start-up check's (LoadHandOver).
  static std::shared_ptr<const AnimatorController> Load(const DataTables& tables, std::string_view path, Logger& log);
};

}  // namespace engine
