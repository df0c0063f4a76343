// The sprite table: entries checked as they load, placeholders for missing names, the shipped file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTable.h"
#include "engine/storage/DataTables.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using nlohmann::json;

// Loads sprite and colour definitions from JSON into a SpriteTable and checks both what it holds
// and what it logs. Loading returns the number of sprites accepted; a faulty entry is skipped with
// a log line, and the sink captures those lines so that tests can search and count them. Lookups
// come in two kinds: Has, Find and FindColor tell whether a name was loaded, while Get and
// GetColor answer with magenta for an unknown one. The last two tests leave the fixture aside, one
// running a game world and one reading the shipped file.
class SpriteTableFixture : public ::testing::Test {
 protected:
  SpriteTableFixture() : sink(log), table("/assets", log) {}
  // Must stay the first member: the sink and the table are both built from it, and members are
  // constructed in this order and destroyed in reverse, so the log outlives them.
  engine::Logger log;
  engine::MemoryLogSink sink;
  engine::SpriteTable table;
};

TEST_F(SpriteTableFixture, ReadsEveryFieldOfAGoodEntry) {
  json j = json::parse(R"({"sprites": {
    "hull": {"shape": "RoundedRectangle", "size": [3, 1], "color": "#ff800080", "cornerRadius": 0.4},
    "burst": {"shape": "Star", "color": [1, 0, 0], "starPoints": 8, "innerRatio": 0.3},
    "crack": {"shape": "Line", "thickness": 0.2, "points": [[-0.5, 0], [0, 0.3], [0.5, 0]]},
    "flag": {"shape": "Image", "image": "images/flag.bmp"}
  }})");
  EXPECT_EQ(table.LoadJson(j, "sprites.json"), 4);
  const engine::SpriteDef* hull = table.Find("hull");
  ASSERT_TRUE(hull);
  EXPECT_EQ(hull->shape, engine::SpriteShape::RoundedRectangle);
  EXPECT_EQ(hull->size, (engine::Vec2{3, 1}));
  // The hex digits run red, green, blue, alpha: in #ff800080 green and alpha are both 80, which is
  // 128 of 255, or about 0.502.
  EXPECT_NEAR(hull->color.g, 128 / 255.f, 1e-6);
  EXPECT_NEAR(hull->color.a, 128 / 255.f, 1e-6);
  EXPECT_FLOAT_EQ(hull->cornerRadius, 0.4f);
  EXPECT_EQ(table.Find("burst")->starPoints, 8);
  EXPECT_EQ(table.Find("crack")->points.size(), 3u);
  // Image paths in the file are relative; the table puts the asset directory from its constructor
  // in front.
  EXPECT_EQ(table.Find("flag")->imagePath, "/assets/images/flag.bmp");
}

TEST_F(SpriteTableFixture, ABadEntryIsNamedWithItsFileAndItsFaultAndSkipped) {
  struct Bad {
    // The fault is the beginning of the expected reason, not the whole message.
    std::string name, entry, fault;
  };
  const std::vector<Bad> bad = {
      {"no_shape", R"({"size": [1, 1]})", "\"shape\" must be one of"},
      {"odd_shape", R"({"shape": "Hexagon"})", "\"shape\" must be one of"},
      {"negative", R"({"shape": "Circle", "size": [-1, 1]})", "\"size\" must be two positive numbers"},
      {"short_size", R"({"shape": "Circle", "size": [1]})", "\"size\" must be two positive numbers"},
      {"bad_hex", R"({"shape": "Circle", "color": "#12345z"})", "\"color\" must be"},
      {"bright", R"({"shape": "Circle", "color": [2, 0, 0]})", "\"color\" must be"},
      {"typo", R"({"shape": "Circle", "colour": "#ffffff"})", "unknown field \"colour\""},
      // Every field is known before any is checked: the unknown one is named, not the bad shape.
      {"typo_late", R"({"shape": "Hexagon", "comment": "x", "sise": [1, 1]})", "unknown field \"sise\""},
      {"round", R"({"shape": "RoundedRectangle", "cornerRadius": 0.9})", "\"cornerRadius\" must be a fraction"},
      {"thin", R"({"shape": "Ring", "thickness": 0})", "\"thickness\" must be a fraction"},
      {"two_point_star", R"({"shape": "Star", "starPoints": 2})", "\"starPoints\" must be a whole number"},
      {"flat_polygon", R"({"shape": "Polygon", "points": [[0, 0], [0.5, 0.5]]})", "a Polygon needs at least 3"},
      {"far_point", R"({"shape": "Polygon", "points": [[0, 0], [0.5, 0.5], [2, 0]]})", "\"points\" must be [x, y]"},
      {"dot_line", R"({"shape": "Line", "points": [[0, 0]]})", "a Line needs at least 2 points"},
      {"escape", R"({"shape": "Rectangle", "image": "../../etc/passwd"})", "\"image\" must be a path inside"},
      {"absolute", R"({"shape": "Rectangle", "image": "/etc/passwd"})", "\"image\" must be a path inside"},
      {"nameless_image", R"({"shape": "Rectangle", "image": ""})", "\"image\" must be a file name"},
      {"imageless", R"({"shape": "Image"})", "an Image needs \"image\""},
      {"not_object", R"(42)", "the definition is not an object"},
  };
  // One good entry among the bad ones shows that a fault costs its own entry and not its
  // neighbours. It also carries a comment field, which is accepted.
  json j = {{"sprites", {{"good", {{"shape", "Circle"}, {"comment", "kept"}}}}}};
  for (const Bad& b : bad) j["sprites"][b.name] = json::parse(b.entry);
  EXPECT_EQ(table.LoadJson(j, "data/sprites.json"), 1);
  EXPECT_TRUE(table.Has("good"));
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    EXPECT_FALSE(table.Has(b.name));
    // The fault has to follow "skipped: " directly, so the check pins which fault is reported
    // first as well as the file and entry named.
    EXPECT_TRUE(sink.Contains("data/sprites.json: entry \"" + b.name + "\" skipped: " + b.fault));
  }
}

TEST_F(SpriteTableFixture, ADamagedFileLoadsNothingAndSaysWhichFile) {
  const testing_support::ScratchDataDir dir;
  const auto file = dir / "sprites-damaged.json";
  // The text breaks off in the middle of an entry, so it is not valid JSON at all.
  dir.Write("sprites-damaged.json", R"({"sprites": {"a": {"shape": )");
  EXPECT_EQ(table.LoadFile(file), 0);
  EXPECT_TRUE(sink.Contains(file.string()));
  // This one parses, but its top-level key is "sprite" instead of "sprites"; that too must load
  // nothing and be logged under the file's name.
  EXPECT_EQ(table.LoadJson(json::parse(R"({"sprite": {}})"), "wrong.json"), 0);
  EXPECT_TRUE(sink.Contains("wrong.json"));
}

TEST_F(SpriteTableFixture, AMissingNameGivesOneMagentaPlaceholderAndOneLogLine) {
  const engine::SpriteDef& p = table.Get("ghost_ship");
  EXPECT_TRUE(p.placeholder);
  EXPECT_EQ(p.color, (engine::Color{1, 0, 1, 1}));
  // Asking again has to return the very same object, not an equal one, and without a second log
  // line.
  EXPECT_EQ(&table.Get("ghost_ship"), &p);
  EXPECT_EQ(sink.Count("ghost_ship"), 1);
  // Having handed out a placeholder does not make the name count as loaded.
  EXPECT_FALSE(table.Has("ghost_ship"));
}

TEST_F(SpriteTableFixture, NamedColoursLoadBesideTheSpritesAndAMissingOneIsMagentaOnce) {
  json j = json::parse(R"({"sprites": {}, "colors": {
    "label": "#ffd70080", "tint": [1, 1, 1, 0.55], "bad": "gold", "worse": [2, 0, 0]}})");
  // The result counts sprites alone, so two good colours still give 0.
  EXPECT_EQ(table.LoadJson(j, "look.json"), 0);
  // In #ffd70080 the green d7 is 215 and the alpha 80 is 128, each divided by 255.
  EXPECT_EQ(table.GetColor("label"), (engine::Color{1, 215 / 255.f, 0, 128 / 255.f}));
  EXPECT_EQ(table.GetColor("tint"), (engine::Color{1, 1, 1, 0.55f}));
  EXPECT_TRUE(sink.Contains("look.json: colour \"bad\" skipped"));
  EXPECT_TRUE(sink.Contains("look.json: colour \"worse\" skipped"));
  EXPECT_FALSE(table.FindColor("bad"));
  EXPECT_EQ(table.GetColor("ghost"), (engine::Color{1, 0, 1, 1}));
  EXPECT_EQ(table.GetColor("ghost"), (engine::Color{1, 0, 1, 1}));
  EXPECT_EQ(sink.Count("ghost"), 1);
}

TEST_F(SpriteTableFixture, ReplacingADefinitionKeepsPointersToIt) {
  engine::SpriteDef d;
  d.name = "cell";
  const engine::SpriteDef* first = &table.Add(d);
  d.color = {0, 0, 1, 1};
  // Adding under a name already present overwrites the definition in place. Sprite commands hold
  // plain pointers to definitions, so a new address would leave them with the old one.
  EXPECT_EQ(&table.Add(d), first);
  EXPECT_EQ(first->color, (engine::Color{0, 0, 1, 1}));
}

TEST(SpriteTableInGame, ASpriteRendererWithAnUnknownNameDrawsThePlaceholder) {
  testing_support::TestWorld w;
  auto& render = w.runtime().Module<engine::RenderSystem>();
  w.Create("cam")->AddComponent<engine::Camera>()->transform().SetPosition({0, 0, -10});
  w.Create("ship")->AddComponent<engine::SpriteRenderer>("no_such_sprite");
  w.Step(3);
  // An assertion that stops the test, since the next line takes the first element of the same
  // search. The sprite is found under the name asked for, not under one of the placeholder's own.
  ASSERT_EQ(render.nullBackend()->CountSprites("no_such_sprite"), 1);
  EXPECT_TRUE(render.nullBackend()->FindSprites("no_such_sprite")[0]->sprite->placeholder);
  // Three steps were run, so a line logged per frame would give more than one.
  EXPECT_EQ(w.log().Count("no_such_sprite"), 1);
}

// Every entry of the shipped table loads, draws to some geometry, and names an image only if
// that image is there.
TEST(ShippedSpriteTable, EveryEntryIsValidAndDrawable) {
  engine::Logger log;
  engine::MemoryLogSink sink(log);
  auto dir = engine::DataTables::ShippedAssetDir();
  engine::SpriteTable table(dir, log);
  auto file = dir / "sprites.json";
  std::ifstream in(file);
  // The file is parsed a second time on its own to learn how many entries it has; one that the
  // table skips makes the two counts differ.
  json raw = json::parse(in);
  EXPECT_EQ(table.LoadFile(file), static_cast<int>(raw["sprites"].size()));
  // gtest evaluates the streamed message only when the check fails, so front() is not reached on
  // an empty list.
  EXPECT_TRUE(sink.Entries().empty()) << sink.Entries().front().message;
  for (const auto& [name, entry] : raw["sprites"].items()) {
    engine::SpriteCommand c;
    c.sprite = table.Find(name);
    ASSERT_TRUE(c.sprite) << name;
    c.size = {100, 100};
    engine::ShapeMesh mesh;
    mesh.Append(c);
    // A fully transparent sprite adds no triangles by design, so an empty mesh is accepted for it.
    if (c.sprite->color.a > 0) {
      EXPECT_FALSE(mesh.empty()) << name;
    }
  }
  // The loop above sees just the names that are in the file; this list catches one that has been
  // removed or renamed.
  for (const char* needed : {"backdrop", "cell", "grid_line", "ship_body", "eye_white", "eye_pupil", "miss_dot",
                             "hit_burst", "crack", "button", "popup_panel", "popup_dim", "particle", "white"})
    EXPECT_TRUE(table.Has(needed)) << needed;
}

}  // namespace
