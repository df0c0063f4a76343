// What the frame leaves out to stay cheap, and what it must not lose by it: the update lists
// without the classes that have no Update, the headless frames nobody reads, the camera registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Component;
using testing_support::TestWorld;
using Journal = std::vector<std::string>;

// Writes its tag each Update; Base is the class it adds its Update to.
template <class Base = Component>
class UpdatingAs : public Base {
 public:
  UpdatingAs(Journal& j, std::string tag) : j_(j), tag_(std::move(tag)) {}

 protected:
  void Update() override { j_.push_back(tag_); }

 private:
  Journal& j_;
  std::string tag_;
};
using Updating = UpdatingAs<>;

class Quiet : public Component {};

class LateOnly : public Component {
 public:
  explicit LateOnly(Journal& j) : j_(j) {}

 protected:
  void LateUpdate() override { j_.push_back("late"); }

 private:
  Journal& j_;
};

TEST(FrameCost, UpdatesKeepTheirOrderWhileOthersDropOutPauseAndResume) {
  Journal j;
  TestWorld w;
  w.CreateWith<Updating>("a", j, "a");
  w.CreateWith<Quiet>("q1");
  auto* b = w.CreateWith<Updating>("b", j, "b");
  w.CreateWith<LateOnly>("l", j);
  w.CreateWith<Quiet>("q2");
  auto* c = w.CreateWith<Updating>("c", j, "c");
  auto frame = [&] {
    j.clear();
    w.Step();
    return j;
  };
  frame();  // the first frame starts them all
  EXPECT_EQ(frame(), (Journal{"a", "b", "c", "late"}));
  b->SetEnabled(false);
  EXPECT_EQ(frame(), (Journal{"a", "c", "late"}));
  b->SetEnabled(true);
  c->gameObject().SetActive(false);
  EXPECT_EQ(frame(), (Journal{"a", "b", "late"})) << "a resumed component keeps its place";
  c->gameObject().SetActive(true);
  w.CreateWith<Quiet>("q3");  // of a class already known to have no Update
  w.CreateWith<Updating>("d", j, "d");
  frame();
  EXPECT_EQ(frame(), (Journal{"a", "b", "c", "d", "late"}));
}

class QuietBase : public Component {};
using LoudChild = UpdatingAs<QuietBase>;

// Objects of a class without Update leave the list one by one as their default call runs; a
// subclass with an Update of its own is a class of its own and keeps its place in every frame.
TEST(FrameCost, ASubclassWithAnUpdateOutlivesItsQuietBase) {
  Journal j;
  TestWorld w;
  w.CreateWith<QuietBase>("q1");
  w.CreateWith<LoudChild>("c1", j, "c1");
  w.CreateWith<QuietBase>("q2");
  auto* q3 = w.CreateWith<QuietBase>("q3");
  q3->SetEnabled(false);  // not listed when its class learns it has no Update
  w.CreateWith<LoudChild>("c2", j, "c2");
  auto frame = [&] {
    j.clear();
    w.Step();
    return j;
  };
  EXPECT_EQ(frame(), (Journal{"c1", "c2"}));
  q3->SetEnabled(true);
  w.CreateWith<QuietBase>("q4");
  w.CreateWith<LoudChild>("c3", j, "c3");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(), (Journal{"c1", "c2", "c3"}));
}

// A renderer that counts its draws; its bounds are its position.
class CountingRenderer : public engine::Renderer {
 public:
  int draws = 0;
  void Draw(engine::DrawList&, const engine::Camera&) override { ++draws; }
};

class HeadlessFrames : public ::testing::Test {
 protected:
  HeadlessFrames() {
    engine::GameObject* cam = w.Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    inView = w.CreateWith<CountingRenderer>("in view");
    outOfView = w.CreateWith<CountingRenderer>("out of view");
    outOfView->transform().SetPosition({100, 0, 0});
  }
  engine::RenderSystem& render() { return w.runtime().Module<engine::RenderSystem>(); }

  TestWorld w;
  CountingRenderer* inView;
  CountingRenderer* outOfView;
};

TEST_F(HeadlessFrames, NobodyReadingDrawsNothingButVisibilityIsStillAnswered) {
  w.Step(3);
  EXPECT_EQ(inView->draws, 0);
  EXPECT_EQ(render().framesRendered(), 3);
  EXPECT_TRUE(inView->isVisible());
  EXPECT_FALSE(outOfView->isVisible());
  // Once asked, each frame works it out again.
  inView->transform().SetPosition({-100, 0, 0});
  outOfView->transform().SetPosition({0, 0, 0});
  EXPECT_TRUE(inView->isVisible()) << "still the last frame's answer";
  w.Step();
  EXPECT_FALSE(inView->isVisible());
  EXPECT_TRUE(outOfView->isVisible());
  outOfView->SetEnabled(false);
  w.Step();
  EXPECT_FALSE(outOfView->isVisible()) << "a disabled renderer is not drawn";
  EXPECT_EQ(inView->draws + outOfView->draws, 0);
}

TEST_F(HeadlessFrames, TheFirstReadDrawsTheFrameAndThenEveryFrameIsDrawn) {
  w.Step(3);
  ASSERT_EQ(inView->draws, 0);
  ASSERT_NE(render().nullBackend(), nullptr);
  EXPECT_EQ(inView->draws, 1) << "the skipped frame is drawn on the spot";
  EXPECT_EQ(outOfView->draws, 0) << "culled as in any frame";
  EXPECT_EQ(render().framesRendered(), 3) << "the same frame, not a new one";
  EXPECT_TRUE(render().drawsFrames());
  w.Step(2);
  EXPECT_EQ(inView->draws, 3);
  EXPECT_TRUE(inView->isVisible());
}

TEST(CameraRegistry, TheMainCameraIsTheFirstTaggedObjectsEnabledCamera) {
  TestWorld w;
  auto camera = [&](const char* name) {
    engine::GameObject* go = w.Create(name);
    go->SetTag("MainCamera");
    return go->AddComponent<engine::Camera>();
  };
  engine::Camera* first = camera("first");
  engine::Camera* second = camera("second");
  w.Create("untagged")->AddComponent<engine::Camera>();
  engine::Runtime& rt = w.runtime();
  EXPECT_EQ(engine::Camera::main(rt), first);
  first->SetEnabled(false);
  EXPECT_EQ(engine::Camera::main(rt), second);
  first->SetEnabled(true);  // enabled after the second, made before it
  EXPECT_EQ(engine::Camera::main(rt), first);
  first->gameObject().SetActive(false);
  EXPECT_EQ(engine::Camera::main(rt), second);
  second->gameObject().SetTag("Untagged");
  EXPECT_EQ(engine::Camera::main(rt), nullptr);
}

}  // namespace
