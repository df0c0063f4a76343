// The local reachability setting and the settable fake.
#include <gtest/gtest.h>

#include "platform/local/PlatformSettingsFile.h"
#include "platform/network/LocalNetworkReachability.h"
#include "tests/support/FakeReachability.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(LocalNetworkReachability, IsReachableUnlessThePlatformSettingsSayOtherwise) {
  testing_support::TestWorld world;
  testing_support::ScratchDataDir dir;
  // Built without settings, the service counts as reachable, so a missing configuration does not
  // put the game offline.
  EXPECT_TRUE(platform::LocalNetworkReachability().IsReachable());

  dir.Write("platform.json", R"({"network": {"reachable": false}})");
  platform::PlatformSettingsFile file(dir.path(), world.runtime().log());
  // The section read from the file only supplies the starting value; a later SetReachable replaces
  // it in this object.
  platform::LocalNetworkReachability offline(file.Section<platform::LocalNetworkSettings>("network"));
  EXPECT_FALSE(offline.IsReachable());
  offline.SetReachable(true);
  EXPECT_TRUE(offline.IsReachable());
}

TEST(FakeReachability, AnswersTheFlagTheTestSetsAndCountsTheQuestions) {
  testing_support::FakeReachability fake;
  EXPECT_TRUE(fake.IsReachable());
  fake.SetReachable(false);
  EXPECT_FALSE(fake.IsReachable());
  // Only the two IsReachable calls count as questions; setting the flag between them does not.
  EXPECT_EQ(fake.queries(), 2);
}

}  // namespace
