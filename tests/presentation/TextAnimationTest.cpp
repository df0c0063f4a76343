// Kill texts queue by turn, and the points text floats away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "presentation/battle/BoardAnimationText.h"
#include "presentation/battle/TextAnimation.h"
#include "tests/support/TestWorld.h"

namespace {

// Drives TextAnimation with sinking events sent through a BattleSystemNotofier hub and notes each
// change of the label's text with the world time at which it was seen. The constructor puts the
// text, canvas group and outline on one object, hands it over with short text tables, and steps
// once before an event is sent. The tests then alternate Sink and Watch; between events, time
// moves only while Watch steps the world. A last test runs BoardAnimationText alone, from its
// start until its object is gone.
class KillText : public ::testing::Test {
 protected:
  KillText() {
    engine::GameObject* go = w.Create("KillText");
    label = go->AddComponent<engine::Text>();
    group = go->AddComponent<engine::CanvasGroup>();
    go->AddComponent<engine::Outline>();
    texts = w.CreateWith<TextAnimation>("Texts");
    texts->killText = go;
    texts->_notifier = &hub;
    texts->killTexts = {{1, "Boat down"}, {2, "Ship down"}, {3, "Cruiser down"}, {4, "Carrier down"}};
    texts->multipleKillsTexts = {{2, "Double"}, {3, "Triple"}, {4, "Quad"}, {5, "Rampage"}};
    w.Step();
  }

  // The start is also the only listed cell, so different starts stand for different ships and a
  // repeated start for the same ship.
  void Sink(int size, int start) { hub.EnemyShipSinked(start, {start}, size, 0, start, 0); }

  // Steps until `seconds` have passed, noting every text that appears and when.
  void Watch(double seconds) {
    double until = w.now() + seconds;
    while (w.now() < until) {
      w.Step();
      // Compares with the last text noted, so a text counts once however many steps it stays, even
      // across two Watch calls.
      if (label->text != last) {
        last = label->text;
        shown.push_back({last, w.now()});
      }
    }
  }

  testing_support::TestWorld w;
  BattleSystemNotofier hub;
  TextAnimation* texts = nullptr;
  engine::Text* label = nullptr;
  engine::CanvasGroup* group = nullptr;
  std::string last;
  std::vector<std::pair<std::string, double>> shown;
};

TEST_F(KillText, ABombThatSinksTwoShipsShowsOneMultiKillText) {
  // Both events are sent before a step, so the count is already 2 when the text is chosen and
  // neither ship's own text appears.
  Sink(3, 10);
  Sink(2, 40);
  Watch(5);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, "Double!");
  EXPECT_FLOAT_EQ(group->alpha, 0.f) << "faded out at the end";
  EXPECT_FALSE(texts->isAnimPlaying());
}

TEST_F(KillText, ThreeSinkingsInOneTurnQueueAbout3Point1SecondsApart) {
  double start = w.now();
  Sink(4, 10);
  Watch(1);
  Sink(1, 20);
  Watch(1);
  Sink(2, 30);
  Watch(12);
  ASSERT_EQ(shown.size(), 3u);
  // Size 4 picks the text only while the count is 1; after that the count picks it, so sizes 1 and
  // 2 give Double and Triple.
  EXPECT_EQ(shown[0].first, "Carrier down!");
  EXPECT_EQ(shown[1].first, "Double!");
  EXPECT_EQ(shown[2].first, "Triple!");
  EXPECT_NEAR(shown[0].second - start, 0.75, 0.05);
  EXPECT_NEAR(shown[1].second - shown[0].second, 3.1, 0.15);
  EXPECT_NEAR(shown[2].second - shown[1].second, 3.1, 0.15);
}

TEST_F(KillText, AShipIsCountedOnceAndTheCountResetsWithThePlayersTurn) {
  Sink(2, 10);
  Sink(2, 10);
  EXPECT_EQ(texts->hitCount(), 1);
  Watch(4);
  hub.SetPlayerState(BattleStates::EnemyTurn);
  hub.SetPlayerState(BattleStates::PlayerTurn);
  EXPECT_EQ(texts->hitCount(), 0);
  Sink(1, 50);
  Watch(4);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].first, "Boat down!");
}

TEST_F(KillText, FiveKillsOrMoreShowTheLastMultiKillText) {
  // Six ships go past the table's highest entry, 5, so its last text is used.
  for (int i = 0; i < 6; ++i) Sink(1, 10 + i);
  Watch(4);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, "Rampage!");
}

TEST(PointsText, PopsInRisesAndDestroysItselfAfter1Point6Seconds) {
  testing_support::TestWorld w;
  engine::GameObject* go = w.Create("Points");
  auto* label = go->AddComponent<engine::Text>();
  auto* points = go->AddComponent<BoardAnimationText>();
  points->Text = label;
  engine::Handle<engine::GameObject> alive(go);
  points->StartAnimation("+15", {2, 3, 0});
  EXPECT_EQ(label->text, "+15");
  // The given height 3 plus an offset of 0.4.
  EXPECT_FLOAT_EQ(go->transform().position().y, 3.4f);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.f);
  w.AdvanceSeconds(0.2);
  EXPECT_NEAR(go->transform().localScale().x, 1.f, 0.02);
  // This makes 1.5 s in all, just before the end at 1.6 s; the next 0.2 s passes it.
  w.AdvanceSeconds(1.3);
  ASSERT_TRUE(alive);
  EXPECT_GT(go->transform().position().y, 5.f);
  EXPECT_NEAR(label->color.a, 0.f, 1e-4);
  w.AdvanceSeconds(0.2);
  EXPECT_FALSE(alive);
}

}  // namespace
