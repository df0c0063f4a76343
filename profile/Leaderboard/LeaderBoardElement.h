// One row of the leaderboard popup.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// Shows one entry: its place, avatar in a random frame, name and score. Places are short: 0 or
// below is the localised "Leaderboard_1" text, 1 to 999 the number, from 1000 on whole thousands
// with "k" (1999 shows "1k").
class LeaderBoardElement : public engine::Component {
 public:
  engine::Text* placeLeaderBoard = nullptr;
  engine::Text* scoreLeaderBoard = nullptr;
  engine::Text* nameLeaderBoard = nullptr;
  engine::GameObject* avatarObj = nullptr;
  engine::Image* avatarHolder = nullptr;
  engine::Image* avatar = nullptr;
  std::vector<std::string> avatarHolderSprites;  // frame sprite names

  // `icon` is the avatar's sprite name.
  void SetLeaderBoardElement(int rank, const std::string& icon, const std::string& nickname, int score);
  static std::string ParseRank(int rank);

  std::string TypeName() const override { return "LeaderBoardElement"; }
};
