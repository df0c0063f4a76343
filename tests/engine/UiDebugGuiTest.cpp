// The developer overlay's immediate-mode interface, headless.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/DebugGuiHost.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::DebugGui;
using engine::DebugGuiHost;
using testing_support::TestWorld;

// A one-column statistics screen: a button raises a score, a label shows it.
class ScorePanel : public engine::Component {
 public:
  int score = 0;
  bool forgetEnd = false;

 protected:
  void Awake() override {
    // The panel does nothing per frame of its own. Draw runs when the host raises onGui, and the
    // subscription belongs to this component, which is what lets destroying the object stop the
    // drawing.
    Listen(runtime().Module<DebugGuiHost>().onGui, [this](DebugGui& gui) { Draw(gui); });
  }

 private:
  void Draw(DebugGui& gui) {
    gui.Begin({10, 50, 100, 400});
    // Button both declares the widget and reports a pending click, so the score changes before the
    // label below is built and one frame shows the new total.
    if (gui.Button("Hit")) score += 10;
    gui.Label("TotalScore: " + std::to_string(score));
    gui.Box("", "avatar_1");
    if (!forgetEnd) gui.End();
  }
};

TEST(UiDebugGui, WidgetsAreDeclaredEveryFrameAndAClickRunsOnce) {
  TestWorld w;
  auto* panel = w.CreateWith<ScorePanel>("debug");
  auto& gui = w.runtime().Module<DebugGuiHost>().recording();
  w.Step();
  EXPECT_TRUE(gui.HasButton("Hit"));
  EXPECT_TRUE(gui.Shows("TotalScore: 0"));
  EXPECT_TRUE(gui.Shows("avatar_1"));
  EXPECT_EQ(gui.lastFrame().front().area, (engine::Rect{10, 50, 100, 400}));

  gui.Click("Hit");
  // Three frames follow one click. A click that stayed pending would score 10 in each and give 30.
  w.Step(3);
  EXPECT_EQ(panel->score, 10);
  EXPECT_TRUE(gui.Shows("TotalScore: 10"));
  EXPECT_EQ(gui.unbalanced(), 0);

  panel->forgetEnd = true;
  w.Step();
  EXPECT_EQ(gui.unbalanced(), 1);

  w.runtime().Destroy(&panel->gameObject());  // its subscription goes with it
  w.Step(2);
  EXPECT_TRUE(gui.lastFrame().empty());
}

}  // namespace
