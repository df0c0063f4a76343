// The board motions: the characters a turn switches on one board and off on the other.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/turns/BoardMotions.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;

// A character that notes when it is switched on, and may react to it.
class Character : public engine::SkeletonAnimation {
 public:
  Character(std::vector<std::string>& onOrder, std::function<void()> react = {})
      : onOrder_(onOrder), react_(std::move(react)) {}

 protected:
  void OnEnable() override {
    // The name is noted before the reaction runs, so a character that adds another is listed ahead
    // of the one it added.
    onOrder_.push_back(name());
    if (react_) react_();
  }

 private:
  std::vector<std::string>& onOrder_;
  std::function<void()> react_;
};

// A board under a stand, with two ships of two characters, a cell without one, and a character
// elsewhere.
class BoardCharactersTest : public ::testing::Test {
 protected:
  BoardCharactersTest() {
    stand = w.Create("stand");
    board = w.Create("board", stand);
    ship1 = w.Create("ship1", board);
    ship2 = w.Create("ship2", board);
    for (GameObject* ship : {ship1, ship2}) {
      Add(ship->name() + "body", ship);
      Add(ship->name() + "eyes", ship);
    }
    w.Create("cell", board);
    elsewhere = w.Create("elsewhere");
    Add("beside", elsewhere);
  }
  // Registers the new character in `characters` as well, which the checks loop over. Creating it
  // may already switch it on and add to onOrder, so the test clears that list before the switch it
  // measures.
  Character* Add(const std::string& name, GameObject* parent, std::function<void()> react = {}) {
    auto* c = w.Create(name, parent)->AddComponent<Character>(onOrder, std::move(react));
    characters.push_back(c);
    return c;
  }
  Character* Named(const std::string& name) {
    for (Character* c : characters)
      if (c->name() == name) return c;
    return nullptr;
  }

  testing_support::TestWorld w;
  std::vector<std::string> onOrder;
  std::vector<Character*> characters;
  GameObject* stand;
  GameObject* board;
  GameObject* ship1;
  GameObject* ship2;
  GameObject* elsewhere;
};

TEST_F(BoardCharactersTest, KeptCharactersFollowEveryChangeUnderTheBoardAndItsActivity) {
  // One switcher serves all the cases, so whatever it keeps from an earlier call has to follow the
  // changes made in between.
  Animations::BoardAnimation::Motions::BoardCharacters switcher;
  bool armed = false;  // the caller adds a character when switched on
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* switchedOn;  // in the order switched on
  };
  // The cases build on one another and must stay in this order: the flag added in the second is
  // the one hidden, reordered and taken away later. Expected names follow the hierarchy, so moving
  // ship2 first moves its characters first.
  const Case cases[] = {
      {"nothing changed", [] {}, "ship1body ship1eyes ship2body ship2eyes"},
      {"a character added to a ship", [&] { Add("ship2flag", ship2); },
       "ship1body ship1eyes ship2body ship2eyes ship2flag"},
      {"a ship hidden", [&] { ship1->SetActive(false); }, "ship2body ship2eyes ship2flag"},
      {"shown again", [&] { ship1->SetActive(true); }, "ship1body ship1eyes ship2body ship2eyes ship2flag"},
      {"the ships reordered", [&] { ship2->transform().SetAsFirstSibling(); },
       "ship2body ship2eyes ship2flag ship1body ship1eyes"},
      {"a character taken off the board", [&] { Named("ship2flag")->transform().SetParent(&elsewhere->transform()); },
       "ship2body ship2eyes ship1body ship1eyes"},
      {"one brought onto it", [&] { Named("beside")->transform().SetParent(&board->transform()); },
       "ship2body ship2eyes ship1body ship1eyes beside"},
      {"the stand above the board hidden", [&] { stand->SetActive(false); }, ""},
      {"the stand shown", [&] { stand->SetActive(true); }, "ship2body ship2eyes ship1body ship1eyes beside"},
      {"a character destroyed",
       [&] {
         // The pointer is looked up and taken out of `characters` before the object is destroyed,
         // because the loops below would otherwise read a character that no longer exists.
         Character* gone = Named("ship1eyes");
         std::erase(characters, gone);
         w.runtime().Destroy(&gone->gameObject());
         w.Step();
       },
       "ship2body ship2eyes ship1body beside"},
      {"a character that adds another while the board is switched on",
       [&] {
         Add("caller", board, [&] {
           if (armed && !Named("called")) Add("called", board);
         });
         // Armed only after the caller exists, so being switched on at creation adds nothing. The
         // addition then happens inside Set, and the Named check keeps it to one.
         armed = true;
       },
       "ship2body ship2eyes ship1body beside caller called"},
      {"the one it added switched with the others next time", [] {},
       "ship2body ship2eyes ship1body beside caller called"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    // The states before switching off are saved because characters off the board, or under a
    // hidden object, must keep theirs, whether on or off.
    std::vector<bool> was;
    for (Character* character : characters) was.push_back(character->enabled());
    switcher.Set(&board->transform(), false);
    for (std::size_t i = 0; i < characters.size(); ++i) {
      // Off on the board's active objects; left as they were elsewhere.
      const bool switched =
          characters[i]->transform().IsChildOf(&board->transform()) && characters[i]->gameObject().activeInHierarchy();
      // With the stand hidden nothing under the board is active in the hierarchy, so each
      // character is expected to keep its saved state, and switching on lists no names.
      EXPECT_EQ(characters[i]->enabled(), switched ? false : was[i]) << characters[i]->name();
    }
    // Drops names noted while the case made its change, such as those of a ship shown again, so
    // the list holds just what the next call switches on.
    onOrder.clear();
    switcher.Set(&board->transform(), true);
    std::string on;
    for (const std::string& name : onOrder) on += (on.empty() ? "" : " ") + name;
    EXPECT_EQ(on, c.switchedOn);
  }
}

}  // namespace
