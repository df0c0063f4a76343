// Records to and from JSON: key order, defaults, nesting, and refusals that leave the record alone.
#include "engine/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Records store a mode as its number, so Bombing is 2 in the JSON texts below. Reordering the
// names would change what those texts mean.
enum class Mode { Classic, Advanced, Bombing };

// The initial values are part of what is tested: they are what ToJson writes for an untouched
// record and what stays when a key is missing.
struct UserData {
  int screen = 0;
  std::string userName;
  std::vector<int> skins;
  float volume = 1;
  bool tutorial = true;
  bool operator==(const UserData&) const = default;
};
// The order of the names here is the order of the keys in the written text.
ENGINE_RECORD(UserData, screen, userName, skins, volume, tutorial)

struct Ship {
  std::string id = "boat";
  int size = 1;
  std::vector<int> cells;
  bool operator==(const Ship&) const = default;
};
ENGINE_RECORD(Ship, id, size, cells)

struct Fleet {
  std::string name = "home";
  Ship flagship;
  std::vector<Ship> ships;
  Mode mode = Mode::Classic;
  std::int64_t score = 0;
  double ratio = 0.5;
  std::vector<float> weights;
  std::vector<bool> flags;
  std::vector<std::string> tags;
  bool operator==(const Fleet&) const = default;
};
// This order also settles which error is reported: name stands before score, and flagship before
// tags, so the earlier one is named when both are wrong.
ENGINE_RECORD(Fleet, name, flagship, ships, mode, score, ratio, weights, flags, tags);

// Each default equals the field's number, so a field skipped or swapped with another shows up as a
// wrong value.
struct Wide {
  int f01 = 1, f02 = 2, f03 = 3, f04 = 4, f05 = 5, f06 = 6, f07 = 7, f08 = 8, f09 = 9, f10 = 10;
  int f11 = 11, f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20;
  int f21 = 21, f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30;
  int f31 = 31, f32 = 32, f33 = 33, f34 = 34, f35 = 35, f36 = 36, f37 = 37, f38 = 38, f39 = 39, f40 = 40;
  bool operator==(const Wide&) const = default;
};
ENGINE_RECORD(Wide, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20,
              f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40)

enum class Small : std::uint8_t { Zero, Top = 255 };
// Unscoped and signed, unlike Small, so negative enum values are written too.
enum Signed : std::int16_t { Low = -32768, High = 32767 };

// One field of every kind a record may hold.
struct Kinds {
  // Kinds has no comparison because the tests only write it; its texts are compared instead.
  bool flag = false;
  std::int8_t tiny = 0;
  std::uint16_t word = 0;
  int number = 0;
  unsigned positive = 0;
  std::int64_t wide = 0;
  std::uint64_t widest = 0;
  Small small = Small::Zero;
  Signed sign = Low;
  Mode mode = Mode::Classic;
  float single = 0;
  double real = 0;
  std::string text;
  std::vector<std::string> texts;
  std::vector<double> reals;
  std::vector<float> singles;
  std::vector<bool> flags;
  std::vector<std::vector<int>> grid;
  Ship ship;
  std::vector<Ship> ships;
};
ENGINE_RECORD(Kinds, flag, tiny, word, number, positive, wide, widest, small, sign, mode, single, real, text, texts,
              reals, singles, flags, grid, ship, ships)

Fleet SampleFleet() {
  // Built anew on each call, so a test can change one copy and compare it with another. Every
  // field of the fleet differs from its default, so one that is not carried over cannot go
  // unnoticed.
  Fleet f;
  f.name = "Северный флот";
  f.flagship = {"carrier", 5, {1, 2, 3, 4, 5}};
  f.ships = {{"sub", 3, {10, 11, 12}}, {"patrol", 2, {}}};
  f.mode = Mode::Bombing;
  // This is 2^53 + 1; passing through a double would turn it into 9007199254740992.
  f.score = 9'007'199'254'740'993;  // not representable as a double
  f.ratio = 0.1;
  f.weights = {0.25f, 0.8f, -3.5f};
  f.flags = {true, false, true};
  f.tags = {"a", "", "c \"quoted\""};
  return f;
}

TEST(JsonRecord, WritesCompactJsonInDeclarationOrder) {
  UserData user;
  user.screen = 2;
  user.userName = "Ada";
  user.skins = {0, 3};
  user.volume = 0.8f;
  user.tutorial = false;
  // The float is written with its own short digits, 0.8, and not with those of the double it
  // widens to, 0.800000011920929.
  EXPECT_EQ(engine::ToJson(user), R"({"screen":2,"userName":"Ada","skins":[0,3],"volume":0.8,"tutorial":false})");
  // A whole float keeps its fraction, so volume is 1.0 and not 1.
  EXPECT_EQ(engine::ToJson(UserData{}), R"({"screen":0,"userName":"","skins":[],"volume":1.0,"tutorial":true})");
}

TEST(JsonRecord, TextIsTheTreesCompactDumpForEveryFieldKind) {
  // The string of control characters is given its length, 10, because it begins with a zero byte
  // that would otherwise end it at once.
  const std::string strings[] = {
      "", "plain", "\"quoted\" \\ back/slash", std::string("\0\x01\b\t\n\v\f\r\x1F\x7F", 10), "Северный флот ⛵ 🚀",
      "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
      // Invalid UTF-8, which the dump replaces: stray, overlong, surrogate, too high, cut short.
      "\x80", "a\xC0\xAF-b", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF\xFE", "end \xE2\x82", "\xE2\x82\xE2\x82\xAC(",
      "\xF0\x9F\x9A", std::string(600, 'x') + "\xE2\x82" + std::string(600, '\n') + "\x80"};
  // NaN and the infinities have no JSON number; nlohmann's dump writes them as null, and ToJson
  // has to agree.
  const double reals[] = {0.0,
                          -0.0,
                          0.1,
                          1.0 / 3,
                          123456789.125,
                          1e21,
                          1e-7,
                          -1e300,
                          5e-324,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
  // 16777217 is 2^24 + 1, which a float cannot hold, so the stored value is 16777216.
  const float singles[] = {0.8f,
                           -0.0f,
                           1e-45f,
                           std::numeric_limits<float>::max(),
                           16777217.0f,
                           3.4e-38f,
                           std::numeric_limits<float>::quiet_NaN(),
                           -std::numeric_limits<float>::infinity()};
  // The string index drives every other field: odd and even rounds switch between the extremes of
  // a type, and the shorter lists wrap around. Round 14, for instance, takes reals[0] and
  // singles[6], the NaN.
  for (std::size_t i = 0; i < std::size(strings); ++i) {
    SCOPED_TRACE(i);
    Kinds kinds;
    kinds.flag = i % 2 == 1;
    kinds.tiny = i % 2 ? std::numeric_limits<std::int8_t>::min() : std::numeric_limits<std::int8_t>::max();
    kinds.word = std::numeric_limits<std::uint16_t>::max();
    kinds.number = i % 2 ? std::numeric_limits<int>::min() : -1;
    kinds.positive = std::numeric_limits<unsigned>::max();
    kinds.wide = i % 2 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    // Stays above the largest signed 64-bit value in every round, so it must be written as
    // unsigned.
    kinds.widest = std::numeric_limits<std::uint64_t>::max() - i;
    kinds.small = i % 2 ? Small::Top : Small::Zero;
    kinds.sign = i % 2 ? Low : High;
    kinds.mode = static_cast<Mode>(i % 3);
    kinds.single = singles[i % std::size(singles)];
    kinds.real = reals[i % std::size(reals)];
    kinds.text = strings[i];
    // The first i strings, so round 0 writes an empty list and later rounds longer ones.
    kinds.texts.assign(std::begin(strings), std::begin(strings) + static_cast<std::ptrdiff_t>(i));
    kinds.reals.assign(std::begin(reals), std::end(reals));
    kinds.singles.assign(std::begin(singles), std::end(singles));
    kinds.flags.assign(i, true);
    kinds.grid = {{}, {1, -2}, {}};
    // Takes the strings from the far end, so the nested record mostly holds another text than
    // kinds.text: round 0 pairs the first string with the last.
    kinds.ship = {strings[std::size(strings) - 1 - i], static_cast<int>(i), {3, 4}};
    if (i % 2) kinds.ships = {kinds.ship, Ship{}};
    // The replace handler is needed because dump throws on invalid UTF-8 by default, and several
    // strings hold it.
    EXPECT_EQ(engine::ToJson(kinds),
              engine::ToJsonValue(kinds).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  }
  EXPECT_EQ(engine::ToJson(std::vector<Kinds>{}), "[]");
  // The default, strict dump will do here, since this string has control characters but no invalid
  // UTF-8.
  EXPECT_EQ(engine::ToJson(strings[3]), engine::ToJsonValue(strings[3]).dump());
}

TEST(JsonRecord, NestedRecordsAndListsRoundTrip) {
  const Fleet original = SampleFleet();
  // Starts from the defaults, so equality shows that the values came from the text.
  Fleet read;
  std::string error;
  ASSERT_TRUE(engine::FromJson(engine::ToJson(original), read, &error)) << error;
  EXPECT_EQ(read, original);
  const auto json = engine::ToJsonValue(original);
  EXPECT_EQ(json.at("mode"), 2);
  EXPECT_EQ(json.at("ships").at(1).at("id"), "patrol");
}

TEST(JsonRecord, FortyFieldsKeepTheirOrder) {
  Wide wide;
  // The last field when writing and the first when reading get values unlike their defaults, so a
  // miss at either end of the list shows.
  wide.f40 = -40;
  const auto json = engine::ToJsonValue(wide);
  ASSERT_EQ(json.size(), 40u);
  int expected = 1;
  for (const auto& [key, value] : json.items()) {
    // Rebuilds the key from its position: 9 gives f09 and 10 gives f10.
    EXPECT_EQ(key, (expected < 10 ? "f0" : "f") + std::to_string(expected));
    ++expected;
  }
  Wide read;
  read.f01 = 0;
  ASSERT_TRUE(engine::FromJson(engine::ToJson(wide), read));
  EXPECT_EQ(read, wide);
}

TEST(JsonRecord, MissingKeysKeepWhatTheRecordHeldAndUnknownKeysAreIgnored) {
  Fleet fleet = SampleFleet();
  // A nested record is merged as well: flagship gets size 4 but keeps its id "carrier" and its
  // five cells.
  ASSERT_TRUE(engine::FromJson(R"({"name":"renamed","flagship":{"size":4},"unknown":[1,{"x":2}]})", fleet));
  Fleet expected = SampleFleet();
  expected.name = "renamed";
  expected.flagship.size = 4;
  EXPECT_EQ(fleet, expected);

  // List elements start from the element's defaults, not from the elements they replace.
  ASSERT_TRUE(engine::FromJson(R"({"ships":[{"size":6}]})", fleet));
  ASSERT_EQ(fleet.ships.size(), 1u);
  // Element 0 was "sub" with cells 10, 11 and 12; none of that may shine through.
  EXPECT_EQ(fleet.ships[0], (Ship{"boat", 6, {}}));

  UserData user;
  user.userName = "kept";
  ASSERT_TRUE(engine::FromJson("{}", user));
  EXPECT_EQ(user.userName, "kept");
}

// The reader looks for each field where the last one was found; keys in another order, or among
// keys no field names, are found all the same.
TEST(JsonRecord, KeysAreFoundInAnyOrderAmongOtherKeys) {
  struct Case {
    const char* name;
    const char* text;
  };
  // In the last case a "name" sits inside the unknown object y; it must not be taken for the
  // fleet's own name.
  const Case cases[] = {
      {"in the fields' order",
       R"({"name":"n","flagship":{"id":"f","size":2},"mode":2,"score":7,"ratio":0.25,"tags":["t"]})"},
      {"backwards", R"({"tags":["t"],"ratio":0.25,"score":7,"mode":2,"flagship":{"size":2,"id":"f"},"name":"n"})"},
      {"among unknown keys",
       R"({"x":1,"tags":["t"],"y":{"name":"no"},"score":7,"name":"n","ratio":0.25,"mode":2,"z":[],)"
       R"("flagship":{"q":0,"size":2,"id":"f"}})"},
  };
  // No case mentions ships, weights or flags, so those stay at their defaults here.
  Fleet expected;
  expected.name = "n";
  expected.flagship = Ship{"f", 2, {}};
  expected.mode = Mode::Bombing;
  expected.score = 7;
  expected.ratio = 0.25;
  expected.tags = {"t"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fleet read;
    ASSERT_TRUE(engine::FromJson(c.text, read));
    EXPECT_EQ(read, expected);
  }
}

TEST(JsonRecord, WholeNumbersWrittenWithAFractionReadAsIntegers) {
  UserData user;
  // Only a zero fraction is accepted: 3.0 reads as 3, while the next test has 2.5 refused for an
  // integer field. The other way round, a whole 2 is fine for a float.
  ASSERT_TRUE(engine::FromJson(R"({"screen":3.0,"skins":[1.0,2],"volume":2})", user));
  EXPECT_EQ(user.screen, 3);
  EXPECT_EQ(user.skins, (std::vector<int>{1, 2}));
  EXPECT_EQ(user.volume, 2.0f);
}

TEST(JsonRecord, DamagedTextAndWrongTypesAreReportedWithoutTouchingTheRecord) {
  struct Case {
    const char* text;
    const char* where;
  };
  // The second member is a part of the error text: a path with dots for nested fields and indexes
  // from 0. Some numbers are chosen for their range: 4294967296 is 2^32, which would become 0, a
  // valid mode, if cut to 32 bits; 1e300 fits a double but not the float in weights, nor the
  // integer score.
  const Case cases[] = {
      {"", "damaged JSON"},
      {"not json", "damaged JSON"},
      {R"({"name":"x")", "damaged JSON"},
      {R"({"name":"x"} trailing)", "damaged JSON"},
      {"[1,2]", "the top level"},
      {"null", "the top level"},
      {R"({"name":5})", "field 'name'"},
      {R"({"name":null})", "field 'name'"},
      {R"({"score":"3"})", "field 'score'"},
      {R"({"score":2.5})", "field 'score'"},
      {R"({"score":1e300})", "field 'score'"},
      {R"({"mode":"Bombing"})", "field 'mode'"},
      {R"({"mode":4294967296})", "field 'mode'"},
      {R"({"ratio":"0.5"})", "field 'ratio'"},
      {R"({"weights":[1,1e300]})", "field 'weights[1]'"},
      {R"({"flags":[true,1]})", "field 'flags[1]'"},
      {R"({"tags":"a"})", "field 'tags'"},
      {R"({"flagship":[]})", "field 'flagship'"},
      {R"({"flagship":{"size":"big"}})", "field 'flagship.size'"},
      {R"({"ships":[{"id":"ok"},{"cells":[1,2,"x"]}]})", "field 'ships[1].cells[2]'"},
      {R"({"name":"changed","ships":[{"size":true}]})", "field 'ships[0].size'"},
      // Of two wrong fields the first the record declares is named, wherever the text puts it.
      {R"({"score":"3","name":5})", "field 'name'"},
      {R"({"tags":[1],"flagship":{"cells":[0,"x"],"id":1}})", "field 'flagship.id'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Fleet fleet = SampleFleet();
    std::string error;
    EXPECT_FALSE(engine::FromJson(c.text, fleet, &error));
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
    // Reading is all or nothing: in the case with "changed", the name is valid and comes before
    // the bad ship, yet it must not reach the record.
    EXPECT_EQ(fleet, SampleFleet());
    EXPECT_FALSE(engine::FromJson(c.text, fleet));  // no error text wanted: still no crash
  }
}

TEST(JsonRecord, IntegersOutsideTheFieldTypeAreRefused) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The edges of a 32-bit int, each with its neighbour just outside. The last number is 2^64 - 1,
  // which would turn into -1 if it were simply cut down to a signed int.
  const Case cases[] = {
      {R"({"screen":2147483647})", true},
      {R"({"screen":2147483648})", false},
      {R"({"screen":-2147483648})", true},
      {R"({"screen":-2147483649})", false},
      {R"({"screen":18446744073709551615})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    UserData user;
    EXPECT_EQ(engine::FromJson(c.text, user), c.ok);
  }
}

}  // namespace
