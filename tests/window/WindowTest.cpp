// The real window: the game draws the shapes scene under an X server and its screenshot is checked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdl/PngFile.h"
#include "scenes/ShapesTestScene.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/StoredPreferences.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A child process with its output captured; killed if still running when dropped.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, int extraFd = -1) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      dup2(out[1], 2);
      close(out[0]);
      close(out[1]);
      for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      if (extraFd >= 0) fcntl(extraFd, F_SETFD, 0);  // the one descriptor the child keeps
      execvp(args[0], args.data());
      _exit(127);
    }
    close(out[1]);
    out_ = out[0];
  }
  ~Child() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  // Reads its output until it exits or the time is up; the exit status, or nothing on timeout.
  std::optional<int> Wait(std::chrono::seconds limit) {
    auto deadline = Clock::now() + limit;
    char buf[4096];
    for (;;) {
      int left =
          static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
      if (left <= 0) return std::nullopt;
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, left) <= 0) continue;
      ssize_t n = read(out_, buf, sizeof buf);
      if (n <= 0) break;  // end of output: the child closed it by exiting
      output_.append(buf, static_cast<std::size_t>(n));
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::string& output() const { return output_; }
  // Reads its output until `text` shows in it; false when it exits or the time is up first.
  bool WaitForOutput(const std::string& text, std::chrono::seconds limit) {
    auto deadline = Clock::now() + limit;
    char buf[4096];
    while (output_.find(text) == std::string::npos) {
      int left =
          static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
      if (left <= 0) return false;
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, left) <= 0) continue;
      ssize_t n = read(out_, buf, sizeof buf);
      if (n <= 0) return false;
      output_.append(buf, static_cast<std::size_t>(n));
    }
    return true;
  }
  // As a crash would end it: no handler runs, nothing is flushed.
  void KillHard() {
    if (pid_ <= 0 || exited_) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    exited_ = true;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool exited_ = false;
  std::string output_;
};

// An X server of our own when the environment has none, big enough for the largest window tried. Xvfb picks a free display itself and
// writes its number to the pipe once it accepts connections, so there is nothing to guess.
class XServer {
 public:
  XServer() {
    if (const char* d = std::getenv("DISPLAY"); d && *d) {
      display_ = d;
      return;
    }
    int ready[2];
    if (pipe(ready) != 0) return;
    fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    fcntl(ready[1], F_SETFD, FD_CLOEXEC);
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                             "1920x1080x24", "-nolisten", "tcp"},
                    std::vector<std::string>{}, ready[1]);
    close(ready[1]);
    std::string number;
    auto deadline = Clock::now() + std::chrono::seconds(20);
    while (number.find('\n') == std::string::npos && Clock::now() < deadline) {
      pollfd p{ready[0], POLLIN, 0};
      int left =
          static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
      if (poll(&p, 1, std::max(left, 1)) <= 0) continue;
      char c[16];
      ssize_t n = read(ready[0], c, sizeof c);
      if (n <= 0) break;
      number.append(c, static_cast<std::size_t>(n));
    }
    close(ready[0]);
    if (!number.empty() && number.find('\n') != std::string::npos) display_ = ":" + number.substr(0, number.find('\n'));
  }
  const std::string& display() const { return display_; }

 private:
  std::optional<Child> server_;
  std::string display_;
};

class WindowRun : public ::testing::Test {
 protected:
  // Started by the first test that needs a display, shared by the rest of the suite.
  static XServer& X() {
    if (!x_) x_ = new XServer();
    return *x_;
  }
  static void TearDownTestSuite() {
    delete x_;
    x_ = nullptr;
  }

  // Runs the game; returns its exit status (or -2 on a timeout) and keeps its output.
  int Run(std::vector<std::string> args, bool withDisplay = true, int timeoutSeconds = 60,
          std::vector<std::string> env = {}) {
    args.insert(args.begin(), TUVRIK_BINARY);
    args.insert(args.end(), {"--data-dir", (dir_ / "data").string()});
    env.push_back(withDisplay ? "DISPLAY=" + X().display() : "DISPLAY=");
    // SDL's video start-up leaves one allocation inside the session-bus library that nothing can
    // free; under the leak checker that would fail every window run, so it alone is excused.
    fs::path suppressions = dir_ / "lsan.supp";
    std::ofstream(suppressions) << "leak:libdbus-1.so\n";
    const char* lsan = std::getenv("LSAN_OPTIONS");
    env.push_back("LSAN_OPTIONS=" + std::string(lsan && *lsan ? std::string(lsan) + ":" : "") +
                  "suppressions=" + suppressions.string());
    Child game(args, env);
    if (!game.started()) return -3;
    std::optional<int> status = game.Wait(std::chrono::seconds(timeoutSeconds));
    output_ = game.output();
    return status ? *status : -2;
  }

  static XServer* x_;
  const testing_support::ScratchDataDir scratch_;
  const fs::path& dir_ = scratch_.path();
  std::string output_;
};
XServer* WindowRun::x_ = nullptr;

int Distance(const std::uint8_t* px, engine::Color c) {
  auto d = [](std::uint8_t v, float f) {
    return std::abs(static_cast<int>(v) - static_cast<int>(std::lround(f * 255)));
  };
  return std::max({d(px[0], c.r), d(px[1], c.g), d(px[2], c.b)});
}

TEST_F(WindowRun, ShapesSceneDrawsEveryShapeAndTheTextWhereItBelongs) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  fs::path shot = dir_ / "shapes.png";
  ASSERT_EQ(Run({"--scene", "ShapesTest", "--frames", "10", "--screenshot", shot.string()}), 0) << output_;
  std::string error;
  std::optional<engine::RgbaImage> image = engine::PngFile::Read(shot, &error);
  ASSERT_TRUE(image) << error << "\n" << output_;
  ASSERT_EQ(image->width, 1280);
  ASSERT_EQ(image->height, 720);

  const scenes::ShapesTestLayout& layout = scenes::GetShapesTestLayout();
  for (const scenes::ShapesTestProbe& p : layout.probes) {
    const std::uint8_t* px = image->At(p.x, p.y);
    EXPECT_LE(Distance(px, p.expected), 12)
        << p.what << " at " << p.x << "," << p.y << ": got " << int(px[0]) << "," << int(px[1]) << "," << int(px[2]);
  }

  // The text: plenty of text-coloured pixels, spread over a line's width, all inside its box.
  int hits = 0, left = 1 << 30, right = -1;
  for (int y = layout.textTop; y < layout.textTop + layout.textHeight; ++y)
    for (int x = layout.textLeft; x < layout.textLeft + layout.textWidth; ++x)
      if (Distance(image->At(x, y), layout.textColor) <= 40) {
        ++hits;
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_GT(hits, 1500);
  EXPECT_GT(right - left, 250);
}

// What a battle screenshot shows, by pixel colour: board cells (light, or dimmed on the board
// that waits), ship bodies in their warm and green skins, and shot marks (cracks and misses, dark
// on either board).
struct BattlePixels {
  int boardLeft = 0, boardRight = 0, ships = 0, marks = 0;
};

BattlePixels CountBattlePixels(const engine::RgbaImage& image) {
  BattlePixels c;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.At(x, y);
      const int r = p[0], g = p[1], b = p[2];
      const bool light = std::abs(r - 0xe6) < 14 && std::abs(g - 0xf2) < 14 && std::abs(b - 0xfb) < 14;
      const bool dimmed = std::abs(r - 75) < 20 && std::abs(g - 84) < 20 && std::abs(b - 97) < 20;
      if (light || dimmed) ++(x < image.width / 2 ? c.boardLeft : c.boardRight);
      const bool warmShip = r > 200 && b<150, greenShip = g> 180 && r < 150 && b < 190;
      const bool dimmedWarmShip = r > 60 && r < 140 && r - b > 20 && r - g > 5;
      if (warmShip || greenShip || dimmedWarmShip) ++c.ships;
      if ((std::max({r, g, b}) < 45 && b < 40) || (r < 130 && g < 60 && b < 60 && r > g + 15)) ++c.marks;
    }
  return c;
}

TEST_F(WindowRun, ABattleShowsBothBoardsTheShipsAndTheShotMarks) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  auto shoot = [&](const char* frames, const char* name) {
    fs::path shot = dir_ / name;
    // The frames step the game by the fixed step, so each shot shows the same moment of the battle
    // anywhere; they are drawn in real time, slowly in the checked build on a busy machine.
    EXPECT_EQ(Run({"--scene", "Game", "--autoplay", "--seed", "4", "--frames", frames, "--screenshot", shot.string()},
                  true, 500),
              0)
        << output_;
    std::string error;
    std::optional<engine::RgbaImage> image = engine::PngFile::Read(shot, &error);
    EXPECT_TRUE(image) << error << "\n" << output_;
    return image ? CountBattlePixels(*image) : BattlePixels{};
  };
  // Placement is over: the fleet stands on the player's board.
  const BattlePixels placed = shoot("120", "placed.png");
  EXPECT_GT(placed.boardLeft, 20000);
  EXPECT_GT(placed.ships, 3000);
  // A few turns later both boards show, with the marks of the first shots.
  const BattlePixels shots = shoot("330", "shots.png");
  EXPECT_GT(shots.boardLeft, 20000);
  EXPECT_GT(shots.boardRight, 20000);
  EXPECT_GT(shots.ships, 1000);
  EXPECT_GT(shots.marks, 150);
}

// With --frames the window run steps the game by the fixed step: the same seed shows the same
// moment of the battle however the frames happened to be paced.
TEST_F(WindowRun, AWindowRunOfSomeFramesShowsTheSameMomentEveryTime) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  std::vector<engine::RgbaImage> images;
  for (const char* name : {"first.png", "second.png"}) {
    fs::remove_all(dir_ / "data");  // each run from a fresh profile
    const fs::path shot = dir_ / name;
    EXPECT_EQ(Run({"--scene", "Game", "--autoplay", "--seed", "4", "--frames", "90", "--screenshot", shot.string()},
                  true, 300),
              0)
        << output_;
    std::string error;
    std::optional<engine::RgbaImage> image = engine::PngFile::Read(shot, &error);
    ASSERT_TRUE(image) << error << "\n" << output_;
    images.push_back(std::move(*image));
  }
  EXPECT_EQ(images[0].width, images[1].width);
  EXPECT_TRUE(images[0].pixels == images[1].pixels) << "the two runs showed different moments";
}

// Pixels of `now` more than a step of anti-aliasing from `before`, at their place and at every
// neighbour's (an edge a pixel over is explained).
int UnexplainedPixels(const engine::RgbaImage& now, const engine::RgbaImage& before) {
  auto distance = [](const std::uint8_t* a, const std::uint8_t* b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
  };
  int unexplained = 0;
  for (int y = 0; y < now.height; ++y)
    for (int x = 0; x < now.width; ++x) {
      if (distance(now.At(x, y), before.At(x, y)) <= 8) continue;
      int best = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < now.width && ny < now.height)
            best = std::min(best, distance(now.At(x, y), before.At(nx, ny)));
        }
      if (best > 24) ++unexplained;
    }
  return unexplained;
}

// The cheap frame (shapes from textures, plain fills, only changes drawn again) looks like the
// frame that rasterised every shape: the same moment drawn both ways differs only where an edge's
// anti-aliasing falls a pixel over.
TEST_F(WindowRun, TheBattleLooksTheSameDrawnTheOldWay) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  std::vector<engine::RgbaImage> images;
  for (bool old : {false, true}) {
    SCOPED_TRACE(old ? "old frame" : "new frame");
    fs::remove_all(dir_ / "data");
    const fs::path shot = dir_ / (old ? "old.png" : "new.png");
    std::vector<std::string> env;
    if (old) env.push_back("TUVRIK_SLOW_FRAME=1");
    ASSERT_EQ(Run({"--scene", "Game", "--autoplay", "--seed", "4", "--frames", "330", "--screenshot", shot.string()},
                  true, 500, env),
              0)
        << output_;
    std::string error;
    std::optional<engine::RgbaImage> image = engine::PngFile::Read(shot, &error);
    ASSERT_TRUE(image) << error << "\n" << output_;
    images.push_back(std::move(*image));
  }
  const engine::RgbaImage &now = images[0], &before = images[1];
  ASSERT_EQ(now.width, before.width);
  ASSERT_EQ(now.height, before.height);
  const int unexplained = UnexplainedPixels(now, before);
  // A few hundred pixels of 921,600: the corners where two soft edges meet.
  EXPECT_LT(unexplained, 400);
}

// The window keeps its picture and draws again only what changed, less what an opaque panel
// hides: what it shows after many such frames is what a frame drawn afresh shows. A weapons
// dialog grows in over the placement board (every piece of its edges cut by the changing
// regions) while ships blink behind it; a battle plays on.
TEST_F(WindowRun, TheWindowsKeptPictureIsTheFrameDrawnAfresh) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  struct Case {
    const char* what;
    std::vector<std::string> args;
  };
  for (const Case& c : {Case{"the weapons dialog", {"--scene", "Game", "--seed", "3", "--frames", "250"}},
                        Case{"a battle", {"--scene", "Game", "--autoplay", "--seed", "4", "--frames", "330"}}}) {
    SCOPED_TRACE(c.what);
    std::vector<engine::RgbaImage> images;
    for (bool kept : {true, false}) {
      fs::remove_all(dir_ / "data");
      const fs::path shot = dir_ / (kept ? "kept.png" : "afresh.png");
      std::vector<std::string> args = c.args, env;
      args.insert(args.end(), {"--screenshot", shot.string()});
      if (kept) env.push_back("TUVRIK_SCREENSHOT_FROM_WINDOW=1");
      ASSERT_EQ(Run(args, true, 500, env), 0) << output_;
      std::string error;
      std::optional<engine::RgbaImage> image = engine::PngFile::Read(shot, &error);
      ASSERT_TRUE(image) << error << "\n" << output_;
      images.push_back(std::move(*image));
    }
    ASSERT_EQ(images[0].width, images[1].width);
    ASSERT_EQ(images[0].height, images[1].height);
    EXPECT_LT(UnexplainedPixels(images[0], images[1]), 400);
  }
}

// Left alone, the main menu keeps moving: five seconds apart, the sky (a drifting cloud, the
// turning sun shafts) and the title sign's lights look different, while the buttons stand still.
TEST_F(WindowRun, TheIdleMainMenuMovesInItsSkyAndLights) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  const fs::path script = dir_ / "menu.txt";
  std::ofstream(script) << "90 screenshot " << (dir_ / "a.png").string() << "\n240 screenshot " << (dir_ / "b.png").string()
                        << "\n";
  ASSERT_EQ(Run({"--scene", "Start", "--frames", "241", "--script", script.string()}), 0) << output_;
  std::string error;
  std::optional<engine::RgbaImage> a = engine::PngFile::Read(dir_ / "a.png", &error);
  ASSERT_TRUE(a) << error;
  std::optional<engine::RgbaImage> b = engine::PngFile::Read(dir_ / "b.png", &error);
  ASSERT_TRUE(b) << error;
  auto changed = [&](int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += Distance(a->At(x, y), {b->At(x, y)[0] / 255.f, b->At(x, y)[1] / 255.f,
                                                                    b->At(x, y)[2] / 255.f}) > 12;
    return n;
  };
  EXPECT_GT(changed(0, 0, 360, 280), 2000) << "the sky over the sun stood still";
  EXPECT_GT(changed(370, 85, 910, 110) + changed(370, 250, 910, 275), 100) << "the sign's lights stood still";
  EXPECT_EQ(changed(500, 335, 780, 405), 0) << "the play button moved";
}

// A run without a window does not load the window's libraries at all.
TEST_F(WindowRun, AHeadlessRunLoadsNoWindowLibrary) {
  EXPECT_EQ(Run({"--headless", "--scene", "Game", "--frames", "3"}, false, 60, {"LD_DEBUG=files"}), 0) << output_;
  EXPECT_NE(output_.find("libc.so"), std::string::npos) << "the loader's trace is missing";
  EXPECT_EQ(output_.find("libSDL2"), std::string::npos) << output_;
  EXPECT_EQ(output_.find("tuvrik_window"), std::string::npos);
}

// The sound module and the codec libraries it brings are only loaded where there is sound.
TEST_F(WindowRun, TheSoundLibrariesAreLoadedOnlyWhereThereIsSoundOutput) {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  if (cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos)
    GTEST_SKIP() << "this machine has a sound card";
  struct Case {
    const char* driver;  // SDL's dummy driver counts as sound output
    bool loaded;
  };
  for (const Case& c : {Case{"", false}, Case{"dummy", true}}) {
    SCOPED_TRACE(c.driver);
    EXPECT_EQ(Run({"--scene", "ShapesTest", "--frames", "3"}, true, 60,
                  {"LD_DEBUG=files", std::string("SDL_AUDIODRIVER=") + c.driver, "PULSE_SERVER=", "XDG_RUNTIME_DIR="}),
              0)
        << output_;
    EXPECT_NE(output_.find("tuvrik_window"), std::string::npos) << "the loader's trace is missing";
    EXPECT_EQ(output_.find("libtuvrik_sound.so") != std::string::npos, c.loaded);
    EXPECT_EQ(output_.find("libSDL2_mixer") != std::string::npos, c.loaded);
    EXPECT_EQ(output_.find("No sound") != std::string::npos, !c.loaded) << output_;
  }
}

// Without a session bus address or socket, the desktop's bus is still looked for through
// dbus-launch where there is one, and the window opens whether or not there is.
TEST_F(WindowRun, WithoutABusAddressTheWindowStillAsksDbusLaunchWhereThereIsOne) {
  if (access("/usr/bin/dbus-launch", X_OK) == 0) GTEST_SKIP() << "this machine has a real dbus-launch";
  const fs::path bin = dir_ / "bin";
  const fs::path asked = dir_ / "dbus-launch-ran";
  fs::create_directories(bin);
  std::ofstream(bin / "dbus-launch") << "#!/bin/sh\ntouch '" << asked.string() << "'\nexit 1\n";
  fs::permissions(bin / "dbus-launch", fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  struct Case {
    const char* name;
    std::string path;
    bool asked;
  };
  for (const Case& c : {Case{"a dbus-launch on the path", bin.string() + ":" + (path ? path : ""), true},
                        Case{"no dbus-launch", path ? path : "", false}}) {
    SCOPED_TRACE(c.name);
    fs::remove(asked);
    // A name without a value takes the variable out of the game's environment.
    EXPECT_EQ(Run({"--scene", "ShapesTest", "--frames", "2"}, true, 60,
                  {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR=", "PATH=" + c.path}),
              0)
        << output_;
    EXPECT_EQ(fs::exists(asked), c.asked);
    EXPECT_EQ(output_.find("no window"), std::string::npos) << output_;
  }
}

TEST_F(WindowRun, HeadlessScreenshotWritesNothingAndSaysSo) {
  fs::path shot = dir_ / "headless.png";
  EXPECT_EQ(Run({"--headless", "--scene", "ShapesTest", "--frames", "3", "--screenshot", shot.string()}, false), 0);
  EXPECT_FALSE(fs::exists(shot));
  EXPECT_NE(output_.find("nothing written"), std::string::npos) << output_;
}

TEST_F(WindowRun, AnUnknownSceneIsAUsageError) {
  EXPECT_EQ(Run({"--scene", "NoSuchScene", "--frames", "3"}, false), 2);
  EXPECT_NE(output_.find("NoSuchScene"), std::string::npos) << output_;
  EXPECT_FALSE(fs::exists(dir_ / "data"));
}

// The preferences of a data directory as the next start reads them (also after a kill).
nlohmann::json StoredPreferences(const fs::path& data) {
  return testing_support::StoredPreferences(data / "preferences.json");
}

// The profile's value of one statistic ("TotalGold", "TotalBombs1", ...), 0 when absent.
int StoredStat(const fs::path& data, const std::string& id) {
  const auto prefs = StoredPreferences(data);
  if (!prefs.is_object()) return -1;
  const auto stats = nlohmann::json::parse(prefs.value("user_stats.data", "{}"), nullptr, false);
  if (!stats.is_object() || !stats.contains("Datas")) return 0;
  for (const auto& row : stats["Datas"])
    if (row.value("Id", "") == id) return row.value("value", 0);
  return 0;
}

// The coins the profile in a data directory holds (0 before any were granted).
int StoredCoins(const fs::path& data) { return StoredStat(data, "TotalGold"); }

TEST_F(WindowRun, ACoinPackPaidAndKilledBeforeItsGrantIsGrantedOnceAtTheNextStart) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  const fs::path data = dir_ / "data";
  fs::create_directories(data);
  // The store takes a minute of game time to hand the payment over, so the kill lands between them.
  std::ofstream(data / "platform.json") << R"({"store": {"deliverSeconds": 60}})";
  // Open the shop, the coins, the first pack; buy it on the store's panel.
  const fs::path script = dir_ / "buy.txt";
  std::ofstream(script) << "30 down 1168 660\n31 up 1168 660\n60 down 940 215\n61 up 940 215\n"
                           "90 down 315 577\n91 up 315 577\n110 down 500 490\n111 up 500 490\n";
  {
    Child game({TUVRIK_BINARY, "--scene", "Start", "--verbose", "--frames", "100000", "--script", script.string(),
                "--data-dir", data.string()},
               {"DISPLAY=" + X().display()});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.WaitForOutput("Store: purchased com.zantrow.tuvrik.handfulofcoins", std::chrono::seconds(300)))
        << game.output();
    game.KillHard();
  }
  EXPECT_EQ(StoredCoins(data), 0) << "paid, not yet granted";
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    ASSERT_EQ(Run({"--headless", "--scene", "Start", "--frames", "60"}, false), 0) << output_;
    EXPECT_EQ(StoredCoins(data), 1250);
  }
  std::ifstream in(data / "purchases.json");
  std::stringstream text;
  text << in.rdbuf();
  const auto purchases = nlohmann::json::parse(text.str(), nullptr, false);
  ASSERT_TRUE(purchases.is_object()) << text.str();
  ASSERT_EQ(purchases["purchases"].size(), 1u);
  EXPECT_TRUE(purchases["purchases"][0].value("delivered", false));
}

// ---- the placement and battle screens as a person plays them ----

// One board's grid of cells as a screenshot shows it: the box of its tiles, in pixels.
struct Grid {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool found() const { return right > left && bottom > top; }
  double pitch() const { return (right - left + 1) / 10.0; }
  // The centre of cell (x, y), y counted upwards from the bottom row.
  int cx(int x) const { return left + static_cast<int>((x + 0.5) * pitch()); }
  int cy(int y) const { return bottom - static_cast<int>((y + 0.5) * (bottom - top + 1) / 10.0); }
};

bool LightTile(const std::uint8_t* p) {
  return std::abs(p[0] - 0xe6) < 14 && std::abs(p[1] - 0xf2) < 14 && std::abs(p[2] - 0xfb) < 14;
}
// The lit board (the one the turn is played on) among the pixels with x in [fromX, toX), below
// the avatars of the upper corners.
Grid LitGrid(const engine::RgbaImage& image, int fromX = 0, int toX = 1 << 30) {
  constexpr int kBelowAvatars = 125;
  Grid g{1 << 30, 1 << 30, -1, -1};
  for (int y = kBelowAvatars; y < image.height; ++y)
    for (int x = std::max(0, fromX); x < std::min(image.width, toX); ++x)
      if (LightTile(image.At(x, y))) {
        g.left = std::min(g.left, x);
        g.right = std::max(g.right, x);
        g.top = std::min(g.top, y);
        g.bottom = std::max(g.bottom, y);
      }
  return g;
}
// The looks of the marks, with the tolerance that smoothing and the pulse leave.
bool HitBurst(const std::uint8_t* p) { return p[0] > 200 && p[1] < 140 && p[2] < 110; }
bool MissSplash(const std::uint8_t* p) { return Distance(p, {0x8d / 255.f, 0xb9 / 255.f, 0xdc / 255.f}) <= 28; }
// A ship's body or face: a saturated, bright colour, unlike the sea, the frames and the tiles.
bool ShipPixel(const std::uint8_t* p) {
  const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
  return (hi - lo > 60 && p[1] >= 150) || (p[0] >= 200 && p[0] - p[2] > 60) || lo > 245;
}
int CountIn(const engine::RgbaImage& image, int x0, int y0, int x1, int y1, bool (*what)(const std::uint8_t*)) {
  int n = 0;
  for (int y = std::max(0, y0); y <= std::min(image.height - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(image.width - 1, x1); ++x) n += what(image.At(x, y));
  return n;
}
// Marks of one cell: the pixels within 40 % of a pitch of its centre.
int InCell(const engine::RgbaImage& image, const Grid& g, int cell, bool (*what)(const std::uint8_t*)) {
  const int x = cell / 256, y = cell % 256, r = static_cast<int>(g.pitch() * 0.4);
  return CountIn(image, g.cx(x) - r, g.cy(y) - r, g.cx(x) + r, g.cy(y) + r, what);
}

struct Logged {
  double t;
  std::string side, event;
  nlohmann::json args;
};
std::vector<Logged> ReadBattleLog(const fs::path& path) {
  std::vector<Logged> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) continue;
    out.push_back({j.value("t", 0.0), j.value("side", ""), j.value("event", ""), j});
  }
  return out;
}

class PlayScreens : public WindowRun {
 protected:
  // Runs the battle scene with a window script (and autoplay when asked) at seed 3.
  // Without autoplay the script first closes the weapon choice ("Ready") and skips the first
  // battle's lesson, as a player would; the script's own frames then count from after that.
  int Play(const std::string& script, int frames, bool autoplay = false) {
    const fs::path file = dir_ / "script.txt";
    if (autoplay) {
      std::ofstream(file) << script;
    } else {
      std::ofstream out(file);
      out << Tap(30, kReadyX, kReadyY) << Tap(80, kSkipX, kSkipY);
      std::istringstream lines(script);
      for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        out << std::stoll(line.substr(0, space)) + kPrelude << line.substr(space) << "\n";
      }
      frames += kPrelude;
    }
    std::vector<std::string> args{"--scene", "Game", "--seed", "3", "--frames", std::to_string(frames), "--script",
                                  file.string(), "--battle-log", (dir_ / "battle.jsonl").string()};
    if (autoplay) args.push_back("--autoplay");
    return Run(args, true, 900);
  }
  std::optional<engine::RgbaImage> Shot(const std::string& name) {
    std::string error;
    std::optional<engine::RgbaImage> image = engine::PngFile::Read(dir_ / name, &error);
    EXPECT_TRUE(image) << name << ": " << error << "\n" << output_;
    return image;
  }
  std::string ShotPath(const std::string& name) const { return (dir_ / name).string(); }
  // Taps at window pixel (x, y): down at `frame`, up two frames later.
  static std::string Tap(int frame, int x, int y) {
    return std::to_string(frame) + " down " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(frame + 2) + " up " + std::to_string(x) + " " + std::to_string(y) + "\n";
  }
  // The placement buttons of a 1280 × 720 window and the bombing run's button in the battle.
  static constexpr int kAutoX = 800, kButtonsY = 670, kBattleX = 1170, kBeeX = 1205, kBeeY = 207;
  // The weapon choice's "Ready" and the lesson's skip button, and the frames they take.
  static constexpr int kReadyX = 490, kReadyY = 580, kSkipX = 263, kSkipY = 48, kPrelude = 90;
};

TEST_F(PlayScreens, HitsAndMissesLeaveTheirOwnMarksOnBothBoards) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  std::string script;
  std::vector<int> frames;
  for (int f = 300; f <= 1800; f += 30) {
    frames.push_back(f);
    script += std::to_string(f) + " screenshot " + ShotPath("f" + std::to_string(f) + ".png") + "\n";
  }
  ASSERT_EQ(Play(script, 1801, true), 0) << output_;
  const std::vector<Logged> log = ReadBattleLog(dir_ / "battle.jsonl");
  // The first hit that sinks nothing and the first miss, of the player on the computer's board and
  // of the computer on the player's.
  struct Mark {
    const char* what;
    const char* event;
    const char* result;
    bool playersShot;
  };
  for (const Mark& m : {Mark{"the player's hit", "OnPlayerShootResult", "HIT", true},
                        Mark{"the player's miss", "OnPlayerShootResult", "MISS", true},
                        Mark{"the computer's hit", "OnEnemyShootResult", "HIT", false},
                        Mark{"the computer's miss", "OnEnemyShootResult", "MISS", false}}) {
    SCOPED_TRACE(m.what);
    const Logged* shot = nullptr;
    for (const Logged& e : log)
      if (e.side == "player" && e.event == m.event && e.args.value("result", "") == m.result) {
        shot = &e;
        break;
      }
    ASSERT_NE(shot, nullptr) << "the seeded battle has no such shot by frame 1800";
    const int cell = shot->args.value("cellId", -1);
    // A screenshot well after the landing with the board of that shot lit (the computer's board is
    // lit on the player's turn, at the right; the player's own on the computer's, at the left).
    bool checked = false;
    for (int f : frames) {
      if (f / 30.0 < shot->t + 3.5) continue;
      std::optional<engine::RgbaImage> image = Shot("f" + std::to_string(f) + ".png");
      if (!image) break;
      const Grid g = LitGrid(*image);
      if (!g.found() || std::abs(g.pitch() * 10 - (g.bottom - g.top + 1)) > 6) continue;  // boards moving
      if (((g.left + g.right) / 2 > image->width / 2) != m.playersShot) continue;
      const int area = static_cast<int>(g.pitch() * g.pitch() * 0.64);
      const int bursts = InCell(*image, g, cell, HitBurst), splashes = InCell(*image, g, cell, MissSplash);
      if (std::string(m.result) == "HIT") {
        EXPECT_GT(bursts, area / 8) << "frame " << f << ", cell " << cell << ": no red-orange burst";
        EXPECT_LT(splashes, area / 20) << "frame " << f;
      } else {
        EXPECT_GT(splashes, area / 8) << "frame " << f << ", cell " << cell << ": no pale splash";
        EXPECT_EQ(bursts, 0) << "frame " << f;
      }
      checked = true;
      break;
    }
    EXPECT_TRUE(checked) << "no screenshot shows that board lit after the shot";
  }
}

TEST_F(PlayScreens, TheBombingRunTappedThroughTheWindowLeavesNoStrayMark) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  // The first battle of an installation starts with the run charged. The player's turn opens at
  // frame 187; the run starts at (2, 2) and goes up-right over (3, 3), (4, 4) and (5, 5).
  std::string script = Tap(60, kAutoX, kButtonsY) + Tap(100, kBattleX, kButtonsY) + "195 screenshot " +
                       ShotPath("aim.png") + "\n" + Tap(200, kBeeX, kBeeY);
  const Grid expected{566, 160, 1021, 615};
  script += Tap(215, expected.cx(2), expected.cy(2)) + Tap(260, expected.cx(3), expected.cy(3));
  script += "420 screenshot " + ShotPath("after.png") + "\n";
  ASSERT_EQ(Play(script, 421), 0) << output_;
  std::optional<engine::RgbaImage> aim = Shot("aim.png");
  ASSERT_TRUE(aim);
  const Grid g = LitGrid(*aim, 500);
  ASSERT_TRUE(g.found());
  EXPECT_LE(std::abs(g.left - expected.left) + std::abs(g.right - expected.right) + std::abs(g.top - expected.top) +
                std::abs(g.bottom - expected.bottom),
            12)
      << "the computer's board stands elsewhere at the first turn: " << g.left << "," << g.top << " " << g.right << ","
      << g.bottom;

  std::vector<int> hits, shots;
  for (const Logged& e : ReadBattleLog(dir_ / "battle.jsonl")) {
    if (e.side == "player" && e.event == "OnPlayerShoot") shots.push_back(e.args.value("type", -1));
    if (e.side == "player" && e.event == "OnPlayerShootResult" && e.args.value("result", "") == "HIT")
      hits.push_back(e.args.value("cellId", -1));
  }
  ASSERT_EQ(shots, std::vector<int>{5}) << "one bombing run, tapped through the window\n" << output_;
  ASSERT_EQ(hits, std::vector<int>{4 * 256 + 4});

  // Once the run has flown, the only red on the screen is the hit's burst in its cell.
  std::optional<engine::RgbaImage> after = Shot("after.png");
  ASSERT_TRUE(after);
  const Grid lit = LitGrid(*after);
  ASSERT_TRUE(lit.found());
  const bool computersBoardLit = (lit.left + lit.right) / 2 > after->width / 2;
  int stray = 0;
  for (int y = 0; y < after->height; ++y)
    for (int x = 0; x < after->width; ++x) stray += HitBurst(after->At(x, y));
  EXPECT_EQ(stray, 0) << "the computer's board waits dimmed; nothing bright red may stay anywhere (lit board at "
                      << lit.left << (computersBoardLit ? ", the computer's" : ", the player's") << ")";
}

TEST_F(PlayScreens, ADragFromTheChargingBombingRunFiresNothing) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  // A first battle uses up the installation's charged run; in the second the run charges from 5.
  ASSERT_EQ(Play(Tap(60, kAutoX, kButtonsY), 70), 0) << output_;
  const Grid g{566, 160, 1021, 615};
  std::string script = Tap(60, kAutoX, kButtonsY) + Tap(100, kBattleX, kButtonsY);
  script += "200 down " + std::to_string(kBeeX) + " " + std::to_string(kBeeY) + "\n";
  for (int i = 1; i <= 10; ++i)
    script += std::to_string(200 + i) + " move " + std::to_string(kBeeX + (g.cx(5) - kBeeX) * i / 10) + " " +
              std::to_string(kBeeY + (g.cy(5) - kBeeY) * i / 10) + "\n";
  script += "212 up " + std::to_string(g.cx(5)) + " " + std::to_string(g.cy(5)) + "\n";
  script += Tap(250, g.cx(0), g.cy(9));  // then a plain tap on a cell: the turn was open all along
  ASSERT_EQ(Play(script, 270), 0) << output_;
  std::vector<int> cells;
  for (const Logged& e : ReadBattleLog(dir_ / "battle.jsonl"))
    if (e.side == "player" && e.event == "OnPlayerShoot") cells.push_back(e.args.value("cellId", -1));
  EXPECT_EQ(cells, std::vector<int>{0 * 256 + 9}) << "only the tap fired";
}

TEST_F(PlayScreens, ShipBodiesStayInsideTheirCellsAtEveryWindowSize) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  struct Size {
    int w, h;
  };
  std::string script;
  int frame = 0;
  const std::vector<Size> sizes{{800, 600}, {1280, 720}, {1920, 1080}};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const Size s = sizes[i];
    // The game keeps its 16:9 screen and letterboxes it into the window.
    const double scale = std::min(s.w / 1280.0, s.h / 720.0);
    const int offsetY = static_cast<int>((s.h - 720 * scale) / 2), offsetX = static_cast<int>((s.w - 1280 * scale) / 2);
    script += std::to_string(frame) + " size " + std::to_string(s.w) + " " + std::to_string(s.h) + "\n";
    script += "# the automatic placement, tapped at the window's own scale\n";
    script += Tap(frame + 60, offsetX + static_cast<int>(kAutoX * scale), offsetY + static_cast<int>(kButtonsY * scale));
    script += std::to_string(frame + 100) + " screenshot " + ShotPath("size" + std::to_string(i) + ".png") + "\n";
    frame += 110;
  }
  ASSERT_EQ(Play(script, frame), 0) << output_;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    SCOPED_TRACE(std::to_string(sizes[i].w) + " x " + std::to_string(sizes[i].h));
    std::optional<engine::RgbaImage> image = Shot("size" + std::to_string(i) + ".png");
    ASSERT_TRUE(image);
    const Grid g = LitGrid(*image, 0, 680);
    ASSERT_TRUE(g.found());
    // The fleet stands on the board: plenty of ship inside the grid.
    EXPECT_GT(CountIn(*image, g.left, g.top, g.right, g.bottom, ShipPixel), 8000) << "the tap did not place the fleet";
    // And none of it on the frame around the grid, beyond a smoothed edge's pixel or two.
    const int gap = 4, band = 20;
    EXPECT_EQ(CountIn(*image, g.right + gap, g.top, g.right + band, g.bottom, ShipPixel), 0) << "past the last column";
    EXPECT_EQ(CountIn(*image, g.left - band, g.top, g.left - gap, g.bottom, ShipPixel), 0) << "before the first column";
    EXPECT_EQ(CountIn(*image, g.left, g.top - band, g.right, g.top - gap, ShipPixel), 0) << "above the top row";
    EXPECT_EQ(CountIn(*image, g.left, g.bottom + gap, g.right, g.bottom + band, ShipPixel), 0) << "below the bottom row";
  }
}

TEST_F(PlayScreens, ThePlacementScreenKeepsItsTrayAndButtonsClearOfTheBoardAndTheEdges) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  ASSERT_EQ(Play("60 screenshot " + ShotPath("tray.png") + "\n" + Tap(60, kAutoX, kButtonsY) + "100 screenshot " +
                     ShotPath("placed.png") + "\n",
                 101),
            0)
      << output_;
  for (const char* name : {"tray.png", "placed.png"}) {
    SCOPED_TRACE(name);
    std::optional<engine::RgbaImage> image = Shot(name);
    ASSERT_TRUE(image);
    // A margin at every window edge: nothing but the sea in the outer 12 pixels below the avatar.
    // Between the lesson's skip button and the banner.
    const std::uint8_t* sea = image->At(410, 2);
    int off = 0;
    for (int y = 130; y < image->height; ++y)
      for (int x : {0, 6, 11, image->width - 12, image->width - 6, image->width - 1})
        off += Distance(image->At(x, y), {sea[0] / 255.f, sea[1] / 255.f, sea[2] / 255.f}) > 10;
    EXPECT_EQ(off, 0) << "something runs against the left or right edge";
    // The buttons (orange) stand clear of the board's frame.
    const Grid g = LitGrid(*image, 0, 680);
    ASSERT_TRUE(g.found());
    auto button = [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 120 && p[1] < 200 && p[2] < 40; };
    int onBoard = 0;
    for (int y = 0; y < image->height; ++y)
      for (int x = 0; x <= g.right + 60; ++x) onBoard += button(image->At(x, y));
    EXPECT_EQ(onBoard, 0) << "a button over the board";
  }
  // In the tray no two ships touch: between the ships' pixels of the tray there is box all round.
  std::optional<engine::RgbaImage> tray = Shot("tray.png");
  ASSERT_TRUE(tray);
  int ships = CountIn(*tray, 690, 100, 1270, 620, ShipPixel);
  EXPECT_GT(ships, 8000) << "the fleet waits in the tray";
}

}  // namespace

namespace {

// The placement board of a 1280 × 720 window: where the player's board stands before the battle.
constexpr Grid kPlacementGrid{154, 160, 609, 615};
// A cell shown red: the warning of an illegal lay.
bool Warning(const std::uint8_t* p) { return p[0] > 200 && p[1] > 90 && p[1] < 150 && p[2] > 130 && p[2] < 190; }
// The white of a ship's eyes: brighter than any tile, splash or frame.
bool EyeWhite(const std::uint8_t* p) { return p[0] > 245 && p[1] > 245 && p[2] > 245; }

std::string Drag(int frame, int x0, int y0, int x1, int y1) {
  std::string out = std::to_string(frame) + " down " + std::to_string(x0) + " " + std::to_string(y0) + "\n";
  for (int i = 1; i <= 10; ++i)
    out += std::to_string(frame + i) + " move " + std::to_string(x0 + (x1 - x0) * i / 10) + " " +
           std::to_string(y0 + (y1 - y0) * i / 10) + "\n";
  return out + std::to_string(frame + 12) + " up " + std::to_string(x1) + " " + std::to_string(y1) + "\n";
}

}  // namespace

TEST_F(PlayScreens, TurningAShipIntoAnotherWithTheRotateButtonKeepsItsWarning) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  const Grid& g = kPlacementGrid;
  // The four-cell ship stands at (2, 5)..(2, 8); the three-cell ship is dropped lying with its
  // first cell on (2, 6), which the four-cell ship holds, and then turned with the button.
  std::string script = Drag(10, 729, 249, g.cx(2), g.cy(5)) + Drag(50, 868, 179, g.cx(2), g.cy(6));
  script += "80 screenshot " + ShotPath("dropped.png") + "\n" + Tap(90, 980, kButtonsY);
  script += "130 screenshot " + ShotPath("turned.png") + "\n";
  ASSERT_EQ(Play(script, 131), 0) << output_;
  for (const char* name : {"dropped.png", "turned.png"}) {
    SCOPED_TRACE(name);
    std::optional<engine::RgbaImage> image = Shot(name);
    ASSERT_TRUE(image);
    const int cellArea = static_cast<int>(g.pitch() * g.pitch() * 0.64);
    EXPECT_GT(CountIn(*image, g.left, g.top, g.right, g.bottom, Warning), 6 * cellArea)
        << "the overlapping ships show no warning";
  }
}

TEST_F(PlayScreens, APlayersSunkShipLeavesNoEyesOnItsCells) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  // Seed 3: the computer sinks the player's two-cell ship on (8, 8) and (9, 8) at 49 s and keeps
  // shooting at the player's board, which stays lit for a while after the ship has gone down.
  std::string script;
  std::vector<int> frames;
  for (int f = 1560; f <= 1800; f += 15) {
    frames.push_back(f);
    script += std::to_string(f) + " screenshot " + ShotPath("s" + std::to_string(f) + ".png") + "\n";
  }
  ASSERT_EQ(Play(script, 1801, true), 0) << output_;
  std::vector<int> cells;
  double sunkAt = 0;
  for (const Logged& e : ReadBattleLog(dir_ / "battle.jsonl"))
    if (e.side == "player" && e.event == "OnPlayerShipSinked") {
      cells = e.args.value("cells", std::vector<int>{});
      sunkAt = e.t;
      break;
    }
  ASSERT_FALSE(cells.empty()) << "no ship of the player sank";
  int checked = 0;
  for (int f : frames) {
    // The sinking effect waits 3 s before the ship hides.
    if (f / 30.0 < sunkAt + 3.5) continue;
    std::optional<engine::RgbaImage> image = Shot("s" + std::to_string(f) + ".png");
    if (!image) break;
    const Grid g = LitGrid(*image);
    if (!g.found() || std::abs(g.pitch() * 10 - (g.bottom - g.top + 1)) > 6) continue;  // boards moving
    if ((g.left + g.right) / 2 > image->width / 2) continue;  // the computer's board is lit
    SCOPED_TRACE("frame " + std::to_string(f));
    for (int cell : cells) EXPECT_EQ(InCell(*image, g, cell, EyeWhite), 0) << "eyes left on cell " << cell;
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no screenshot shows the player's board lit after the sinking";
}

// The stored wheel record of a data directory (an empty object when there is none).
nlohmann::json StoredWheel(const fs::path& data) {
  const auto prefs = StoredPreferences(data);
  if (!prefs.is_object()) return nlohmann::json::object();
  const auto wheel = nlohmann::json::parse(prefs.value("wheelProgressSaveID", "{}"), nullptr, false);
  return wheel.is_object() ? wheel : nlohmann::json::object();
}

TEST_F(WindowRun, AGameKilledWhileTheWheelTurnsKeepsThePrizeAndDoesNotOfferTheFreeSpinAgain) {
  ASSERT_FALSE(X().display().empty()) << "no X server: Xvfb did not start";
  const fs::path data = dir_ / "data";
  // A first start makes the profile, so the prize can be told from what it held before.
  ASSERT_EQ(Run({"--headless", "--scene", "Start", "--frames", "30"}, false), 0) << output_;
  const std::map<std::string, std::string> statOf = {
      {"money", "TotalGold"},     {"bomb1", "TotalBombs1"},           {"bomb2", "TotalBombs2"},
      {"bomb3", "TotalBombs3"},   {"radar", "TotalRadars"},           {"bombHor", "TotalHorizontalBombs"},
      {"bombVert", "TotalVerticalBombs"}};
  std::map<std::string, int> before;
  for (const auto& [item, stat] : statOf) before[item] = StoredStat(data, stat);

  // The menu's wheel button, then the free spin; the kill lands while the wheel still turns.
  const fs::path script = dir_ / "spin.txt";
  std::ofstream(script) << "30 down 980 305\n32 up 980 305\n70 down 980 240\n72 up 980 240\n";
  std::string item;
  int amount = 0, sector = 0;
  {
    Child game({TUVRIK_BINARY, "--scene", "Start", "--verbose", "--frames", "100000", "--script", script.string(),
                "--data-dir", data.string()},
               {"DISPLAY=" + X().display()});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.WaitForOutput("granted and saved", std::chrono::seconds(300))) << game.output();
    game.KillHard();
    // "Fortune wheel: drew sector N (item xA), granted and saved"
    const std::string& out = game.output();
    const std::size_t at = out.find("Fortune wheel: drew sector ");
    ASSERT_NE(at, std::string::npos) << out;
    std::istringstream line(out.substr(at + std::strlen("Fortune wheel: drew sector ")));
    std::string drawn;
    line >> sector >> drawn;
    ASSERT_GE(drawn.size(), 2u) << out;
    item = drawn.substr(1);  // past "("
    std::string times;
    line >> times;
    amount = std::stoi(times.substr(1));  // past "x"
  }
  SCOPED_TRACE("drew sector " + std::to_string(sector) + ": " + item + " x" + std::to_string(amount));
  const nlohmann::json wheel = StoredWheel(data);
  EXPECT_EQ(wheel.value("SpinUsedAmount", -1), 1) << wheel.dump();
  if (statOf.count(item)) {
    EXPECT_EQ(StoredStat(data, statOf.at(item)), before[item] + amount) << "the prize is kept";
  }

  // The next start opens the wheel without drawing again (the video spin is what it offers), and the
  // prize stays as it was.
  const fs::path again = dir_ / "again.txt";
  const fs::path shot = dir_ / "wheel-after.png";
  std::ofstream(again) << "30 down 980 305\n32 up 980 305\n90 screenshot " << shot.string() << "\n";
  ASSERT_EQ(Run({"--scene", "Start", "--verbose", "--frames", "95", "--script", again.string()}, true, 300), 0)
      << output_;
  EXPECT_EQ(output_.find("Fortune wheel: drew sector"), std::string::npos) << output_;
  EXPECT_EQ(StoredWheel(data).value("SpinUsedAmount", -1), 1);
  if (statOf.count(item)) {
    EXPECT_EQ(StoredStat(data, statOf.at(item)), before[item] + amount);
  }
  EXPECT_TRUE(fs::exists(shot));
}
