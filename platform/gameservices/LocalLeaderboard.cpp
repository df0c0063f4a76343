// Leaderboards in a file.
#include "platform/gameservices/LocalLeaderboard.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/Log.h"

namespace platform {

ENGINE_RECORD(LeaderboardRow, userId, userName, value, date)
ENGINE_RECORD(LeaderboardBoard, id, rows)

namespace {

struct LeaderboardFile {
  int version = 1;
  std::vector<LeaderboardBoard> boards;
};
ENGINE_RECORD(LeaderboardFile, version, boards)

struct Rival {
  const char* name;
  std::int64_t value;
};

// Spread from a strong player down to a beginner, so a new player climbs past some of them soon.
constexpr std::array<Rival, LocalLeaderboard::kRivals> kRivalTable = {{
    {"Admiral Brine", 12400},
    {"Captain Marlow", 9650},
    {"Seawolf", 7300},
    {"Lena Harbour", 5800},
    {"Old Salt", 4200},
    {"Torpedo Tom", 3150},
    {"Mira Keel", 2300},
    {"Deckhand Dan", 1600},
    {"Gull", 950},
    {"Skipper Jo", 540},
    {"Cabin Boy", 220},
    {"Landlubber", 60},
}};

std::string RivalId(int index) {
  return std::string("rival-") + static_cast<char>('0' + (index + 1) / 10) + static_cast<char>('0' + (index + 1) % 10);
}

engine::DateTime ParseDate(const std::string& text) {
  return engine::DateTime::ParseExact(text, engine::DateTime::kStorageFormat).value_or(engine::DateTime());
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(std::filesystem::path file, engine::Logger& log)
    : file_(std::move(file), log), log_(&log) {
  Load();
}

bool LocalLeaderboard::ValidBoardId(std::string_view id) {
  if (id.empty() || id.size() > kMaxIdBytes) return false;
  return std::all_of(id.begin(), id.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
}

void LocalLeaderboard::Load() {
  LeaderboardFile loaded;
  if (!file_.LoadRecord(loaded)) return;
  std::set<std::string> boardIds;
  for (LeaderboardBoard& board : loaded.boards) {
    if (!ValidBoardId(board.id) || !boardIds.insert(board.id).second) {
      log_->Warning("Leaderboard file '" + file_.path().string() + "': dropped the board '" + board.id +
                    "' (bad or repeated id)");
      continue;
    }
    std::set<std::string> users;
    std::vector<LeaderboardRow> rows;
    for (LeaderboardRow& row : board.rows) {
      if (row.userId.empty() || row.userId.size() > kMaxIdBytes || !users.insert(row.userId).second ||
          !engine::DateTime::ParseExact(row.date, engine::DateTime::kStorageFormat)) {
        log_->Warning("Leaderboard file '" + file_.path().string() + "': dropped a row of '" + board.id +
                      "' for user '" + row.userId + "' (bad or repeated user, or a bad date)");
        continue;
      }
      rows.push_back(std::move(row));
    }
    board.rows = std::move(rows);
    boards_.push_back(std::move(board));
  }
}

bool LocalLeaderboard::Save() { return file_.SaveRecord(LeaderboardFile{1, boards_}); }

LeaderboardBoard* LocalLeaderboard::FindBoard(std::string_view id) {
  auto it = std::find_if(boards_.begin(), boards_.end(), [&](const LeaderboardBoard& b) { return b.id == id; });
  return it == boards_.end() ? nullptr : &*it;
}

LeaderboardBoard& LocalLeaderboard::EnsureBoard(std::string_view id, engine::DateTime now) {
  if (LeaderboardBoard* found = FindBoard(id)) return *found;
  LeaderboardBoard board{std::string(id), {}};
  for (int i = 0; i < kRivals; ++i) {
    // Rivals set their scores over the last days, so shorter time spans hold some of them too.
    const engine::DateTime when = now.AddHours(-18.0 * (i + 1));
    board.rows.push_back(
        {RivalId(i), kRivalTable[i].name, kRivalTable[i].value, when.Format(engine::DateTime::kStorageFormat)});
  }
  boards_.push_back(std::move(board));
  Save();
  return boards_.back();
}

bool LocalLeaderboard::Submit(std::string_view boardId, std::string_view userId, std::string_view userName,
                              std::int64_t value, engine::DateTime now) {
  if (!ValidBoardId(boardId) || userId.empty()) {
    log_->Warning("Score refused: bad leaderboard id '" + std::string(boardId) + "'");
    return false;
  }
  LeaderboardBoard& board = EnsureBoard(boardId, now);
  auto it = std::find_if(board.rows.begin(), board.rows.end(), [&](const auto& r) { return r.userId == userId; });
  if (it != board.rows.end()) {
    const bool better = value > it->value;
    const bool renamed = it->userName != userName;
    if (!better && !renamed) return true;
    if (better) {
      it->value = value;
      it->date = now.Format(engine::DateTime::kStorageFormat);
    }
    it->userName = std::string(userName);
  } else {
    board.rows.push_back(
        {std::string(userId), std::string(userName), value, now.Format(engine::DateTime::kStorageFormat)});
  }
  return Save();
}

std::vector<RankedRow> LocalLeaderboard::Ranked(std::string_view boardId, std::optional<std::string> onlyUser,
                                                std::optional<engine::DateTime> since, engine::DateTime now) {
  std::vector<RankedRow> out;
  if (!ValidBoardId(boardId)) return out;
  for (const LeaderboardRow& row : EnsureBoard(boardId, now).rows) {
    if (onlyUser && row.userId != *onlyUser) continue;
    const engine::DateTime date = ParseDate(row.date);
    if (since && date < *since) continue;
    out.push_back({row.userId, row.userName, row.value, 0, date});
  }
  std::stable_sort(out.begin(), out.end(), [](const RankedRow& a, const RankedRow& b) {
    if (a.value != b.value) return a.value > b.value;
    if (a.date != b.date) return a.date < b.date;
    return a.userId < b.userId;
  });
  for (std::size_t i = 0; i < out.size(); ++i) out[i].rank = static_cast<std::int64_t>(i + 1);
  return out;
}

std::optional<std::string> LocalLeaderboard::NameOf(std::string_view userId) const {
  for (const LeaderboardBoard& board : boards_)
    for (const LeaderboardRow& row : board.rows)
      if (row.userId == userId) return row.userName;
  return std::nullopt;
}

}  // namespace platform
