// Running the game executable and collecting what it printed.
#include "tests/support/GameProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <thread>

namespace testing_support {

GameExit RunGameProcess(const std::string& binary, const std::string& args) {
  GameExit r;
  FILE* pipe = ::popen((binary + " " + args + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
  const int status = ::pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

BattleSummary ReadBattleSummary(const GameExit& run) {
  BattleSummary s;
  const std::size_t at = run.output.rfind("battle over: ");
  if (at == std::string::npos) return s;
  char winner[16] = {};
  if (std::sscanf(run.output.c_str() + at, "battle over: winner %15[a-z], shots player %d computer %d", winner, &s.own,
                  &s.other) == 3)
    s.winner = winner;
  return s;
}

std::string Tail(const GameExit& run) {
  return run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
}

void ExpectOneBattle(const GameExit& a, const GameExit& b) {
  ASSERT_EQ(a.status, 0) << Tail(a);
  ASSERT_EQ(b.status, 0) << Tail(b);
  const BattleSummary sa = ReadBattleSummary(a), sb = ReadBattleSummary(b);
  EXPECT_TRUE((sa.winner == "player") != (sb.winner == "player")) << sa.winner << " " << sb.winner;
  EXPECT_EQ(sa.own, sb.other);
  EXPECT_EQ(sa.other, sb.own);
  EXPECT_GT(sa.own + sa.other, 0);
  for (const GameExit* r : {&a, &b}) {
    EXPECT_EQ(r->output.find("Refused "), std::string::npos);
    EXPECT_EQ(r->output.find("Dropped opponent"), std::string::npos);
  }
}

std::string AwaitLogLine(const std::filesystem::path& log, const std::string& marker, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (true) {
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
      const std::size_t at = line.find(marker);
      if (at != std::string::npos) return line.substr(at + marker.size());
    }
    if (std::chrono::steady_clock::now() >= deadline) return {};
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace testing_support
