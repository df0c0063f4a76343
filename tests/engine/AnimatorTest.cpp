// The keyframe animator: state timing, hooks, parameters and transitions, tracks, graph checks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using Json = nlohmann::ordered_json;
using testing_support::TestWorld;

// A ship-like graph: idle, reactions on flags that return to idle on their exit time.
const char* kShipGraph = R"({
  "name": "ship",
  "parameters": [
    {"name": "isIdle", "type": "bool", "default": true},
    {"name": "isHit", "type": "bool"},
    {"name": "fire", "type": "trigger"},
    {"name": "missIndex", "type": "int", "default": -1},
    {"name": "power", "type": "float"}
  ],
  "default": "idle",
  "states": [
    {"name": "idle", "length": 2, "loop": true},
    {"name": "hit", "length": 0.5,
     "onEnter": [{"parameter": "isIdle", "value": false}],
     "onExit": [{"parameter": "isHit", "value": false}, {"parameter": "isIdle", "value": true}]},
    {"name": "shoot", "length": 0.3},
    {"name": "miss", "length": 0.4},
    {"name": "boost", "length": 1}
  ],
  "transitions": [
    {"from": "idle", "to": "hit", "conditions": [{"parameter": "isHit", "mode": "if"}]},
    {"from": "hit", "to": "idle", "exitTime": 1},
    {"from": "idle", "to": "shoot", "conditions": [{"parameter": "fire", "mode": "if"}]},
    {"from": "shoot", "to": "idle", "exitTime": 1},
    {"from": "*", "to": "miss", "conditions": [{"parameter": "missIndex", "mode": "equals", "threshold": 2}]},
    {"from": "miss", "to": "idle", "exitTime": 1, "conditions": [{"parameter": "missIndex", "mode": "less", "threshold": 0}]},
    {"from": "idle", "to": "boost", "conditions": [{"parameter": "power", "mode": "greater", "threshold": 0.5}]}
  ]
})";

// Gives each test a world and a journal of state changes stamped with their frame, so that both
// the order and the exact frame can be compared. A step is 1/30 of a second here, which is what
// the frame numbers in these tests are worked out from.
class AnimatorTest : public ::testing::Test {
 protected:
  // The text has to be valid JSON, as parse throws otherwise. Faults in the graph itself do not
  // throw: they are logged under the name "test graph" and the result is null.
  std::shared_ptr<const AnimatorController> Graph(const std::string& text) {
    return AnimatorController::FromJson(Json::parse(text), "test graph", world.runtime().log());
  }
  // An animator whose hooks write "<frame> enter|exit <state>" into the journal.
  Animator* Make(const std::string& graph) {
    auto* a = world.CreateWith<Animator>("animated");
    // The hooks go on before the controller is set, so that entering the first state is in the
    // journal as well.
    a->stateEntered.Add([this](const std::string& s, int) { Note("enter " + s); });
    a->stateExited.Add([this](const std::string& s, int) { Note("exit " + s); });
    a->SetController(Graph(graph));
    return a;
  }
  void Note(const std::string& what) { journal.push_back(std::to_string(world.runtime().requestFrame()) + " " + what); }

  TestWorld world;
  std::vector<std::string> journal;
};

TEST_F(AnimatorTest, ExitTimesLeaveStatesOnTheFrameTheirLengthHasPassed) {
  // 0.51 s is not a whole number of frames: the time past the exit carries into the next state.
  Make(R"({"states": [{"name": "a", "length": 0.51}, {"name": "b", "length": 0.51}, {"name": "c", "length": 1}],
           "transitions": [{"from": "a", "to": "b", "exitTime": 1}, {"from": "b", "to": "c", "exitTime": 1}]})");
  world.Step(40);
  // 0.51 s is 15.3 frames, so a is left after 16 frames, on frame 17, with 16/30 - 0.51 = 0.023 s
  // left over. That is credited to b, which then needs 0.487 s, or 15 frames, and ends on frame
  // 32. Dropping the rest at each change would make it 33.
  EXPECT_EQ(journal, (std::vector<std::string>{"1 enter a", "17 exit a", "17 enter b", "32 exit b", "32 enter c"}));
}

TEST_F(AnimatorTest, FlagsTriggerReactionsThatReturnToIdleThroughTheirHooks) {
  Animator* a = Make(kShipGraph);
  world.Step();
  a->SetBool("isHit", true);
  world.Step();
  EXPECT_EQ(a->currentStateName(), "hit");
  EXPECT_FALSE(a->GetBool("isIdle")) << "written on entering";
  // The hit state lasts 0.5 s, which is 15 frames from frame 2. On leaving, its hook clears isHit;
  // were the flag still set, idle would go straight back to hit.
  world.Step(15);
  EXPECT_EQ(a->currentStateName(), "idle");
  EXPECT_TRUE(a->GetBool("isIdle")) << "written on leaving";
  EXPECT_FALSE(a->GetBool("isHit"));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"1 enter idle", "2 exit idle", "2 enter hit", "17 exit hit", "17 enter idle"}));
}

TEST_F(AnimatorTest, TriggersWaitUntilATransitionUsesThem) {
  Animator* a = Make(kShipGraph);
  // With 0 neither rule about missIndex holds: the way into miss asks for 2, and the way out asks
  // for less than 0. The state therefore stays until the test changes the number.
  a->SetInteger("missIndex", 0);
  a->Play("miss");
  a->SetTrigger("fire");  // nothing leads from miss on a trigger: it stays set
  // Twenty frames are 0.67 s, past the 0.4 s of the state. The exit time alone does not open a
  // transition that also has a condition.
  world.Step(20);
  EXPECT_EQ(a->currentStateName(), "miss");
  EXPECT_TRUE(a->GetBool("fire"));
  // The exit time has long passed, so the condition was all that was missing and the next frame
  // returns to idle. The waiting trigger is taken one frame later, not in the same one.
  a->SetInteger("missIndex", -1);
  world.Step();
  EXPECT_EQ(a->currentStateName(), "idle");
  world.Step();
  EXPECT_EQ(a->currentStateName(), "shoot");
  EXPECT_FALSE(a->GetBool("fire")) << "used up by the transition";
  world.Step(10);
  EXPECT_EQ(a->currentStateName(), "idle");

  a->SetTrigger("fire");
  // Set and reset before a frame runs, so no transition gets to see the trigger.
  a->ResetTrigger("fire");
  world.Step(5);
  EXPECT_EQ(a->currentStateName(), "idle");
}

TEST_F(AnimatorTest, ConditionsCompareParametersAsTheirModeSays) {
  struct Case {
    const char* type;
    const char* mode;
    float threshold;
    float value;
    bool taken;
  };
  // Greater and less are strict: 0.5 against a threshold of 0.5 is not taken. Modes on a bool
  // ignore the threshold.
  const Case cases[] = {
      {"bool", "if", 0, 1, true},
      {"bool", "if", 0, 0, false},
      {"bool", "ifNot", 0, 0, true},
      {"float", "greater", 0.5f, 0.6f, true},
      {"float", "greater", 0.5f, 0.5f, false},
      {"float", "less", 0.5f, 0.4f, true},
      {"int", "equals", 3, 3, true},
      {"int", "equals", 3, 2, false},
      {"int", "notEqual", 3, 2, true},
      {"int", "less", 0, -1, true},
  };
  for (const Case& c : cases) {
    // The transition has a condition but no exit time, so the condition alone decides whether the
    // single frame below reaches "to".
    const std::string graph = std::string(R"({"parameters": [{"name": "p", "type": ")") + c.type +
                              R"("}], "states": [{"name": "from"}, {"name": "to"}], "transitions": [{"from": "from",
                              "to": "to", "conditions": [{"parameter": "p", "mode": ")" +
                              c.mode + R"(", "threshold": )" + std::to_string(c.threshold) + "}]}]}";
    Animator* a = Make(graph);
    // A graph that was refused would leave the controller null, and the cases that expect no
    // transition could then pass for the wrong reason.
    ASSERT_TRUE(a->controller()) << c.type << " " << c.mode;
    // Each type needs its own setter, because a write through the setter of another type is
    // refused.
    if (std::string(c.type) == "bool") a->SetBool("p", c.value != 0);
    if (std::string(c.type) == "int") a->SetInteger("p", static_cast<int>(c.value));
    if (std::string(c.type) == "float") a->SetFloat("p", c.value);
    world.Step();
    EXPECT_EQ(a->currentStateName() == "to", c.taken) << c.type << " " << c.mode << " " << c.value;
  }
}

TEST_F(AnimatorTest, PlayEntersAtANormalisedTimeAndReportsTheState) {
  Animator* a = Make(kShipGraph);
  world.Step();
  // A quarter of the 2 s state, so the time starts at 0.5 s.
  EXPECT_TRUE(a->Play("idle", 0, 0.25f));
  engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(info.IsName("idle"));
  EXPECT_FALSE(info.IsName("hit"));
  EXPECT_EQ(info.length, 2);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
  EXPECT_TRUE(info.loop);
  EXPECT_EQ(journal.back(), "2 enter idle") << "replaying the current state leaves and enters it again";
  // The first frame after Play shows the starting time and does not move it on. The other 30 add 1
  // s, half of the state's length, and 0.25 becomes 0.75.
  world.Step(31);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f, 1e-5f);

  journal.clear();
  EXPECT_FALSE(a->Play("sunk"));
  // The graph has a single layer, so layer 3 does not exist. Like an unknown state, this returns
  // false and runs no hook.
  EXPECT_FALSE(a->Play("idle", 3));
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(world.log().Contains("state 'sunk' not found"));
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroFreezes) {
  Animator* a = Make(kShipGraph);
  a->SetSpeed(2);
  a->Play("shoot");
  world.Step(5);  // the frame of the play, then 4 × 2/30 s
  // Four frames at double speed make 0.267 s, still short of 0.3. The next one brings 0.333 s and
  // takes the exit.
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("shoot"));
  world.Step();
  EXPECT_FALSE(a->GetCurrentAnimatorStateInfo().IsName("shoot")) << "0.3 s at double speed is over";
  a->Play("shoot");
  a->SetSpeed(0);
  world.Step(100);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("shoot"));
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0);
  // Switched off before the speed goes back to 1, so the second wait shows that being disabled is
  // enough by itself to hold the time.
  a->SetEnabled(false);
  a->SetSpeed(1);
  world.Step(100);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0) << "a disabled animator keeps still";
}

TEST_F(AnimatorTest, TracksMoveTheObjectItsChildrenAndAlpha) {
  Animator* a = Make(R"({"states": [{"name": "bob", "length": 1, "tracks": [
      {"property": "position.y", "keys": [[0, 0], [1, 2]]},
      {"property": "rotation.z", "keys": [[0, 0], [0.5, 90]]},
      {"path": "Face", "property": "scale.x", "keys": [[0, 1], [1, 3]]},
      {"path": "Face", "property": "alpha", "keys": [[0, 1], [1, 0]]}]}]})");
  // The child's name is what the tracks' path looks for, so it must read "Face" exactly, and the
  // child must exist before the state is played.
  engine::GameObject* face = world.Create("Face", &a->gameObject());
  std::vector<std::pair<std::string, float>> alphas;
  // While a sink is set, it receives the alpha together with the transform it belongs to, here the
  // child and not the animated object.
  a->SetAlphaSink([&](engine::Transform& t, float v) { alphas.emplace_back(t.gameObject().name(), v); });
  a->Play("bob");
  // One frame for the play and 15 that count make 0.5 s, half of the state. Position goes from 0
  // to 2 and is at 1, scale from 1 to 3 is at 2, and alpha from 1 to 0 is at 0.5.
  world.Step(16);
  EXPECT_NEAR(a->transform().localPosition().y, 1.0f, 1e-4f);
  EXPECT_NEAR(a->transform().localEulerAngles().z, 90.0f, 1e-4f) << "held after its last key";
  EXPECT_NEAR(face->transform().localScale().x, 2.0f, 1e-4f);
  ASSERT_FALSE(alphas.empty());
  EXPECT_EQ(alphas.back().first, "Face");
  EXPECT_NEAR(alphas.back().second, 0.5f, 1e-4f);
  // Brings the time to 1.5 s, beyond the length of 1 s; a looping state would have started over
  // and shown 1 again.
  world.Step(30);
  EXPECT_NEAR(a->transform().localPosition().y, 2.0f, 1e-4f) << "a state that does not loop holds its end";

  // Without a sink the fade goes to the target's renderer.
  auto* sprite = face->AddComponent<engine::SpriteRenderer>("character/body");
  a->SetAlphaSink({});
  a->Play("bob", 0, 0.25f);
  // No frame has run since Play, so Play itself must apply the tracks. At a quarter of the fade
  // from 1 to 0 the alpha is 0.75.
  EXPECT_NEAR(sprite->color.a, 0.75f, 1e-4f);
}

TEST_F(AnimatorTest, PlayFromAnExitHookReplacesTheChangeUnderWay) {
  Animator* a = Make(kShipGraph);
  world.Step();
  // Runs inside the change from idle to hit and starts a second change before the first is
  // complete. The journal's own hook was added earlier and so writes its line before this one
  // acts.
  a->stateExited.Add([a](const std::string& s, int) {
    if (s == "idle") a->Play("miss");
  });
  journal.clear();
  a->Play("hit");
  EXPECT_EQ(a->currentStateName(), "miss");
  // The animator had already moved to hit when idle's exit hook ran, so hit is reported as left
  // although its entry was not reported. After the inner Play is done, the outer one must not go
  // on to enter hit.
  EXPECT_EQ(journal, (std::vector<std::string>{"2 exit idle", "2 exit hit", "2 enter miss"}));
}

TEST_F(AnimatorTest, ParametersOfAnotherTypeOrNameAreRefused) {
  Animator* a = Make(kShipGraph);
  // Writing through the wrong type changes nothing: the value is not converted, isHit stays false
  // and the log names both types.
  a->SetInteger("isHit", 1);
  a->SetBool("speedy", true);
  EXPECT_FALSE(a->GetBool("isHit"));
  EXPECT_TRUE(world.log().Contains("'isHit' is a bool, not a int"));
  EXPECT_TRUE(world.log().Contains("'speedy' does not exist"));
  EXPECT_EQ(a->GetInteger("missIndex"), -1) << "its default";
}

TEST_F(AnimatorTest, BrokenGraphsAreLoggedWithTheFaultAndRefused) {
  // Each graph has one fault and the text that must name it. Those that list their states at the
  // top, without layers, are reported under 'Base Layer'.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b", "exitTime": 1}]})",
       "layer 'Base Layer' transition 'a' -> 'b': unknown state 'b'"},
      {R"({"states": [{"name": "a"}, {"name": "a"}]})", "layer 'Base Layer' state 'a' is defined twice"},
      {R"({"states": []})", "layer 'Base Layer' has no state"},
      {R"({"default": "z", "states": [{"name": "a"}]})", "layer 'Base Layer': default state 'z' not found"},
      {R"({"states": [{"name": "a"}, {"name": "b"}], "transitions": [{"from": "a", "to": "b"}]})",
       "layer 'Base Layer' transition 'a' -> 'b' has neither a condition nor an exit time"},
      {R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "a"}, {"name": "b"}],
          "transitions": [{"from": "a", "to": "b", "conditions": [{"parameter": "n", "mode": "if"}]}]})",
       "layer 'Base Layer' transition 'a' -> 'b': mode does not fit parameter 'n'"},
      {R"({"states": [{"name": "a", "onExit": [{"parameter": "ghost", "value": 1}]}]})",
       "layer 'Base Layer' state 'a' writes unknown parameter 'ghost'"},
      {R"({"states": [{"name": "a", "tracks": [{"property": "position.x", "keys": [[1, 0], [0, 1]]}]}]})",
       "layer 'Base Layer' state 'a': keys are not in time order"},
      {R"({"states": [{"name": "a", "length": -1}]})", "layer 'Base Layer' state 'a': length must be 0 or more seconds"},
      {R"({"states": [{"name": "a", "tracks": [{"property": "colour", "keys": [[0, 1]]}]}]})", "unknown property"},
      {R"({"parameters": [{"name": "p", "type": "string"}], "states": [{"name": "a"}]})", "unknown type"},
      {R"([1, 2, 3])", "not an object"},
  };
  for (const auto& [text, fault] : cases) {
    world.log().Clear();
    EXPECT_FALSE(Graph(text)) << text;
    // The source's name and the fault are looked for separately, so the words between them may
    // change.
    EXPECT_TRUE(world.log().Contains("test graph")) << text;
    EXPECT_TRUE(world.log().Contains(fault)) << fault;
  }
  // A graph built in code is checked when an animator takes it.
  auto bad = std::make_shared<AnimatorController>();
  bad->name = "coded";
  // One layer without any state. It has not been through FromJson, so SetController must do the
  // checking, refuse the graph and leave the animator without a controller.
  bad->layers.push_back({});
  auto* a = world.CreateWith<Animator>("a");
  a->SetController(bad);
  EXPECT_FALSE(a->controller());
  EXPECT_TRUE(world.log().Contains("'coded' refused"));
}

// An animator at rest only moves its time on until something changes: every change must wake it,
// and the time it rested must count as frame after frame. Each case is made alike to an animator
// stepped as usual, to one whose memo is dropped before every frame (a parameter written with the
// value it has) and to one looked at only now and then; states, times, parameters and hooks must
// match on every frame (for the last, on the frames it is looked at).
TEST_F(AnimatorTest, AnAnimatorAtRestSeesEveryChangeAsOneThatRemembersNothing) {
  // Here calm is left after 0.2 s by its exit time, with no parameter written, so the new graph
  // must wake the animator by itself. The graph declares power because the loop below writes that
  // parameter on every frame to one of the animators, also after the change of graph.
  const char* kOtherGraph = R"({"parameters": [{"name": "power", "type": "float"}],
      "states": [{"name": "calm", "length": 0.2}, {"name": "storm", "length": 1}],
      "transitions": [{"from": "calm", "to": "storm", "exitTime": 1}]})";
  // Two layers with loops of different lengths. Playing wink on the second must restart the time
  // there and leave the resting first layer undisturbed.
  const char* kTwoLayers = R"({"parameters": [{"name": "power", "type": "float"}], "layers": [
      {"name": "body", "default": "still", "states": [{"name": "still", "length": 2, "loop": true}]},
      {"name": "face", "default": "calm", "states": [{"name": "calm", "length": 3, "loop": true},
                                                       {"name": "wink", "length": 0.7, "loop": true}]}]})";
  struct Case {
    const char* name;
    std::function<void(Animator&, int frame)> change;  // at every frame, before it
  };
  // Turns a single action into a change that acts on one chosen frame and does nothing on the
  // others.
  const auto at = [](int when, std::function<void(Animator&)> f) {
    return [when, f](Animator& a, int frame) {
      if (frame == when) f(a);
    };
  };
  const Case cases[] = {
      {"nothing", [](Animator&, int) {}},
      {"a bool set", at(10, [](Animator& a) { a.SetBool("isHit", true); })},
      {"a trigger set", at(10, [](Animator& a) { a.SetTrigger("fire"); })},
      {"an int set", at(10, [](Animator& a) { a.SetInteger("missIndex", 2); })},
      {"a float set", at(10, [](Animator& a) { a.SetFloat("power", 0.8f); })},
      // "shoot" writes no parameter: the change of state alone must wake the animator.
      {"a state played", at(10, [](Animator& a) { a.Play("shoot", 0, 0.5f); })},
      {"the speed changed", at(10, [](Animator& a) { a.SetSpeed(3); })},
      {"a hook setting a parameter", at(10, [](Animator& a) {
         // Sets the flag from within a change of state, when the animator is in the middle of its
         // update. Nothing leads from shoot on isHit, so the flag waits and takes effect after the
         // return to idle. The captured reference is to the animator that holds the hook, so it
         // lasts as long as the hook does.
         a.stateEntered.Add([&a](const std::string& s, int) {
           if (s == "shoot") a.SetBool("isHit", true);
         });
         a.SetTrigger("fire");
       })},
      {"disabled and enabled again",
       [](Animator& a, int frame) {
         // The ten frames from 10 to 19 must not count as rested time when the animator is
         // switched on again.
         if (frame == 10) a.SetEnabled(false);
         if (frame == 20) a.SetEnabled(true);
       }},
      {"the graph replaced", at(10, [this, kOtherGraph](Animator& a) { a.SetController(Graph(kOtherGraph)); })},
      {"a layer played while another rests",
       [this, kTwoLayers](Animator& a, int frame) {
         if (frame == 10) a.SetController(Graph(kTwoLayers));
         if (frame == 37) a.Play("wink", 1, 0.25f);
       }},
      {"the frame's time scale changed",
       [](Animator& a, int frame) {
         // The time scale belongs to the runtime and not to one animator. The loop sets it three
         // times to the same value, and it is back at 1 from frame 30, so the next case starts at
         // normal speed.
         if (frame == 10) a.runtime().SetTimeScale(0.5);
         if (frame == 30) a.runtime().SetTimeScale(1);
       }},
      {"hidden and shown again",
       [](Animator& a, int frame) {
         if (frame == 10) a.gameObject().SetActive(false);
         if (frame == 20) a.gameObject().SetActive(true);
       }},
      {"the speed changed while resting, twice",
       [](Animator& a, int frame) {
         // Frames rested before a change count at the old speed and those after it at the new one:
         // 1 up to frame 11, 2.5 from 12 to 32, then 0.3. Working out the whole rest with the
         // latest speed would be wrong.
         if (frame == 12) a.SetSpeed(2.5f);
         if (frame == 33) a.SetSpeed(0.3f);
       }},
  };
  // An animator whose hooks write "<frame> enter|exit <state>" into its own journal.
  const auto make = [this](std::vector<std::string>& hooks) {
    auto* a = world.CreateWith<Animator>("animated");
    // Keeps a reference to the caller's list, so the list must outlive the animator.
    const auto note = [this, &hooks](const std::string& what) {
      hooks.push_back(std::to_string(world.runtime().requestFrame()) + " " + what);
    };
    a->stateEntered.Add([note](const std::string& s, int) { note("enter " + s); });
    a->stateExited.Add([note](const std::string& s, int) { note("exit " + s); });
    a->SetController(Graph(kShipGraph));
    return a;
  };
  const auto state = [](Animator& a) {
    const engine::AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo();
    const engine::AnimatorStateInfo second = a.GetCurrentAnimatorStateInfo(1);
    // Times are compared for exact equality. The rested time must therefore add up with the same
    // rounding as single frames do; one multiplication for the whole rest could differ in the last
    // digits.
    return std::make_tuple(info.name, info.normalizedTime, second.name, second.normalizedTime, a.GetBool("isIdle"),
                           a.GetBool("isHit"), a.GetBool("fire"), a.GetInteger("missIndex"), a.GetFloat("power"));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared anew for each case and before the animators, whose hooks write into them until they
    // are destroyed at the end of the round.
    std::vector<std::string> keptHooks, freshHooks, rareHooks;
    Animator* kept = make(keptHooks);
    Animator* fresh = make(freshHooks);
    Animator* rare = make(rareHooks);
    for (int frame = 0; frame < 60; ++frame) {
      c.change(*kept, frame);
      c.change(*fresh, frame);
      c.change(*rare, frame);
      // Goes after the changes and before the step, so this animator works out the coming frame
      // with nothing remembered and serves as the measure for the other two.
      fresh->SetFloat("power", fresh->GetFloat("power"));
      world.Step();
      ASSERT_EQ(state(*kept), state(*fresh)) << "frame " << frame;
      ASSERT_EQ(keptHooks, freshHooks) << "frame " << frame;
      // Checked on every frame although this animator's state is not read: its hooks must run on
      // their own frame and not wait until somebody looks.
      ASSERT_EQ(rareHooks, freshHooks) << "frame " << frame << ", looked at now and then";
      // Holds on frames 14, 29, 44 and 59. Reading the state may itself bring the rested time up
      // to date, so it is done seldom, to let long rests build up.
      if (frame % 15 == 14) {
        ASSERT_EQ(state(*rare), state(*fresh)) << "frame " << frame << ", looked at now and then";
      }
    }
    // Without this the animators of earlier cases would go on running in the same world, with
    // hooks that refer to lists already gone.
    for (Animator* a : {kept, fresh, rare}) world.runtime().Destroy(&a->gameObject());
    world.Step();
  }
}

TEST_F(AnimatorTest, GraphGivenAtConstructionStartsInItsDefaultState) {
  auto* a = world.CreateWith<Animator>("a", Graph(kShipGraph));
  // No frame has been stepped: giving the graph to the constructor is enough to stand in the
  // default state with its length known.
  EXPECT_EQ(a->currentStateName(), "idle");
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().length, 2);
}

}  // namespace
