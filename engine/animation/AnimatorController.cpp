// Checking and reading animator graphs.
//
// The JSON form: {"name", "parameters": [{"name", "type": "bool"|"int"|"float"|"trigger",
// "default"}], "layers": [{"name", "default", "states", "transitions"}]}; a graph of one layer
// may give "default", "states" and "transitions" at the top instead of "layers". A state is
// {"name", "length", "loop", "tracks": [{"path", "property", "keys": [[time, value], ...]}],
// "onEnter"/"onExit": [{"parameter", "value"}]}; a transition {"from" ("*" for any state), "to",
// "conditions": [{"parameter", "mode": "if"|"ifNot"|"greater"|"less"|"equals"|"notEqual",
// "threshold"}], "exitTime"} (an exit time makes it wait for that normalised time).
#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <set>

#include "engine/animation/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/storage/DataTables.h"
#include "engine/storage/LoadHandOver.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Matching is exact and case-sensitive. On an unknown word it returns false and leaves `t` as it
// was, and the caller turns that into a fault; ParseMode and ParseProperty keep the same contract.
bool ParseType(const std::string& s, AnimatorParameterType& t) {
  if (s == "bool")
    t = AnimatorParameterType::Bool;
  else if (s == "int")
    t = AnimatorParameterType::Int;
  else if (s == "float")
    t = AnimatorParameterType::Float;
  else if (s == "trigger")
    t = AnimatorParameterType::Trigger;
  else
    return false;
  return true;
}

bool ParseMode(const std::string& s, AnimatorConditionMode& m) {
  if (s == "if")
    m = AnimatorConditionMode::If;
  else if (s == "ifNot")
    m = AnimatorConditionMode::IfNot;
  else if (s == "greater")
    m = AnimatorConditionMode::Greater;
  else if (s == "less")
    m = AnimatorConditionMode::Less;
  else if (s == "equals")
    m = AnimatorConditionMode::Equals;
  else if (s == "notEqual")
    m = AnimatorConditionMode::NotEqual;
  else
    return false;
  return true;
}

bool ParseProperty(const std::string& s, AnimatedProperty& p) {
  if (s == "position.x")
    p = AnimatedProperty::PositionX;
  else if (s == "position.y")
    p = AnimatedProperty::PositionY;
  else if (s == "scale.x")
    p = AnimatedProperty::ScaleX;
  else if (s == "scale.y")
    p = AnimatedProperty::ScaleY;
  else if (s == "rotation.z")
    p = AnimatedProperty::RotationZ;
  else if (s == "alpha")
    p = AnimatedProperty::Alpha;
  else
    return false;
  return true;
}

// A value written to a parameter: a number or true/false.
bool ParseValue(const Json& v, float& out) {
  // JSON booleans do not count as numbers in nlohmann::json, so they need their own branch: true
  // becomes 1 and false 0, the form in which parameters of every type are stored.
  if (v.is_boolean())
    out = v.get<bool>() ? 1.0f : 0.0f;
  else if (v.is_number() && std::isfinite(v.get<double>()))
    out = v.get<float>();
  else
    return false;
  return true;
}

// Appends one write per array entry, even a faulty one. That does no harm, because any fault
// recorded in `error` makes FromJson drop the whole graph.
void ReadWrites(JsonFields& f, std::string_view key, const std::string& entry, std::string* error,
                std::vector<AnimatorParameterWrite>& out) {
  for (const Json& w : f.Array(key)) {
    JsonFields wf(w, entry + " " + std::string(key), error);
    AnimatorParameterWrite write;
    write.parameter = wf.Name("parameter");
    // The order of the tests matters: `contains` has to come before `w["value"]`, since indexing a
    // const object with a key it lacks is undefined. An entry that is not an object was already
    // reported by the JsonFields constructor.
    if (wf.isObject() && (!w.contains("value") || !ParseValue(w["value"], write.value)))
      wf.Fail("'value' is not a number or true/false");
    out.push_back(std::move(write));
  }
}

AnimatorState ReadState(const Json& j, const std::string& entry, std::string* error) {
  JsonFields f(j, entry, error);
  AnimatorState s;
  s.name = f.Name("name");
  // Messages grow by nesting: ReadLayer passes "layer 0 'Base Layer' state 2", this adds the name
  // to give "layer 0 'Base Layer' state 2 'Run'", and a track fault then appends " track".
  const std::string where = entry + " '" + s.name + "'";
  s.length = f.Number("length", 1);
  s.loop = f.Bool("loop", false);
  for (const Json& t : f.Array("tracks")) {
    JsonFields tf(t, where + " track", error);
    AnimatorTrack track;
    track.path = tf.String("path");
    const std::string prop = tf.Name("property");
    // An empty `prop` was already reported by Name, so only a word that is present but unknown is
    // reported here.
    if (!prop.empty() && !ParseProperty(prop, track.property)) tf.Fail("unknown property '" + prop + "'");
    for (const Json& k : tf.Array("keys")) {
      AnimatorKeyframe key;
      // The size is checked before the elements are indexed. Besides the pair [0.5, 2], a key may
      // be an object with "time" and "value", where a missing field reads as 0.
      if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number()) {
        key.time = k[0].get<float>();
        key.value = k[1].get<float>();
      } else if (k.is_object()) {
        JsonFields kf(k, where + " key", error);
        key.time = kf.Number("time", 0);
        key.value = kf.Number("value", 0);
      } else {
        tf.Fail("a key is not [time, value]");
      }
      track.keys.push_back(key);
    }
    s.tracks.push_back(std::move(track));
  }
  ReadWrites(f, "onEnter", where, error, s.onEnter);
  ReadWrites(f, "onExit", where, error, s.onExit);
  return s;
}

AnimatorTransition ReadTransition(const Json& j, const std::string& entry, std::string* error) {
  JsonFields f(j, entry, error);
  AnimatorTransition t;
  t.from = f.String("from");
  // A missing "from" and "*" both end up as the empty string, which is how the graph stores "any
  // state".
  if (t.from == "*") t.from.clear();
  t.to = f.Name("to");
  // The presence of the field, not its value, switches the exit time on, so "exitTime": 0 still
  // counts as having one. Validate relies on the flag to accept a transition without conditions.
  if (f.Has("exitTime")) {
    t.hasExitTime = true;
    t.exitTime = f.Number("exitTime", 1);
  }
  for (const Json& c : f.Array("conditions")) {
    JsonFields cf(c, entry + " condition", error);
    AnimatorCondition cond;
    cond.parameter = cf.Name("parameter");
    // A condition without a mode means "if", which fits only bools and triggers; on an int or
    // float parameter Validate then refuses it.
    const std::string mode = cf.String("mode", "if");
    if (!ParseMode(mode, cond.mode)) cf.Fail("unknown mode '" + mode + "'");
    cond.threshold = cf.Number("threshold", 0);
    t.conditions.push_back(std::move(cond));
  }
  return t;
}

AnimatorLayer ReadLayer(const Json& j, const std::string& entry, std::string* error) {
  JsonFields f(j, entry, error);
  AnimatorLayer layer;
  layer.name = f.String("name", layer.name);
  // Left empty when absent, which DefaultState resolves to the first state in the list.
  layer.defaultState = f.String("default");
  const std::string where = entry + " '" + layer.name + "'";
  // Entries are numbered from 0 in file order, so a message can point at an entry even when its
  // name is missing. The count restarts for the transitions.
  int i = 0;
  for (const Json& s : f.Array("states"))
    layer.states.push_back(ReadState(s, where + " state " + std::to_string(i++), error));
  i = 0;
  for (const Json& t : f.Array("transitions"))
    layer.transitions.push_back(ReadTransition(t, where + " transition " + std::to_string(i++), error));
  return layer;
}

bool IsSwitch(AnimatorParameterType t) {
  return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
}

}  // namespace

// A linear search that returns the first match, or -1. Validate refuses duplicate names, so in an
// accepted graph the index identifies one parameter. The index is a position in `parameters` and
// holds only while that list keeps its order.
int AnimatorController::FindParameter(std::string_view parameter) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameter) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int layer, std::string_view state) const {
  // The range is tested while `layer` is still signed; cast first, a negative layer would become a
  // huge index.
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

int AnimatorController::DefaultState(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const AnimatorLayer& l = layers[static_cast<std::size_t>(layer)];
  if (l.states.empty()) return -1;
  // A default name that matches no state also gives -1, just as an empty layer does. Validate
  // rules out the empty layer first, so there -1 can only mean an unknown name.
  return l.defaultState.empty() ? 0 : FindState(layer, l.defaultState);
}

// Stops at the first fault. Within a layer all states are gathered before the transitions are
// looked at, so a transition may name a state listed later. The sets hold views into the graph's
// own strings, which stay unchanged during the check.
std::string AnimatorController::Validate() const {
  // Every animator that takes a graph validates it, so the places in a message are only put
  // together for the message.
  std::set<std::string_view> names;
  for (const AnimatorParameter& p : parameters) {
    if (p.name.empty()) return "a parameter has no name";
    if (!names.insert(p.name).second) return "parameter '" + p.name + "' is defined twice";
    if (!std::isfinite(p.defaultValue)) return "parameter '" + p.name + "' has no valid default";
  }
  if (layers.empty()) return "no layer";
  for (std::size_t li = 0; li < layers.size(); ++li) {
    const AnimatorLayer& layer = layers[li];
    const auto where = [&] { return "layer '" + layer.name + "'"; };
    if (layer.states.empty()) return where() + " has no state";
    std::set<std::string_view> states;
    for (const AnimatorState& s : layer.states) {
      const auto at = [&] { return where() + " state '" + s.name + "'"; };
      if (s.name.empty()) return where() + ": a state has no name";
      if (!states.insert(s.name).second) return at() + " is defined twice";
      // Written as !(x >= 0) so that NaN, for which every comparison is false, is refused along
      // with negatives. A length of 0 passes.
      if (!(s.length >= 0) || !std::isfinite(s.length)) return at() + ": length must be 0 or more seconds";
      for (const AnimatorTrack& t : s.tracks) {
        if (t.keys.empty()) return at() + ": a track has no keys";
        for (std::size_t k = 0; k < t.keys.size(); ++k) {
          if (!std::isfinite(t.keys[k].time) || !std::isfinite(t.keys[k].value))
            return at() + ": a key is not a number";
          // Only a step backwards is refused. Times 0, 0.5, 0.5, 1 pass, so code that interpolates
          // must expect two neighbouring keys with no time between them.
          if (k > 0 && t.keys[k].time < t.keys[k - 1].time) return at() + ": keys are not in time order";
        }
      }
      for (const auto* writes : {&s.onEnter, &s.onExit})
        for (const AnimatorParameterWrite& w : *writes)
          if (FindParameter(w.parameter) < 0) return at() + " writes unknown parameter '" + w.parameter + "'";
    }
    if (DefaultState(static_cast<int>(li)) < 0)
      return where() + ": default state '" + layer.defaultState + "' not found";
    for (const AnimatorTransition& t : layer.transitions) {
      const auto at = [&] {
        return where() + " transition '" + (t.from.empty() ? "*" : t.from) + "' -> '" + t.to + "'";
      };
      if (!t.from.empty() && !states.contains(t.from)) return at() + ": unknown state '" + t.from + "'";
      if (!states.contains(t.to)) return at() + ": unknown state '" + t.to + "'";
      // With nothing to wait for, such a transition would hold as soon as its source state was
      // entered.
      if (t.conditions.empty() && !t.hasExitTime) return at() + " has neither a condition nor an exit time";
      // The exit time is normalised and has no upper limit: 2.5 is accepted and means two and a
      // half lengths of the state.
      if (t.hasExitTime && (!(t.exitTime >= 0) || !std::isfinite(t.exitTime)))
        return at() + ": exit time must be 0 or more";
      for (const AnimatorCondition& c : t.conditions) {
        const int p = FindParameter(c.parameter);
        if (p < 0) return at() + " tests unknown parameter '" + c.parameter + "'";
        const AnimatorParameterType type = parameters[static_cast<std::size_t>(p)].type;
        const bool switchMode = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
        // Both sides must agree. "greater" on a bool gives false against true and is refused;
        // "equals" on an int gives false against false and passes; "if" on a float is refused.
        if (switchMode != IsSwitch(type)) return at() + ": mode does not fit parameter '" + c.parameter + "'";
        if (!std::isfinite(c.threshold)) return at() + ": threshold is not a number";
      }
    }
  }
  return {};
}

// Every reader below shares the one `error` string, which keeps the first fault, so reading
// carries on to the end and the result is judged once. The graph copies all it needs and keeps no
// reference to `json`.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::ordered_json& json,
                                                                       std::string_view source, Logger& log) {
  std::string error;
  auto c = std::make_shared<AnimatorController>();
  JsonFields f(json, "graph", &error);
  c->name = f.String("name", std::string(source));
  int i = 0;
  for (const Json& p : f.Array("parameters")) {
    JsonFields pf(p, "parameter " + std::to_string(i++), &error);
    AnimatorParameter param;
    param.name = pf.Name("name");
    const std::string type = pf.Name("type");
    if (!type.empty() && !ParseType(type, param.type)) pf.Fail("unknown type '" + type + "'");
    // "default" is optional and leaves the value at 0 when absent; only one that is present but
    // unreadable is a fault.
    if (pf.isObject() && p.contains("default") && !ParseValue(p["default"], param.defaultValue))
      pf.Fail("'default' is not a number or true/false");
    c->parameters.push_back(std::move(param));
  }
  if (f.Has("layers")) {
    i = 0;
    for (const Json& l : f.Array("layers")) c->layers.push_back(ReadLayer(l, "layer " + std::to_string(i++), &error));
  } else if (f.isObject()) {
    // The short form reads the same top-level object a second time, now as a layer. ReadLayer
    // therefore picks up the graph's "name" as the layer's, which the next line puts back to the
    // default.
    c->layers.push_back(ReadLayer(json, "layer 0", &error));
    c->layers.back().name = AnimatorLayer{}.name;  // the top-level name is the graph's
  }
  // Validate runs only after a clean read. A failed read leaves fallback values behind, and
  // checking those would report consequences instead of the cause.
  if (error.empty()) error = c->Validate();
  if (!error.empty()) {
    log.Error("Animator graph '" + std::string(source) + "': " + error);
    return nullptr;
  }
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const DataTables& tables, std::string_view path,
                                                                   Logger& log) {
  return LoadHandOver::Shared().Load<const AnimatorController>("animator graph", tables.assetDir(), path, [&] {
    // The local shared_ptr keeps the parsed document alive while FromJson reads it by reference.
    // Without a document the result is null and nothing is logged here.
    std::shared_ptr<const nlohmann::ordered_json> json = tables.Parsed(path);
    return json ? FromJson(*json, path, log) : nullptr;
  });
}

}  // namespace engine
