// What a kept picture must draw again: the regions of the commands that changed between frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameDiff.h"
#include "engine/render/Sprite.h"

namespace {

using engine::Footprint;
using engine::Rect;
using engine::SpriteCommand;

// Compares two lists of sprite commands by their footprints and checks which screen regions must
// be drawn again. Test frames are built with Box, turned into footprints by Prints and handed to
// ChangedRegions; Covers and Meets then judge the regions returned. Commands hold a pointer to
// their sprite, so all boxes share this one constant, which outlives every frame. The tests check
// both directions: what changed has to be covered, and what did not has to be left alone.
const engine::SpriteDef kBox = [] {
  engine::SpriteDef d;
  d.name = "box";
  d.shape = engine::SpriteShape::RoundedRectangle;
  return d;
}();

// The position is the centre of the box: Box(300, 300) spans 290 to 310 on both axes, and 288 to
// 312 once the bounds add their margin of 2.
SpriteCommand Box(float x, float y, float size = 20) {
  SpriteCommand c;
  c.sprite = &kBox;
  c.position = {x, y};
  c.size = {size, size};
  return c;
}

// The diff sees nothing of a command but this fingerprint and box. The cover is left at its
// default here; the dialog test fills it in afterwards.
std::vector<Footprint> Prints(const std::vector<SpriteCommand>& frame) {
  std::vector<Footprint> out;
  for (const SpriteCommand& c : frame) out.push_back({engine::Fingerprint(c), engine::SpriteBounds(c, 2)});
  return out;
}

// One region has to hold the whole box, edges included; a box shared out between two regions does
// not count.
bool Covers(const std::vector<Rect>& regions, const Rect& box) {
  for (const Rect& r : regions)
    if (r.x <= box.x && r.y <= box.y && r.x + r.width >= box.x + box.width && r.y + r.height >= box.y + box.height)
      return true;
  return false;
}

bool Meets(const std::vector<Rect>& regions, const Rect& box) {
  for (const Rect& r : regions)
    if (engine::Overlaps(r, box)) return true;
  return false;
}

TEST(FrameDiff, ASameFrameNeedsNothingDrawn) {
  const std::vector<SpriteCommand> frame{Box(100, 100), Box(200, 100), Box(300, 300)};
  EXPECT_TRUE(engine::ChangedRegions(Prints(frame), Prints(frame)).empty());
}

TEST(FrameDiff, EveryChangeCoversTheOldAndTheNewBoxAndLeavesTheRestAlone) {
  struct Case {
    std::string what;
    std::vector<SpriteCommand> before, after;
    std::vector<Rect> mustCover;  // boxes of what changed
    Rect untouched;               // a command that did not change
  };
  // Fading moves no edge, so the fingerprint alone can give this change away.
  SpriteCommand faded = Box(300, 300);
  faded.tint.a = 0.5f;
  SpriteCommand turned = Box(300, 300);
  turned.rotation = 30;
  const Rect still = engine::SpriteBounds(Box(100, 100), 2);
  const Rect old = engine::SpriteBounds(Box(300, 300), 2), moved = engine::SpriteBounds(Box(340, 300), 2);
  const std::vector<Case> cases{
      {"moved", {Box(100, 100), Box(300, 300)}, {Box(100, 100), Box(340, 300)}, {old, moved}, still},
      {"faded", {Box(100, 100), Box(300, 300)}, {Box(100, 100), faded}, {old}, still},
      {"turned", {Box(100, 100), Box(300, 300)}, {Box(100, 100), turned}, {old}, still},
      {"put in", {Box(100, 100), Box(200, 200)}, {Box(100, 100), Box(300, 300), Box(200, 200)}, {old}, still},
      {"taken out", {Box(100, 100), Box(300, 300), Box(200, 200)}, {Box(100, 100), Box(200, 200)}, {old}, still},
      {"drawn last", {Box(100, 100)}, {Box(100, 100), Box(300, 300)}, {old}, still},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Rect> regions = engine::ChangedRegions(Prints(c.before), Prints(c.after));
    for (const Rect& box : c.mustCover) EXPECT_TRUE(Covers(regions, box));
    // Without this check a diff that returned the whole picture would pass every case.
    EXPECT_FALSE(Meets(regions, c.untouched));
  }
}

TEST(FrameDiff, ManyChangesBecomeFewRegionsThatNeverOverlap) {
  std::vector<SpriteCommand> before, after;
  // Each box with its margin, joined with its copy 3 px to the right, is 17 px wide, and the next
  // starts 30 px further on. The 40 changes therefore do not touch, and getting down to 4 regions
  // takes real merging.
  for (int i = 0; i < 40; ++i) {
    before.push_back(Box(30.f * static_cast<float>(i), 20.f * static_cast<float>(i % 7), 10));
    after.push_back(Box(30.f * static_cast<float>(i) + 3, 20.f * static_cast<float>(i % 7), 10));
  }
  const std::vector<Rect> regions = engine::ChangedRegions(Prints(before), Prints(after), 4);
  ASSERT_LE(regions.size(), 4u);
  for (std::size_t a = 0; a < regions.size(); ++a)
    for (std::size_t b = a + 1; b < regions.size(); ++b) EXPECT_FALSE(engine::Overlaps(regions[a], regions[b]));
  // Old places need drawing to remove what was there, new ones to show what came.
  for (const Footprint& p : Prints(before)) EXPECT_TRUE(Covers(regions, p.bounds));
  for (const Footprint& p : Prints(after)) EXPECT_TRUE(Covers(regions, p.bounds));
}

// A change under an opaque dialog that stays put changes no pixel: only what the dialog does not
// hide, or a dialog that itself moved, is drawn again.
TEST(FrameDiff, AChangeHiddenUnderAnUnchangedCoverDrawnLaterIsLeftOut) {
  // Spans x 200 to 600 and y 200 to 500, inside the dialog's own box. The blinking box stays
  // within it at both 300 and 304, while the one moved to 700 lies outside.
  const Rect dialogCover{200, 200, 400, 300};
  auto prints = [&](const std::vector<SpriteCommand>& frame, std::size_t coverAt, Rect cover) {
    std::vector<Footprint> out = Prints(frame);
    out[coverAt].cover = cover;
    return out;
  };
  struct Case {
    std::string what;
    std::vector<SpriteCommand> before, after;
    std::size_t coverAt;  // the dialog's place in both frames
    Rect cover;           // the dialog's cover in the new frame (the old one has dialogCover)
    bool redrawn;  // whether the blinking box's place is drawn again
    Rect alsoDrawn{};
  };
  const SpriteCommand dialog = Box(400, 350, 500), movedDialog = Box(420, 350, 500);
  const std::vector<Case> cases{
      {"a blink under the dialog", {Box(300, 300), dialog}, {Box(304, 300), dialog}, 1, dialogCover, false},
      {"the same blink over the dialog", {dialog, Box(300, 300)}, {dialog, Box(304, 300)}, 0, dialogCover, true},
      {"a move out from under it", {Box(300, 300), dialog}, {Box(700, 300), dialog}, 1, dialogCover, false,
       engine::SpriteBounds(Box(700, 300), 2)},
      {"a blink under a dialog that moved", {Box(300, 300), dialog}, {Box(304, 300), movedDialog}, 1,
       Rect{220, 200, 400, 300}, true},
      {"a blink under a translucent dialog", {Box(300, 300), dialog}, {Box(304, 300), dialog}, 1, Rect{}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty cover means the dialog hides nothing. The translucent case needs that in both
    // frames, whereas the moved dialog keeps its old cover here and gets the shifted one below.
    std::vector<Footprint> before = prints(c.before, c.coverAt, c.cover.width > 0 ? dialogCover : Rect{});
    std::vector<Footprint> after = prints(c.after, c.coverAt, c.cover);
    const std::vector<Rect> regions = engine::ChangedRegions(before, after);
    // Compared for equality, so a hidden change that is drawn anyway fails just as a visible one
    // that is missed.
    EXPECT_EQ(Meets(regions, engine::SpriteBounds(Box(300, 300), 2)), c.redrawn);
    if (c.alsoDrawn.width > 0) {
      EXPECT_TRUE(Covers(regions, c.alsoDrawn));
    }
  }
}

// The box reaches 120, or 122 with its margin, and the clip starts at 100, which leaves 22. The
// clip's far edge at 150 cuts nothing.
TEST(FrameDiff, ABoxIsCutToItsClip) {
  SpriteCommand c = Box(100, 100, 40);
  c.clip = Rect{100, 100, 50, 50};
  const Rect r = engine::SpriteBounds(c, 2);
  EXPECT_FLOAT_EQ(r.x, 100);
  EXPECT_FLOAT_EQ(r.y, 100);
  EXPECT_FLOAT_EQ(r.width, 22);
  EXPECT_FLOAT_EQ(r.height, 22);
}

}  // namespace
