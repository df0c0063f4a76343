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
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/PngFile.h"
#include "scenes/ShapesTestScene.h"
#include "tests/support/ScratchDataDir.h"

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

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool exited_ = false;
  std::string output_;
};

// An X server of our own when the environment has none. Xvfb picks a free display itself and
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
                                             "1280x720x24", "-nolisten", "tcp"},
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
  int Run(std::vector<std::string> args, bool withDisplay = true, int timeoutSeconds = 60) {
    args.insert(args.begin(), TUVRIK_BINARY);
    args.insert(args.end(), {"--data-dir", (dir_ / "data").string()});
    std::vector<std::string> env;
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

}  // namespace
